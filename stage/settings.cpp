/*
 * Keeps string settings in an in-memory map and moves them to and from one checksummed file. Reads
 * and edits first pass through a check that loads the map when nothing is loaded yet or the
 * writable folder is no longer the one it came from. Edits touch only memory and mark it unflushed
 * until a flush encodes the whole map and replaces the file. Loading decodes that same format and
 * ends with an empty map when the bytes fail a check. The load state is mutable, so even const
 * lookups may trigger a load.
 */
#include "stage/settings.h"

#include <array>
#include <cstdint>
#include <filesystem>

#include "stage/files.h"
#include "stage/log.h"

namespace stage {
namespace {

// Exactly 8 characters with no terminating zero, so every use has to pass the size along.
constexpr char kMagic[8] = {'S', 'T', 'G', 'S', 'E', 'T', 'S', '1'};
// Magic, 64-bit payload length and 32-bit checksum: 8 + 8 + 4 = 20 bytes.
constexpr std::size_t kHeaderSize = sizeof kMagic + 8 + 4;

// Remainder of each byte value under the reflected CRC-32 polynomial, low bit first. For 128,
// seven shifts leave 1 and the eighth step gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> make_crc_table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kCrcTable = make_crc_table();

std::uint32_t crc32(const char* data, std::size_t size) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) c = kCrcTable[(c ^ static_cast<unsigned char>(data[i])) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Low byte first whatever the machine's byte order: 258 becomes 02 01 00 00.
void put_u32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

void put_u64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

// The caller must make sure that at + bytes stays within the string. The cast to unsigned char
// keeps bytes from 0x80 up from being sign-extended over the higher ones.
std::uint64_t get_le(const std::string& in, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

// Reads length-prefixed texts from the payload, never past its end.
class PayloadReader {
public:
    PayloadReader(const std::string& bytes, std::size_t begin) : m_bytes(bytes), m_at(begin) {}
    bool u32(std::uint32_t& v) {
        // m_at never passes the size, so this subtraction cannot wrap; testing m_at + 4 against
        // the size could.
        if (m_bytes.size() - m_at < 4) return false;
        v = static_cast<std::uint32_t>(get_le(m_bytes, m_at, 4));
        m_at += 4;
        return true;
    }
    // A length of 0 gives an empty text. When the length exceeds what is left, the prefix is
    // already consumed, so the reader is of no use after a failure.
    bool text(std::string& out) {
        std::uint32_t n = 0;
        if (!u32(n) || m_bytes.size() - m_at < n) return false;
        out.assign(m_bytes, m_at, n);
        m_at += n;
        return true;
    }
    bool at_end() const { return m_at == m_bytes.size(); }

private:
    const std::string& m_bytes;
    std::size_t m_at;
};

}  // namespace

// The map iterates in key order, so equal maps give equal bytes. One entry "a" = "1" makes a
// payload of 4 + (4 + 1) + (4 + 1) = 14 bytes and a file of 34.
std::string SettingsStore::encode(const std::map<std::string, std::string>& values) {
    std::string payload;
    put_u32(payload, static_cast<std::uint32_t>(values.size()));
    for (const auto& [key, value] : values) {
        put_u32(payload, static_cast<std::uint32_t>(key.size()));
        payload += key;
        put_u32(payload, static_cast<std::uint32_t>(value.size()));
        payload += value;
    }
    std::string out(kMagic, sizeof kMagic);
    put_u64(out, payload.size());
    put_u32(out, crc32(payload.data(), payload.size()));
    return out + payload;
}

bool SettingsStore::decode(const std::string& bytes, std::map<std::string, std::string>& values,
                           std::string& reason) {
    values.clear();
    // The size test comes first: it keeps the header reads below in range and the subtraction of
    // kHeaderSize from wrapping.
    if (bytes.size() < kHeaderSize || bytes.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0) {
        reason = bytes.size() < kHeaderSize ? "shorter than its header" : "not a settings file";
        return false;
    }
    const std::uint64_t length = get_le(bytes, sizeof kMagic, 8);
    if (length != bytes.size() - kHeaderSize) {
        reason = "length " + std::to_string(length) + " in the header, " + std::to_string(bytes.size() - kHeaderSize) +
                 " bytes present";
        return false;
    }
    const auto checksum = static_cast<std::uint32_t>(get_le(bytes, sizeof kMagic + 8, 4));
    if (checksum != crc32(bytes.data() + kHeaderSize, bytes.size() - kHeaderSize)) {
        reason = "checksum mismatch";
        return false;
    }
    PayloadReader in(bytes, kHeaderSize);
    std::uint32_t count = 0;
    bool ok = in.u32(count);
    // An inflated count does no harm, as the loop ends at the first text that does not fit.
    for (std::uint32_t i = 0; ok && i < count; ++i) {
        std::string key, value;
        ok = in.text(key) && in.text(value);
        if (ok) values[std::move(key)] = std::move(value);
    }
    // Bytes left over are rejected too, and so are repeated keys: they collapse in the map,
    // leaving it smaller than count.
    if (!ok || !in.at_end() || values.size() != count) {
        values.clear();
        reason = "entries do not match the payload";
        return false;
    }
    return true;
}

std::string SettingsStore::file_path() const {
    const std::string& folder = files().writable_path();
    // No separator is inserted, so the folder string has to end in one.
    return folder.empty() ? std::string() : folder + kFileName;
}

void SettingsStore::ensure_loaded() const {
    if (m_loaded && m_loaded_from == files().writable_path()) return;
    // Must run before load(), which overwrites both the old folder name and the unflushed mark.
    if (m_loaded && m_unflushed) {
        log_warning("settings: the writable folder changed; unflushed values of " + m_loaded_from + " are dropped");
    }
    load();
}

bool SettingsStore::load() const {
    m_values.clear();
    // Set before anything can fail, so a failed load also counts as loaded and is not retried, or
    // logged again, on every access.
    m_loaded = true;
    m_loaded_from = files().writable_path();
    m_unflushed = false;
    const std::string path = file_path();
    if (path.empty()) {
        log_warning("settings: no writable folder; the store is empty");
        return false;
    }
    // Left by flushes that were cut off; the store itself is whole either way.
    if (const std::size_t stale = remove_stale_temporaries(path); stale > 0) {
        log_info("settings: removed " + std::to_string(stale) + " stale temporary file" + (stale == 1 ? "" : "s") +
                 " beside " + path);
    }
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        log_info("settings: no store at " + path + " yet; starting empty");
        return true;
    }
    std::string bytes, reason;
    if (!read_file_at(path, bytes)) {
        log_error("settings: cannot read " + path + "; starting empty");
        return false;
    }
    if (!decode(bytes, m_values, reason)) {
        // Keep the damaged bytes: the next flush replaces the store.
        const std::string kept = path + ".damaged";
        // A copy, not a rename, so the store stays in place until a flush. It replaces an earlier
        // damaged copy, and a failure here only changes the log line.
        std::filesystem::copy_file(path, kept, std::filesystem::copy_options::overwrite_existing, ec);
        log_error("settings: the store " + path + " is damaged (" + reason + "); starting empty" +
                  (ec ? std::string() : ", the damaged file is kept as " + kept));
        return false;
    }
    return true;
}

// The fallback is for absent keys only; a stored empty value is returned as it is.
std::string SettingsStore::get(const std::string& key, const std::string& fallback) const {
    ensure_loaded();
    const auto it = m_values.find(key);
    return it == m_values.end() ? fallback : it->second;
}

bool SettingsStore::has(const std::string& key) const {
    ensure_loaded();
    return m_values.count(key) != 0;
}

void SettingsStore::set(const std::string& key, const std::string& value) {
    ensure_loaded();
    m_values[key] = value;
    m_unflushed = true;
}

void SettingsStore::erase(const std::string& key) {
    ensure_loaded();
    if (m_values.erase(key) != 0) m_unflushed = true;
}

bool SettingsStore::flush() {
    // Without this, flushing before first use would replace an existing store with an empty one.
    ensure_loaded();
    const std::string path = file_path();
    if (path.empty()) {
        log_error("settings: no writable folder; cannot flush");
        return false;
    }
    if (!write_file_atomically(path, encode(m_values))) {
        log_error("settings: flush to " + path + " failed; the store on disk is unchanged");
        return false;
    }
    // Reached only on success, so after a failed flush the values still count as unflushed.
    m_unflushed = false;
    return true;
}

// Skips ensure_loaded(), so unflushed values go without a warning.
bool SettingsStore::reload() { return load(); }

std::size_t SettingsStore::size() const {
    ensure_loaded();
    return m_values.size();
}

std::vector<std::string> SettingsStore::keys() const {
    ensure_loaded();
    std::vector<std::string> out;
    out.reserve(m_values.size());
    for (const auto& entry : m_values) out.push_back(entry.first);
    return out;
}

// Leaves the file alone. Unflushed values are lost silently, since clearing m_loaded also bypasses
// the warning in ensure_loaded().
void SettingsStore::reset() {
    m_values.clear();
    m_loaded = false;
    m_loaded_from.clear();
    m_unflushed = false;
}

}  // namespace stage
