/*
 * Follows log lines from the Write_Log functions to the connected sink. With a sink connected a
 * line arrives at once; without one it is kept and handed over, in order, at the next connection.
 * Sink, kept lines and the extended logging flag are shared by the whole process, so a test has to
 * leave no sink connected and the flag off for those that follow.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/CXEngineLog.h"
#include "engine/core/CXInternalRoot.h"
#include "tests/engine/core/log_capture.h"

using qv::E_ENGINE_LOG;

TEST(EngineLog, EachLogReachesTheSinkUnchanged) {
    qv_test::LogCapture capture;
    qv::Write_Log("main\n\n");
    qv::Write_Log_Main_Error("main error");
    qv::Write_Log_Exe_Error("exe");
    qv::Write_Log_Worldmap("map");
    qv::Write_Log_Sprite("sprite");
    qv::Write_Log_Test("test");
    ASSERT_EQ(capture.lines.size(), 6u);
    const E_ENGINE_LOG order[] = {E_ENGINE_LOG::MAIN,     E_ENGINE_LOG::MAIN_ERROR,
                                  E_ENGINE_LOG::EXE_ERROR, E_ENGINE_LOG::WORLDMAP,
                                  E_ENGINE_LOG::SPRITE,   E_ENGINE_LOG::TEST};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(capture.lines[i].first, order[i]);
    EXPECT_EQ(capture.lines[0].second, "main\n\n");
}

TEST(EngineLog, LinesBeforeTheSinkAreHandedOverInOrder) {
    ASSERT_FALSE(qv::Is_Engine_Log_Sink_Connected());
    // Earlier tests may have left lines behind, so the count is taken relative to this value.
    const int before = qv::Get_Engine_Log_Pending_Count();
    qv::Write_Log("early one");
    qv::Write_Log_Sprite("early two");
    EXPECT_EQ(qv::Get_Engine_Log_Pending_Count(), before + 2);
    qv_test::LogCapture capture(true);
    EXPECT_EQ(qv::Get_Engine_Log_Pending_Count(), 0);
    ASSERT_GE(capture.lines.size(), 2u);
    // Only the last two lines belong to this test; older kept lines may come before them.
    const auto n = capture.lines.size();
    EXPECT_EQ(capture.lines[n - 2].second, "early one");
    EXPECT_EQ(capture.lines[n - 1].first, E_ENGINE_LOG::SPRITE);
    EXPECT_EQ(capture.lines[n - 1].second, "early two");
    qv::Write_Log("late");
    EXPECT_EQ(capture.lines.back().second, "late");
}

TEST(EngineLog, OnlyTheConnectedSinkCanDisconnect) {
    qv_test::LogCapture first;
    {
        qv_test::LogCapture second;  // replaces the first
        // The second capture has taken over, so a disconnect request from the first must have no
        // effect.
        qv::Disconnect_Engine_Log_Sink(&first);
        qv::Write_Log("to second");
        EXPECT_EQ(second.Text(), "to second");
    }
    // The end of the second capture does not bring the first one back; the next line is therefore
    // kept until first is connected by hand.
    EXPECT_FALSE(qv::Is_Engine_Log_Sink_Connected());
    qv::Write_Log("kept");
    EXPECT_EQ(first.Text(), "");
    qv::Connect_Engine_Log_Sink(&first);
    EXPECT_EQ(first.Text(), "kept");
    EXPECT_EQ(qv::Get_Engine_Log_Pending_Count(), 0);
}

TEST(EngineLog, KeepingIsBoundedAndTheLossIsReported) {
    ASSERT_FALSE(qv::Is_Engine_Log_Sink_Connected());
    { qv_test::LogCapture drain; }  // start from an empty buffer
    const qv::CXString megabyte(std::string(1024 * 1024, 'x'));
    for (int i = 0; i < 5; ++i) qv::Write_Log(megabyte);
    // Four lines of one megabyte fit and the fifth is dropped. The newest line is lost, not the
    // oldest.
    EXPECT_EQ(qv::Get_Engine_Log_Pending_Count(), 4);
    qv_test::LogCapture capture(true);
    // Four kept lines plus one report that states how many were lost.
    ASSERT_EQ(capture.lines.size(), 5u);
    EXPECT_EQ(capture.lines[3].second.size(), megabyte.Get_Std_String().size());
    EXPECT_EQ(capture.lines[4].second,
              "Error - CXEngineLog - lines dropped before the log was connected - 1\n\n");
}

TEST(EngineLog, TheExtendedLoggingScopeSwitchesOnAndRestoresWhatWasSet) {
    // Both starting values are tried, since a scope that always switched the flag off at its end
    // would pass with false alone.
    for (const bool before : {false, true}) {
        SCOPED_TRACE(before);
        qv::Extended_Logging_Flag() = before;
        {
            const qv::CXExtendedLoggingScope outer;
            EXPECT_TRUE(qv::Is_Extended_Logging_On());
            EXPECT_TRUE(qv::rootInternal.m_ExtendedLogging) << "the root shows the same flag";
            {
                const qv::CXExtendedLoggingScope inner;
                // The flag is changed inside the inner scope, whose end must still put back the
                // true it found.
                qv::Extended_Logging_Flag() = false;
            }
            EXPECT_TRUE(qv::Is_Extended_Logging_On()) << "the inner scope restores the outer one's";
        }
        EXPECT_EQ(qv::Is_Extended_Logging_On(), before);
    }
    // The loop ends with the flag on, so it is cleared for later tests.
    qv::Extended_Logging_Flag() = false;
}
