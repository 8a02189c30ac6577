/*
 * Routes each log line to one process-wide sink, or to stderr while none is installed.
 * set_log_sink swaps the sink and hands back the old one, which is what lets LogCapture record
 * lines and restore its predecessor on destruction. Nested captures must therefore end in reverse
 * order of creation.
 */
#include "stage/log.h"

#include <cstdio>
#include <utility>

namespace stage {
namespace {

LogSink& current_sink() {
    static LogSink sink;
    return sink;
}

const char* level_word(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void write_log(LogLevel level, std::string_view text) {
    const LogSink& sink = current_sink();
    if (sink) {
        sink(level, text);
        return;
    }
    // A string_view need not end in a null character, so the length goes in as the precision.
    std::fprintf(stderr, "[stage] %s: %.*s\n", level_word(level), static_cast<int>(text.size()),
                 text.data());
}

LogSink set_log_sink(LogSink sink) { return std::exchange(current_sink(), std::move(sink)); }

LogCapture::LogCapture() {
    m_previous = set_log_sink(
        [this](LogLevel level, std::string_view text) { m_lines.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() { set_log_sink(std::move(m_previous)); }

bool LogCapture::contains(std::string_view fragment) const {
    for (const LogLine& line : m_lines) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

std::size_t LogCapture::count(LogLevel level) const {
    std::size_t n = 0;
    for (const LogLine& line : m_lines) n += line.level == level ? 1 : 0;
    return n;
}

}  // namespace stage
