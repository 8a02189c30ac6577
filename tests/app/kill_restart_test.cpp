// The application killed (SIGKILL) at seeded random moments while it plays itself, and started
// again on the same writable folder each time: every start continues the game of the last
// completed turn, exactly as saved, and the store is never damaged. A defeat or a victory on the
// way starts a new campaign. CI plays a short run; scripts/killtest sets the long one through
//     QV_KILLTEST_TURNS (20), QV_KILLTEST_KILLS (4), QV_KILLTEST_SEED (35).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "stage/settings.h"
#include "tests/engine/root/root_test_support.h"
#include "tests/support/soak.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Start-up, the menus and one round of computer turns, sanitized, with room to spare.
constexpr int kLineTimeoutMs = 180'000;

int Setting(const char* pName, int fallback) {
    const char* pValue = std::getenv(pName);
    return pValue != nullptr && *pValue != '\0' ? std::atoi(pValue) : fallback;
}

std::string Selfplay_Path() { return std::string(QV_BUILD_DIR) + "/ironvaunt_selfplay"; }

// The self-playing executable on a pipe of its output.
class CXChild {
public:
    // The child's diagnostics (and a sanitizer's report) go to the error file.
    bool Start(const std::string& writable, const std::string& errors, int turns, long seed) {
        int fds[2];
        if (::pipe(fds) != 0) return false;
        m_Pid = ::fork();
        if (m_Pid < 0) return false;
        if (m_Pid == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            const int errorFd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (errorFd >= 0) ::dup2(errorFd, STDERR_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            const std::string exe = Selfplay_Path();
            const std::string resources = std::string(QV_BUILD_DIR) + "/Resources";
            const std::string turnText = std::to_string(turns);
            const std::string seedText = std::to_string(seed);
            ::execl(exe.c_str(), exe.c_str(), "--resources", resources.c_str(), "--writable", writable.c_str(),
                    "--turns", turnText.c_str(), "--seed", seedText.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        m_Fd = fds[0];
        return true;
    }
    // The next whole line before the deadline; false at the deadline or the end of the output.
    bool Read_Line(Clock::time_point deadline, std::string& line) {
        for (;;) {
            if (const std::size_t end = m_Buffer.find('\n'); end != std::string::npos) {
                line = m_Buffer.substr(0, end);
                m_Buffer.erase(0, end + 1);
                return true;
            }
            if (m_Ended) return false;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            pollfd poller{m_Fd, POLLIN, 0};
            if (::poll(&poller, 1, static_cast<int>(left)) <= 0) continue;
            char bytes[4096];
            const ssize_t n = ::read(m_Fd, bytes, sizeof bytes);
            if (n <= 0) m_Ended = true;
            else m_Buffer.append(bytes, static_cast<std::size_t>(n));
        }
    }
    bool Ended() const { return m_Ended; }
    void Kill() const { ::kill(m_Pid, SIGKILL); }
    // The exit status, or 128 + the signal.
    int Wait() {
        int raw = 0;
        ::waitpid(m_Pid, &raw, 0);
        ::close(m_Fd);
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }

private:
    pid_t m_Pid = -1;
    int m_Fd = -1;
    std::string m_Buffer;
    bool m_Ended = false;
};

struct SXLine {
    std::string kind;  // start, turn, end, fault
    std::string what;  // new/continued for a start, victory/defeat/turns for an end
    int turn = 0;
    std::string hash;
};

SXLine Parse(const std::string& text) {
    SXLine line;
    std::istringstream in(text);
    in >> line.kind;
    if (line.kind == "start" || line.kind == "end") in >> line.what;
    in >> line.turn >> line.hash;
    if (line.kind == "fault") line.what = text;
    return line;
}

// The saved game's turn, or 0 when no game is saved.
int Saved_Turn(const std::string& autosave) {
    const std::string marker = "#.....Turn.....\n#";
    const std::size_t at = autosave.find(marker);
    return at == std::string::npos ? 0 : std::atoi(autosave.c_str() + at + marker.size());
}

class KillRestartTest : public qv_test::EngineRootFixture {
protected:
    std::string Errors() const { return logs.file("selfplay.stderr").string(); }
    std::string Errors_Tail() const {
        const std::string text = fs::exists(Errors()) ? qv_test::read_file(Errors()) : std::string();
        return text.size() > 4000 ? text.substr(text.size() - 4000) : text;
    }

    // Reads the store from disk as a new run would; a damaged store fails the test.
    std::string Stored_Autosave() {
        EXPECT_TRUE(stage::settings().reload()) << "the store is damaged";
        for (const auto& entry : fs::directory_iterator(dir.str())) {
            EXPECT_NE(entry.path().extension(), ".damaged") << "the store was found damaged once: " << entry.path();
        }
        return stage::settings().get("autosave", "0");
    }

    qv_test::TempDir logs;
};

TEST_F(KillRestartTest, EveryRestartContinuesTheLastCompletedTurnAndTheStoreStaysWhole) {
    if (!fs::exists(Selfplay_Path())) GTEST_SKIP() << "ironvaunt_selfplay not built";
    const int turns = Setting("QV_KILLTEST_TURNS", 20);
    const int kills = Setting("QV_KILLTEST_KILLS", 4);
    std::mt19937 random(static_cast<unsigned>(Setting("QV_KILLTEST_SEED", 35)));
    const int spread = std::max(1, 2 * turns / std::max(1, kills));

    int played = 0;
    int killed = 0;
    int runs = 0;
    int games = 0;
    // The last turn a run reported complete in the game going on; 0 before a game's first.
    int lastReported = 0;
    double turnMs = 1000.0;
    // Games that end by themselves (the scripted human only ends his turns) are not killed, so
    // the runs go on past the turns until every kill has been made.
    while ((played < turns || killed < kills) && runs < turns + kills + 4) {
        const std::string saved = Stored_Autosave();
        const int savedTurn = Saved_Turn(saved);
        if (savedTurn > 0 && lastReported > 0) {
            EXPECT_TRUE(savedTurn == lastReported || savedTurn == lastReported + 1)
                << "saved turn " << savedTurn << " after turn " << lastReported << " was reported";
        }
        CXChild child;
        ASSERT_TRUE(child.Start(dir.str(), Errors(), std::max(turns - played, spread), 1000 + runs));
        ++runs;
        const bool kill = killed < kills;
        int linesBeforeKill = std::uniform_int_distribution<int>(0, spread)(random);
        Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kLineTimeoutMs);
        Clock::time_point lastTurnAt = Clock::now();
        bool killing = false;
        bool ended = false;
        std::string text;
        while (child.Read_Line(deadline, text)) {
            const SXLine line = Parse(text);
            ASSERT_NE(line.kind, "fault") << line.what;
            if (line.kind == "start") {
                if (savedTurn > 0) {
                    EXPECT_EQ(line.what, "continued");
                    EXPECT_EQ(line.turn, savedTurn) << "continued from another turn than the saved one";
                    EXPECT_EQ(line.hash, qv_test::Text_Hash(saved)) << "continued another game than the saved one";
                } else {
                    EXPECT_EQ(line.what, "new") << "no game was saved";
                    ++games;
                }
                lastReported = line.turn;
            } else if (line.kind == "turn") {
                ++played;
                EXPECT_EQ(line.turn, lastReported + 1);
                lastReported = line.turn;
                turnMs = std::chrono::duration<double, std::milli>(Clock::now() - lastTurnAt).count();
                lastTurnAt = Clock::now();
            } else if (line.kind == "end" && line.what != "turns") {
                ++played;
                lastReported = 0;
                if (line.what == "victory") {
                    EXPECT_EQ(Saved_Turn(Stored_Autosave()), 0) << "a won scenario leaves no saved game";
                }
                ended = true;
            }
            if (kill && !killing && linesBeforeKill-- <= 0) {
                // Somewhere within the next turn, its save included.
                killing = true;
                const int ms = std::uniform_int_distribution<int>(0, static_cast<int>(turnMs * 1.2))(random);
                deadline = Clock::now() + std::chrono::milliseconds(ms);
            } else if (!killing) {
                deadline = Clock::now() + std::chrono::milliseconds(kLineTimeoutMs);
            }
        }
        if (!killing && !child.Ended()) {
            child.Kill();
            child.Wait();
            FAIL() << "the run said nothing for " << kLineTimeoutMs / 1000 << " s";
        }
        if (killing) {
            child.Kill();
            ++killed;
            // What the run wrote before the kill still counts.
            while (child.Read_Line(Clock::now() + std::chrono::milliseconds(kLineTimeoutMs), text)) {
                const SXLine line = Parse(text);
                if (line.kind == "turn") {
                    ++played;
                    lastReported = line.turn;
                } else if (line.kind == "start") {
                    lastReported = line.turn;
                }
            }
            const int status = child.Wait();
            EXPECT_TRUE(status == 128 + SIGKILL || status == 0) << "exit " << status;
        } else {
            ASSERT_EQ(child.Wait(), 0) << "the run did not end by itself:\n" << Errors_Tail();
        }
        if (ended) {
            // The next run begins a new campaign on a fresh folder, the old store checked first.
            Stored_Autosave();
            for (const auto& entry : fs::directory_iterator(dir.str())) fs::remove_all(entry.path());
        }
    }
    EXPECT_GE(played, turns);
    EXPECT_EQ(killed, kills);
    Stored_Autosave();
    RecordProperty("turns", played);
    RecordProperty("kills", killed);
    RecordProperty("games", games);
    std::printf("kill test: %d turns played in %d runs, %d kills, %d new games\n", played, runs, killed, games);
}

}  // namespace
