// The overlay handlers' lifecycle lines and refusals.
#include <functional>

#include "platform/AppGameLayer.h"
#include "tests/gamegfx/gamegfx_fixture.h"

namespace gfx_test {
namespace {

class OverlayLifecycleTest : public GfxTest {};

// SetUp has already initialised the five handlers, so their opening lines are in the log and a
// further Initialize must be refused. TearDown shuts them down once more and ignores the refusals.
TEST_F(OverlayLifecycleTest, InitializeOnceWithItsLineAndShutdownWithIts) {
    struct Handler {
        std::function<bool()> initialize;
        std::function<bool()> shutdown;
        const char* initLine;
        const char* shutdownLine;
    };
    // Two of the shutdown lines end in a single line break and are matched only as an opening
    // part; the text handler, for one, writes its item counts right after it.
    const Handler handlers[] = {
        {[&] { return m_Cells.Initialize(); }, [&] { return m_Cells.Shutdown(); },
         "Success - APP - CXGObjTexInfoProvider::Initialize()\n\n", "Success - APP - CXGObjTexInfoProvider::Shutdown()\n\n"},
        {[&] { return m_Items.Initialize(); }, [&] { return m_Items.Shutdown(); },
         "Success - CXGameGFXItemHandler::Initialize()\n\n", "Success - CXGameGFXItemHandler::Shutdown()\n"},
        {[&] { return m_Extras.Initialize(); }, [&] { return m_Extras.Shutdown(); },
         "Success - CXGameGFXExtrasHandler::Initialize()\n\n", "Success - CXGameGFXExtrasHandler::Shutdown()\n\n"},
        {[&] { return m_Borders.Initialize(); }, [&] { return m_Borders.Shutdown(); },
         "Success - CXGFXGameZoneBorderHandler::Initialize()\n\n", "Success - CXGFXGameZoneBorderHandler::Shutdown()\n\n"},
        {[&] { return m_Texts.Initialize(); }, [&] { return m_Texts.Shutdown(); },
         "Success - CXGFXTempSpawnHandler:Initialize()\n\n", "Success - CXGFXTempSpawnHandler::Shutdown()\n"},
    };
    const std::string log = Log(qv::CXGameRoot::C_GameLog_Name);
    for (const Handler& h : handlers) {
        EXPECT_TRUE(qv_test::Contains(log, h.initLine)) << h.initLine;
        EXPECT_FALSE(h.initialize()) << "already ready: " << h.initLine;
        EXPECT_TRUE(h.shutdown()) << h.shutdownLine;
        EXPECT_FALSE(h.shutdown()) << h.shutdownLine;
        // Reads the log again, because the copy taken before the loop cannot hold lines written
        // during it.
        EXPECT_TRUE(qv_test::Contains(Log(qv::CXGameRoot::C_GameLog_Name), h.shutdownLine)) << h.shutdownLine;
    }
}

// The handlers need the layer at different moments: the border handler already at Initialize, the
// item handler only once a batch or an item is to be made.
TEST_F(OverlayLifecycleTest, NothingWithoutTheGameLayer) {
    qv::CXGFXGameZoneBorderHandler borders;
    qv::CXGameGFXItemHandler items;
    // Saved and put back within the test, as the tear-down works on the real layer. Only EXPECT
    // checks stand in between, so the restore is always reached.
    AppGameLayer* pLayer = pAppGameLayer;
    pAppGameLayer = nullptr;
    EXPECT_FALSE(borders.Initialize());
    EXPECT_TRUE(items.Initialize());
    EXPECT_FALSE(items.Create_BatchSystem(9, m_CityTex, 0));
    // This handler got its groups in SetUp while the layer was there, and is refused all the same.
    EXPECT_FALSE(m_Items.Update_For_Vision(kHuman, kMap));
    qv::CXID id = 0;
    EXPECT_FALSE(m_Items.Create_GFXItem(id, 0, 0, qv::CXPoint()));
    pAppGameLayer = pLayer;
    // Only the local item handler was initialised, so only it needs a shutdown.
    EXPECT_TRUE(items.Shutdown());
}

}  // namespace
}  // namespace gfx_test
