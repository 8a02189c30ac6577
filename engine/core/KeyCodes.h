/*
 * Names the integer codes of the supported keys as compile-time constants and gathers them in
 * C_Key_Codes, so that other code can loop over them. A new constant reaches such loops only when
 * it is added to the array as well.
 */
#pragma once
// Keyboard codes as the engine's key events deliver them. Self-contained, so
// the key mapping of the engine stand-in can include it too.

namespace qv {

// The values are not character codes, so compare against the names: KEY_A is 124, while 'A' in
// ASCII is 65.
inline constexpr int KEY_PAUSE = 1;
inline constexpr int KEY_ESCAPE = 6;
inline constexpr int KEY_BACKSPACE = 7;
inline constexpr int KEY_TAB = 8;
inline constexpr int KEY_RETURN = 10;
inline constexpr int KEY_INSERT = 20;
inline constexpr int KEY_HOME = 21;
inline constexpr int KEY_DEL = 23;
inline constexpr int KEY_END = 24;
// The arrows hold 26 to 29 in the order left, right, up, down.
inline constexpr int KEY_LEFT_ARROW = 26;
inline constexpr int KEY_RIGHT_ARROW = 27;
inline constexpr int KEY_UP_ARROW = 28;
inline constexpr int KEY_DOWN_ARROW = 29;
// F1 to F12 run without gaps, so function key n has the code KEY_F1 + n - 1; F5 gives 47 + 4 = 51.
inline constexpr int KEY_F1 = 47;
inline constexpr int KEY_F2 = 48;
inline constexpr int KEY_F3 = 49;
inline constexpr int KEY_F4 = 50;
inline constexpr int KEY_F5 = 51;
inline constexpr int KEY_F6 = 52;
inline constexpr int KEY_F7 = 53;
inline constexpr int KEY_F8 = 54;
inline constexpr int KEY_F9 = 55;
inline constexpr int KEY_F10 = 56;
inline constexpr int KEY_F11 = 57;
inline constexpr int KEY_F12 = 58;
// Directly follows KEY_F12, so a range test for function keys has to stop at 58.
inline constexpr int KEY_SPACE = 59;
// The digits are consecutive, so code - KEY_0 is the digit itself: 83 - 76 = 7.
inline constexpr int KEY_0 = 76;
inline constexpr int KEY_1 = 77;
inline constexpr int KEY_2 = 78;
inline constexpr int KEY_3 = 79;
inline constexpr int KEY_4 = 80;
inline constexpr int KEY_5 = 81;
inline constexpr int KEY_6 = 82;
inline constexpr int KEY_7 = 83;
inline constexpr int KEY_8 = 84;
inline constexpr int KEY_9 = 85;
// The letters are consecutive too, and code - KEY_A is the place in the alphabet counted from 0:
// 142 - 124 = 18 for S.
inline constexpr int KEY_A = 124;
inline constexpr int KEY_B = 125;
inline constexpr int KEY_C = 126;
inline constexpr int KEY_D = 127;
inline constexpr int KEY_E = 128;
inline constexpr int KEY_F = 129;
inline constexpr int KEY_G = 130;
inline constexpr int KEY_H = 131;
inline constexpr int KEY_I = 132;
inline constexpr int KEY_J = 133;
inline constexpr int KEY_K = 134;
inline constexpr int KEY_L = 135;
inline constexpr int KEY_M = 136;
inline constexpr int KEY_N = 137;
inline constexpr int KEY_O = 138;
inline constexpr int KEY_P = 139;
inline constexpr int KEY_Q = 140;
inline constexpr int KEY_R = 141;
inline constexpr int KEY_S = 142;
inline constexpr int KEY_T = 143;
inline constexpr int KEY_U = 144;
inline constexpr int KEY_V = 145;
inline constexpr int KEY_W = 146;
inline constexpr int KEY_X = 147;
inline constexpr int KEY_Y = 148;
inline constexpr int KEY_Z = 149;

// Every code above, in the order listed.
inline constexpr int C_Key_Codes[] = {
    KEY_PAUSE,
    KEY_ESCAPE,
    KEY_BACKSPACE,
    KEY_TAB,
    KEY_RETURN,
    KEY_INSERT,
    KEY_HOME,
    KEY_DEL,
    KEY_END,
    KEY_LEFT_ARROW,
    KEY_RIGHT_ARROW,
    KEY_UP_ARROW,
    KEY_DOWN_ARROW,
    KEY_F1,
    KEY_F2,
    KEY_F3,
    KEY_F4,
    KEY_F5,
    KEY_F6,
    KEY_F7,
    KEY_F8,
    KEY_F9,
    KEY_F10,
    KEY_F11,
    KEY_F12,
    KEY_SPACE,
    KEY_0,
    KEY_1,
    KEY_2,
    KEY_3,
    KEY_4,
    KEY_5,
    KEY_6,
    KEY_7,
    KEY_8,
    KEY_9,
    KEY_A,
    KEY_B,
    KEY_C,
    KEY_D,
    KEY_E,
    KEY_F,
    KEY_G,
    KEY_H,
    KEY_I,
    KEY_J,
    KEY_K,
    KEY_L,
    KEY_M,
    KEY_N,
    KEY_O,
    KEY_P,
    KEY_Q,
    KEY_R,
    KEY_S,
    KEY_T,
    KEY_U,
    KEY_V,
    KEY_W,
    KEY_X,
    KEY_Y,
    KEY_Z,
};

}  // namespace qv
