#pragma once
// The model of a running game: the table of 310 game objects with its tile lookup, the eight
// player records, diplomacy, vision, provinces and the game turn. The rules are operations of
// this handler; every rule tests object ids (0..309) and player ids (0..7) as unsigned values
// and answers false, 0, null or an empty list for anything else, for an empty slot and while
// the handler is not ready. Lists of objects come in object-id order.
//
// The rules tables cover 44 x 82 tiles; a tile outside them is never a place for an object,
// whatever the size of the map node.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXList.h"
#include "engine/core/CXString.h"
#include "game/CXDiplomacyHandler.h"
#include "game/CXGameIDHandler.h"
#include "game/CXGameObject.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameUnit.h"
#include "game/CXGameZoneHandler.h"
#include "game/CXGameobjectTileLookup.h"
#include "game/CXTileExtraDataHandler.h"
#include "game/CXwmVisionHandler.h"
#include "game/QVGamestateRecords.h"
#include "game/SXMoveDoneData.h"
#include "game/SGameUnit_ScnTrans_Data.h"
#include "game/SXBattleData.h"
#include "game/SXPlayerUnitsInfo.h"
#include "worldmap/QVHexDirections.h"

namespace qv {

class CXGameAppHooks;
class CXDifficultyHandler;
class CXGameBuilding;
class CXGameObjectTypeHandler;
class CXGPathfindHandler;
class CXGameUnitType;
class CXGameScriptDataSource;
class CXWorldmapNode;
class CXTileListFixed;

// How a unit pays for healing.
enum E_UNIT_HEALING : std::int32_t {
    E_UNIT_HEALING___GOLD = 0,
    E_UNIT_HEALING___HALF_GOLD_AND_EXPERIANCE = 1,
};

// Who orders a build; the rules do not look at it.
enum E_BUILDUNIT__WHO : std::int32_t {
    E_BUILDUNIT__WHO___HUMAN = 0,
    E_BUILDUNIT__WHO___AI = 1,
};

// A unit type's terrain class (E_TERRAIN_CLASS) as the placement rule takes it: any value.
using E_GAMEOBJECT_TERRAIN_TYPE = std::int32_t;

class CXGameHandler {
public:
    // A declare-war penalty lasts at most this many ends of turn...
    static constexpr int C_DeclareWarPenalty_Max_Turns = 44;
    // ...and can end by the border condition once more than this many have passed.
    static constexpr int C_DeclareWarPenalty_Min_Turns = 9;
    static constexpr int C_New_Unit_Experiance = 100;

    CXGameHandler();
    ~CXGameHandler();
    CXGameHandler(const CXGameHandler&) = delete;
    CXGameHandler& operator=(const CXGameHandler&) = delete;

    // ---- Lifecycle (CXGameHandler.cpp) ----
    // Keeps the id of the map node the rules use and initialises the members.
    bool Initialize(CXID mapNode);
    // Deletes every object and resets all player and object ids.
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }
    // Once per frame: the tile lookup is rebuilt from the object table.
    bool Update(float dt);
    bool Start_New_Scenario();
    bool End_Game();
    // Called when every player has had its turn: flags, penalties, move points, turn count.
    bool End_Turn();

    // Where the handler reaches outside itself; each may be null (what needs it then does nothing).
    void Set_AppHooks(CXGameAppHooks* pHooks) { m_pAppHooks = pHooks; }
    void Set_GameObjectTypeHandler(const CXGameObjectTypeHandler* pTypes) { m_pTypes = pTypes; }
    void Set_ScriptDataSource(const CXGameScriptDataSource* pScriptData) { m_pScriptData = pScriptData; }
    // The battle's difficulty levels; without them no battle is forecast.
    void Set_DifficultyHandler(const CXDifficultyHandler* pDifficulty) { m_pDifficulty = pDifficulty; }
    // The retreat's panic mode searches the movable tiles with it; without one it finds none.
    void Set_PathfindHandler(CXGPathfindHandler* pPathfind) { m_pPathfind = pPathfind; }
    CXGameAppHooks* Get_AppHooks() const { return m_pAppHooks; }
    const CXGameObjectTypeHandler* Get_GameObjectTypeHandler() const { return m_pTypes; }

    CXID Get_MapNode_ID() const { return m_MapNodeID; }
    // The map node the rules use; null without hooks or node.
    CXWorldmapNode* Get_Worldmap_Node() const;
    // The human player of the application; C_No_Player without hooks.
    POID Get_Human_Player_ID() const;

