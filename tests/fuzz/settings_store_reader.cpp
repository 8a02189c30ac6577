// libFuzzer target for the settings store file. Any input must be read or refused without a
// fault: as the file's bytes, and as a payload under a whole header (so that the entries are read
// past the length and checksum). A file that is read writes back to the same values; the store
// that opens it keeps every entry, and a damaged file opens empty and is kept beside.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "stage/settings.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/test_support.h"

namespace {

using Values = std::map<std::string, std::string>;

struct FuzzStore {
    FuzzStore() : folder(qv_fuzz::Process_Folder("settings")) {
        stage::reset_for_tests();
        qv_fuzz::Quiet_Stage_Log();
        stage::files().set_writable_path(folder.string() + "/");
    }
    const std::filesystem::path folder;
};

void Put_Le(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// The payload under the header the store writes: magic, length, CRC-32.
std::string With_Header(const std::string& payload) {
    std::string out = "STGSETS1";
    Put_Le(out, payload.size(), 8);
    const auto* pBytes = reinterpret_cast<const Bytef*>(payload.data());
    Put_Le(out, crc32(crc32(0L, Z_NULL, 0), pBytes, static_cast<uInt>(payload.size())), 4);
    return out + payload;
}

bool Decode(const std::string& bytes, Values& values) {
    std::string reason;
    const bool read = stage::SettingsStore::decode(bytes, values, reason);
    if (!read && reason.empty()) QV_FUZZ_FAIL();
    if (read) {
        // Entries in another order than the writer's read the same.
        Values again;
        if (!stage::SettingsStore::decode(stage::SettingsStore::encode(values), again, reason) || again != values) {
            QV_FUZZ_FAIL();
        }
    }
    return read;
}

// The store opening the file: every entry, or empty with the damaged bytes kept.
void Open(const FuzzStore& store, const std::string& bytes) {
    const std::filesystem::path file = store.folder / stage::SettingsStore::kFileName;
    const std::filesystem::path kept = store.folder / (std::string(stage::SettingsStore::kFileName) + ".damaged");
    std::filesystem::remove(kept);
    qv_test::write_file(file, bytes);
    Values values;
    const bool whole = Decode(bytes, values);
    stage::SettingsStore& settings = stage::settings();
    settings.reset();
    if (settings.reload() != whole) QV_FUZZ_FAIL();
    if (settings.size() != values.size()) QV_FUZZ_FAIL();
    if (!whole && qv_test::read_file(kept) != bytes) QV_FUZZ_FAIL();
    for (const auto& [key, value] : values) {
        if (settings.get(key, "-") != value) QV_FUZZ_FAIL();
    }
    settings.set("music", "1");
    if (!settings.flush()) QV_FUZZ_FAIL();
    values["music"] = "1";
    Values again;
    if (!Decode(qv_test::read_file(file), again) || again != values) QV_FUZZ_FAIL();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size) {
    static FuzzStore store;
    const std::string bytes = qv_fuzz::Input_Text(pData, size);
    Values values;
    Decode(bytes, values);
    // Mutations break the checksum: most inputs open with their payload under a mended header.
    constexpr std::size_t kHeader = 20;
    const bool framed = size >= kHeader && bytes.compare(0, 8, "STGSETS1") == 0;
    Open(store, size % 8 == 0 ? bytes : With_Header(framed ? bytes.substr(kHeader) : bytes));
    return 0;
}
