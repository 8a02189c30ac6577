// The game handler's object operations: placement, creation, activation, movement, the map
// editor's shifts and the releases.
#include <array>
#include <utility>

#include "engine/core/CXColor.h"
#include "game/CXGameAppHooks.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameEventHandler.h"
#include "game/CXGameHandler.h"
#include "game/CXGameRoot.h"
#include "game/CXGameScriptDataSource.h"
#include "game/CXGameUnit.h"
#include "worldmap/CXWorldmapNode.h"
#include "worldmap/QVGridLimits.h"

namespace qv {

namespace {

// The move counter stops here, because one more step would wrap a byte back to 0.
constexpr std::uint8_t kMaxMovesThisTurn = 255;

// The whole-map shift of each side: one row, or two columns to keep every column's parity.
bool Get_WOED_Shift(E_WOED_DIRECTION side, CXRowCol& shift) {
    switch (side) {
        case E_WOED_DIRECTION::TOP: shift = CXRowCol(-1, 0); return true;
        case E_WOED_DIRECTION::RIGHT: shift = CXRowCol(0, 2); return true;
        case E_WOED_DIRECTION::BOTTOM: shift = CXRowCol(1, 0); return true;
        case E_WOED_DIRECTION::LEFT: shift = CXRowCol(0, -2); return true;
    }
    // A value outside the four sides leaves the shift as it was, and the caller must not use it.
    return false;
}

CXRowCol Shifted(const CXRowCol& tile, const CXRowCol& shift) {
    return CXRowCol(tile.row + shift.row, tile.col + shift.col);
}

}  // namespace

// ---- Placement ----

bool CXGameHandler::Is_Rules_Tile_On_Map(const CXWorldmapNode& node, const CXRowCol& tile) const {
    // Both tests are needed: the first asks the given map, the second asks whether the rules have
    // a legal id for the tile.
    return node.Is_RowCol_Within_Bounds(tile) && TILE_HELPERSYSTEM_ID_LEGAL(tile);
}

bool CXGameHandler::Is_Object_Kind_On_Tile(const CXRowCol& tile, bool units, bool buildings) const {
    // Walks the object slots themselves, not the tile lookup, so the answer follows each object's
    // own m_Tile. With both flags off the result is false.
    for (const auto& pObject : m_GameObjects) {
        if (!pObject || !(pObject->m_Tile == tile)) continue;
        if (units && pObject->m_Kind == E_GAMEOBJECT_KIND___UNIT) return true;
        if (buildings && pObject->m_Kind == E_GAMEOBJECT_KIND___BUILDING) return true;
    }
    return false;
}

bool CXGameHandler::Can_Place_Unit_At_Tile(const CXRowCol& tile) const {
    const CXWorldmapNode* pNode = Get_Worldmap_Node();
    if (!Is_Ready_To_Use() || pNode == nullptr || !Is_Rules_Tile_On_Map(*pNode, tile)) return false;
    // Only another unit blocks the tile, so a unit may be created on a building's tile.
    return pNode->Is_Tile_Land(tile.row, tile.col) && !Is_Object_Kind_On_Tile(tile, true, false);
}

bool CXGameHandler::Can_Place_Building_At_Tile(const CXRowCol& tile) const {
    const CXWorldmapNode* pNode = Get_Worldmap_Node();
    if (!Is_Ready_To_Use() || pNode == nullptr || !Is_Rules_Tile_On_Map(*pNode, tile)) return false;
    // Stricter than for a unit: a new building needs land that is free of both units and
    // buildings.
    return pNode->Is_Tile_Land(tile.row, tile.col) && !Is_Object_Kind_On_Tile(tile, true, true);
}

bool CXGameHandler::Can_Place_Stored_Building_At_Tile(const CXRowCol& tile) const {
    // A stored settlement may share its tile with a unit, never with another settlement.
    const CXWorldmapNode* pNode = Get_Worldmap_Node();
    if (!Is_Ready_To_Use() || pNode == nullptr) return false;
    // Unlike the check for a new building, this one does not ask for land.
    return Is_Rules_Tile_On_Map(*pNode, tile) && !Is_Object_Kind_On_Tile(tile, false, true);
}

// ---- Creation ----

bool CXGameHandler::Take_GameObject_ID(bool fromStoredGame, GOID& id) const {
    CXGameObjectIDHandler& ids = rootGame.Get_ObjectIDHandler();
    if (fromStoredGame) {
        // A stored id whose slot is taken names a second object: the first one keeps it.
        return Is_Valid_GOID(id) && Get_GameObject(id) == nullptr && ids.GamestateLoaded_Allocate_This_ID(id);
    }
    if (!ids.Allocate_ID(id)) return false;
    if (Get_GameObject(id) == nullptr) return true;
    // The id came from the allocator but its slot still holds an object. Handing the id back and
    // failing keeps that object from being overwritten.
    ids.Release_ID(id);
    return false;
}

void CXGameHandler::Give_Back_GameObject_ID(GOID id) const {
    // The slot was empty when the id was taken, so no other object holds it.
    rootGame.Get_ObjectIDHandler().Release_ID(id);
}

// Takes over the object and makes it reachable. It must already be set up, because its id chooses
// the slot and its tile gives the map position. The id is copied first, since the pointer is empty
// after the move. The lookup receives only the id, so the slot is filled before it is told.
void CXGameHandler::Place_GameObject(std::unique_ptr<CXGameObject> pObject, const CXWorldmapNode& node) {
    const GOID id = pObject->m_ID;
    pObject->m_MapPosition = node.Get_Tile_Mid_Position_LUP(pObject->m_Tile);
    m_GameObjects[static_cast<std::size_t>(id)] = std::move(pObject);
    m_GameobjectTileLookup.Add_New_GameObject(id);
}

CXGameUnit* CXGameHandler::Create_GameObject_Unit(POID owner, const CXRowCol& tile, int unitType,
                                                  bool fromStoredGame, GOID id) {
    const CXWorldmapNode* pNode = Get_Worldmap_Node();
    if (!Is_Ready_To_Use() || pNode == nullptr || m_pTypes == nullptr || !Is_Valid_POID(owner)) return nullptr;
    // Everything that can be refused without an id is checked before one is taken, so these early
    // returns have nothing to undo. The id parameter counts only for a stored game; otherwise
    // Take_GameObject_ID replaces it.
    if (!Can_Place_Unit_At_Tile(tile)) return nullptr;
    if (!Take_GameObject_ID(fromStoredGame, id)) return nullptr;
    auto pUnit = std::make_unique<CXGameUnit>(*m_pTypes);
    if (!pUnit->Setup(id, owner, tile, unitType)) {
        // From here until the object is placed, the id belongs to nobody else, so a failed setup
        // has to return it or it would stay taken.
        Give_Back_GameObject_ID(id);
        return nullptr;
    }
    // Place_GameObject takes the ownership, so the plain pointer is saved for the steps that
    // follow. It is valid only until the object is released.
    CXGameUnit* pCreated = pUnit.get();
    Place_GameObject(std::move(pUnit), *pNode);
    // Objects from a stored game do not refresh the vision here, so loading one leaves the owner's
    // vision as it was.
    if (!fromStoredGame) m_VisionHandler.Update_Player_Vision(owner);
    // Stored units get the starting experience as well. A caller with another value has to set it
    // after this method returns, as the scenario transition does.
    pCreated->Set_Experiance(C_New_Unit_Experiance);
    rootGame.Add_GameEvent(SXGameEvent::Make(E_GAMEEVENT___UNIT_CREATE, id, owner, tile));
    ++m_UnitsCreated;
    return pCreated;
}

CXGameBuilding* CXGameHandler::Create_GameObject_Building(POID owner, const CXRowCol& tile, int buildingType,
                                                          bool fromStoredGame, GOID id) {
    const CXWorldmapNode* pNode = Get_Worldmap_Node();
    if (!Is_Ready_To_Use() || pNode == nullptr || m_pTypes == nullptr || !Is_Valid_POID(owner)) return nullptr;
    // The stored check allows a unit on the same tile, so a garrisoned settlement can be loaded
    // whichever of the two comes first.
    const bool placeable = fromStoredGame ? Can_Place_Stored_Building_At_Tile(tile) : Can_Place_Building_At_Tile(tile);
    if (!placeable) return nullptr;
    if (!Take_GameObject_ID(fromStoredGame, id)) return nullptr;
    auto pBuilding = std::make_unique<CXGameBuilding>(*m_pTypes);
    if (!pBuilding->Setup(id, owner, tile, buildingType)) {
        Give_Back_GameObject_ID(id);
        return nullptr;
    }
    CXGameBuilding* pCreated = pBuilding.get();
    Place_GameObject(std::move(pBuilding), *pNode);
    if (!fromStoredGame) m_VisionHandler.Update_Player_Vision(owner);
    CXColor3B decrease;
    // The script data is asked by object id, not by building type, so two buildings of one type
    // can differ. Without an entry the building keeps the value it already had.
    if (m_pScriptData != nullptr && m_pScriptData->Get_Data__GameBuilding_ColorDecreace(id, decrease)) {
        pCreated->m_ColorDecrease = decrease;
    }
    rootGame.Add_GameEvent(SXGameEvent::Make(E_GAMEEVENT___BUILDING_CREATE, id, owner, tile));
    return pCreated;
}

bool CXGameHandler::Create_Chosen_Units_Scenario_Transition(POID owner, const CXList<SGameUnit_ScnTrans_Data>& units,
                                                             const CXTileList& tiles) {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(owner)) return false;
    std::size_t cursor = 0;
    for (const SGameUnit_ScnTrans_Data& carried : units) {
        if (cursor >= tiles.size()) break;
        // The cursor moves on even if the creation fails, so a bad tile costs the unit that was
        // meant for it. With three units and tiles A, B and C, an unusable B loses the second unit
        // and the third still goes to C. Units left over when the tiles run out are dropped, and
        // the result is still true.
        CXGameUnit* pUnit = Create_GameObject_Unit(owner, tiles[cursor++], carried.m_UnitType, false, 0);
        if (pUnit == nullptr) continue;
        // Only the type and the experience are carried over; the unit starts with full health. The
        // experience is written last because the creation has just set the starting value.
        pUnit->Set_HealthPoints(pUnit->m_MaxHealthPoints);
        pUnit->Set_Experiance(carried.m_Experiance);
    }
    return true;
}