    std::int32_t Get_Turn() const { return m_Turn; }
    void Set_Turn(std::int32_t turn) { m_Turn = turn; }
    int Get_Numof_Units_Created() const { return m_UnitsCreated; }
    int Get_Numof_Units_Released() const { return m_UnitsReleased; }
    int Get_Numof_Buildings_Released() const { return m_BuildingsReleased; }

    CXGameobjectTileLookup& Get_GameobjectTileLookup() { return m_GameobjectTileLookup; }
    const CXGameobjectTileLookup& Get_GameobjectTileLookup() const { return m_GameobjectTileLookup; }
    CXDiplomacyHandler& Get_DiplomacyHandler() { return m_DiplomacyHandler; }
    const CXDiplomacyHandler& Get_DiplomacyHandler() const { return m_DiplomacyHandler; }
    CXwmVisionHandler& Get_VisionHandler() { return m_VisionHandler; }
    const CXwmVisionHandler& Get_VisionHandler() const { return m_VisionHandler; }
    CXGameZoneHandler& Get_GameZoneHandler() { return m_GameZoneHandler; }
    const CXGameZoneHandler& Get_GameZoneHandler() const { return m_GameZoneHandler; }
    CXTileExtraDataHandler& Get_TileExtraDataHandler() { return m_TileExtraDataHandler; }
    const CXTileExtraDataHandler& Get_TileExtraDataHandler() const { return m_TileExtraDataHandler; }

    // The object in a slot, ready or not; null for an empty slot or an id outside 0..309.
    CXGameObject* Get_GameObject(GOID id) const {
        return Is_Valid_GOID(id) ? m_GameObjects[static_cast<std::size_t>(id)].get() : nullptr;
    }
    // The record of a slot 0..7, in use or not; null for any other id.
    CXGamePlayer* Get_GamePlayer(POID id) {
        return Is_Valid_POID(id) ? &m_Players[static_cast<std::size_t>(id)] : nullptr;
    }
    const CXGamePlayer* Get_GamePlayer(POID id) const {
        return Is_Valid_POID(id) ? &m_Players[static_cast<std::size_t>(id)] : nullptr;
    }

    // ---- Players (CXGameHandlerPlayers.cpp) ----
    // From a stored game the id is reserved as given, otherwise the lowest free one is taken.
    CXGamePlayer* Create_GamePlayer(const CXString& name, bool fromStoredGame, POID id);
    // Needs no readiness.
    bool Release_GamePlayer(POID id);
    bool Is_Player_Alive(POID id) const;
    // False for an id outside 0..7 and for a record not in use.
    bool Set_Player_Alive(POID id, bool alive);
    // Alive exactly while the player owns a settlement, ruins included.
    bool Update_Player_Alive(POID id);
    int Get_Numof_Players_Alive() const;
    int Get_Numof_Players_Not_Alive() const;
    // Ids outside 0..7 are skipped; true for an empty list.
    bool All_Players_Alive_By_List(const CXList<POID>& players) const;
    CXList<POID> Get_Player_List__Not_Human() const;
    int Get_All_Enemy_Player_Total_Gold_Amount(POID id, bool skipPenalised) const;
    bool Can_Player_Afford_UnitType(POID id, int unitType) const;
    bool Can_Player_Afford_BuildingType(POID id, int buildingType) const;
    // Gold x factor in single precision, truncated toward zero.
    bool Adjust_Player_Gold_By_Modifier(POID id, float factor);
    // Every record whose human flag is clear, in use or not.
    bool Adjust_All_AI_Players_Gold_By_Modifier(float factor);
    // The first slot after current (wrapping, never current) in use, alive and not done.
    bool Get_Next_Player_In_Turn(POID current, POID& next, bool stop) const;
    bool Is_DeclareWarPenalty_Active(POID id) const;
    // Starts (or restarts) the penalty at 0 turns; false for an id outside 0..7.
    bool Set_DeclareWarPenalty_Active(POID id);
    int Get_DeclareWarPenalty_Turns_Passed(POID id) const;

    // Units and provinces.
    bool Get_GameUnit_GameZone(GOID unit, int& zone) const;
    bool Is_GameUnit_In_Friendly_GameZone(GOID unit) const;
    bool Is_GameUnit_In_Enemy_GameZone(GOID unit) const;
    // Every object takes its type's hit points and move points.
    bool Update_For_New_Values();

