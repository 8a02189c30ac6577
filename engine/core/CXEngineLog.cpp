#include "engine/core/CXEngineLog.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace qv {

namespace {

// Bounds the keeping of early lines for programs that never connect a sink
// (tools, tests); play connects within the first few dozen lines.
constexpr std::size_t C_Pending_Byte_Limit = 4u * 1024u * 1024u;

struct SPendingLine {
    E_ENGINE_LOG log;
    CXString line;
};

struct SEngineLogState {
    CXEngineLogSink* pSink = nullptr;
    std::vector<SPendingLine> pending;
    std::size_t pendingBytes = 0;
    int dropped = 0;
    ~SEngineLogState();
};

// Globals destroyed after this unit's state may still log at exit; the flag has
// no destructor, so it stays readable then.
constinit bool g_StateGone = false;

SEngineLogState::~SEngineLogState() { g_StateGone = true; }

// Off at load; constant-initialised, so the engine root can bind to it during its own construction.
constinit bool g_ExtendedLogging = false;

SEngineLogState* State() {
    if (g_StateGone) return nullptr;
    static SEngineLogState state;
    return &state;
}

void Keep_Line(SEngineLogState& state, E_ENGINE_LOG log, const CXString& line) {
    const auto bytes = static_cast<std::size_t>(line.Get_Length());
    if (state.pendingBytes + bytes > C_Pending_Byte_Limit) {
        ++state.dropped;
        return;
    }
    state.pendingBytes += bytes;
    state.pending.push_back({log, line});
}

}  // namespace

void Connect_Engine_Log_Sink(CXEngineLogSink* pSink) {
    SEngineLogState* state = State();
    if (state == nullptr) return;
    state->pSink = pSink;
    if (pSink == nullptr) return;
    std::vector<SPendingLine> pending = std::move(state->pending);
    state->pending.clear();
    state->pendingBytes = 0;
    for (const SPendingLine& entry : pending) pSink->Write_Engine_Log(entry.log, entry.line);
    if (state->dropped > 0) {
        CXString note("Error - CXEngineLog - lines dropped before the log was connected - ");
        note += state->dropped;
        note += "\n\n";
        state->dropped = 0;
        pSink->Write_Engine_Log(E_ENGINE_LOG::MAIN, note);
    }
}

void Disconnect_Engine_Log_Sink(CXEngineLogSink* pSink) {
    SEngineLogState* state = State();
    if (state != nullptr && pSink != nullptr && state->pSink == pSink) state->pSink = nullptr;
}

bool Is_Engine_Log_Sink_Connected() {
    const SEngineLogState* state = State();
    return state != nullptr && state->pSink != nullptr;
}

int Get_Engine_Log_Pending_Count() {
    const SEngineLogState* state = State();
    return state != nullptr ? static_cast<int>(state->pending.size()) : 0;
}

void Write_Engine_Log(E_ENGINE_LOG log, const CXString& line) {
    SEngineLogState* state = State();
    if (state == nullptr) return;
    if (state->pSink != nullptr) {
        state->pSink->Write_Engine_Log(log, line);
        return;
    }
    Keep_Line(*state, log, line);
}

void Write_Log(const CXString& line) { Write_Engine_Log(E_ENGINE_LOG::MAIN, line); }

void Write_Log_Main_Error(const CXString& line) {
    Write_Engine_Log(E_ENGINE_LOG::MAIN_ERROR, line);
}

void Write_Log_Exe_Error(const CXString& line) { Write_Engine_Log(E_ENGINE_LOG::EXE_ERROR, line); }

void Write_Log_Worldmap(const CXString& line) { Write_Engine_Log(E_ENGINE_LOG::WORLDMAP, line); }

void Write_Log_Sprite(const CXString& line) { Write_Engine_Log(E_ENGINE_LOG::SPRITE, line); }

void Write_Log_Test(const CXString& line) { Write_Engine_Log(E_ENGINE_LOG::TEST, line); }

bool& Extended_Logging_Flag() { return g_ExtendedLogging; }

}  // namespace qv
