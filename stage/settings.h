#pragma once
// The persistent user-defaults store: string values by string key. Values may
// hold any byte and be hundreds of kilobytes long. One file in the writable
// folder, replaced atomically on flush.
//
// The file ("settings.dat") is a header (magic, payload length, CRC-32 of the
// payload) and a payload of length-prefixed keys and values, so any byte
// survives and a cut or damaged file is recognised. The store loads from the
// writable folder on first use, and again when the writable folder changes;
// opening it removes the temporary files that interrupted flushes left.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace stage {

class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.dat";

    std::string get(const std::string& key, const std::string& fallback = "") const;
    bool has(const std::string& key) const;
    void set(const std::string& key, const std::string& value);
    void erase(const std::string& key);
    // Writes a temporary file, flushes it and renames it over the store.
    // False (and a log line) when there is no writable folder or a step fails;
    // the file on disk is then unchanged.
    bool flush();
    // Drops what is in memory and reads the file of the writable folder again;
    // a missing or damaged file gives an empty store and a log line.
    // True when the file was read or does not exist yet; false when it is
    // damaged or unreadable (a damaged file is kept beside as
    // "settings.dat.damaged" before the next flush replaces it) or when
    // there is no writable folder.
    bool reload();

    std::size_t size() const;
    std::vector<std::string> keys() const;
    // Where the store lives now ("" without a writable folder).
    std::string file_path() const;
    // Empty and not loaded: the next use reads the file again (see stage/reset.h).
    void reset();

    // The file's bytes for a set of values, and back (false for a damaged
    // file, with the reason).
    static std::string encode(const std::map<std::string, std::string>& values);
    static bool decode(const std::string& bytes, std::map<std::string, std::string>& values, std::string& reason);

private:
    void ensure_loaded() const;
    bool load() const;

    mutable std::map<std::string, std::string> m_values;
    mutable bool m_loaded = false;
    mutable std::string m_loaded_from;
    mutable bool m_unflushed = false;
};

SettingsStore& settings();

}  // namespace stage