    // ---- Tile queries (CXGameHandlerTileQueries.cpp): the tile lookup as it stands ----
    bool Is_GameObject_Present_At_Tile(const CXRowCol& tile) const;
    bool Is_GameUnit_Present_At_Tile(const CXRowCol& tile) const;
    bool Is_GameBuilding_Present_At_Tile(const CXRowCol& tile) const;
    GOID Get_GameUnit_ID_At_Tile(const CXRowCol& tile) const;
    GOID Get_GameBuilding_ID_At_Tile(const CXRowCol& tile) const;
    CXGameUnit* Get_GameUnit_By_Index(GOID id) const;
    CXGameBuilding* Get_GameBuilding_By_Index(GOID id) const;
    bool Exist_GameObject(GOID id) const;
    bool Is_Friendly_GameUnit_Present_At_Tile(const CXRowCol& tile, POID player) const;
    bool Is_Friendly_GameBuilding_Present_At_Tile(const CXRowCol& tile, POID player) const;
    // The owner is at war with the player (both alive).
    bool Is_Enemy_GameUnit_Present_At_Tile(const CXRowCol& tile, POID player) const;
    bool Is_Enemy_GameBuilding_Present_At_Tile(const CXRowCol& tile, POID player) const;
    // Another player's unit that is not at war with the player (allies included).
    bool Is_Neutral_GameUnit_Present_At_Tile(const CXRowCol& tile, POID player) const;

    // ---- Objects (CXGameHandlerObjects.cpp) ----
    // A land tile inside the map and the rules tables with no unit on it.
    bool Can_Place_Unit_At_Tile(const CXRowCol& tile) const;
    // A land tile inside the map and the rules tables with no object on it.
    bool Can_Place_Building_At_Tile(const CXRowCol& tile) const;
    // From a stored game the given id is reserved; an id whose slot is taken is refused.
    CXGameUnit* Create_GameObject_Unit(POID owner, const CXRowCol& tile, int unitType, bool fromStoredGame,
                                       GOID id);
    // From a stored game the settlement needs only a tile inside the map and the rules tables
    // with no other settlement; a fresh one needs Can_Place_Building_At_Tile.
    CXGameBuilding* Create_GameObject_Building(POID owner, const CXRowCol& tile, int buildingType,
                                               bool fromStoredGame, GOID id);
    // One unit per tile of the list, in order; units beyond the last tile are dropped.
    bool Create_Chosen_Units_Scenario_Transition(POID owner, const CXList<SGameUnit_ScnTrans_Data>& units,
                                                 const CXTileList& tiles);

    bool Has_Active_GameObject() const { return m_ActiveExists; }
    GOID Get_Active_GameObject_ID() const { return m_ActiveID; }
    CXGameObject* Get_Active_GameObject() const;
    bool Exist_Active_Unit() const;
    bool Exist_Active_Building() const;
    CXGameUnit* Get_Active_Unit() const;
    CXGameBuilding* Get_Active_Building() const;
    // Stamps the activation time, starts a new next-unit cycle; with turnAround a unit turns.
    bool Activate_GameObject(GOID id, bool turnAround);
    // As above, but only this object's visited flag is set, the others stay.
    bool _Activate_GameObject__FindNextUnitAlgorithm(GOID id);
    void Reset_Values_Algorithm_Next_GameObject_Not_Done_This_Turn();
    bool Deactivate_GameObject();

    // Moves without a legality check of its own beyond the destination being inside the map
    // and the rules tables; the caller has decided the move is allowed.
    SXMoveDoneData Move_GameObject_To_Tile(GOID id, const CXRowCol& tile, bool setMapPosition, bool useUpMoves);
    bool Get_Tile_To_Place_Built_Unit_Not_In_Human_Vision(POID owner, GOID building, CXRowCol& tile) const;

    // Map editing: every object with the whole map, one row or two columns; nothing moves when
    // one would leave the map or the rules tables.
    bool WOED__Move_All_GameObjects(CXID mapNode, E_WOED_DIRECTION side);
    bool WOED__Reset_Unit_AI_Call_Reinforcements__All();
    bool WOED__Reset_Unit_AI_Used_As_Reinforcement__All();
    bool WOED__Inc_Exp_All_Units(POID owner, int amount);
    bool WOED__Dec_Exp_All_Units(POID owner, int amount);