// ---- Activation ----

CXGameObject* CXGameHandler::Get_Active_GameObject() const {
    // The flag has to be tested first: deactivation and release clear only m_ActiveExists, so
    // m_ActiveID may still name an earlier object.
    if (!Is_Ready_To_Use() || !m_ActiveExists) return nullptr;
    return Get_GameObject(m_ActiveID);
}

bool CXGameHandler::Exist_Active_Unit() const { return Get_Active_Unit() != nullptr; }

bool CXGameHandler::Exist_Active_Building() const { return Get_Active_Building() != nullptr; }

CXGameUnit* CXGameHandler::Get_Active_Unit() const {
    if (!Is_Ready_To_Use() || !m_ActiveExists) return nullptr;
    return Get_GameUnit_By_Index(m_ActiveID);
}

CXGameBuilding* CXGameHandler::Get_Active_Building() const {
    if (!Is_Ready_To_Use() || !m_ActiveExists) return nullptr;
    return Get_GameBuilding_By_Index(m_ActiveID);
}

void CXGameHandler::Stamp_Activation(CXGameObject& object) const {
    // Without the application hooks there is no clock, and the stamp is 0.
    object.m_ActivationTime = m_pAppHooks != nullptr ? m_pAppHooks->Get_Elapsed_Milliseconds() : 0;
}

