/*
 * Gives the media tests a launched program on a clock they control, plus the helpers that write
 * pictures and fonts for it. SetUp starts the clock, launches the program, then adds the test's
 * own folder to the file search. Marks are log lengths, and the "since mark" readers return what
 * was written after them.
 */
#include "tests/engine/media/media_test_support.h"

#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "stage/files.h"
#include "stage/frame_driver.h"

namespace media_test {

void Write_Png(const std::filesystem::path& path, int width, int height) {
    std::filesystem::create_directories(path.parent_path());
    const std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 255);
    // A row takes width * 4 bytes because each pixel has four channels. The writer returns 0 on
    // failure.
    ASSERT_NE(stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4), 0) << path;
}

std::string Tiny_Font_Text(const std::string& pageFile) {
    std::string text =
        "info face=\"Tiny\" size=10\n"
        "common lineHeight=10 base=8 scaleW=64 scaleH=64 pages=1\n"
        "page id=0 file=\"" + pageFile + "\"\n";
    const std::string glyphs = " -.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    text += "chars count=" + std::to_string(glyphs.size()) + "\n";
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const int code = static_cast<unsigned char>(glyphs[i]);
        const int size = code == ' ' ? 0 : 5;
        // Glyphs sit in a grid of ten per row with a pitch of 6 pixels: 'A' has index 13, so x is
        // 18 and y is 6. The 39 glyphs fill four rows and stay inside the 64 x 64 page.
        text += "char id=" + std::to_string(code) + " x=" + std::to_string((i % 10) * 6) +
                " y=" + std::to_string((i / 10) * 6) + " width=" + std::to_string(size) +
                " height=" + std::to_string(size) + " xoffset=0 yoffset=1 xadvance=" +
                std::to_string(code == ' ' ? 4 : 6) + " page=0\n";
    }
    return text;
}

void MediaHandlerTest::SetUp() {
    EngineRootFixture::SetUp();
    clock.emplace(stage::WallTime{1'700'000'000, 250'000});
    ASSERT_TRUE(delegate.on_launch());
    ASSERT_TRUE(qv::rootInternal.Is_Ready_To_Use());
    stage::FileSystem& fs = stage::files();
    std::vector<std::string> paths = fs.search_paths();
    paths.push_back(resources.str());
    fs.set_search_paths(std::move(paths));
    // Lookups cached during launch did not know the new folder.
    fs.clear_lookup_cache();
    Mark_Logs();
}

void MediaHandlerTest::TearDown() {
    qv::rootInternal.m_ExtendedLogging = false;
    EngineRootFixture::TearDown();
    // The clock goes last, so that the base class still tears down on injected time.
    clock.reset();
}

void MediaHandlerTest::Write_Font(const std::string& name) const {
    Write_Png(resources.file(name + ".png"), 64, 64);
    qv_test::write_file(resources.file(name + ".fnt"), Tiny_Font_Text(name + ".png"));
}

void MediaHandlerTest::Mark_Logs() {
    m_MainMark = Main_Log().size();
    m_ErrorMark = Main_Error_Log().size();
    m_SpriteMark = Log(qv::CXInternalRoot::C_Log_Sprite).size();
}

void MediaHandlerTest::Step_Milliseconds(int ms) {
    // The clock moves before the frame runs, so 250 ms is already visible as 250000 microseconds
    // when the step receives 0.25 seconds.
    clock->advance_microseconds(static_cast<std::int64_t>(ms) * 1000);
    ASSERT_TRUE(stage::driver().step(static_cast<float>(ms) / 1000.0f));
}

void MediaHandlerTest::Register_Screens() {
    qv::CXScreenSceneHandler& screens = qv::rootInternal.Get_ScreenSceneHandler();
    ASSERT_TRUE(screens.Add_ScreenScene(&screenA));
    ASSERT_TRUE(screens.Add_ScreenScene(&screenB));
    ASSERT_EQ(screenA.Get_ID(), C_Scene_A);
    ASSERT_EQ(screenB.Get_ID(), C_Scene_B);
}

bool MediaHandlerTest::Activate(qv::CXScreenScene& screen) {
    return qv::rootInternal.Get_ScreenSceneHandler().Activate_ScreenScene(&screen);
}

}  // namespace media_test