    // Releases: the lookup, the id, the sprites, then the object; the former owner's vision.
    bool Release_GameObject(GOID id);
    bool Release_Active_GameObject();
    // Every unit of the player in id order; its settlements stay.
    bool Release_All_Player_Units(POID id);
    // The eight player records, every object, then all player and object ids. Vision is
    // recomputed once per former owner at the end, which leaves it as releasing one by one would.
    bool Reset_Data_Release_All_Objects();

    // ---- Game-state text (CXGameHandlerGamestate.cpp) ----
    // The whole game as text: header records, players, diplomacy, the computer opponent's
    // diplomacy, then every object in slot order. Empty when not ready.
    CXString Put_Current_GamestateData_Into_String(const CXString& mapName, int turn) const;
    // Into the writable folder; the name must be a plain file name.
    bool Save_Current_GamestateData_To_File(const CXString& fileName, const CXString& mapName, int turn) const;
    // Split into records that the build then consumes.
    bool Retrieve_GamestateData_From_File(const CXString& fileName);
    bool Retrieve_GamestateData_From_String(const CXString& text);
    // Empty outside the list and while nothing is retrieved.
    CXString Get_Retrieved_GamestateData_At_Line(int index) const;
    // Releases the running game, then builds the retrieved one. A text too short or without its
    // players or objects section is refused; a record that cannot be applied is dropped with a
    // log line and the rest loads. Vision is left to the caller.
    bool Build_Gamestate_From_Retrieved_GamestateData();

    // ---- Unit carry-over text (CXGameHandlerCarryOver.cpp) ----
    // One player record and that player's units; empty when not ready or the id is not 0..7.
    CXString Put_Current_PlayerAndUnit_GamestateData_Into_String(POID player) const;
    // The stored units whose type may follow the player into the next scenario.
    CXList<SGameUnit_ScnTrans_Data> Get_UnitList_SavedGSData_ScenarioTransition_Ongoing(POID player,
                                                                                        const CXString& text) const;
    CXList<SGameUnit_ScnTrans_Data> Get_UnitList_ScenarioTransition_Ongoing(POID player) const;
    // The player record's figures onto its slot, and each stored unit as a new unit on the next
    // tile of the list; units beyond the last tile are dropped.
    bool Update_Gamestate_With_CampaignPlayerAndUnits_From_String(const CXString& text, const CXTileList& tiles);

    // ---- Battle and experience (CXGameHandlerBattle.cpp) ----
    float Get_GameUnit_Attack_Value__Adjust_For_EXP(GOID id) const;
    float Get_GameUnit_RangedAttack_Value__Adjust_For_EXP(GOID id) const;
    // 1.0 when the unit or its type is missing.
    float Get_GameUnit_Defence_Value__Adjust_For_EXP(GOID id) const;
    // Percentage modifiers of one side.
    int Get_Battle_Terrain_Effect(GOID id, const CXRowCol& tile) const;
    int Get_Battle_River_Effect(GOID id, const CXRowCol& tile) const;
    int Get_Battle_Building_Effect(GOID id, const CXRowCol& tile) const;
    int Get_Battle_HealthPoints_Effect(GOID id) const;
    // Positive for the attacker; the label is written only when a matchup applies.
    int Get_Battle_UnitType_Effect(GOID attacker, GOID defender, CXString& text) const;
    int Get_Battle_Siege_Effect(GOID attacker, GOID defender) const;
    // The forecast of one attack from attackerTile on defenderTile; changes nothing.
    SXBattleData Calculate_Battle_Data(GOID attacker, const CXRowCol& attackerTile, GOID defender,
                                       const CXRowCol& defenderTile, int difficulty) const;
    bool Get_Battle_Exp_Increace(SXBattleExpCalculation& data) const;
    // Fights the forecast battle between the units on their current tiles.
    SXBattleDoneData Do_Battle(GOID attacker, GOID defender, int difficulty);
    bool Set_Facing_Each_other(GOID a, GOID b, bool updateSprites);