void CXGameHandler::Clear_All_Visited_Flags() {
    for (const auto& pObject : m_GameObjects) {
        if (pObject) pObject->m_NextUnitVisited = false;
    }
}

// Activates an object and starts the search for the next unit afresh: the visited flags of all
// objects are cleared, then this one is marked. That order matters, since clearing afterwards
// would offer the same object again. With turnAround a unit also flips its facing.
bool CXGameHandler::Activate_GameObject(GOID id, bool turnAround) {
    CXGameObject* pObject = Get_GameObject(id);
    if (!Is_Ready_To_Use() || pObject == nullptr) return false;
    m_ActiveExists = true;
    m_ActiveID = id;
    Stamp_Activation(*pObject);
    Clear_All_Visited_Flags();
    pObject->m_NextUnitVisited = true;
    if (CXGameUnit* pUnit = Get_GameUnit_By_Index(id); turnAround && pUnit != nullptr) {
        pUnit->m_Facing = pUnit->m_Facing == CXGameUnit::C_Facing_Left ? CXGameUnit::C_Facing_Right
                                                                        : CXGameUnit::C_Facing_Left;
    }
    return true;
}

// The activation for a running search. Unlike Activate_GameObject it keeps the other visited
// flags, so objects already offered stay marked and the search can advance instead of returning to
// them.
bool CXGameHandler::_Activate_GameObject__FindNextUnitAlgorithm(GOID id) {
    CXGameObject* pObject = Get_GameObject(id);
    if (!Is_Ready_To_Use() || pObject == nullptr) return false;
    m_ActiveExists = true;
    m_ActiveID = id;
    Stamp_Activation(*pObject);
    pObject->m_NextUnitVisited = true;
    return true;
}

