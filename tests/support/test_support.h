#pragma once
// Helpers shared by every test executable.
#include <filesystem>
#include <string>

namespace qv_test {

// A fresh folder under the system temp folder, removed with everything in it
// when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // The folder as text, ending in a separator.
    std::string str() const { return m_path.string() + "/"; }
    std::filesystem::path file(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& bytes);

// Folder of committed test fixtures.
std::filesystem::path fixture_path(const std::string& name);

}  // namespace qv_test
