#pragma once
// The engine's own log lines. They go to stderr unless a sink is installed;
// tests capture them with LogCapture.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void write_log(LogLevel level, std::string_view text);
inline void log_info(std::string_view text) { write_log(LogLevel::Info, text); }
inline void log_warning(std::string_view text) { write_log(LogLevel::Warning, text); }
inline void log_error(std::string_view text) { write_log(LogLevel::Error, text); }

// An empty sink restores stderr. Returns the sink that was installed before.
LogSink set_log_sink(LogSink sink);

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects every line while it lives, then puts the previous sink back.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return m_lines; }
    bool contains(std::string_view fragment) const;
    std::size_t count(LogLevel level) const;
    void clear() { m_lines.clear(); }

private:
    std::vector<LogLine> m_lines;
    LogSink m_previous;
};

}  // namespace stage
