/*
 * Drives the engine root through start-up, updates, logging and release, and compares whole log
 * files, so a missing, extra or misplaced line fails a test. Start-up goes through the handlers in
 * a fixed order, then the game root, then the application; a failing handler undoes the earlier
 * ones, while a failing game root is only reported. The root, the game root and the handlers are
 * global objects, so every test depends on the fixture to start from a root that is not set up.
 * The fixture's app object counts the calls that reach the application.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/CXEngineLog.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/core/QVLogFormat.h"
#include "game/CXGameRoot.h"
#include "stage/node.h"
#include "tests/engine/root/root_test_support.h"

using qv::CXInternalRoot;
using qv::rootInternal;

namespace {

// The three texts come from the engine's own formatting code, so the expected logs follow it if
// the wording changes.
std::string Banner() { return qv::Get_Log_Start_Banner().Get_Std_String(); }
std::string Error_Banner() { return qv::Get_Log_Error_Banner().Get_Std_String(); }
std::string Footer() { return qv::Get_Log_End_Footer().Get_Std_String(); }

// What the main log holds between the banner and the root's own lines. The overlay and particle
// handlers' own lines come first; the success lines follow together, one per name, because they
// are written only once the whole set-up has worked.
std::string Setup_Block() {
    std::string block = std::string(qv_test::Overlay_Handler_Setup_Line()) + qv_test::Particle_Handler_Setup_Line();
    for (const std::string& name : qv_test::Handler_Log_Names()) block += "Success - Setup " + name + "\n\n";
    return block;
}

// Used to show that a refused set-up leaves each of these files as it was.
const char* const C_All_Logs[] = {
    CXInternalRoot::C_Log_Main,     CXInternalRoot::C_Log_Main_Error, CXInternalRoot::C_Log_Exe_Error,
    CXInternalRoot::C_Log_Worldmap, CXInternalRoot::C_Log_Sprite,     CXInternalRoot::C_Log_Test,
};

// Reaches one engine handler of the root by its log name's position.
struct SHandlerAccess {
    std::function<bool()> setup;
    std::function<bool()> release;
    std::function<bool()> ready;
};

// Works for a handler whose Setup() takes no argument. The lambdas hold a reference, so ready()
// tells the state at the time of the call, and the handler has to outlive the result.
template <class H>
SHandlerAccess Access(H& handler) {
    return {[&handler] { return handler.Setup(); }, [&handler] { return handler.Release(); },
            [&handler] { return handler.Is_Ready_To_Use(); }};
}

// In set-up order, as Handler_Log_Names().
std::vector<SHandlerAccess> Handlers() {
    CXInternalRoot& r = rootInternal;
    // Its Setup() takes an argument, which Access() does not pass, so its three calls are written
    // out in the list below.
    qv::CXParticleSystemHandler& particles = r.Get_ParticleSystemHandler();
    // The order matters: the start-up failure test uses one index for both the handler and its
    // name, so an entry out of place would expect the wrong error line.
    return {
        Access(r.Get_TimeHandler()),
        Access(r.Get_FileHandler()),
        Access(r.Get_GUIHandler()),
        Access(r.Get_TextureHandler()),
        Access(r.Get_SpriteHandler()),
        Access(r.Get_FontHandler()),
        Access(r.Get_ScreenSceneHandler()),
        Access(r.Get_InputEventDispatcher()),
        Access(r.Get_SoundHandler()),
        Access(r.Get_TextNodeHandler()),
        Access(r.Get_WorldmapHandler()),
        Access(r.Get_WindowOverlayHandler()),
        Access(r.Get_FileKeyValueHandler()),
        {[&particles] { return particles.Setup(true); }, [&particles] { return particles.Release(); },
         [&particles] { return particles.Is_Ready_To_Use(); }},
    };
}

class InternalRootTest : public qv_test::EngineRootFixture {};

}  // namespace

TEST_F(InternalRootTest, SetupWritesTheHandlerBlockThenTheRootLinesAndStartsTheApplication) {
    ASSERT_TRUE(rootInternal.Setup());

    EXPECT_TRUE(rootInternal.Is_Ready_To_Use());
    EXPECT_EQ(Main_Log(), Banner() + Setup_Block() + "Success - Setup InternalRoot\n\n" +
                              "Success - Setup GameRoot\n\n");
    // Just the banner, as nothing went wrong during start-up.
    EXPECT_EQ(Main_Error_Log(), Error_Banner());
    EXPECT_EQ(Log(CXInternalRoot::C_Log_Exe_Error), Error_Banner());
    // These three open with the plain banner, unlike the two error logs above.
    for (const char* pName : {CXInternalRoot::C_Log_Worldmap, CXInternalRoot::C_Log_Sprite, CXInternalRoot::C_Log_Test})
        EXPECT_EQ(Log(pName), Banner()) << pName;
    EXPECT_EQ(app.initializeCalls, 1);
    EXPECT_FALSE(rootInternal.m_ExtendedLogging);
    EXPECT_TRUE(qv::rootGame.Is_Ready_To_Use());
    for (const SHandlerAccess& handler : Handlers()) EXPECT_TRUE(handler.ready());
}

// The application finds the game systems connected when it initialises them.
TEST_F(InternalRootTest, SetupConnectsTheGameSystemsBeforeTheApplication) {
    // Starts as null, so the test also fails if the callback does not run.
    const qv::CXGameObjectTypeHandler* pTypesAtInitialize = nullptr;
    // The pointer is read inside the callback, because a look after Setup() could not tell which
    // of the two steps came first.
    app.onInitialize = [&] { pTypesAtInitialize = qv::root.GameHandler.Get_GameObjectTypeHandler(); };
    ASSERT_TRUE(rootInternal.Setup());
    EXPECT_EQ(pTypesAtInitialize, &qv::root.GameObjectTypeHandler);
}

TEST_F(InternalRootTest, SecondSetupIsRefusedAndWritesNothing) {
    ASSERT_TRUE(rootInternal.Setup());
    std::vector<std::string> before;
    for (const char* pName : C_All_Logs) before.push_back(Log(pName));

    EXPECT_FALSE(rootInternal.Setup());

    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Log(C_All_Logs[i]), before[i]) << C_All_Logs[i];
    // Still 1: the refusal comes before the application is reached a second time.
    EXPECT_EQ(app.initializeCalls, 1);
    // A refused second set-up must not take down the root that is already running.
    EXPECT_TRUE(rootInternal.Is_Ready_To_Use());
}

// Every position in the order: the handler is set up beforehand, so the
// root's own set-up of it is refused.
TEST_F(InternalRootTest, AHandlerThatFailsStopsStartUpAndReleasesTheEarlierOnes) {
    const std::vector<std::string>& names = qv_test::Handler_Log_Names();
    for (std::size_t failing = 0; failing < names.size(); ++failing) {
        SCOPED_TRACE(names[failing]);
        // Each round needs its own fresh start, so SetUp() and TearDown() are called by hand on
        // top of the calls the test framework makes. Both therefore have to bear being run again.
        SetUp();
        std::vector<SHandlerAccess> handlers = Handlers();
        // Occupies the handler under test. The root's own Setup() call on it then returns false,
        // just as a real failure would.
        ASSERT_TRUE(handlers[failing].setup());

        EXPECT_FALSE(rootInternal.Setup());

        const std::string error = "Error - Setup " + names[failing] + "\n\n";
        EXPECT_FALSE(rootInternal.Is_Ready_To_Use());
        // Set up beforehand, before any sink: its line is handed over first.
        const auto position = [&names](const char* pName) {
            return static_cast<std::size_t>(std::find(names.begin(), names.end(), pName) - names.begin());
        };
        // The positions are looked up by name, so a new handler in the list does not shift the
        // conditions below.
        const std::size_t overlay = position("GUIWindowOverlayHandler");
        std::string early;
        if (failing == overlay) early = qv_test::Overlay_Handler_Setup_Line();
        if (failing == position("ParticleSystemHandler")) early = qv_test::Particle_Handler_Setup_Line();
        // The overlay handler's line as it is set up before the failure, and
        // the overlay and GUI handlers' lines when the failure releases them.
        std::string undone;
        if (failing > overlay) undone += std::string(qv_test::Overlay_Handler_Setup_Line()) +
                                         qv_test::Overlay_Handler_Release_Line();
        // The overlay is released before the GUI handler, hence this order. With the GUI handler
        // at 2 and the overlay at 11, a failure at 5 leaves only the GUI report, while one at 12
        // leaves the overlay's two lines and then that report.
        if (failing > position("GUIHandler")) undone += qv_test::GUI_Handler_Empty_Release_Report();
        // No success lines appear, even for the handlers that did start before the failure.
        EXPECT_EQ(Main_Log(), Banner() + early + undone + error);
        EXPECT_EQ(Main_Error_Log(), Error_Banner() + error);
        for (std::size_t i = 0; i < handlers.size(); ++i) {
            // The failing handler is left out because it is still ready: the root releases only
            // what it set up itself, and this one was set up by the test.
            if (i != failing) {
                EXPECT_FALSE(handlers[i].ready()) << names[i];
            }
        }
        EXPECT_FALSE(qv::rootGame.Is_Ready_To_Use());
        EXPECT_FALSE(rootInternal.Update(0.5f));
        // Start-up stopped before the application, and the refused Update() above did not reach it
        // either.
        EXPECT_EQ(app.initializeCalls, 0);
        EXPECT_EQ(app.updateCalls, 0);

        // The root left this handler up, so the test has to release it. Otherwise it would fail
        // again in the next round and spoil the expected log.
        ASSERT_TRUE(handlers[failing].release());
        TearDown();
    }
}

TEST_F(InternalRootTest, AFailingGameRootIsOnlyReported) {
    // Makes the root's own set-up of the game root fail by the same means as for the handlers.
    ASSERT_TRUE(qv::rootGame.Setup());

    ASSERT_TRUE(rootInternal.Setup());

    // The root has already reported its success when the game root fails, so the error line
    // follows it, and Setup() still returns true.
    EXPECT_EQ(Main_Log(), Banner() + Setup_Block() + "Success - Setup InternalRoot\n\n" +
                              "Error - Setup GameRoot\n\n");
    EXPECT_EQ(Main_Error_Log(), Error_Banner() + "Error - Setup GameRoot\n\n");
    // The application is started even without a successful game root set-up.
    EXPECT_EQ(app.initializeCalls, 1);
}

TEST_F(InternalRootTest, ReleaseWritesItsLinesInReleaseOrderThenTheFooters) {
    ASSERT_TRUE(rootInternal.Setup());
    // The release lines are appended to the same file, so the start-up text is the beginning of
    // the expected result.
    const std::string afterSetup = Main_Log();

    ASSERT_TRUE(rootInternal.Release());

    std::string expected = afterSetup + "Success - Release GameRoot\n\n";
    // The reverse of the set-up order with one exception: the input dispatcher and the screen
    // scene handler go first, before the particle handler, which was set up last.
    for (const char* pName : {"InputEventDispatcher", "ScreenSceneHandler", "ParticleSystemHandler",
                              "FileKeyValueHandler", "GUIWindowOverlayHandler", "WorldmapHandler",
                              "TextNodeHandler", "SoundHandler", "FontHandler", "SpriteHandler",
                              "TextureHandler", "GUIHandler", "FileHandler", "TimeHandler"}) {
        // These three handlers write text of their own while they are released, so it stands ahead
        // of the root's success line for them.
        if (std::string(pName) == "ParticleSystemHandler") expected += qv_test::Particle_Handler_Empty_Release_Report();
        if (std::string(pName) == "GUIHandler") expected += qv_test::GUI_Handler_Empty_Release_Report();
        if (std::string(pName) == "GUIWindowOverlayHandler") expected += qv_test::Overlay_Handler_Release_Line();
        expected += std::string("Success - Release ") + pName + "\n\n";
    }
    // The root's own line is the last entry; the footer can only follow when nothing more will be
    // logged.
    expected += "Success - Release InternalRoot\n\n" + Footer();
    EXPECT_EQ(Main_Log(), expected);
    EXPECT_EQ(Main_Error_Log(), Error_Banner() + Footer());
    EXPECT_EQ(Log(CXInternalRoot::C_Log_Exe_Error), Error_Banner() + Footer());
    for (const char* pName : {CXInternalRoot::C_Log_Worldmap, CXInternalRoot::C_Log_Sprite, CXInternalRoot::C_Log_Test})
        EXPECT_EQ(Log(pName), Banner() + Footer()) << pName;
    EXPECT_FALSE(rootInternal.Is_Ready_To_Use());
    EXPECT_FALSE(qv::rootGame.Is_Ready_To_Use());
    for (const SHandlerAccess& handler : Handlers()) EXPECT_FALSE(handler.ready());
    // Once released, the root refuses both a second release and an update.
    EXPECT_FALSE(rootInternal.Release());
    EXPECT_FALSE(rootInternal.Update(0.1f));
}

TEST_F(InternalRootTest, FooterIsThreeRulesAndLoggingEnded) {
    // The other tests build their expectations from Footer() itself, so this is where its wording
    // is pinned down.
    const std::string rule(98, '_');
    EXPECT_EQ(Footer(), "\n\n" + rule + "\n" + rule + "\n" + rule + "\n" + "\nLogging Ended\n");
}

TEST_F(InternalRootTest, LinesStartingWithErrorInAnyCaseAlsoGoToTheMainErrorLog) {
    struct SCase {
        const char* pLine;
        bool toErrorLog;
    };
    // Only the first five characters count, in any case. "ERROR" alone is just long enough, "err"
    // is too short, "ERRO" with a line break has the wrong fifth character, and a leading blank
    // shifts the word out of place.
    const SCase cases[] = {
        {"Error - Setup Something\n\n", true}, {"error in lower case\n", true}, {"eRrOr mixed\n", true},
        {"ERROR", true},                       {"ERRO\n", false},               {"err", false},
        {"Success - fine\n\n", false},         {" ERROR after a blank\n", false}, {"", false},
    };
    ASSERT_TRUE(rootInternal.Setup());
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pLine);
        // The logs grow from case to case, so each round compares against the text as it stood
        // before its own line.
        const std::string mainBefore = Main_Log();
        const std::string errorBefore = Main_Error_Log();

        rootInternal.Write_Log(c.pLine);

        // The main log takes the text unchanged, without an added line break, whether or not it is
        // an error.
        EXPECT_EQ(Main_Log(), mainBefore + c.pLine);
        EXPECT_EQ(Main_Error_Log(), errorBefore + (c.toErrorLog ? c.pLine : ""));
    }
}

TEST_F(InternalRootTest, HandlersLinesArriveThroughTheEngineLogRouting) {
    ASSERT_TRUE(rootInternal.Setup());
    const std::string mainBefore = Main_Log();
    const std::string errorBefore = Main_Error_Log();

    // Handlers write through these free functions and not through the root object, so the start of
    // the text must decide about the error log on this path too.
    qv::Write_Log("Error - from a handler\n\n");
    qv::Write_Log("Success .... - from a handler\n\n");
    // Goes to the error log alone, as the expected main log below shows.
    qv::Write_Log_Main_Error("only the error log\n");

    EXPECT_EQ(Main_Log(), mainBefore + "Error - from a handler\n\nSuccess .... - from a handler\n\n");
    EXPECT_EQ(Main_Error_Log(), errorBefore + "Error - from a handler\n\nonly the error log\n");
}

TEST_F(InternalRootTest, ExtendedOnlyLogsWriteWhileExtendedLoggingIsOn) {
    using Writer = void (CXInternalRoot::*)(const qv::CXString&) const;
    // Each case pairs the root's method with the free function for the same file, so neither path
    // can bypass the switch.
    struct SCase {
        const char* pFile;
        Writer write;
        void (*route)(const qv::CXString&);
    };
    const SCase cases[] = {
        {CXInternalRoot::C_Log_Exe_Error, &CXInternalRoot::Write_Log_Exe_Error, &qv::Write_Log_Exe_Error},
        {CXInternalRoot::C_Log_Worldmap, &CXInternalRoot::Write_Log_Worldmap, &qv::Write_Log_Worldmap},
        {CXInternalRoot::C_Log_Sprite, &CXInternalRoot::Write_Log_Sprite, &qv::Write_Log_Sprite},
        {CXInternalRoot::C_Log_Test, &CXInternalRoot::Write_Log_Test, &qv::Write_Log_Test},
    };
    ASSERT_TRUE(rootInternal.Setup());
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pFile);
        const std::string before = Log(c.pFile);

        rootInternal.m_ExtendedLogging = false;
        (rootInternal.*c.write)("dropped\n");
        // Dropped text is not held back for later: it is missing from the final comparison too,
        // after logging was switched on.
        c.route("dropped too\n");
        EXPECT_EQ(Log(c.pFile), before);

        rootInternal.m_ExtendedLogging = true;
        (rootInternal.*c.write)("kept\n");
        c.route("kept too\n");
        rootInternal.m_ExtendedLogging = false;
        EXPECT_EQ(Log(c.pFile), before + "kept\nkept too\n");
    }
}

TEST_F(InternalRootTest, UpdateRunsTheApplicationOnlyWhileReady) {
    // Before set-up the update is refused and the application is not called, which the zero count
    // confirms.
    EXPECT_FALSE(rootInternal.Update(0.25f));
    EXPECT_EQ(app.updateCalls, 0);

    ASSERT_TRUE(rootInternal.Setup());
    EXPECT_TRUE(rootInternal.Update(0.25f));

    EXPECT_EQ(app.updateCalls, 1);
    // The time step reaches the application as it was given.
    EXPECT_FLOAT_EQ(app.lastDt, 0.25f);
}

TEST_F(InternalRootTest, WithoutTheLayersTheRootAnswersZeroValues) {
    // There is no set-up in this test, so each query has to answer without a layer behind it.
    qv::STouchData data;
    EXPECT_EQ(rootInternal.Get_FPS(), 0.0f);
    EXPECT_FALSE(rootInternal.Get_TouchData(data));
    EXPECT_FALSE(rootInternal.Is_Touch_Down());
    EXPECT_FALSE(rootInternal.IsKeyDown(77));
    EXPECT_EQ(rootInternal.Get_Window_Size().width, 0.0f);
    EXPECT_EQ(rootInternal.Get_Touch_Position().x, 0.0f);
    EXPECT_FALSE(rootInternal.Is_Mouse_RightButon_Down());
    // A real node is passed, so the refusals are due to the missing layers and not to a null
    // pointer.
    stage::Node* pNode = stage::Node::create();
    EXPECT_FALSE(rootInternal.Layer_Add_Child(qv::E_LAYER_INDEX_GAME, pNode, 5));
    EXPECT_FALSE(rootInternal.Layer_Add_Child(qv::E_LAYER_INDEX_GUI, pNode, 5));
}

TEST_F(InternalRootTest, ExternalRootValidatesAgainstTheEngineRoot) {
    EXPECT_FALSE(qv::root.Validate());
    ASSERT_TRUE(rootInternal.Setup());
    EXPECT_TRUE(qv::root.Validate());

    // Shutting down through the facade ends the engine root, so validation fails afterwards and a
    // second shutdown is refused.
    EXPECT_TRUE(qv::root.Core.Shutdown());

    EXPECT_FALSE(qv::root.Validate());
    EXPECT_FALSE(qv::root.Shutdown());
}

TEST_F(InternalRootTest, TestFacadeJoinsFiveTextsIntoOneEntry) {
    ASSERT_TRUE(rootInternal.Setup());
    const std::string testBefore = Log(CXInternalRoot::C_Log_Test);
    const std::string exeBefore = Log(CXInternalRoot::C_Log_Exe_Error);

    // Extended logging is still off here, so this entry is dropped and does not appear in the
    // expected text.
    qv::root.Test.Write_Log_Test("a", "b", "", "d", "e\n");
    rootInternal.m_ExtendedLogging = true;
    // An empty part adds nothing, so the five texts become "CallBack - cond" and the two line
    // breaks.
    qv::root.Test.Write_Log_Test("CallBack", " - ", "cond", "", "\n\n");
    // The parts are joined without separators, and no line break is added at the end.
    qv::root.Test.Write_Log_Exe_Error("one", "two", "three", "four", "five");
    rootInternal.m_ExtendedLogging = false;

    EXPECT_EQ(Log(CXInternalRoot::C_Log_Test), testBefore + "CallBack - cond\n\n");
    EXPECT_EQ(Log(CXInternalRoot::C_Log_Exe_Error), exeBefore + "onetwothreefourfive");
}
