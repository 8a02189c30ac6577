#pragma once
// A local stand-in for the platform's game services (leaderboards and achievements): there is
// no online service, so the scores and unlocks are kept on this computer. It starts signed out
// on a fresh writable folder, and a sign-in request signs in at once. The record (signed-in
// flag, the ten lowest scores of each leaderboard, each unlocked achievement with the number of
// its first unlock) lives in "game_services.dat" in the writable folder, replaced atomically on
// every change. Every call is written to a journal for tests.
//
// Showing leaderboards or achievements opens a panel of text lines above the whole scene; while
// it is open it takes every touch, and it closes at the next touch end.
#include <map>
#include <string>
#include <vector>

#include "stage/ref.h"

namespace stage {

class Node;

class GameServices {
public:
    static constexpr const char* kFileName = "game_services.dat";
    static constexpr std::size_t kScoresKept = 10;

    // What the panel lists, in index order.
    void set_catalogue(std::vector<std::string> leaderboards, std::vector<std::string> achievements);

    bool is_signed_in();
    void sign_in();
    void show_all_leaderboards();
    void show_leaderboard(const std::string& id);
    // Fewer is better: the ten lowest are kept, lowest first.
    void submit_score(const std::string& id, long long score);
    void show_all_achievements();
    void unlock_achievement(const std::string& id);

    std::vector<long long> scores(const std::string& id);
    // 0 while locked, else the number of the first unlock (1 for the first ever).
    int unlock_order(const std::string& id);
    const std::vector<std::string>& journal() const { return m_journal; }
    void clear_journal() { m_journal.clear(); }

    bool panel_open() const { return m_panel.get() != nullptr; }
    const std::vector<std::string>& panel_lines() const { return m_panelLines; }
    // Touch handling while the panel is open: an end closes it.
    void panel_touch_ended();
    void close_panel();

    // Drops the record in memory and the panel: the next use reads the file again.
    void reset();

private:
    struct Record {
        bool signedIn = false;
        std::map<std::string, std::vector<long long>> scores;
        std::map<std::string, int> unlocks;
        int unlockCount = 0;
    };

    void ensure_loaded();
    void save() const;
    void note(std::string call);
    void open_panel(std::vector<std::string> lines);
    std::string best_text(const std::string& id) const;

    Record m_record;
    bool m_loaded = false;
    std::string m_loadedFrom;
    std::vector<std::string> m_journal;
    std::vector<std::string> m_leaderboards;
    std::vector<std::string> m_achievements;
    std::vector<std::string> m_panelLines;
    Ref<Node> m_panel;
};

GameServices& game_services();

// The record's text and back; false for a damaged text.
std::string encode_game_services_record(bool signedIn, const std::map<std::string, std::vector<long long>>& scores,
                                        const std::map<std::string, int>& unlocks);

}  // namespace stage
