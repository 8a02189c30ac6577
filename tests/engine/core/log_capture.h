#pragma once
// Captures the engine log lines for the lifetime of a test.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/CXEngineLog.h"

namespace qv_test {

class LogCapture : public qv::CXEngineLogSink {
public:
    // Lines kept from before the connection are dropped unless asked for, so
    // one test's stray lines never show up in another's.
    explicit LogCapture(bool keepEarlier = false) {
        qv::Connect_Engine_Log_Sink(this);
        if (!keepEarlier) lines.clear();
    }
    ~LogCapture() override { qv::Disconnect_Engine_Log_Sink(this); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write_Engine_Log(qv::E_ENGINE_LOG log, const qv::CXString& line) override {
        lines.emplace_back(log, line.Get_Std_String());
    }

    // Everything written to one log, joined.
    std::string Text(qv::E_ENGINE_LOG log = qv::E_ENGINE_LOG::MAIN) const {
        std::string text;
        for (const auto& [which, line] : lines)
            if (which == log) text += line;
        return text;
    }

    std::vector<std::pair<qv::E_ENGINE_LOG, std::string>> lines;
};

}  // namespace qv_test