    // 100 when the object is missing or has no maximum.
    int Get_GameObject_HealthPoint_Percentage(GOID id) const;
    // A unit standing on a settlement that is not a ruin.
    bool Is_GameUnit_Garrison(GOID id) const;
    bool Has_GameBuilding_Garrison(GOID settlement, GOID& unit) const;
    bool Is_GameUnit_Type_Infantry(GOID id) const;
    bool Is_GameUnit_Type_Cavalry(GOID id) const;
    bool Is_GameUnit_Type_Archer(GOID id) const;
    bool Is_GameUnit_Type_Scout(GOID id) const;
    bool Is_GameUnit_Type_Healer(GOID id) const;
    bool Is_GameUnit_Type_Civilian(GOID id) const;
    bool Basic_Check_Unit_Move_Allowable(GOID unit, const CXRowCol& tile) const;
    bool Basic_Check_Build_Place_Unit(const CXRowCol& tile) const;
    // ---- Retreat (CXGameHandlerRetreat.cpp) ----
    // Whether a unit hurt this much falls back: health in percent after the battle, the damage
    // it took and the damage it dealt.
    static bool Is_Retreat_Damage_Rule_Met(int healthPercent, int taken, int dealt);
    // The free neighbouring tile farthest from the enemy, preferring tiles with no enemy next to them.
    bool Get_AutoRetreat_Tile(GOID unit, GOID enemy, CXRowCol& tile) const;
    // The movable tile farthest from the unit, away from enemies; the enemy is not looked at.
    bool Get_AutoRetreat_Tile__PanicMode(GOID unit, GOID enemy, CXRowCol& tile) const;
    // A free tile one or else two steps from the settlement the unit stands on.
    bool Get_Eject_GameUnit_From_Building_Tile(GOID unit, CXRowCol& tile) const;
    // A unit at war with the player within steps of the tile, the tile itself excluded; with the
    // flag, enemies standing on their own side's settlements do not count.
    bool Is_Enemy_GameUnit_Close_By(const CXRowCol& tile, int steps, POID player, bool ignoreInSettlements) const;
    bool Is_Enemy_GameUnit_Close_By(GOID unit, int steps, bool ignoreInSettlements) const;

    // ---- Healing (CXGameHandlerHealing.cpp) ----
    bool Has_GameObject_Max_HealthPoints(GOID id) const;
    int Get_GameObject_HealthPoints_Damage(GOID id) const;
    float HealUnitDamage_Get_One_HP_Cost(GOID id, E_UNIT_HEALING method) const;
    int HealUnitDamage_Numof_New_HP_Affordable(GOID id, E_UNIT_HEALING method) const;
    // Rounded up to whole gold.
    int HealUnitDamage_Get_Cost_To_Heal_By_Amount(GOID id, int amount, E_UNIT_HEALING method) const;
    int HealUnitDamage_Get_Cost_To_Heal_Max_HP(GOID id, E_UNIT_HEALING method) const;
    float HealUnitDamage_Get_Experiance_Decreace(int amount, E_UNIT_HEALING method) const;
    // Heals what is missing and affordable, at most amount; the unit is done for the turn.
    bool HealUnitDamage_Do(GOID id, int amount, E_UNIT_HEALING method);
    bool HealUnitDamage_Can_Do_Now_Check_Worldmap_Position(GOID id) const;
    // What the owner may heal by gold now: nothing next to an enemy or outside an owned province.
    int HealUnitDamage_Max_Numof_Hp_Can_Heal_Now(GOID id) const;
    // Free.
    bool Pregame_HealUnitDamage_Do(GOID id);
    // Every unit of the list to full hit points, then the gold is paid, never below 0.
    bool Pregame_Healing(POID player, int gold, const CXList<GOID>& units);

    // Units of the player with move points left.
    int Get_Numof_GameUnit_Movepoints_Over_Zero(POID player, bool withoutGarrisons) const;
    // The first such unit in id order that is not civilian, else the first of any defined type.
    bool Get_Random_GameUnit_Movepoints_Over_Zero(POID player, GOID& unit, bool withoutGarrisons) const;

