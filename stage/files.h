#pragma once
// File lookup through search paths, and the writable folder.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace stage {

class FileSystem {
public:
    // Relative search-path entries resolve under the resource root.
    void set_resource_root(const std::string& folder);
    const std::string& resource_root() const;

    // The writable folder, ending in a separator; created when set.
    bool set_writable_path(const std::string& folder);
    const std::string& writable_path() const;

    // Searched in order. The default list is {writable folder, resource root}.
    const std::vector<std::string>& search_paths() const;
    void set_search_paths(std::vector<std::string> paths);
    void clear_lookup_cache();

    // Full path of a name (which may hold a sub-folder) through the search
    // paths; an absolute path that exists is returned as is; "" when not found.
    std::string full_path(const std::string& name) const;
    // Whole file, resolved through full_path. False (and out empty) when missing.
    bool read_file(const std::string& name, std::string& out) const;

    // Everything back to a fresh process: no root, no writable folder, the
    // default search paths, an empty cache (see stage/reset.h).
    void reset();

private:
    void rebuild_default_paths();

    std::string m_resource_root;
    std::string m_writable;
    std::vector<std::string> m_paths;
    bool m_default_paths = true;
    // Found names only: a file that appears later is still found.
    mutable std::unordered_map<std::string, std::string> m_cache;
};

FileSystem& files();

// The folder the game writes to when none is given: $XDG_DATA_HOME/ironvaunt/
// (an absolute $XDG_DATA_HOME only), else ~/.local/share/ironvaunt/. Ends in
// a separator; not created here.
std::string default_writable_folder();

// A folder text with exactly one trailing separator ("" stays "").
std::string with_trailing_separator(std::string folder);

// A name read from a data file that may be looked up beside it: relative,
// not empty, with no ".." piece, so it cannot reach outside its folders.
bool is_safe_relative_name(std::string_view name);
// The folder part of a name, ending in "/" ("" when it has none).
std::string folder_of(const std::string& name);

// Reads a file by its path (no lookup). False (and out empty) when it cannot.
bool read_file_at(const std::string& path, std::string& out);

// Replaces the file at path so that a crash leaves either the old or the new
// contents: a temporary file in the same folder, written, flushed to disk and
// renamed over the target, then the folder flushed. False (and a log line)
// when any step fails; the target is then untouched.
bool write_file_atomically(const std::string& path, std::string_view bytes);
// Removes the temporary files that interrupted write_file_atomically calls
// for path left beside it; the number removed.
std::size_t remove_stale_temporaries(const std::string& path);

// Creates the folder when missing, then makes a file in it and removes it
// again. False with the reason when any step fails; no log line.
bool probe_writable_folder(const std::string& folder, std::string& reason);
// False with the reason when the file exists and cannot be opened for
// writing; a missing file passes. Nothing is changed.
bool probe_writable_file(const std::string& path, std::string& reason);

}  // namespace stage
