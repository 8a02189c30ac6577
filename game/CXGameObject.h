#pragma once
// What stands on the map: the part that units and settlements share. The game handler creates
// the objects, owns them through its object table and deletes them after Release; the rules,
// the computer opponent, the object sprites and the screens read and write the fields directly.
#include <array>
#include <cstdint>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXList.h"
#include "engine/core/CXString.h"
#include "game/CXGameIDHandler.h"

namespace qv {

class CXGameObjectTypeHandler;

enum E_GAMEOBJECT_KIND : std::int32_t {
    E_GAMEOBJECT_KIND___NONE = 0,
    E_GAMEOBJECT_KIND___UNIT = 1,
    E_GAMEOBJECT_KIND___BUILDING = 2,
};

// One sprite of the object, filled and emptied by the object sprites.
struct SXGameObjectVisual {
    bool inUse = false;
    CXID id = 0;
};

class CXGameObject {
public:
    static constexpr int C_Numof_Visuals = 12;

    CXGameObject(const CXGameObject&) = delete;
    CXGameObject& operator=(const CXGameObject&) = delete;
    virtual ~CXGameObject();

    // Posts the removal event (unit 16, settlement 12) and clears ready; whether it was ready.
    virtual bool Release();

    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }
    bool Is_Alive() const { return Is_Ready_To_Use(); }

    // Every change of hit points goes through here: held to 0..maximum, then event 20.
    void Set_HealthPoints(int healthPoints);
    void Inc_HealthPoints(int amount);
    void Dec_HealthPoints(int amount);

    // The sprite ids of the used visual slots, slot 0 first; empty when not ready.
    CXList<CXID> Get_All_Visual_ID_As_List() const;

    GOID m_ID = 0;
    POID m_Owner = 0;
    CXRowCol m_Tile;
    CXPoint m_MapPosition;  // the pixel centre of the tile in map coordinates
    std::int32_t m_Kind = E_GAMEOBJECT_KIND___NONE;
    std::int32_t m_TypeID = 0;  // a unit type or a settlement type, by kind
    std::uint8_t m_MaxHealthPoints = 0;
    std::uint8_t m_HealthPoints = 0;  // a type change may leave it above a lowered maximum
    std::uint8_t m_MaxMovePoints = 0;
    std::uint8_t m_MovePoints = 0;  // left this turn
    std::uint8_t m_MovesThisTurn = 0;
    std::int32_t m_Cost = 0;
    bool m_FoughtThisTurn = false;
    bool m_HealedThisTurn = false;
    CXString m_Name;
    std::array<SXGameObjectVisual, C_Numof_Visuals> m_Visuals{};
    bool m_Visible = true;  // whether the viewing player sees it
    bool m_NextUnitVisited = false;
    std::int32_t m_ActivationTime = 0;  // milliseconds since start at the last activation

    // Walking state of the sprite, filled by the application's move.
    bool m_IsWalking = false;
    CXTileList m_WalkTilePath;
    std::int32_t m_WalkLastStepTime = 0;
    CXList<CXPoint> m_WalkPoints;
    std::int32_t m_WalkNextPointIndex = 0;

    // The computer opponent keeps a unit's movable tiles of the turn here.
    CXTileList m_TileList;

protected:
    explicit CXGameObject(const CXGameObjectTypeHandler& types) : m_pTypes(&types) {}

    // Stores what every set-up stores; false when the object is not constructed or already ready.
    bool Begin_Setup(GOID id, POID owner, const CXRowCol& tile, E_GAMEOBJECT_KIND kind, int type);
    void Mark_Ready() { m_Ready = true; }
    const CXGameObjectTypeHandler& Types() const { return *m_pTypes; }

private:
    const CXGameObjectTypeHandler* m_pTypes;
    bool m_Constructed = true;
    bool m_Ready = false;
};

// Helpers of the object records.
namespace game_object {

// Values held to the byte range of the hit and move point fields.
std::uint8_t To_Byte(int value);
// a + b without overflow, held to the int range.
int Saturated_Sum(int a, long long b);

}  // namespace game_object

}  // namespace qv
