#pragma once
// File lookup through search paths, and the writable folder.
#include <string>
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
};

FileSystem& files();

}  // namespace stage
