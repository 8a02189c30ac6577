#pragma once
// A launched program without a window, on an injected clock, with a
// resource folder of pictures, fonts and sounds that the tests write.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/CXInternalRoot.h"
#include "engine/core/CXScreenScene.h"
#include "platform/AppDelegate.h"
#include "stage/clock.h"
#include "stage/log.h"
#include "tests/engine/root/root_test_support.h"
#include "tests/support/test_support.h"

namespace media_test {

// A w x h RGBA picture; the pixel values do not matter to the handlers.
void Write_Png(const std::filesystem::path& path, int width, int height);
// A one-page font: line height 10, 64 x 64 page of that name; advances 4
// for the space and 6 for every digit, capital, '-' and '.'.
std::string Tiny_Font_Text(const std::string& pageFile);

class MediaHandlerTest : public qv_test::EngineRootFixture {
protected:
    static constexpr qv::CXID C_Scene_A = 0;
    static constexpr qv::CXID C_Scene_B = 1;

    void SetUp() override;
    void TearDown() override;

    void Write_Picture(const std::string& name, int width, int height) const {
        Write_Png(resources.file(name), width, height);
    }
    // name.fnt with its page name.png.
    void Write_Font(const std::string& name) const;
    void Write_Dummy_File(const std::string& name) const { qv_test::write_file(resources.file(name), "ID3"); }

    // Everything written to the main log since the last mark.
    std::string Main_Log_Since_Mark() const { return Main_Log().substr(m_MainMark); }
    std::string Main_Error_Log_Since_Mark() const { return Main_Error_Log().substr(m_ErrorMark); }
    std::string Sprite_Log_Since_Mark() const {
        return Log(qv::CXInternalRoot::C_Log_Sprite).substr(m_SpriteMark);
    }
    void Mark_Logs();

    // Moves the clock on and runs one frame.
    void Step_Milliseconds(int ms);

    // Two screens registered with the root: A has id 0, B id 1.
    void Register_Screens();
    bool Activate(qv::CXScreenScene& screen);

    qv_test::TempDir resources;
    std::optional<stage::ManualClock> clock;
    AppDelegate delegate;
    qv::CXScreenScene screenA;
    qv::CXScreenScene screenB;
    // The platform's own lines (such as the missing picture atlas) stay here.
    stage::LogCapture platformLog;

private:
    std::size_t m_MainMark = 0;
    std::size_t m_ErrorMark = 0;
    std::size_t m_SpriteMark = 0;
};

}  // namespace media_test