    // ---- Conquest, building units and turn bookkeeping (CXGameHandlerConquest.cpp) ----
    // The new owner takes the object, the application and then diplomacy hear of it, the
    // province of its tile passes to the new owner, and only a settlement pays the gold (held
    // to the int range).
    bool Do_Building_Conquered(GOID settlement, POID newOwner, int gold);
    // Where a unit built at the settlement stands: the settlement's own tile when free; for a
    // computer player a free ring-1/2 tile the human does not see; a free ring-1/2 tile with no
    // enemy next to it; any free tile of rings 1-3. A tile suits class 0 when land, class 1 when
    // not land, class 2 always, any other class never.
    bool Get_Tile_To_Place_Built_Unit(E_GAMEOBJECT_TERRAIN_TYPE terrainClass, POID player, GOID settlement,
                                      CXRowCol& tile) const;
    // Null when refused; then nothing changed and no gold was taken.
    CXGameUnit* Build_New_Unit(POID player, GOID settlement, int unitType, E_BUILDUNIT__WHO who, bool free);
    // Every object of the player gets its move points back and its turn flags cleared; a damaged
    // garrison with no enemy within two steps heals up to 7 hit points free.
    bool Update_Player_Start_Turn(POID player);
    // An enemy within the unit's attack range (plain steps); false for a range of 0 or less.
    bool Is_Enemy_GameUnit_Within_Range(GOID unit) const;
    bool Has_Player_Any_GameObject_To_Move_Or_Attack_With_This_Turn(POID player) const;
    // The unit of the player nearest the camera that can still act and is not yet visited this
    // cycle; once all are visited, the one activated longest ago. Garrisons are never chosen.
    bool Activate_Next_GameObject_Not_Done_This_Turn(POID player);

    // ---- Queries for the computer opponent (CXGameHandlerQueries.cpp) ----
    // Object-id order unless said otherwise. "Enemy" is a player at war with the given one;
    // "within n steps" are the map's surrounding tiles without the centre.
    CXList<GOID> Get_BuildingList_All() const;
    CXList<GOID> Get_UnitList_All() const;
    // Ruins included.
    CXList<GOID> Get_BuildingList(POID player) const;
    CXList<GOID> Get_BuildingList_Not_Ruins(POID player) const;
    CXList<GOID> Get_BuildingList_Ruins(POID player) const;
    CXList<GOID> Get_UnitList(POID player) const;
    // Grouped units of the player in that battle group.
    CXList<GOID> Get_UnitList_By_bgID(POID player, int group) const;
    CXList<GOID> Get_List_By_Battlegroup_ID___UnitID(POID player, int group) const;
    CXTileList Get_List_By_Battlegroup_ID___TilePosition(POID player, int group) const;
    // Distinct group ids 0..127 of the player's grouped units, in order of first appearance.
    CXList<int> Get_List_By_Battlegroup_ID___ExistID(POID player) const;
    // The province id of each settlement of the player (C_No_GameZone outside every province).
    CXList<int> Get_GameZone_Index_List_By_Poid(POID player) const;

    // With onlyWeak, only enemies with at most maxHealthPoints.
    CXList<GOID> Get_All_Enemy_UnitList(POID player, bool onlyWeak, int maxHealthPoints) const;
    CXList<GOID> Get_All_Enemy_BuildingList(POID player) const;
    // Enemy settlements with no unit on their tile.
    CXList<GOID> Get_All_Enemy_Unguarded_BuildingList(POID player) const;
    // The player's settlements with no unit of the player on their tile.
    CXList<GOID> Get_All_Unguarded_Building_ID(POID player) const;
    // The player's settlements held by an own unit whose type is not infantry.
    CXList<GOID> Get_All_None_Inf_Garrison_Building_ID(POID player) const;
    // The player's settlements, ruins not, with an enemy unit next to them.
    CXList<GOID> Get_All_Besieged_Building_ID(POID player) const;

    CXList<GOID> Get_UnitList_In_GameZone_By_Poid(POID player, int province) const;
    CXList<GOID> Get_Enemy_UnitList_In_GameZone_By_Poid(POID player, int province) const;
    // Every id names a unit standing in a province, all in the same one. Kept as it always was:
    // an empty list is true with province 0.
    bool Is_All_Units_In_Same_GameZone(const CXList<GOID>& units, int& province) const;
    // Every unit on a tile the player sees (every unit while all is in vision); own units too.
    CXList<GOID> Get_UnitList_All_In_Vision(POID player) const;
    // The test of that list for one object, for per-frame walks that must not allocate.
    bool Is_GameUnit_In_Vision(POID player, const CXGameObject& object) const;
    // Tiles of other players' units that the player does not see, not on a settlement, within
    // factor x the mean tile size of some tile of the list; each tile once.
    CXTileList Get_TileList_UnitUnknownVisibility(POID player, const CXTileList& tiles, float factor) const;
    // The same into out, whose storage is kept: vision rebuilds its list this way without allocating.
    bool Get_TileList_UnitUnknownVisibility(POID player, const CXTileList& tiles, float factor,
                                            CXTileList& out) const;

