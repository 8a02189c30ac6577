#pragma once
// Colours: bytes 0..255 for nodes, floats 0..1 for vector drawing.
#include <cstdint>

namespace stage {

struct Color3 {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4&) const = default;
};

struct Color4F {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    constexpr bool operator==(const Color4F&) const = default;
};

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};

// Channel product as the tree applies it: 255 is neutral.
constexpr std::uint8_t multiply_channel(std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(x) * y + 127u) / 255u);
}
constexpr Color3 multiply(Color3 x, Color3 y) {
    return {multiply_channel(x.r, y.r), multiply_channel(x.g, y.g), multiply_channel(x.b, y.b)};
}

}  // namespace stage
