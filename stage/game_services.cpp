/*
 * Keeps scores, unlocks and a signed-in flag in memory, mirrors them to a text record in the
 * writable folder, and shows them in a panel on the running scene. Public calls that use the
 * record go through ensure_loaded first, which reads the file when the path is new; a change is
 * then saved at once as a whole new file. Scores and unlocks are ignored while signed out, though
 * the call still enters the journal. The panel is built from text lines prepared by the show
 * methods, so it does not follow later changes.
 */
#include "stage/game_services.h"

#include <algorithm>
#include <sstream>

#include "stage/draw_node.h"
#include "stage/files.h"
#include "stage/frame_driver.h"
#include "stage/label.h"
#include "stage/log.h"
#include "stage/scene.h"

namespace stage {
namespace {

// Compared as the whole first line when reading, so changing this text makes existing records
// count as damaged.
constexpr const char* kMagic = "game services record 1";
constexpr const char* kPanelFont = "verdana-18-o2.fnt";
// A very high order, to put the panel above the scene's other children.
constexpr int kPanelZ = 1'000'000;
constexpr float kPanelMargin = 40.0f;
constexpr float kLineHeight = 20.0f;
constexpr Color4F kPanelBack{0.05f, 0.07f, 0.12f, 0.92f};
constexpr Color4F kPanelFrame{0.85f, 0.72f, 0.35f, 1.0f};

std::string record_path() {
    const std::string& folder = files().writable_path();
    // An empty path means no writable folder is set; loading and saving then skip the file and the
    // record lives in memory.
    return folder.empty() ? std::string() : with_trailing_separator(folder) + GameServices::kFileName;
}

// Identifiers are texts without spaces or line ends.
bool decode(const std::string& text, bool& signedIn, std::map<std::string, std::vector<long long>>& scores,
            std::map<std::string, int>& unlocks) {
    // The outputs are filled while reading and may be half filled on false, so the caller must
    // pass fresh ones and drop them on failure.
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kMagic) return false;
    bool sawEnd = false;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "signed_in") {
            int flag = -1;
            if (!(words >> flag) || (flag != 0 && flag != 1)) return false;
            signedIn = flag == 1;
        } else if (kind == "score") {
            std::string id;
            if (!(words >> id)) return false;
            // A second line for the same id appends to the same list, and the checks below then
            // cover the joined list.
            std::vector<long long>& list = scores[id];
            // Reading stops at the first text that is not a number. Reaching the end of the line
            // is what tells a full read from a bad one: "score a 12 x" stops before the end and is
            // refused.
            long long value = 0;
            while (words >> value) list.push_back(value);
            // The writer keeps them lowest first; the best is read from the front.
            if (!words.eof() || list.empty() || list.size() > GameServices::kScoresKept ||
                !std::is_sorted(list.begin(), list.end())) {
                return false;
            }
        } else if (kind == "achievement") {
            std::string id;
            int order = 0;
            // Orders start at 1 because unlock_order returns 0 for a locked achievement.
            if (!(words >> id >> order) || order < 1) return false;
            unlocks[id] = order;
        } else if (kind == "end") {
            // A text that was cut short lacks this line and is refused at the end.
            sawEnd = true;
        } else {
            return false;
        }
    }
    // Each unlock numbers the next first unlock: no order beyond the number of unlocks is written.
    for (const auto& entry : unlocks) {
        // With two unlocks, orders 1 and 2 pass, while 1 and 3 are refused.
        if (static_cast<std::size_t>(entry.second) > unlocks.size()) return false;
    }
    return sawEnd;
}

}  // namespace

// Must stay in step with decode, which refuses unknown line kinds. The maps are walked in key
// order, so equal records give equal texts, with lines such as "score a 12 30".
std::string encode_game_services_record(bool signedIn, const std::map<std::string, std::vector<long long>>& scores,
                                        const std::map<std::string, int>& unlocks) {
    std::ostringstream out;
    out << kMagic << "\nsigned_in " << (signedIn ? 1 : 0) << "\n";
    for (const auto& [id, list] : scores) {
        out << "score " << id;
        for (long long value : list) out << " " << value;
        out << "\n";
    }
    for (const auto& [id, order] : unlocks) out << "achievement " << id << " " << order << "\n";
    out << "end\n";
    return out.str();
}

void GameServices::set_catalogue(std::vector<std::string> leaderboards, std::vector<std::string> achievements) {
    m_leaderboards = std::move(leaderboards);
    m_achievements = std::move(achievements);
}

void GameServices::ensure_loaded() {
    const std::string path = record_path();
    // The path is part of the test: when the writable folder changes, the record in memory is
    // dropped and the new folder's file is read.
    if (m_loaded && path == m_loadedFrom) return;
    // Set before reading, so a missing or damaged file is not read again on the next call.
    m_loaded = true;
    m_loadedFrom = path;
    m_record = Record{};
    std::string text;
    if (path.empty() || !read_file_at(path, text)) return;
    // Decoded into a separate record, so a damaged file leaves the fresh one in place.
    Record read;
    if (!decode(text, read.signedIn, read.scores, read.unlocks)) {
        log_error("Error - game services: the record " + path + " is damaged; a fresh record is used");
        return;
    }
    // The counter is not stored in the file; the highest order restores it, so after orders 1 to 3
    // the next unlock gets 4.
    for (const auto& [id, order] : read.unlocks) read.unlockCount = std::max(read.unlockCount, order);
    m_record = std::move(read);
}

