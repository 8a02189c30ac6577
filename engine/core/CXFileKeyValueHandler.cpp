/*
 * Reads and writes string settings through the shared settings store, with the ready flag as the
 * gate for each access. A write changes the store and then flushes it, so success means the flush
 * went through. A read turns a missing key, an empty value or an unready handler into the same
 * marker text.
 */
#include "engine/core/CXFileKeyValueHandler.h"

#include "engine/core/CXEngineLog.h"
#include "stage/settings.h"

namespace qv {

const CXString CXFileKeyValueHandler::FKV_NOT_EXIST("-9876");

namespace {

// Has to match FKV_NOT_EXIST, or callers comparing with that constant would take a missing key for
// a value.
constexpr const char* C_Not_Exist_Text = "-9876";

}  // namespace

bool CXFileKeyValueHandler::Setup() {
    if (!m_Constructed || m_Ready) return false;
    m_Ready = true;
    return true;
}

bool CXFileKeyValueHandler::Release() {
    if (!Is_Ready_To_Use()) return false;
    m_Ready = false;
    return true;
}

bool CXFileKeyValueHandler::Set_Value_By_Key(const CXString& key, const CXString& value) {
    if (!Is_Ready_To_Use() || key.Is_Empty()) return false;
    stage::SettingsStore& store = stage::settings();
    store.set(key.Get_Std_String(), value.Get_Std_String());
    // On failure the new value is not taken back out of the store; false reports only the failed
    // flush.
    if (!store.flush()) {
        Write_Log(CXString("Error - CXFileKeyValueHandler::Set_Value_By_Key() - flush() - ") + key +
                  "\n\n");
        return false;
    }
    return true;
}

bool CXFileKeyValueHandler::Set_Values_By_Keys(std::span<const std::pair<CXString, CXString>> values) {
    if (!Is_Ready_To_Use()) return false;
    stage::SettingsStore& store = stage::settings();
    bool stored = false;
    for (const auto& [key, value] : values) {
        if (key.Is_Empty()) continue;
        store.set(key.Get_Std_String(), value.Get_Std_String());
        stored = true;
    }
    // An empty list, or one with only empty keys, counts as success without a flush.
    if (!stored) return true;
    if (!store.flush()) {
        Write_Log(CXString("Error - CXFileKeyValueHandler::Set_Values_By_Keys() - flush() - ") +
                  values.front().first + "\n\n");
        return false;
    }
    return true;
}

CXString CXFileKeyValueHandler::Get_Value_By_Key(const CXString& key) const {
    // The text itself, not FKV_NOT_EXIST: this may run before that global is built.
    if (!Is_Ready_To_Use()) return CXString(C_Not_Exist_Text);
    const std::string value = stage::settings().get(key.Get_Std_String(), C_Not_Exist_Text);
    if (value.empty()) return CXString(C_Not_Exist_Text);
    return CXString(value);
}

}  // namespace qv
