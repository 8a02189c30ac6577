#pragma once
// Colours as bytes and as floats (byte / 255).
#include <cstdint>

namespace qv {

struct CXColor4f;

struct CXColor3B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr CXColor3B() = default;
    constexpr CXColor3B(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : r(red), g(green), b(blue) {}
    friend constexpr bool operator==(const CXColor3B&, const CXColor3B&) = default;
};

struct CXColor4B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr CXColor4B() = default;
    constexpr CXColor4B(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    CXColor4B& operator=(const CXColor4B&) = default;
    // Each channel x 255, truncated toward zero; values outside 0..1 are held to
    // the byte range.
    CXColor4B& operator=(const CXColor4f& other);
    friend constexpr bool operator==(const CXColor4B&, const CXColor4B&) = default;
};

struct CXColor4f {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr CXColor4f() = default;
    constexpr CXColor4f(float red, float green, float blue, float alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    CXColor4f& operator=(const CXColor4f&) = default;
    CXColor4f& operator=(const CXColor4B& other);
};

inline constexpr CXColor3B C_Color_White{255, 255, 255};
inline constexpr CXColor3B C_Color_Yellow{255, 255, 0};
inline constexpr CXColor3B C_Color_Blue{0, 0, 255};
inline constexpr CXColor3B C_Color_Green{0, 255, 0};
inline constexpr CXColor3B C_Color_Red{255, 0, 0};
inline constexpr CXColor3B C_Color_Black{0, 0, 0};
inline constexpr CXColor3B C_Color_Orange{255, 127, 0};
inline constexpr CXColor3B C_Color_Grey{166, 166, 166};

// A colour channel darkened by d, not below 0.
float Decrease_Min_Zero(float value, float d);
// A colour channel lightened by d, not above 255.
float Increase_Max_255(float value, float d);

}  // namespace qv