void GameServices::save() const {
    const std::string path = record_path();
    if (path.empty()) return;
    if (!write_file_atomically(path, encode_game_services_record(m_record.signedIn, m_record.scores, m_record.unlocks))) {
        // A failed write is logged and nothing more: the change stays in memory and goes out with
        // the next successful save.
        log_error("Error - game services: cannot write the record " + path);
    }
}

void GameServices::note(std::string call) { m_journal.push_back(std::move(call)); }

bool GameServices::is_signed_in() {
    ensure_loaded();
    note("is_signed_in");
    return m_record.signedIn;
}

void GameServices::sign_in() {
    ensure_loaded();
    note("sign_in");
    if (m_record.signedIn) return;
    m_record.signedIn = true;
    save();
}

void GameServices::submit_score(const std::string& id, long long score) {
    ensure_loaded();
    note("submit_score " + id + " " + std::to_string(score));
    if (!m_record.signedIn) return;
    std::vector<long long>& list = m_record.scores[id];
    // Keeps the list sorted, as decode demands: 20 put into 12, 30 lands before 30. An equal score
    // goes after those already there.
    list.insert(std::upper_bound(list.begin(), list.end(), score), score);
    // Drops the highest score once there are eleven, which may be the one just added.
    if (list.size() > kScoresKept) list.resize(kScoresKept);
    save();
}

void GameServices::unlock_achievement(const std::string& id) {
    ensure_loaded();
    note("unlock_achievement " + id);
    // A repeated unlock keeps its first number.
    if (!m_record.signedIn || m_record.unlocks.count(id) != 0) return;
    m_record.unlocks[id] = ++m_record.unlockCount;
    save();
}

std::vector<long long> GameServices::scores(const std::string& id) {
    ensure_loaded();
    const auto it = m_record.scores.find(id);
    return it == m_record.scores.end() ? std::vector<long long>{} : it->second;
}

int GameServices::unlock_order(const std::string& id) {
    ensure_loaded();
    const auto it = m_record.unlocks.find(id);
    return it == m_record.unlocks.end() ? 0 : it->second;
}

// Does not load the record itself, so the caller must have run ensure_loaded. The front is the
// lowest score, which is the best.
std::string GameServices::best_text(const std::string& id) const {
    const auto it = m_record.scores.find(id);
    return it == m_record.scores.end() || it->second.empty() ? std::string("-") : std::to_string(it->second.front());
}

void GameServices::show_all_leaderboards() {
    ensure_loaded();
    note("show_all_leaderboards");
    std::vector<std::string> lines{"Leaderboards (fewer turns are better)"};
    for (const std::string& id : m_leaderboards) lines.push_back(id + "   " + best_text(id));
    open_panel(std::move(lines));
}

void GameServices::show_leaderboard(const std::string& id) {
    ensure_loaded();
    note("show_leaderboard " + id);
    std::vector<std::string> lines{"Leaderboard " + id};
    const auto it = m_record.scores.find(id);
    if (it == m_record.scores.end() || it->second.empty()) {
        lines.push_back("-");
    } else {
        for (std::size_t i = 0; i < it->second.size(); ++i) {
            lines.push_back(std::to_string(i + 1) + ".   " + std::to_string(it->second[i]) + " turns");
        }
    }
    open_panel(std::move(lines));
}

void GameServices::show_all_achievements() {
    ensure_loaded();
    note("show_all_achievements");
    std::vector<std::string> lines{"Achievements"};
    for (const std::string& id : m_achievements) {
        lines.push_back(id + "   " + (m_record.unlocks.count(id) != 0 ? "unlocked" : "locked"));
    }
    open_panel(std::move(lines));
}

void GameServices::open_panel(std::vector<std::string> lines) {
    // At most one panel is open at a time; without this the old one would stay in the scene with
    // no handle to remove it.
    close_panel();
    m_panelLines = std::move(lines);
    Scene* pScene = driver().running_scene();
    // Without a scene the lines can still be read through panel_lines, but panel_open stays false.
    if (pScene == nullptr) return;
    Node* pPanel = Node::create();
    DrawNode* pBack = DrawNode::create();
    const Vec2 low{kPanelMargin, kPanelMargin};
    const Vec2 high{kDesignSize.width - kPanelMargin, kDesignSize.height - kPanelMargin};
    pBack->add_filled_rect(low, high, kPanelBack);
    pBack->add_rect(low, high, kPanelFrame, 2.0f);
    pPanel->add_child(pBack, 0);
    float y = high.y - kLineHeight;
    for (const std::string& line : m_panelLines) {
        // With a 480 high design the lines run from y = 420 down to 40 in steps of 20, so 20 fit
        // and the rest are left out.
        if (y < low.y) break;
        if (Label* pLabel = Label::create(kPanelFont, line)) {
            pLabel->set_anchor(Vec2{0.0f, 0.5f});
            pLabel->set_position(low.x + 16.0f, y);
            pPanel->add_child(pLabel, 1);
        }
        // Moves on even when no label could be made, leaving a gap so that later lines keep their
        // places.
        y -= kLineHeight;
    }
    pScene->add_child(pPanel, kPanelZ);
    m_panel.reset(pPanel);
}

void GameServices::panel_touch_ended() { close_panel(); }

void GameServices::close_panel() {
    // Does nothing when no panel is open, so open_panel and reset can call it freely.
    if (Node* pPanel = m_panel.get()) pPanel->remove_from_parent();
    m_panel.reset();
}

// The file and the catalogue are left as they are; the cleared load flag makes the next use read
// the file again.
void GameServices::reset() {
    close_panel();
    m_record = Record{};
    m_loaded = false;
    m_loadedFrom.clear();
    m_journal.clear();
    m_panelLines.clear();
}

GameServices& game_services() {
    static GameServices services;
    return services;
}

}  // namespace stage
