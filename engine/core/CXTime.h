#pragma once
// Seconds and microseconds. Arithmetic is fieldwise and not normalised, so a
// difference may carry negative microseconds.
namespace stage {
struct WallTime;
}

namespace qv {

struct CXTime {
    int seconds = 0;
    int microseconds = 0;

    constexpr CXTime() = default;
    constexpr CXTime(int s, int us) : seconds(s), microseconds(us) {}

    // Wrap around instead of overflowing, so differences stay right when the
    // seconds since the epoch pass the int range.
    CXTime& operator+=(const CXTime& other);
    CXTime& operator-=(const CXTime& other);
    friend bool operator==(const CXTime&, const CXTime&) = default;

    // seconds x 1000 + microseconds / 1000.
    float Get_Milliseconds() const;
    // The same in double precision, truncated: how the game compares times.
    int Get_Whole_Milliseconds() const;
};

// A wall-clock reading of the engine stand-in as a time value.
CXTime Make_Time(const stage::WallTime& wall);

}  // namespace qv
