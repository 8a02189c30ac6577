// libFuzzer target for the record of the local game services (signed-in flag, scores kept,
// unlocked achievements). Any input must be read or replaced by a fresh record without a fault;
// a score and an unlock after it are kept in order, and the record written then reads back the
// same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "stage/game_services.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/test_support.h"

namespace {

struct FuzzServices {
    FuzzServices() : folder(qv_fuzz::Process_Folder("game_services")) {
        stage::reset_for_tests();
        qv_fuzz::Quiet_Stage_Log();
        stage::files().set_writable_path(folder.string() + "/");
    }
    const std::filesystem::path folder;
};

// The second word of every line: the identifiers the record may name.
std::vector<std::string> Named_Ids(const std::string& text) {
    std::vector<std::string> ids{"campaign_hard", "kills_10"};
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line) && ids.size() < 64) {
        std::istringstream words(line);
        std::string kind, id;
        if (words >> kind >> id) ids.push_back(id);
    }
    return ids;
}

struct SRecordSeen {
    std::vector<std::vector<long long>> scores;
    std::vector<int> orders;
    bool operator==(const SRecordSeen&) const = default;
};

SRecordSeen Seen(stage::GameServices& services, const std::vector<std::string>& ids) {
    SRecordSeen seen;
    for (const std::string& id : ids) {
        seen.scores.push_back(services.scores(id));
        if (seen.scores.back().size() > stage::GameServices::kScoresKept) QV_FUZZ_FAIL();
        seen.orders.push_back(services.unlock_order(id));
        if (seen.orders.back() < 0) QV_FUZZ_FAIL();
    }
    return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size) {
    static FuzzServices fuzz;
    const std::string text = qv_fuzz::Input_Text(pData, size);
    qv_test::write_file(fuzz.folder / stage::GameServices::kFileName, text);
    std::vector<std::string> ids = Named_Ids(text);
    ids.push_back("fuzz_board");
    ids.push_back("fuzz_prize");
    stage::GameServices& services = stage::game_services();
    services.reset();
    Seen(services, ids);
    services.sign_in();
    services.submit_score("fuzz_board", 7);
    services.unlock_achievement("fuzz_prize");
    const std::vector<long long> board = services.scores("fuzz_board");
    if (board.empty() || !std::is_sorted(board.begin(), board.end())) QV_FUZZ_FAIL();
    if (services.unlock_order("fuzz_prize") < 1) QV_FUZZ_FAIL();
    const SRecordSeen before = Seen(services, ids);
    services.reset();
    if (!services.is_signed_in() || Seen(services, ids) != before) QV_FUZZ_FAIL();
    services.reset();
    return 0;
}