    // Own (enemy) units within n steps of the tile, then on the tile itself; without
    // withGarrisons a unit on a settlement of the player (of an enemy) is left out.
    CXList<GOID> Get_Numof_Friendly_Units_In_Area__As_List(POID player, const CXRowCol& tile, int steps,
                                                            bool withGarrisons) const;
    int Get_Numof_Friendly_Units_In_Area(POID player, const CXRowCol& tile, int steps, bool withGarrisons) const;
    CXList<GOID> Get_Numof_Enemy_Units_In_Area__As_List(POID player, const CXRowCol& tile, int steps,
                                                         bool withGarrisons) const;
    int Get_Numof_Enemy_Units_In_Area(POID player, const CXRowCol& tile, int steps, bool withGarrisons) const;
    bool Is_Tile_Adjacent_To_Enemy_GameUnit(const CXRowCol& tile, POID player) const;
    bool Is_Tile_Adjacent_To_Friendly_GameUnit(const CXRowCol& tile, POID player) const;
    // True also when the tile has no neighbour on the map.
    bool Is_Tile_Surrounded_By_GameUnits(const CXRowCol& tile) const;
    // Enemies standing in settlements count.
    bool Is_Enemy_GameUnit_Close_To_Building(GOID object, int steps) const;
    bool Is_GameUnit_Next_To_Friendly_Building_Not_Ruin(GOID unit) const;
    // The first neighbouring settlement of the player (not a ruin when asked).
    bool Get_Adjacent_Friendly_GameBuilding(const CXRowCol& tile, POID player, GOID& settlement, bool notRuin) const;
    bool Is_Friendly_GameUnit_Of_Type_Archer_Close_By(const CXRowCol& tile, POID player, int steps) const;
    bool Is_Friendly_GameUnit_Of_Type_Healer_Close_By(const CXRowCol& tile, POID player, int steps) const;
    bool Is_Friendly_GameUnit_Of_Type_Healer_Close_By(GOID unit, int steps) const;
    bool Is_Friendly_GameUnit_Of_Type_Healer_Adjacent(GOID unit) const;
    // Distances in mean tile sizes; false when the tile size is 0.
    bool Is_Tile_Within_Approx_Dist_For_Any_Unit(const CXList<GOID>& units, const CXRowCol& tile, int steps) const;

    // The units of the list, in list order, that keep a kind whose removal is not asked for
    // (archer, scout, civilian, cavalry, melee infantry, healer); a unit of none of these kinds
    // and ids that name no typed unit are dropped.
    CXList<GOID> UnitID_List__Remove_UnitTypes(const CXList<GOID>& units, bool archers, bool scouts,
                                               bool civilians, bool cavalry, bool meleeInfantry,
                                               bool healers) const;
    CXList<GOID> UnitID_List__Get_By_BG_ID(const CXList<GOID>& units, int group) const;
    // The first of the list on ties; false for an empty list.
    bool Get_GameUnit_From_List__Closest_To_Tile__Approx(const CXList<GOID>& units, const CXRowCol& tile,
                                                         GOID& unit) const;
    bool Get_GameUnit_From_List__Furthest_From_Tile__Approx(const CXList<GOID>& units, const CXRowCol& tile,
                                                            GOID& unit) const;
    // An id that names no unit gives false; an empty list gives true.
    bool Is_All_Units_aiTask_Idle(const CXList<GOID>& units) const;
    bool Has_All_Units_This_aiTask(E_AI_UNITTASK___TYPE task, const CXList<GOID>& units) const;
    bool Has_All_Units_One_Of_aiTask_Check(const CXList<E_AI_UNITTASK___TYPE>& tasks, const CXList<GOID>& units) const;

    // Units not standing on a settlement of any owner.
    SXPlayerUnitsInfo Get_PlayerUnitsInfo_Excluding_Garrisons(POID player) const;
    // With withoutPenalised, units of players under the declare-war penalty are left out.
    SXPlayerUnitsInfo Get_All_Enemy_PlayerUnitsInfo_Excluding_Garrisons(POID player, bool withoutPenalised) const;

private:
    // Battle.
    const CXGameUnitType* Get_GameUnitType_Of(GOID id) const;
    CXGameBuilding* Find_GameBuilding_At_Tile(const CXRowCol& tile) const;
    bool Is_Human_Owned(POID owner) const;
    bool Is_Land_Unit_Tile(const CXWorldmapNode& node, const CXRowCol& tile) const;
    bool Is_Unit_Movable_For_Count(const CXGameObject& object, POID player, bool withoutGarrisons) const;
    void Release_Killed_GameUnit(GOID victim, POID killer);
    // Falls the unit back after a battle both survived; true when it moved. Melee is judged by
    // the tiles of the battle, before any retreat.
    bool Do_Battle__AutoRetreat(GOID unit, GOID enemy, const SXBattleData& battle, bool melee);
    bool Should_Retreat__Defender(GOID unit, const SXBattleData& battle, bool melee) const;
    bool Should_Retreat__Attacker(GOID unit, const SXBattleData& battle) const;
    bool Is_On_Own_Settlement(const CXGameObject& unit) const;
    bool Retreat_Move(GOID unit, const CXRowCol& tile);

