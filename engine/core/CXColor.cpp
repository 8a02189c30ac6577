/*
 * Converts colours between byte and float channels and shifts single channel values within a
 * limit. Assigning floats to bytes goes channel by channel through one clamping helper, while the
 * other direction is a plain division by 255.
 */
#include "engine/core/CXColor.h"

namespace qv {

namespace {

// Out-of-range floats would make the byte conversion undefined.
std::uint8_t Channel_To_Byte(float channel) {
    const float scaled = channel * 255.0f;
    // Written as a negated test so that NaN, which fails every comparison, also gives 0.
    if (!(scaled > 0.0f)) return 0;
    if (scaled >= 255.0f) return 255;
    // Truncates: 0.5 becomes 127.5 and is stored as 127.
    return static_cast<std::uint8_t>(scaled);
}

}  // namespace

CXColor4B& CXColor4B::operator=(const CXColor4f& other) {
    r = Channel_To_Byte(other.r);
    g = Channel_To_Byte(other.g);
    b = Channel_To_Byte(other.b);
    a = Channel_To_Byte(other.a);
    return *this;
}

CXColor4f& CXColor4f::operator=(const CXColor4B& other) {
    r = other.r / 255.0f;
    g = other.g / 255.0f;
    b = other.b / 255.0f;
    a = other.a / 255.0f;
    return *this;
}

// Only the lower end is held; a negative d can raise the result past 255.
float Decrease_Min_Zero(float value, float d) {
    const float result = value - d;
    return result < 0.0f ? 0.0f : result;
}

float Increase_Max_255(float value, float d) {
    const float result = value + d;
    return result > 255.0f ? 255.0f : result;
}

}  // namespace qv
