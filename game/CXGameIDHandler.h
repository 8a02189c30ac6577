#pragma once
// Player and object ids: small indexes into the game handler's fixed tables, handed out lowest
// free first. Ids are tested as unsigned values, so negative ids are out of range.
#include <array>
#include <cstdint>

#include "engine/core/CXString.h"

namespace qv {

using POID = std::int32_t;
using GOID = std::int32_t;

inline constexpr int C_Max_Players = 8;
inline constexpr int C_Max_GameObjects = 310;

constexpr bool Is_Valid_POID(POID id) { return static_cast<std::uint32_t>(id) < C_Max_Players; }
constexpr bool Is_Valid_GOID(GOID id) { return static_cast<std::uint32_t>(id) < C_Max_GameObjects; }

template <int Count>
class CXGameIDHandler {
public:
    // The name is not used.
    bool Setup(const CXString& /*name*/) {
        if (!m_Constructed || m_Ready) return false;
        m_Used.fill(false);
        m_Ready = true;
        return true;
    }

    // The used flags keep their values.
    bool Release() {
        if (!Is_Ready_To_Use()) return false;
        m_Ready = false;
        return true;
    }

    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    void Reset_All_ID() {
        if (Is_Ready_To_Use()) m_Used.fill(false);
    }

    // The lowest free id; false (id not written) when all are in use.
    bool Allocate_ID(std::int32_t& id) {
        if (!Is_Ready_To_Use()) return false;
        for (int i = 0; i < Count; ++i) {
            if (!m_Used[static_cast<std::size_t>(i)]) {
                m_Used[static_cast<std::size_t>(i)] = true;
                id = i;
                return true;
            }
        }
        return false;
    }

    // Reserves the id of a stored record, also when it is already in use.
    bool GamestateLoaded_Allocate_This_ID(std::int32_t id) {
        bool newlyTaken = false;
        return GamestateLoaded_Allocate_This_ID(id, newlyTaken);
    }

    // As above; newlyTaken tells whether this call took the id, so that a creator whose set-up
    // fails gives back only an id it took itself.
    bool GamestateLoaded_Allocate_This_ID(std::int32_t id, bool& newlyTaken) {
        newlyTaken = false;
        if (!Is_Ready_And_In_Range(id)) return false;
        newlyTaken = !m_Used[Slot(id)];
        m_Used[Slot(id)] = true;
        return true;
    }

    void Release_ID(std::int32_t id) {
        if (Is_Ready_And_In_Range(id)) m_Used[Slot(id)] = false;
    }

    bool Is_ID_Used(std::int32_t id) const { return Is_Ready_And_In_Range(id) && m_Used[Slot(id)]; }

    static constexpr bool Is_In_Range(std::int32_t id) {
        return static_cast<std::uint32_t>(id) < static_cast<std::uint32_t>(Count);
    }

private:
    bool Is_Ready_And_In_Range(std::int32_t id) const { return Is_Ready_To_Use() && Is_In_Range(id); }
    static std::size_t Slot(std::int32_t id) { return static_cast<std::size_t>(id); }

    bool m_Constructed = true;
    bool m_Ready = false;
    std::array<bool, Count> m_Used{};
};

class CXGamePlayerIDHandler : public CXGameIDHandler<C_Max_Players> {};
class CXGameObjectIDHandler : public CXGameIDHandler<C_Max_GameObjects> {};

}  // namespace qv
