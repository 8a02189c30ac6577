#pragma once
// The launched application on its screens: taps at a widget's centre, the intro's title layer,
// the intro music's calls and the settings an earlier game leaves.
#include <string>
#include <vector>

#include "engine/gui/GXNode.h"
#include "tests/app/app_fixture.h"

namespace app_test {

inline constexpr const char* kIntroMusic = "play_music mfx_intro_MP3.mp3 loop";

class ScreensTest : public AppTest {
protected:
    void SetUp() override;

    // A touch begun and lifted at the widget's centre, then one frame.
    void Tap(const qv::GXBase& widget);
    // The intro's touch end: the main menu, as a player reaches it.
    void Leave_Intro();
    // The texts of the title layer's labels in drawing order; empty without the layer.
    static std::vector<std::string> Title_Texts();
    static bool Has_Music_Call(const std::string& call);
};

}  // namespace app_test
