/*
 * Gives each test a scratch folder of its own and reads and writes whole files byte for byte, in
 * binary mode so that no line ending is translated.
 */
#include "tests/support/test_support.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

namespace qv_test {

TempDir::TempDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("ironvaunt_test_" + std::to_string(::getpid()) + "_" +
                                 std::to_string(rd()));
        std::error_code ec;
        // create_directory gives false both for a name already taken and for an error, so the
        // folder kept is one this call made; after 100 failures the constructor aborts rather than
        // leave m_path empty.
        if (std::filesystem::create_directory(candidate, ec)) {
            m_path = candidate;
            return;
        }
    }
    std::abort();
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::filesystem::path fixture_path(const std::string& name) {
    return std::filesystem::path(QV_TEST_FIXTURES) / name;
}

}  // namespace qv_test
