#pragma once
// The persistent user-defaults store: string values by string key. Values may
// hold any byte and be hundreds of kilobytes long. One file in the writable
// folder, replaced atomically on flush.
#include <string>

namespace stage {

class SettingsStore {
public:
    std::string get(const std::string& key, const std::string& fallback = "") const;
    bool has(const std::string& key) const;
    void set(const std::string& key, const std::string& value);
    void erase(const std::string& key);
    // Writes a temporary file, flushes it and renames it over the store.
    bool flush();
    // Drops what is in memory and reads the file of the writable folder again;
    // a missing or damaged file gives an empty store and a log line.
    bool reload();
};

SettingsStore& settings();

}  // namespace stage
