/*
 * Starts each test on the active intro screen and offers taps, the title layer's texts and the
 * recorded audio calls. SetUp clears the audio record last, so a test sees just the calls made
 * after the launch.
 */
#include "tests/app/screens_fixture.h"

#include <algorithm>

#include "app/CSSScreens.h"
#include "stage/label.h"
#include "stage/node.h"

namespace app_test {

void ScreensTest::SetUp() {
    AppTest::SetUp();
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(qv::ss1intro.Is_Active());
    Clear_Audio_Calls();
}

void ScreensTest::Tap(const qv::GXBase& widget) {
    const qv::CXRect rect = widget.Get_Screen_Rect();
    // The width check catches a widget without a layout before its centre is computed; the failure
    // ends Tap, not the calling test.
    ASSERT_GT(rect.size.width, 0.0f) << "an unbuilt widget";
    Touch_At(rect.origin.x + rect.size.width * 0.5f, rect.origin.y + rect.size.height * 0.5f);
    Step_Milliseconds(16);
}

void ScreensTest::Leave_Intro() {
    Touch_At(400.0f, 240.0f);
    Step_Milliseconds(16);
    ASSERT_TRUE(qv::ss2mainmenu.Is_Active());
}

std::vector<std::string> ScreensTest::Title_Texts() {
    std::vector<std::string> texts;
    if (qv::APP.m_pIntroLayer == nullptr) return texts;
    for (const stage::Node* pChild : qv::APP.m_pIntroLayer->children()) {
        if (const auto* pLabel = dynamic_cast<const stage::Label*>(pChild)) texts.push_back(pLabel->string());
    }
    return texts;
}

bool ScreensTest::Has_Music_Call(const std::string& call) {
    const std::vector<std::string> calls = Audio_Calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

}  // namespace app_test
