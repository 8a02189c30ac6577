/*
 * Does time arithmetic field by field and converts the result to milliseconds.
 */
#include "engine/core/CXTime.h"

#include <cstdint>

#include "stage/clock.h"

namespace qv {

namespace {

// Goes through unsigned because signed overflow is undefined: INT_MAX plus 1 gives INT_MIN.
int Wrap_Add(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

int Wrap_Sub(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace

CXTime& CXTime::operator+=(const CXTime& other) {
    seconds = Wrap_Add(seconds, other.seconds);
    microseconds = Wrap_Add(microseconds, other.microseconds);
    return *this;
}

CXTime& CXTime::operator-=(const CXTime& other) {
    seconds = Wrap_Sub(seconds, other.seconds);
    microseconds = Wrap_Sub(microseconds, other.microseconds);
    return *this;
}

// Negative microseconds come out right: 2 s and -800 us give 1999.2, or 1999 when truncated.
float CXTime::Get_Milliseconds() const {
    return static_cast<float>(static_cast<double>(seconds) * 1000.0 + microseconds / 1000.0);
}

int CXTime::Get_Whole_Milliseconds() const {
    return static_cast<int>(static_cast<double>(seconds) * 1000.0 + microseconds / 1000.0);
}

CXTime Make_Time(const stage::WallTime& wall) {
    // Wraps the seconds the same way as the arithmetic above.
    return CXTime(static_cast<int>(static_cast<std::uint32_t>(wall.seconds)), wall.microseconds);
}

}  // namespace qv
