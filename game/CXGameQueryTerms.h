#pragma once
// The terms the rules' queries share, kept in one place: own, enemy, a unit standing on a
// settlement, the province of a tile and the tiles within n steps of a tile. Only the game
// handler's rule files include it.
#include <array>

#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameUnit.h"
#include "worldmap/CXTileListFixed.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv::game_query {

inline bool Is_Unit(const CXGameObject& object) { return object.m_Kind == E_GAMEOBJECT_KIND___UNIT; }
inline bool Is_Building(const CXGameObject& object) { return object.m_Kind == E_GAMEOBJECT_KIND___BUILDING; }
// Kinds decide the class: the handler makes every unit a CXGameUnit and every settlement a CXGameBuilding.
inline const CXGameUnit& As_Unit(const CXGameObject& object) { return static_cast<const CXGameUnit&>(object); }
inline bool Is_Ruin(const CXGameObject& building) {
    return static_cast<const CXGameBuilding&>(building).m_IsRuin;
}

inline bool Is_Own(const CXGameObject& object, POID player) { return object.m_Owner == player; }
// At war with the player; never the player itself.
inline bool Is_Enemy(const CXGameHandler& game, const CXGameObject& object, POID player) {
    return game.Get_DiplomacyHandler().Is_At_War(object.m_Owner, player);
}

// The same, asked of diplomacy once for all eight players, for queries over many objects.
class SXEnemyTable {
public:
    SXEnemyTable(const CXGameHandler& game, POID player) {
        for (POID other = 0; other < C_Max_Players; ++other) {
            m_AtWar[static_cast<std::size_t>(other)] = game.Get_DiplomacyHandler().Is_At_War(other, player);
        }
    }
    bool operator()(const CXGameObject& object) const {
        return Is_Valid_POID(object.m_Owner) && m_AtWar[static_cast<std::size_t>(object.m_Owner)];
    }

private:
    std::array<bool, C_Max_Players> m_AtWar{};
};

// The unit the tile lookup holds for the tile; null when none.
inline const CXGameObject* Unit_At(const CXGameHandler& game, const CXRowCol& tile) {
    if (!game.Is_GameUnit_Present_At_Tile(tile)) return nullptr;
    const CXGameObject* pObject = game.Get_GameObject(game.Get_GameUnit_ID_At_Tile(tile));
    return pObject != nullptr && Is_Unit(*pObject) ? pObject : nullptr;
}
inline const CXGameObject* Building_At(const CXGameHandler& game, const CXRowCol& tile) {
    if (!game.Is_GameBuilding_Present_At_Tile(tile)) return nullptr;
    const CXGameObject* pObject = game.Get_GameObject(game.Get_GameBuilding_ID_At_Tile(tile));
    return pObject != nullptr && Is_Building(*pObject) ? pObject : nullptr;
}

inline const CXGameUnitType* Unit_Type(const CXGameHandler& game, const CXGameObject& unit) {
    const CXGameObjectTypeHandler* pTypes = game.Get_GameObjectTypeHandler();
    return pTypes != nullptr && Is_Unit(unit) ? pTypes->Get_GameUnitType_Pointer_By_ID(unit.m_TypeID) : nullptr;
}

// The province 0..69 of the tile; false for a tile of none (or of a value naming none).
inline bool Tile_Province(const CXGameHandler& game, const CXRowCol& tile, int& province) {
    const CXGameZoneHandler& zones = game.Get_GameZoneHandler();
    if (!zones.Has_GameZone_Index(tile)) return false;
    const int index = zones.Get_GameZone_Index(tile);
    if (!Is_Valid_GameZone_Index(index)) return false;
    province = index;
    return true;
}

// The tiles on the map within 1..steps of the tile, the tile itself excluded; false (and none)
// without a map node or for steps outside 1..5.
inline bool Tiles_Within(const CXGameHandler& game, const CXRowCol& tile, int steps, CXTileListFixed& out) {
    out.Clear();
    const CXWorldmapNode* pNode = game.Get_Worldmap_Node();
    return pNode != nullptr && pNode->Get_Surrounding_Tiles(tile, steps, out);
}

// Whether some tile within the steps passes the test.
template <typename Test>
bool Any_Tile_Within(const CXGameHandler& game, const CXRowCol& tile, int steps, Test&& test) {
    CXTileListFixed tiles;
    Tiles_Within(game, tile, steps, tiles);
    for (const CXRowCol& near : tiles) {
        if (test(near)) return true;
    }
    return false;
}

// Object ids kept by the test in id order, gathered on the stack so that the returned list is
// the one allocation.
template <typename Keep>
CXList<GOID> Collect_GameObjects(const CXGameHandler& game, Keep&& keep) {
    std::array<GOID, C_Max_GameObjects> ids;
    std::size_t count = 0;
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        const CXGameObject* pObject = game.Get_GameObject(id);
        if (pObject != nullptr && keep(*pObject)) ids[count++] = id;
    }
    return CXList<GOID>(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace qv::game_query
