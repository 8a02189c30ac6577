#pragma once
// The GUI layer's touch state as the engine root hands it out.
namespace qv {

// The platform's touch ids 0..4 are tracked; others change no flag.
inline constexpr int C_Tracked_Touch_Count = 5;

struct STouchData {
    // On while two tracked fingers are down.
    bool twoFingerMode = false;
    bool touchIdDown[C_Tracked_Touch_Count] = {};
};

}  // namespace qv