void CXGameHandler::Reset_Values_Algorithm_Next_GameObject_Not_Done_This_Turn() {
    // Starts a new round of the search without changing which object is active.
    if (Is_Ready_To_Use()) Clear_All_Visited_Flags();
}

bool CXGameHandler::Deactivate_GameObject() {
    if (!Is_Ready_To_Use()) return false;
    m_ActiveExists = false;
    Clear_All_Visited_Flags();
    return true;
}

// ---- Movement ----

SXMoveDoneData CXGameHandler::Move_GameObject_To_Tile(GOID id, const CXRowCol& tile, bool setMapPosition,
                                                      bool useUpMoves) {
    SXMoveDoneData result;
    CXGameObject* pObject = Get_GameObject(id);
    const CXWorldmapNode* pNode = Get_Worldmap_Node();
    // Off the map or the rules tables the object could not be marked, seen or reached again.
    if (!Is_Ready_To_Use() || pObject == nullptr || pNode == nullptr || !Is_Rules_Tile_On_Map(*pNode, tile)) {
        return result;
    }
    // Read before m_Tile is overwritten, since the facing at the end depends on the old column.
    const int oldCol = pObject->m_Tile.col;
    const CXPoint centre = pNode->Get_Tile_Mid_Position_LUP(tile);
    // The lookup is told while the object still carries its old tile; m_Tile follows directly so
    // that both agree before the vision and the building are examined. Whether the target is
    // occupied is not asked here, so the caller has to settle that beforehand.
    m_GameobjectTileLookup.Move_GameObject_To_Tile(id, tile);
    pObject->m_Tile = tile;
    // If the caller declines this, the object stands on the new tile by the rules but keeps its
    // old map position, and the caller has to bring that along.
    if (setMapPosition) pObject->m_MapPosition = centre;
    if (useUpMoves) {
        pObject->m_MovePoints = 0;
        if (pObject->m_MovesThisTurn < kMaxMovesThisTurn) ++pObject->m_MovesThisTurn;
    }
    // Must come after the tile has changed, or the owner would see from the old place.
    m_VisionHandler.Update_Player_Vision(pObject->m_Owner);
    if (m_GameobjectTileLookup.Is_GameBuilding_Present_At_Tile(tile)) {
        const GOID buildingID = m_GameobjectTileLookup.Get_GameBuilding_ID_At_Tile(tile);
        const CXGameObject* pBuilding = Get_GameObject(buildingID);
        // Only reports a building of another owner. Its ownership is left alone, so a capture is
        // up to the caller reading the result. An own building, including the moved object itself
        // if it is one, is not reported.
        if (pBuilding != nullptr && pBuilding->m_Owner != pObject->m_Owner) {
            result.m_ForeignBuildingReached = true;
            result.m_BuildingID = buildingID;
        }
    }
    if (CXGameUnit* pUnit = Get_GameUnit_By_Index(id)) {
        // A move within the same column leaves the facing unchanged.
        if (tile.col > oldCol) pUnit->m_Facing = CXGameUnit::C_Facing_Right;
        if (tile.col < oldCol) pUnit->m_Facing = CXGameUnit::C_Facing_Left;
    }
    result.m_Moved = true;
    result.m_Row = tile.row;
    result.m_Col = tile.col;
    return result;
}

