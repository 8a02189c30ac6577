// The human's taps on the hex map and the operations they share with the computer player's film:
// selecting a tile, centring the camera, movement mode and its markers, moving a unit (the
// retreats of the rules too) and the battle sounds.
#include "app/CAppSys.h"
#include "app/CSSScreens.h"
#include "app/CXLayerSS4_MsgBoxAIMsgWar.h"
#include "app/QVAppResourceIDs.h"
#include "app/QVAppWindows.h"
#include "app/QVCallbackForm.h"
#include "app/QVMapCallbacks.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectType.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameUnit.h"
#include "gamegfx/CXGameGFXExtrasHandler.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapNode.h"
#include "worldmap/QVGridLimits.h"

namespace qv {
namespace {

// Turns touches on the hex map into game actions and offers the same selecting, moving and marking
// steps to the computer's turn. A touch passes through the begin, drag and end callbacks; if it
// was not a drag, On_Event_Tile_Activated collects the facts about the tile, Choose_Tap_Rule picks
// one rule number and the switch carries it out. The movement mode flag and the lists of movable
// and attackable tiles are shared state: Enter_MovementMode fills them, the next tap is judged by
// them and Exit_MovementMode empties them. Move_GameObject lets the rules move the unit first and
// then sets up its visible walk.
const CXColor4f C_Human_Move_Colour(0.3f, 0.85f, 0.3f, 1.0f);
// Darker than the human's move colour and half transparent, so the computer's markers can be told
// apart from the human's.
const CXColor4f C_Ai_Move_Colour(0.1f, 0.3f, 0.1f, 0.5f);
const CXColor4f C_Attack_Colour(1.0f, 0.0f, 0.0f, 1.0f);
constexpr float C_Marker_Line_Width = 1.0f;
constexpr int C_Scout_Extra_MovePoints = 3;

// How an object stands to the human.
enum class E_RELATION { NONE, OWN, HOSTILE, NEUTRAL };

// False for NONE as well as OWN, so an empty tile does not count as foreign.
bool Is_Other(E_RELATION relation) { return relation == E_RELATION::HOSTILE || relation == E_RELATION::NEUTRAL; }

// NEUTRAL covers every foreign owner that is not at war with the human, whatever the exact
// diplomatic status. A missing object gives NONE.
E_RELATION Relation_Of(const CXGameObject* pObject, POID human) {
    if (pObject == nullptr) return E_RELATION::NONE;
    if (pObject->m_Owner == human) return E_RELATION::OWN;
    return root.GameHandler.Get_DiplomacyHandler().Is_At_War(pObject->m_Owner, human) ? E_RELATION::HOSTILE
                                                                                      : E_RELATION::NEUTRAL;
}

bool Contains(const CXTileList& tiles, const CXRowCol& tile) {
    for (const CXRowCol& t : tiles) {
        if (t == tile) return true;
    }
    return false;
}

bool Is_Visible_To(POID human, const CXRowCol& tile) {
    const CXwmVisionHandler& vision = root.GameHandler.Get_VisionHandler();
    // The all-in-vision switch overrides the per-tile test, so with it on each tile counts as
    // seen.
    return vision.Is_All_In_Vision() || vision.Is_Tile_In_Vision(human, tile);
}

void Hide_If_Visible(GXWindow& window) {
    if (window.Is_Visible()) window.Set_Visible(false);
}

CXList<SXMoveAttackHexagonMark> Marks_Of(const CXTileList& moveTiles, const CXTileList& attackTiles,
                                         const CXColor4f& moveColour) {
    // Attack marks are appended after the move marks. A tile found in both lists gets two entries,
    // the attack one later.
    CXList<SXMoveAttackHexagonMark> marks;
    for (const CXRowCol& tile : moveTiles) marks.push_back({tile, moveColour, false});
    for (const CXRowCol& tile : attackTiles) marks.push_back({tile, C_Attack_Colour, true});
    return marks;
}

// Seams to the war box and the turn windows: each takes the operation its class offers once it
// has it.
template <class Box>
void Hide_War_Box(Box* pBox) {
    if (pBox == nullptr || !pBox->visible()) return;
    // The test has to depend on the template parameter: only then is the branch that does not fit
    // the class dropped instead of failing to compile.
    if constexpr (requires { pBox->Hide(); }) {
        pBox->Hide();
    } else {
        pBox->set_visible(false);
    }
}

template <class App>
void Hide_Confirm_Windows(App& app) {
    if constexpr (requires { app.Hide__Confirm_Windows(); }) app.Hide__Confirm_Windows();
}

// What a tap finds: the active object, the tapped tile's objects and the movement mode.
struct STapFacts {
    // True only when neither a unit nor a building is active. With an active building this is
    // false although activeUnit stays NONE, so the two fields are not interchangeable.
    bool nothingActive = true;
    E_RELATION activeUnit = E_RELATION::NONE;
    // Means something only while activeUnit is not NONE; the same holds for the two tile IDs below
    // and their relations.
    GOID activeUnitID = 0;
    E_RELATION tileSettlement = E_RELATION::NONE;
    GOID tileSettlementID = 0;
    E_RELATION tileUnit = E_RELATION::NONE;
    GOID tileUnitID = 0;
    bool movementMode = false;
    // Movable and attackable are looked up in lists that the computer's markers fill too, so the
    // rules use them only together with movementMode.
    bool movable = false;
    bool attackable = false;
    bool visible = false;
};

// The first of the fifteen tap rules that matches.
int Choose_Tap_Rule(const STapFacts& f) {
    // The four rules for an empty tile return first. Each later test can therefore rely on a unit
    // or a settlement being there.
    const bool empty = f.tileUnit == E_RELATION::NONE && f.tileSettlement == E_RELATION::NONE;
    if (empty && !f.movementMode) return 1;
    // From here on the movement mode is known to be on, as rule 1 has taken the other case.
    if (empty && f.movable) return 2;
    if (empty && !f.attackable) return 3;
    // An empty tile that is attackable but not movable gives rule 4, for which the switch does
    // nothing and keeps the movement mode.
    if (empty) return 4;
    // Stands before the settlement rules so that a marked unit inside a settlement is attacked.
    // Placed later, a foreign settlement would give rule 14 and merely end the movement mode.
    if (f.activeUnit == E_RELATION::OWN && f.movementMode && f.attackable && f.tileUnit != E_RELATION::NONE) return 5;
    // Rule 6 needs an own settlement without a unit and nothing active. An own settlement holding
    // a unit gives rule 7 even when nothing is active.
    if (f.tileSettlement == E_RELATION::OWN) return f.nothingActive && f.tileUnit == E_RELATION::NONE ? 6 : 7;
    if (f.nothingActive && Is_Other(f.tileSettlement)) return 8;
    if (f.nothingActive && f.tileUnit == E_RELATION::OWN) return 9;
    if (f.nothingActive && Is_Other(f.tileUnit)) return 10;
    if (f.tileUnit == E_RELATION::OWN) {
        // Tapping the active own unit again works as a switch: rule 12 turns its movement mode on
        // and rule 11 turns it off.
        if (f.activeUnit == E_RELATION::OWN && f.activeUnitID == f.tileUnitID) return f.movementMode ? 11 : 12;
        return 13;
    }
    if (Is_Other(f.tileSettlement)) return 14;
    // What remains is a foreign unit in the open, tapped while something is active, that rule 5
    // did not accept as a target.
    return 15;
}

}  // namespace

void GUI_Set_Active_Window(GXWindow* pWindow) { rootInternal.Get_GUIHandler().Set_Active_Window(pWindow, true); }

void Write_Callback_Error(const char* pCallback, const char* pCondition) {
    // The log line reads like "Name() - condition" followed by an empty line; the other four texts
    // of the log call stay empty.
    CXString line(pCallback);
    line += "() - ";
    line += pCondition;
    line += "\n\n";
    root.Test.Write_Log_Exe_Error(line, CXString(), CXString(), CXString(), CXString());
}

void timer_01___Callback() {}
void timer_02___Callback() {}
void timer_03___Callback() {}

void CallBack_WM__TouchBegin(const SWMEventData& /*data*/) {
    if (APP.worldmapHexa001 == nullptr || !ss4gameplay.Is_Active()) return;
    // A touch held by a GUI control does not clear the flag. Otherwise a new touch starts as a tap
    // and becomes a drag only through CallBack_WM__TouchDragMove.
    if (!rootInternal.Get_GUIHandler().Is_Touch_Captured()) APP.m_MapDragged = false;
    win_S4_WHealUnit_EXP.Set_Visible(false);
    win_S4_WHealUnit_REC.Set_Visible(false);
    win_S4_WTutorTip.Set_Visible(false);
    root.TutorTipSystem.Hide_Tip();
    Hide_Confirm_Windows(APP);
}

void CallBack_WM__TouchDragMove(const SWMEventData& /*data*/) {
    // One drag event is enough: the flag stays set until the next touch begins, so the end of this
    // touch selects no tile.
    if (APP.worldmapHexa001 != nullptr && ss4gameplay.Is_Active()) APP.m_MapDragged = true;
}

void CallBack_WM__TouchEnd(const SWMEventData& data) {
    // While the computer's side has the game control, the end of a touch is dropped and the human
    // can select nothing.
    if (!APP.m_aiPhysicalBODY.Is_GameControl_Active()) APP.On_Event_Tile_Activated(data.tile);
}

void CAppSys::On_Event_Tile_Activated(CXRowCol tile) {
    // The two heal windows close even when the tap itself is refused just below.
    Hide_If_Visible(win_S4_WHealUnit_EXP);
    Hide_If_Visible(win_S4_WHealUnit_REC);
    // Refuses the tap without a map, off the gameplay screen, when a GUI control holds the touch,
    // after a drag, or while the battle window is open.
    if (worldmapHexa001 == nullptr || !ss4gameplay.Is_Active() || rootInternal.Get_GUIHandler().Is_Touch_Captured() ||
        m_MapDragged || win_S4_WDoBattle.Is_Visible()) {
        return;
    }
    win_S4_WGameObjectActivationChoice.Set_Visible(false);
    win_S4_WBuildingInfo.Set_Visible(false);
    win_S4_WBuildingRuinInfo.Set_Visible(false);

    CXGameHandler& game = root.GameHandler;
    STapFacts f;
    // All facts are read before the switch, because the actions there deactivate objects and empty
    // the tile lists on which the choice depends.
    f.nothingActive = !game.Exist_Active_Unit() && !game.Exist_Active_Building();
    if (const CXGameUnit* pActive = game.Get_Active_Unit()) {
        f.activeUnit = Relation_Of(pActive, m_HumanPlayer);
        f.activeUnitID = pActive->m_ID;
    }
    // The legality test comes first so that a tile outside the grid does not reach the building
    // lookup.
    if (TILE_HELPERSYSTEM_ID_LEGAL(tile) && game.Is_GameBuilding_Present_At_Tile(tile)) {
        const GOID id = game.Get_GameBuilding_ID_At_Tile(tile);
        if (const CXGameObject* pSettlement = game.Get_GameObject(id)) {
            // The game's own friendly test decides about OWN first. Only when it says no does the
            // relation follow from owner and diplomacy.
            f.tileSettlement = game.Is_Friendly_GameBuilding_Present_At_Tile(tile, m_HumanPlayer)
                                   ? E_RELATION::OWN
                                   : Relation_Of(pSettlement, m_HumanPlayer);
            f.tileSettlementID = id;
        }
    }
    if (game.Is_GameUnit_Present_At_Tile(tile)) {
        f.tileUnitID = game.Get_GameUnit_ID_At_Tile(tile);
        // An ID whose object cannot be found gives NONE, so the tile is then judged as having no
        // unit.
        f.tileUnit = Relation_Of(game.Get_GameObject(f.tileUnitID), m_HumanPlayer);
    }
    f.movementMode = m_MovementMode;
    f.movable = Contains(m_MovableTiles, tile);
    f.attackable = Contains(m_AttackableTiles, tile);
    f.visible = Is_Visible_To(m_HumanPlayer, tile);

    // Shared ending of the rules. Rules 4 and 5 are the exceptions: they leave the active tile and
    // the end-turn confirmation as they are.
    const auto activate = [this, &tile](bool centre) {
        Activate_Tile(tile, centre, CXPoint(0.0f, 0.0f));
        Hide_If_Visible(win_S4_WEndTurnConfirm);
    };
    switch (Choose_Tap_Rule(f)) {
        case 1:
        case 3:
            // Deselects first, since Activate_Tile on an empty tile selects no new object and the
            // old one would stay active.
            game.Deactivate_GameObject();
            Exit_MovementMode();
            activate(false);
            break;
        case 2:
            // The order goes to the active unit. Only afterwards is the movement mode left and the
            // destination made the active tile.
            if (game.Exist_Active_Unit()) {
                Move_GameObject(game.Get_Active_GameObject_ID(), tile, E_UNITMOVE_TYPE___ORDERED, false);
            }
            Exit_MovementMode();
            activate(false);
            break;
        case 4: break;
        case 5:
            // The defender and the choice are stored before the battle window opens. The movement
            // mode is not left here, so its markers remain while the player decides.
            m_Defender = f.tileUnitID;
            m_AttackChosen = true;
            Prepare_And_Open__DoBattle_Windows();
            break;
        case 6:
            Prepare_And_Open__BuildingInfo_Window(f.tileSettlementID);
            activate(true);
            break;
        case 7:
            Exit_MovementMode();
            Prepare_And_Open__BuildingInfo_Window(f.tileSettlementID);
            activate(true);
            break;
        case 9:
        case 12:
            Enter_MovementMode(f.tileUnitID);
            activate(false);
            break;
        case 11:
        case 14:
            Exit_MovementMode();
            activate(false);
            break;
        case 13:
            Exit_MovementMode();
            // The earlier rules have taken own settlements, so a settlement here is a foreign one.
            // On such a tile the old mode ends but no new one starts, as Activate_Tile would
            // select the settlement and not the unit.
            if (f.tileSettlement == E_RELATION::NONE) Enter_MovementMode(f.tileUnitID);
            activate(false);
            break;
        case 15:
            if (f.visible) Exit_MovementMode();
            activate(false);
            break;
        default:  // 8 and 10
            activate(false);
            break;
    }
}

void CAppSys::Enter_MovementMode(GOID unit) {
    if (worldmapHexa001 == nullptr) return;
    // An unknown unit returns before anything is changed, so a running movement mode with its
    // lists stays whole.
    const CXGameUnit* pUnit = root.GameHandler.Get_GameUnit_By_Index(unit);
    if (pUnit == nullptr) return;
    const CXID node = worldmapHexa001->Get_ID();
    m_MovementMode = true;
    m_MovingUnit = unit;
    m_MovableTiles.clear();
    const CXwmVisionHandler& vision = root.GameHandler.Get_VisionHandler();
    for (const CXRowCol& tile : root.PathfindHandler.F1__Get_Movable_Tiles(unit, node)) {
        // Tiles outside the owner's vision are dropped. They get no marker, and because taps are
        // checked against this same list, rule 2 does not move a unit there.
        if (vision.Is_Tile_In_Vision(pUnit->m_Owner, tile)) m_MovableTiles.push_back(tile);
    }
    m_AttackableTiles = root.PathfindHandler.F1__Get_Attackable_Tiles(unit, node);
    root.GameGFXExtrasHandler.Add_To_MoveAttack_HexagonMarkers(
        unit, Marks_Of(m_MovableTiles, m_AttackableTiles, C_Human_Move_Colour), node, C_Marker_Line_Width, false);
}

// Takes ready lists from the caller instead of asking the pathfinder, and leaves m_MovementMode
// alone. Choose_Tap_Rule therefore does not treat these tiles as moves or targets of the human.
bool CAppSys::Enter_ai_MovementMode(GOID unit, const CXTileList& moveTiles, const CXTileList& attackTiles) {
    if (worldmapHexa001 == nullptr || root.GameHandler.Get_GameUnit_By_Index(unit) == nullptr) return false;
    m_MovableTiles = moveTiles;
    m_AttackableTiles = attackTiles;
    return root.GameGFXExtrasHandler.Add_To_MoveAttack_HexagonMarkers(
        unit, Marks_Of(m_MovableTiles, m_AttackableTiles, C_Ai_Move_Colour), worldmapHexa001->Get_ID(),
        C_Marker_Line_Width, true);
}

// May be called with the mode already off; it then just empties the lists and markers again.
// m_MovingUnit keeps the last unit.
void CAppSys::Exit_MovementMode() {
    if (worldmapHexa001 == nullptr) return;
    m_MovementMode = false;
    m_MovableTiles.clear();
    m_AttackableTiles.clear();
    root.GameGFXExtrasHandler.Clear_MoveAttack_HexagonMarkers();
}

// Leaves the mode exactly as the human's version does; the result only tells whether there was a
// map.
bool CAppSys::Exit_ai_MovementMode() {
    if (worldmapHexa001 == nullptr) return false;
    Exit_MovementMode();
    return true;
}

// Moves the active tile and its marker, then selects the object standing there. It fails only
// without a map; a tile without an object still becomes the active one.
bool CAppSys::Activate_Tile(const CXRowCol& tile, bool centre, const CXPoint& offset) {
    if (worldmapHexa001 == nullptr) return false;
    Hide_War_Box(pLayerSS4_MsgBoxAIMsgWar);
    CXGameHandler& game = root.GameHandler;
    const bool visible = Is_Visible_To(m_HumanPlayer, tile);
    root.GameGFXExtrasHandler.Clear_Healer_TileArea_Outline();
    worldmapHexa001->Set_Active_Tile(tile);
    worldmapHexa001->Set_Active_Tile_Marker_Position(worldmapHexa001->Get_Tile_Mid_Position_LUP(tile));
    if (centre) Center_Camera_On_Tile(tile, offset);
    const bool inTables = TILE_HELPERSYSTEM_ID_LEGAL(tile);
    // A settlement wins over a unit on the same tile, and it is selected whether or not the human
    // sees the tile. A unit is selected only on a visible tile.
    if (inTables && game.Is_GameBuilding_Present_At_Tile(tile)) {
        const GOID settlement = game.Get_GameBuilding_ID_At_Tile(tile);
        if (game.Exist_GameObject(settlement)) game.Activate_GameObject(settlement, false);
    } else if (inTables && visible && game.Is_GameUnit_Present_At_Tile(tile)) {
        const GOID unit = game.Get_GameUnit_ID_At_Tile(tile);
        const CXGameObject* pUnit = game.Get_GameObject(unit);
        if (pUnit != nullptr && pUnit->m_Owner == m_HumanPlayer) {
            // For an own unit the flag is true only if no enemy unit is found within distance 1;
            // for a foreign unit it is false.
            game.Activate_GameObject(unit, !game.Is_Enemy_GameUnit_Close_By(tile, 1, m_HumanPlayer, false));
        } else if (pUnit != nullptr) {
            game.Activate_GameObject(unit, false);
        }
    }
    // The marker is hidden only while another player is in turn and the human cannot see the tile,
    // so it does not show where unseen units act. In the human's own turn it stays visible.
    const bool hidden = m_PlayerInTurn != m_HumanPlayer && !game.Get_VisionHandler().Is_All_In_Vision() &&
                        !game.Get_VisionHandler().Is_Tile_In_Vision(m_HumanPlayer, tile);
    worldmapHexa001->Set_Active_Tile_Marker_Visible(!hidden);
    return true;
}

void CAppSys::Center_Camera_On_Tile(CXRowCol tile, CXPoint offset) {
    if (worldmapHexa001 == nullptr) return;
    const CXPoint centre = worldmapHexa001->Get_Tile_Mid_Position_LUP(tile);
    // The offset shifts the view away from the tile: a centre of (500, 300) with an offset of (0,
    // -50) puts the camera at (500, 250).
    worldmapHexa001->Set_Camera_Position(CXPoint(centre.x + offset.x, centre.y + offset.y));
}

// Returns empty data when the map or the unit is missing. Otherwise the caller gets the rules'
// result and must look at m_Moved, since a refused move changes none of the walk fields here.
SXMoveDoneData CAppSys::Move_GameObject(GOID unit, const CXRowCol& tile, E_UNITMOVE_TYPE type, bool jump) {
    CXGameHandler& game = root.GameHandler;
    CXGameUnit* pUnit = game.Get_GameUnit_By_Index(unit);
    if (worldmapHexa001 == nullptr || pUnit == nullptr) return {};
    const CXID node = worldmapHexa001->Get_ID();
    // Start tile and path are taken before the rules move the unit. Afterwards m_Tile no longer
    // tells where the walk begins.
    const CXRowCol start = pUnit->m_Tile;
    const CXTileList path = root.PathfindHandler.F1__Build__From_Movable_Tiles(unit, tile, node);
    const SXMoveDoneData result = game.Move_GameObject_To_Tile(unit, tile, false, true);
    if (!result.m_Moved) return result;
    // Only a retreat after a battle draws its path as an outline; an ordered move does not.
    if (type == E_UNITMOVE_TYPE___BATTLE_RESOLUTION) root.GameGFXExtrasHandler.Create_Retreat_Path_Outline(path, node);
    // By now the rules have already moved the unit. These fields only describe the walk to be
    // shown, starting at its first point.
    pUnit->m_IsWalking = true;
    pUnit->m_WalkLastStepTime = 0;
    pUnit->m_WalkNextPointIndex = 0;
    if (jump) {
        // A jump empties the path and the points, so nothing of an earlier walk is left over.
        pUnit->m_WalkTilePath.clear();
        pUnit->m_WalkPoints.clear();
    } else {
        pUnit->m_WalkTilePath = path;
        pUnit->m_WalkPoints = root.PathfindHandler.Get_World_MovePoints_From_Path(start, path, node);
    }
    const CXGameUnitType* pType = root.GameObjectTypeHandler.Get_GameUnitType_Pointer_By_ID(pUnit->m_TypeID);
    // With an unknown type the move still stands; only the scout's points and the sound are
    // skipped.
    if (pType == nullptr) return result;
    // A scout's next move gets the type's points; its last one three more than its maximum.
    const int made = pUnit->m_MovesThisTurn;
    const int allowed = pType->m_ScoutMovesPerTurn;
    // With three moves allowed, a scout that has made one gets its type's points back, since 2 <
    // 3. After the second it gets its maximum plus 3, so 4 becomes 7. After the third nothing is
    // refilled.
    if (pType->m_IsScout && made < allowed) {
        pUnit->m_MovePoints = game_object::To_Byte(made + 1 < allowed ? pType->m_MovePoints
                                                                      : pUnit->m_MaxMovePoints + C_Scout_Extra_MovePoints);
    }
    const CXwmVisionHandler& vision = game.Get_VisionHandler();
    // One visible end of the move is enough, so a unit coming out of unseen land or going into it
    // is heard.
    if (vision.Is_Tile_In_Vision(m_HumanPlayer, start) || vision.Is_Tile_In_Vision(m_HumanPlayer, tile)) {
        rootInternal.Get_SoundHandler().Play_Sound(pType->m_IsCavalry ? IDSound_moving_cavalry_01
                                                                      : IDSound_moving_infantry_01);
    }
    return result;
}

void CAppSys::Sfx_Play_Battle(GOID attacker, GOID defender) {
    if (worldmapHexa001 == nullptr) return;
    const CXGameHandler& game = root.GameHandler;
    const CXGameUnit* pAttacker = game.Get_GameUnit_By_Index(attacker);
    const CXGameUnit* pDefender = game.Get_GameUnit_By_Index(defender);
    if (pAttacker == nullptr || pDefender == nullptr) return;
    const CXGameUnitType* pAttackerType = root.GameObjectTypeHandler.Get_GameUnitType_Pointer_By_ID(pAttacker->m_TypeID);
    const CXGameUnitType* pDefenderType = root.GameObjectTypeHandler.Get_GameUnitType_Pointer_By_ID(pDefender->m_TypeID);
    if (pAttackerType == nullptr || pDefenderType == nullptr) return;
    const CXwmVisionHandler& vision = game.Get_VisionHandler();
    // The battle stays silent only when the human sees neither of the two tiles.
    if (!vision.Is_Tile_In_Vision(m_HumanPlayer, pAttacker->m_Tile) &&
        !vision.Is_Tile_In_Vision(m_HumanPlayer, pDefender->m_Tile)) {
        return;
    }
    // Adds the two flags as 0 or 1: 2 means cavalry on both sides, 1 a mixed fight and 0 infantry
    // only.
    const int cavalry = static_cast<int>(pAttackerType->m_IsCavalry) + static_cast<int>(pDefenderType->m_IsCavalry);
    // Units that are not neighbours keep this ranged sound, whatever their types are.
    CXID sound = IDSound_battle_archerranged_01;
    if (worldmapHexa001->Is_Neighbour_Tiles(pAttacker->m_Tile, pDefender->m_Tile)) {
        sound = cavalry == 2 ? IDSound_battle_cavalry_01
                : cavalry == 1 ? IDSound_battle_infantry_cavalry_01
                               : IDSound_battle_infantry_01;
    }
    rootInternal.Get_SoundHandler().Play_Sound(sound);
}

void CAppSys::Sfx_Queue_BattleDeath(int delayMilliseconds) {
    if (worldmapHexa001 == nullptr) return;
    // There is one slot, so a second call before the sound is due replaces the first. Queued at
    // 10000 ms with a delay of 600, it is due at 10600.
    m_DeathSound_Queued = true;
    m_DeathSound_ID = IDSound_death_01;
    m_DeathSound_DueMilliseconds =
        rootInternal.Get_TimeHandler().Get_Elapsed_Time().Get_Whole_Milliseconds() + delayMilliseconds;
}

bool CAppSys::Clear_MoveAttack_HexagonMarkers() { return root.GameGFXExtrasHandler.Clear_MoveAttack_HexagonMarkers(); }

bool CAppSys::Show_Player_Attacking_HexagonMarkers(const SXBattleDoneData& result, const CXRowCol& attackerTile,
                                                   GOID attacker, const CXRowCol& defenderTile, GOID defender,
                                                   CXID mapNode) {
    return root.GameGFXExtrasHandler.Show_Player_Attacking_HexagonMarkers(result, attackerTile, attacker, defenderTile,
                                                                          defender, mapNode);
}

bool CAppSys::Create_Battle_Text(E_AI_BATTLE_TEXT which, const CXPoint& at, const CXString& text) {
    // The order must follow E_AI_BATTLE_TEXT, as the enum value is the index into this array.
    const SXGFXTempSpawnItemTemplate* pTemplates[] = {&m_TempSpawn_Experience, &m_TempSpawn_AttackerDamage,
                                                      &m_TempSpawn_DefenderDamage};
    // Checked before the array is indexed; a value outside the enum creates nothing.
    if (which < 0 || which > E_AI_BATTLE_TEXT___DEFENDER_DAMAGE) return false;
    // Works on a copy, so position and text do not end up in the shared template.
    SXGFXTempSpawnItemTemplate spawn = *pTemplates[which];
    spawn.m_StartPosition = at;
    spawn.m_Text = text;
    return root.GFXTempSpawnHandler.Create(spawn);
}

}  // namespace qv
