/*
 * Keeps the shared state of map objects within its limits and reports changes as game events. Hit
 * point changes run through Set_HealthPoints, and Release announces the removal; both need an
 * object that is ready.
 */
#include "game/CXGameObject.h"

#include <algorithm>
#include <limits>

#include "game/CXGameEventHandler.h"
#include "game/CXGameRoot.h"

namespace qv {

namespace game_object {

// 300 becomes 255 and -5 becomes 0, where a plain cast would wrap.
std::uint8_t To_Byte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, static_cast<int>(std::numeric_limits<std::uint8_t>::max())));
}

int Saturated_Sum(int a, long long b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game_object

CXGameObject::~CXGameObject() {
    m_Constructed = false;
    m_Ready = false;
}

// Leaves the object not ready, so the derived set-up must still call Mark_Ready.
bool CXGameObject::Begin_Setup(GOID id, POID owner, const CXRowCol& tile, E_GAMEOBJECT_KIND kind, int type) {
    if (!m_Constructed || m_Ready) return false;
    m_ID = id;
    m_Owner = owner;
    m_Tile = tile;
    m_Kind = kind;
    m_TypeID = type;
    return true;
}

bool CXGameObject::Release() {
    if (!Is_Ready_To_Use()) return false;
    const E_GAMEEVENT___TYPE kind =
        m_Kind == E_GAMEOBJECT_KIND___BUILDING ? E_GAMEEVENT___BUILDING_REMOVE : E_GAMEEVENT___UNIT_REMOVE;
    rootGame.Add_GameEvent(SXGameEvent::Make(kind, m_ID, m_Owner, m_Tile));
    m_Ready = false;
    return true;
}

// The maximum must be set first, as with a maximum of 0 each value ends as 0. The event is posted
// even when the value stays the same.
void CXGameObject::Set_HealthPoints(int healthPoints) {
    if (!Is_Ready_To_Use()) return;
    m_HealthPoints = static_cast<std::uint8_t>(std::clamp(healthPoints, 0, static_cast<int>(m_MaxHealthPoints)));
    rootGame.Add_GameEvent(SXGameEvent::Make(E_GAMEEVENT___OBJECT_HEALTHPOINTS, m_ID, m_Owner, m_Tile));
}

void CXGameObject::Inc_HealthPoints(int amount) {
    Set_HealthPoints(game_object::Saturated_Sum(m_HealthPoints, amount));
}

void CXGameObject::Dec_HealthPoints(int amount) {
    // Widened before the negation, because the lowest int has no positive counterpart in int.
    Set_HealthPoints(game_object::Saturated_Sum(m_HealthPoints, -static_cast<long long>(amount)));
}

CXList<CXID> CXGameObject::Get_All_Visual_ID_As_List() const {
    CXList<CXID> ids;
    if (!Is_Ready_To_Use()) return ids;
    for (const SXGameObjectVisual& visual : m_Visuals) {
        if (visual.inUse) ids.push_back(visual.id);
    }
    return ids;
}

}  // namespace qv