bool CXGameHandler::Get_Tile_To_Place_Built_Unit_Not_In_Human_Vision(POID /*owner*/, GOID /*building*/,
                                                                     CXRowCol& /*tile*/) const {
    return false;
}

// ---- Map editing ----

bool CXGameHandler::WOED__Move_All_GameObjects(CXID mapNode, E_WOED_DIRECTION side) {
    CXRowCol shift;
    if (!Is_Ready_To_Use() || m_pAppHooks == nullptr || !Get_WOED_Shift(side, shift)) return false;
    const CXWorldmapNode* pNode = m_pAppHooks->Get_Worldmap_Node(mapNode);
    if (pNode == nullptr) return false;
    // Two passes make the shift all or nothing: as long as one object would leave the map, none is
    // moved. A shift to the left takes 2 from the column, so an object in column 1 would land on
    // -1 and the whole call is refused.
    for (const auto& pObject : m_GameObjects) {
        if (pObject && pObject->Is_Ready_To_Use() && !Is_Rules_Tile_On_Map(*pNode, Shifted(pObject->m_Tile, shift))) {
            return false;
        }
    }
    for (const auto& pObject : m_GameObjects) {
        if (!pObject || !pObject->Is_Ready_To_Use()) continue;
        pObject->m_Tile = Shifted(pObject->m_Tile, shift);
        // The position comes from the map node named by the caller, the same one used for the
        // check above.
        pObject->m_MapPosition = pNode->Get_Tile_Mid_Position_LUP(pObject->m_Tile);
    }
    // The tiles were written directly, so the lookup still holds the old ones until it is rebuilt
    // here.
    return m_GameobjectTileLookup.Refresh();
}

bool CXGameHandler::WOED__Reset_Unit_AI_Call_Reinforcements__All() {
    if (!Is_Ready_To_Use()) return false;
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        if (CXGameUnit* pUnit = Get_GameUnit_By_Index(id)) {
            // Sets as well as clears: units standing on a building's tile get the flag, the others
            // lose it. It relies on the tile lookup being up to date.
            pUnit->m_aiCallReinforcement = m_GameobjectTileLookup.Is_GameBuilding_Present_At_Tile(pUnit->m_Tile);
        }
    }
    return true;
}

bool CXGameHandler::WOED__Reset_Unit_AI_Used_As_Reinforcement__All() {
    if (!Is_Ready_To_Use()) return false;
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        if (CXGameUnit* pUnit = Get_GameUnit_By_Index(id)) pUnit->m_aiUsedAsReinforcement = false;
    }
    return true;
}

// The amount may be negative, which is how the decrease below works.
bool CXGameHandler::Change_Experiance_Of_All_Units(POID owner, int amount) {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(owner)) return false;
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        CXGameUnit* pUnit = Get_GameUnit_By_Index(id);
        if (pUnit != nullptr && pUnit->m_Owner == owner) pUnit->Inc_Experiance(amount);
    }
    return true;
}

bool CXGameHandler::WOED__Inc_Exp_All_Units(POID owner, int amount) {
    return amount >= 1 && Change_Experiance_Of_All_Units(owner, amount);
}

bool CXGameHandler::WOED__Dec_Exp_All_Units(POID owner, int amount) {
    // The lower limit of 1 keeps the sign from turning a decrease into an increase, and it also
    // excludes the smallest int, whose negation would overflow.
    return amount >= 1 && Change_Experiance_Of_All_Units(owner, -amount);
}