    // Turn bookkeeping: move points left, or not fought with an enemy in range.
    bool Can_GameUnit_Still_Act(const CXGameObject& unit) const;

    // Lifecycle.
    bool Initialize_Members();
    void Count_DeclareWarPenalty(CXGamePlayer& player, POID slot, POID human) const;
    void Delete_All_GameObjects();

    // Objects.
    bool Is_Rules_Tile_On_Map(const CXWorldmapNode& node, const CXRowCol& tile) const;
    bool Is_Object_Kind_On_Tile(const CXRowCol& tile, bool units, bool buildings) const;
    // Reserves (stored game) or allocates an id for an empty slot.
    bool Take_GameObject_ID(bool fromStoredGame, GOID& id) const;
    void Give_Back_GameObject_ID(GOID id) const;
    // Puts a set-up object into its slot and the lookup, positioned on the tile.
    void Place_GameObject(std::unique_ptr<CXGameObject> pObject, const CXWorldmapNode& node);
    // Release_GameObject without the vision update; the former owner in owner.
    bool Release_GameObject_Keep_Vision(GOID id, POID& owner);
    void Stamp_Activation(CXGameObject& object) const;
    void Clear_All_Visited_Flags();
    bool Change_Experiance_Of_All_Units(POID owner, int amount);

    // Game-state reading.
    bool Has_Retrieved_Section(const char* pHeader) const;
    E_GAMESTATE_RECORD Read_Gamestate_Record(E_GAMESTATE_SECTION section, const CXString& record);
    E_GAMESTATE_RECORD Read_Player_Record(const CXStringArray& fields);
    E_GAMESTATE_RECORD Read_Diplomacy_Record(const CXString& record);
    E_GAMESTATE_RECORD Read_aiDiplomacy_Record(const CXString& record);
    E_GAMESTATE_RECORD Read_Object_Record(const CXStringArray& fields);
    // What units and settlements share: id in range and free, owner in range.
    E_GAMESTATE_RECORD Check_Stored_Object_Record(const CXStringArray& fields) const;
    E_GAMESTATE_RECORD Read_Unit_Record(const CXStringArray& fields);
    E_GAMESTATE_RECORD Read_Building_Record(const CXStringArray& fields);
    bool Can_Place_Stored_Building_At_Tile(const CXRowCol& tile) const;

    // Object tile lookup, diplomacy, vision, provinces and tile extra data, in this order.
    CXGameobjectTileLookup m_GameobjectTileLookup;
    CXDiplomacyHandler m_DiplomacyHandler;
    CXwmVisionHandler m_VisionHandler;
    CXGameZoneHandler m_GameZoneHandler;
    CXTileExtraDataHandler m_TileExtraDataHandler;
    bool m_Constructed = true;
    bool m_Ready = false;
    CXID m_MapNodeID = 0;
    // The table owns the objects; an empty pointer marks a free slot.
    std::array<std::unique_ptr<CXGameObject>, C_Max_GameObjects> m_GameObjects;
    std::array<CXGamePlayer, C_Max_Players> m_Players;
    // The game-state text split into records, waiting to be built.
    bool m_GamestateRetrieved = false;
    CXStringArray m_RetrievedRecords;
    int m_UnitsCreated = 0;
    int m_UnitsReleased = 0;
    int m_BuildingsReleased = 0;
    bool m_ActiveExists = false;
    GOID m_ActiveID = 0;
    std::int32_t m_Turn = 1;

    CXGameAppHooks* m_pAppHooks = nullptr;
    const CXGameObjectTypeHandler* m_pTypes = nullptr;
    const CXGameScriptDataSource* m_pScriptData = nullptr;
    const CXDifficultyHandler* m_pDifficulty = nullptr;
    CXGPathfindHandler* m_pPathfind = nullptr;
};

}  // namespace qv
