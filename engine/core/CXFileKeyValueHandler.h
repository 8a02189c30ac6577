#pragma once
// Persistent string values by key, kept in the engine stand-in's settings
// store, which replaces its file atomically on every flush.
#include <span>
#include <utility>

#include "engine/core/CXString.h"

namespace qv {

class CXFileKeyValueHandler {
public:
    // What a key that holds nothing (or an empty value) reads as.
    static const CXString FKV_NOT_EXIST;

    CXFileKeyValueHandler() = default;
    CXFileKeyValueHandler(const CXFileKeyValueHandler&) = delete;
    CXFileKeyValueHandler& operator=(const CXFileKeyValueHandler&) = delete;
    ~CXFileKeyValueHandler() { m_Constructed = false; }

    bool Setup();
    bool Release();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // Stores and flushes at once; false for an empty key or when the store
    // could not be written.
    bool Set_Value_By_Key(const CXString& key, const CXString& value);
    // Several at once with one flush; empty keys are skipped.
    bool Set_Values_By_Keys(std::span<const std::pair<CXString, CXString>> values);
    CXString Get_Value_By_Key(const CXString& key) const;

private:
    bool m_Constructed = true;
    bool m_Ready = false;
};

}  // namespace qv