// ---- Releases ----

bool CXGameHandler::Release_GameObject(GOID id) {
    POID owner = C_No_Player;
    if (!Release_GameObject_Keep_Vision(id, owner)) return false;
    // Comes after the removal, so that the released object no longer contributes to what its owner
    // sees.
    m_VisionHandler.Update_Player_Vision(owner);
    return true;
}

// Does the release but leaves the vision to the caller, who gets the owner back for that purpose.
// This lets a mass release update each owner once. The owner is written only if an object was
// found.
bool CXGameHandler::Release_GameObject_Keep_Vision(GOID id, POID& owner) {
    if (!Is_Ready_To_Use() || !Is_Valid_GOID(id)) return false;
    if (m_ActiveExists && m_ActiveID == id) m_ActiveExists = false;
    m_GameobjectTileLookup.Delete_GameObject(id);
    rootGame.Get_ObjectIDHandler().Release_ID(id);
    std::unique_ptr<CXGameObject>& pSlot = m_GameObjects[static_cast<std::size_t>(id)];
    // An empty slot reports failure, though by now any active mark, lookup entry and id under this
    // number have been given up.
    if (!pSlot) return false;
    // Taken before the object goes: its vision is recomputed afterwards.
    owner = pSlot->m_Owner;
    if (m_pAppHooks != nullptr) {
        // The list of visuals has to be fetched while the object still exists, before its own
        // Release runs.
        CXList<CXID> visuals = pSlot->Get_All_Visual_ID_As_List();
        m_pAppHooks->Release_All_GFXItem_In_List(visuals);
    }
    if (pSlot->m_Kind == E_GAMEOBJECT_KIND___UNIT) ++m_UnitsReleased;
    if (pSlot->m_Kind == E_GAMEOBJECT_KIND___BUILDING) ++m_BuildingsReleased;
    pSlot->Release();
    // Destroys the object, so pointers to it obtained earlier are invalid from here on.
    pSlot.reset();
    return true;
}

bool CXGameHandler::Release_Active_GameObject() {
    if (!Is_Ready_To_Use() || !m_ActiveExists) return false;
    return Release_GameObject(m_ActiveID);
}

bool CXGameHandler::Release_All_Player_Units(POID id) {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(id)) return false;
    for (GOID object = 0; object < C_Max_GameObjects; ++object) {
        const CXGameUnit* pUnit = Get_GameUnit_By_Index(object);
        // Releasing only empties the slot and does not shift the others, so the loop can continue
        // by id. The vision is updated after each unit.
        if (pUnit != nullptr && pUnit->m_Owner == id) Release_GameObject(object);
    }
    return true;
}

bool CXGameHandler::Reset_Data_Release_All_Objects() {
    if (!Is_Ready_To_Use()) return false;
    // Lives until the method returns and so spans all the releases below.
    const CXGameEventBatch batch(rootGame.Get_GameEventHandler());
    for (POID player = 0; player < C_Max_Players; ++player) Release_GamePlayer(player);
    // Each update would only see the owner's remaining objects; the last one, with none left,
    // is the one that counts.
    std::array<bool, C_Max_Players> owners{};
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        POID owner = C_No_Player;
        // Uses the variant without a vision update and notes the owner instead: 100 objects of 3
        // players lead to 3 updates, not 100.
        if (Get_GameObject(id) == nullptr || !Release_GameObject_Keep_Vision(id, owner)) continue;
        if (Is_Valid_POID(owner)) owners[static_cast<std::size_t>(owner)] = true;
    }
    for (POID player = 0; player < C_Max_Players; ++player) {
        if (owners[static_cast<std::size_t>(player)]) m_VisionHandler.Update_Player_Vision(player);
    }
    // The id handlers are reset last, because the releases above still return single ids to them.
    rootGame.Get_PlayerIDHandler().Reset_All_ID();
    rootGame.Get_ObjectIDHandler().Reset_All_ID();
    return true;
}

}  // namespace qv
