/*
 * Finds resource files by name and reads and writes whole files. A relative name is tried against
 * an ordered list of folders, and hits are remembered, so whatever changes the folders must also
 * clear that cache. Until a caller sets its own list, the list is derived from the writable folder
 * and the resource root. Writing goes through a temporary file beside the target which is then
 * renamed over it, and a separate cleanup removes temporaries left by interrupted writes. The
 * probes find out in advance whether writing would work and report the reason if not.
 */
#include "stage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <pwd.h>

#include "stage/log.h"

namespace stage {
namespace {

// The error_code overload does not throw for a failed lookup; a missing or unreachable file is
// simply false.
bool is_regular_file(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool is_absolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// An empty folder yields the bare name, which the system resolves against the working directory.
std::string join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Must be read before another call can change errno; callers that still have to close or unlink
// save the text first.
std::string errno_text() { return std::strerror(errno); }

// mkstemp's six letters after the target's name.
constexpr std::string_view kTempInfix = ".tmp-";
// Shared by the writer's template and is_temporary_of, so that cleanup recognises exactly the
// names the writer makes.
constexpr std::size_t kTempLetters = 6;

// For the target "save.dat" this accepts "save.dat.tmp-a1B2c3" but not "save.dat.tmp-old", whose
// ending has the wrong length.
bool is_temporary_of(const std::string& file, const std::string& target) {
    const std::string prefix = target + std::string(kTempInfix);
    if (file.size() != prefix.size() + kTempLetters || file.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(file.begin() + static_cast<std::ptrdiff_t>(prefix.size()), file.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// write may take only part of the bytes, so the loop goes on from where it stopped. An interrupted
// call is repeated; other errors leave errno for the caller to report.
bool write_all(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A rename is a change to the folder, so the folder needs its own fsync to survive a power cut.
// Failure is ignored because the new file is already in place. "a" syncs ".", and "/a" syncs "/".
void sync_folder_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void FileSystem::set_resource_root(const std::string& folder) {
    m_resource_root = with_trailing_separator(folder);
    rebuild_default_paths();
    clear_lookup_cache();
}

const std::string& FileSystem::resource_root() const { return m_resource_root; }

bool FileSystem::set_writable_path(const std::string& folder) {
    if (folder.empty()) {
        log_error("set_writable_path refused: the folder is empty");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        log_error("set_writable_path: cannot create the folder " + folder + ": " + ec.message());
        return false;
    }
    // Assigned after the checks, so a refused folder leaves the previous one and the search list
    // as they were.
    m_writable = with_trailing_separator(folder);
    rebuild_default_paths();
    clear_lookup_cache();
    return true;
}

const std::string& FileSystem::writable_path() const { return m_writable; }

const std::vector<std::string>& FileSystem::search_paths() const { return m_paths; }

void FileSystem::set_search_paths(std::vector<std::string> paths) {
    m_paths = std::move(paths);
    // From now on changes of the resource root or writable folder leave this list alone; reset
    // turns the derived list back on.
    m_default_paths = false;
    clear_lookup_cache();
}

void FileSystem::clear_lookup_cache() { m_cache.clear(); }

void FileSystem::rebuild_default_paths() {
    if (!m_default_paths) return;
    m_paths.clear();
    // The writable folder comes first, so a file there takes precedence over one of the same name
    // under the resource root.
    if (!m_writable.empty()) m_paths.push_back(m_writable);
    m_paths.push_back(m_resource_root);
}

std::string FileSystem::full_path(const std::string& name) const {
    // The system would read a name only up to a NUL byte: "a.png" and "a.png\0b" would name one
    // file under two names.
    if (name.empty() || name.find('\0') != std::string::npos) return {};
    if (is_absolute(name)) return is_regular_file(name) ? name : std::string();
    // A remembered hit is returned without looking at the disk, so a file added later to an
    // earlier folder is seen only after clear_lookup_cache.
    if (const auto it = m_cache.find(name); it != m_cache.end()) return it->second;
    for (const std::string& entry : m_paths) {
        // A relative entry counts from the resource root: with root "/game/res/", entry "ui" and
        // name "a.png" the candidate is "/game/res/ui/a.png".
        const std::string folder = is_absolute(entry) ? entry : join(m_resource_root, entry);
        std::string candidate = join(folder, name);
        if (is_regular_file(candidate)) {
            m_cache.emplace(name, candidate);
            return candidate;
        }
    }
    // Misses are not remembered, so a file created later is found on the next call.
    return {};
}

bool FileSystem::read_file(const std::string& name, std::string& out) const {
    out.clear();
    const std::string path = full_path(name);
    return !path.empty() && read_file_at(path, out);
}

void FileSystem::reset() {
    m_resource_root.clear();
    m_writable.clear();
    // Must be set before the rebuild, which does nothing while a custom list is in force.
    m_default_paths = true;
    rebuild_default_paths();
    clear_lookup_cache();
}

// Leaves exactly one slash at the end: "a//" becomes "a/". "/" stays as it is, and an empty string
// stays empty instead of turning into the root folder.
std::string with_trailing_separator(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (!folder.empty() && folder.back() != '/') folder.push_back('/');
    return folder;
}

std::string default_writable_folder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG convention asks. Next come HOME, the user
    // database and finally the working directory.
    if (xdg && xdg[0] == '/') return with_trailing_separator(xdg).append("ironvaunt/");
    const char* home = std::getenv("HOME");
    std::string base = home && home[0] != '\0' ? home : "";
    if (base.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) base = pw->pw_dir;
    }
    if (base.empty()) base = ".";
    return with_trailing_separator(base).append(".local/share/ironvaunt/");
}

bool read_file_at(const std::string& path, std::string& out) {
    out.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 when the position cannot be told, for example on a stream that cannot seek.
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    out.resize(static_cast<std::size_t>(size));
    // An empty file skips the read and succeeds. A short read clears the buffer, so callers do not
    // see part of a file.
    if (size > 0 && !in.read(out.data(), size)) {
        out.clear();
        return false;
    }
    return true;
}

bool write_file_atomically(const std::string& path, std::string_view bytes) {
    // The temporary lies in the target's folder because rename cannot cross file systems. mkstemp
    // replaces the X letters in place, so temp then holds the real name.
    std::string temp = path + std::string(kTempInfix) + std::string(kTempLetters, 'X');
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        log_error("cannot create a temporary file beside " + path + ": " + errno_text());
        return false;
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the new
    // name on an incomplete file.
    const bool written = write_all(fd, bytes) && ::fsync(fd) == 0;
    // Saved now because the close below may overwrite errno. The close runs even after a failed
    // write, so the descriptor is not leaked.
    const std::string write_error = written ? std::string() : errno_text();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        log_error("cannot write " + temp + ": " + (written ? errno_text() : write_error));
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        log_error("cannot rename " + temp + " to " + path + ": " + errno_text());
        ::unlink(temp.c_str());
        return false;
    }
    sync_folder_of(path);
    return true;
}

// Must not run while the same path is being written, as it would delete the temporary in use. A
// folder that cannot be opened gives an empty walk and a result of 0.
std::size_t remove_stale_temporaries(const std::string& path) {
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::string name = target.filename().string();
    std::size_t removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code entry_ec;
        if (!entry.is_regular_file(entry_ec) || !is_temporary_of(entry.path().filename().string(), name)) continue;
        if (std::filesystem::remove(entry.path(), entry_ec)) ++removed;
    }
    return removed;
}

bool probe_writable_folder(const std::string& folder, std::string& reason) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // An existing path that is not a folder may come without an error code, so one is set to give
    // the caller a reason.
    if (!ec && !std::filesystem::is_directory(folder, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        reason = ec.message();
        return false;
    }
    // Creating and writing a real file also reveals a read-only or full disk, which permission
    // bits alone would not show.
    std::string probe = with_trailing_separator(folder) + ".probe-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        reason = errno_text();
        return false;
    }
    const bool written = write_all(fd, "p");
    const std::string write_error = written ? std::string() : errno_text();
    const bool closed = ::close(fd) == 0;
    const std::string close_error = closed ? std::string() : errno_text();
    // The probe is removed before the write result is judged, so a failed write does not leave it
    // behind.
    if (::unlink(probe.c_str()) != 0) {
        reason = "cannot remove " + probe + ": " + errno_text();
        return false;
    }
    if (!written || !closed) {
        reason = written ? close_error : write_error;
        return false;
    }
    return true;
}

bool probe_writable_file(const std::string& path, std::string& reason) {
    // Opens without creating or truncating, so the probe leaves the contents untouched.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    // A missing file passes; whether it could be created is a question for probe_writable_folder.
    if (errno == ENOENT) return true;
    reason = errno_text();
    return false;
}

// Compares whole components, so "a/../b" is refused while "a..b" passes. It looks at the text
// alone and does not follow links on disk.
bool is_safe_relative_name(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        // Without a further slash find returns npos, and min turns that into the end of the name,
        // so the last component is checked too.
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// Keeps the slash so that a file name can be appended directly: "ui/a.png" gives "ui/", and
// "a.png" gives an empty string.
std::string folder_of(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace stage
