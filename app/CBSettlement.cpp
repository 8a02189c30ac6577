// Settlement, unit action and diplomacy windows.
#include <algorithm>
#include <initializer_list>

#include "app/CAppSys.h"
#include "app/QVAppResourceIDs.h"
#include "app/QVAppWindows.h"
#include "app/QVCallbacks.h"
#include "app/QVSettlementSeams.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/core/CXRandomNumberGenerator.h"
#include "game/CXDiplomacyHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameUnit.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {
namespace {

// Both ways of healing pass this same amount; they differ in the mode that sets the price.
constexpr int kHealAmount = 20;
// Codes kept in APP.m_Diplomacy_Pending_Action between opening the confirm window and pressing
// YES, so one window can serve both questions.
constexpr int kPendingAction_Peace = 1;
constexpr int kPendingAction_War = 2;
constexpr float kTintDuration = 0.65f;
constexpr int kTintOpacityA = 60;
constexpr int kTintOpacityB = 240;
constexpr int kMinimapRaisedZ = 1000;
// Limits handed to the random draw that picks the camp type when a ruin is rebuilt. The ruin type
// 0 lies outside them.
constexpr int kCampType_First = 1;
constexpr int kCampType_Last = 4;
constexpr int kRuinType = 0;

GXGUIHandler& GUI() { return rootInternal.Get_GUIHandler(); }

// Goes through the GUI handler to make the window the active one, whereas Show and Hide only
// switch visibility. Some callers need both and set visibility first.
void Open(GXWindow& window) { GUI().Set_Active_Window(&window, true); }

// Entries are used without a null test, so the list must hold addresses of existing window
// objects.
void Hide(std::initializer_list<GXWindow*> windows) {
    for (GXWindow* pWindow : windows) pWindow->Set_Visible(false);
}

void Show(std::initializer_list<GXWindow*> windows) {
    for (GXWindow* pWindow : windows) pWindow->Set_Visible(true);
}

// Folds two cases into one null result: no such player, and a player that is not ready to use.
// Callers therefore need a single test before touching gold or points.
CXGamePlayer* Human() {
    CXGamePlayer* pHuman = root.GameHandler.Get_GamePlayer(APP.m_HumanPlayer);
    return pHuman != nullptr && pHuman->Is_Ready_To_Use() ? pHuman : nullptr;
}

void Write_Exe_Error(const char* pLine) {
    root.Test.Write_Log_Exe_Error(CXString(pLine) + "\n\n", CXString(), CXString(), CXString(), CXString());
}

// Hides the tip's window and also has the current tip itself hidden, so the two don't get out of
// step.
void Hide_Tutor_Tip() {
    win_S4_WTutorTip.Set_Visible(false);
    Settlement_Hide_Current_Tip();
}

// Starts a tint for the selected player's zones without ending earlier ones. A caller that may
// have changed the selection has to stop the old tints first, as the list handler does.
void Tint_Selected_Player_Provinces() {
    APP.m_IngameMinimap.Tint_GZ_By_List(root.GameHandler.Get_GameZone_Index_List_By_Poid(APP.m_Diplomacy_Selected_POID),
                                        kTintDuration, kTintOpacityA, kTintOpacityB);
}

bool Is_At_War(POID a, POID b) {
    return root.GameHandler.Get_DiplomacyHandler().Get_Status(a, b) == E_DIPLOMACY_STATUS___WAR;
}

// The status is set before the border graphics are built, so the rebuild already works with the
// new relation. Changing the status without the rebuild would leave the old graphics on the map.
void Set_Status_And_Rebuild_Borders(POID h, POID t, E_DIPLOMACY_STATUS status) {
    root.GameHandler.Get_DiplomacyHandler().Set_Diplomatic_Status(h, t, status, true);
    root.GameZoneBorderHandler.Build_GFX();
}

// The shield of the player in both pictures of the confirm window.
void Show_Confirm_Pictures(int shieldCell) {
    img_S4_WDiplomacyConfirm_YourAction_PlayerShield.Set_Texture_Rect_Index(shieldCell);
    img_S4_WDiplomacyConfirm_YourAction_PlayerAvatar.Set_Texture_Rect_Index(shieldCell);
}

// Expects the caller to have filled in the name, text and pictures already. It records which
// action is pending, and the YES handler later reads that code to know what was confirmed.
void Open_Confirm_Window(int pendingAction) {
    APP.m_Diplomacy_Pending_Action = pendingAction;
    Open(win_S4_WDiplomacyConfirm_YourAction);
    label_S4_WDiplomacyConfirm_TribeName.Set_Visible(true);
    label_S4_WDiplomacyConfirm_YourAction_Text.Set_Visible(true);
    img_S4_WDiplomacyConfirm_YourAction_PlayerShield.Set_Visible(true);
    img_S4_WDiplomacyConfirm_YourAction_PlayerAvatar.Set_Visible(true);
}

void Show_Peace_Refusal(POID t) {
    const CXAppPlayerDisplayData& display = APP.m_PlayerDisplay;
    const int shield = display.Get_Player_Shield_TexCell_Index(t);
    img_S4_WDiplomacyMessage_PlayerShield.Set_Texture_Rect_Index(shield);
    img_S4_WDiplomacyMessage_PlayerAvatar.Set_Texture_Rect_Index(shield);
    label_S4_WDiplomacyMessage_Text.Set_Text(
        "No! Stop talking and fight like a man. A true mongol is not afraid of death.");
    label_S4_WDiplomacyMessage_TribeName.Set_Text(display.Get_Player_Name(t));
    label_S4_WDiplomacyMessage_TribeName.Set_Color(display.Get_Player_Color(t));
    // This message only informs, so the accept button is taken away before the window opens.
    btn_S4_WDiplomacyMessage_Offer_Accept.Set_Visible(false);
    Open(win_S4_WDiplomacyMessage);
    img_S4_WDiplomacyMessage_PlayerShield.Set_Visible(true);
    img_S4_WDiplomacyMessage_PlayerAvatar.Set_Visible(true);
    label_S4_WDiplomacyMessage_Text.Set_Visible(true);
    label_S4_WDiplomacyMessage_TribeName.Set_Visible(true);
}

// Shared by both healing buttons. Movement mode ends and the popups close even if no unit is
// active; only the healing itself depends on one.
void Heal_Active_Unit(E_UNIT_HEALING mode) {
    Settlement_Exit_MovementMode();
    Hide({&win_S4_WGameObjectPopup, &win_S4_WHealUnit_EXP, &win_S4_WHealUnit_REC});
    CXGameHandler& game = root.GameHandler;
    if (game.Exist_Active_Unit()) game.HealUnitDamage_Do(game.Get_Active_GameObject_ID(), kHealAmount, mode);
}

// Keeps (raze false) or razes the pending settlement for the human with the gold of the take.
void Take_Pending_Settlement(bool raze) {
    // The dialog closes before anything is looked up, so a missing building or player still leaves
    // the screen usable, with nothing conquered.
    Hide({&win_S4_WMainMenuConcealer, &win_S4_WBuildingTakeConfirm, &win_S4_WBuildingTakeConfirmAdvisor});
    CXGameHandler& game = root.GameHandler;
    const CXGameBuilding* pBuilding = game.Get_GameBuilding_By_Index(APP.m_TakeWindow_Building);
    CXGamePlayer* pHuman = Human();
    if (pBuilding == nullptr || pHuman == nullptr) return;
    // Tile and map position are copied now, because the unit move and the conquest below may
    // change the objects. The position is needed at the very end, for the floating text.
    const CXRowCol tile = pBuilding->m_Tile;
    const CXPoint above = pBuilding->m_MapPosition;
    Settlement_Move_GameObject(APP.m_TakeWindow_Unit, tile);
    Settlement_Exit_MovementMode();
    const int difficulty = CAppSys::Get_Value__SDX_difficulty();
    const GOID building = APP.m_TakeWindow_Building;
    // Keeping and razing use different gold formulas. The amount is fixed before the conquest,
    // which takes it as an argument.
    const int gold = raze ? Settlement_Raze_Gold(APP.m_HumanPlayer, building, difficulty)
                          : APP.Get_Player_Gold___Building_Conquer(APP.m_HumanPlayer, building, difficulty);
    game.Do_Building_Conquered(building, APP.m_HumanPlayer, gold);
    // The gold counts as points too: a take worth 150 adds 150 to m_Points, and the floating text
    // reads "+150 points".
    pHuman->m_Points += gold;
    if (CXWorldmapNode* pNode = APP.worldmapHexa001) pNode->Set_Active_Tile(tile);
    if (raze) {
        rootInternal.Get_SoundHandler().Play_Sound(IDSound_building_raze_burn_01);
        // The building is fetched again by its ID instead of reusing the earlier pointer, since
        // the conquest has run in between. Razing turns it into a ruin only after it was taken.
        if (CXGameBuilding* pTaken = game.Get_GameBuilding_By_Index(building)) pTaken->Change_Type(kRuinType);
    }
    // Comes after the owner and, when razed, the type have changed, so the objectives are judged
    // on the final state.
    Settlement_Check_Objectives_Completed(building);
    // Works on a copy, so the stored preset keeps its own text and position for the next use.
    SXGFXTempSpawnItemTemplate spawn = APP.m_TempSpawn_Points;
    spawn.m_StartPosition = above;
    spawn.m_Text = CXString("+");
    spawn.m_Text += gold;
    spawn.m_Text += " points";
    root.GFXTempSpawnHandler.Create(spawn);
}

}  // namespace

// ---- Settlement windows ----

void CallBack_GUI___ss4gameplay__WBuildingInfo_Close(const SGUIEventData&) {
    // Closes the whole group of object windows, not just the building info, and brings the main
    // menu back.
    Hide({&win_S4_WBuildingInfo, &win_S4_WGameObjectActivationChoice, &win_S4_WBuildingRuinInfo, &win_S4_WBuildUnit});
    win_S4_WMainMenu.Set_Visible(true);
}

void CallBack_GUI___ss4gameplay__WBuildUnit_Show(const SGUIEventData&) {
    if (!Is_Valid_POID(APP.m_HumanPlayer)) {
        Write_Exe_Error("CallBack_GUI___ss4gameplay__WBuildUnit_Show() - pPlayer == 0");
        return;
    }
    const CXGamePlayer* pHuman = root.GameHandler.Get_GamePlayer(APP.m_HumanPlayer);
    int first = 0;
    // The first buildable type becomes the preselected one. An empty list or an unknown type is
    // logged and the building info stays open, because the windows are switched only after this
    // test.
    if (!pHuman->m_UnitTypes_CanBuild.Get_Element_By_ID(0, first) ||
        root.GameObjectTypeHandler.Get_GameUnitType_Pointer_By_ID(first) == nullptr) {
        Write_Exe_Error("CallBack_GUI___ss4gameplay__WBuildUnit_Show() - uList.Get_Element_By_ID( 0, utID ) == false");
        return;
    }
    win_S4_WBuildingInfo.Set_Visible(false);
    win_S4_WBuildUnit.Set_Visible(true);
    Open(win_S4_WBuildUnit);
    // The type must be stored before the update below, which fills the window for the current
    // choice.
    APP.m_BuildUnit_TypeID = first;
    APP.Update_GUIWindow_BuildUnit(APP.m_HumanPlayer);
}

void CallBack_GUI___ss4gameplay__WBuildUnit_Hide(const SGUIEventData&) {
    Hide({&win_S4_WMainMenuConcealer, &win_S4_WBuildUnit});
    win_S4_WBuildingInfo.Set_Visible(true);
    Open(win_S4_WBuildingInfo);
    win_S4_WMainMenu.Set_Visible(true);
}

void CallBack_GUI___ss4gameplay__WBuildUnit_Switch_ActiveUnitType(const SGUIEventData& data) {
    // Turns the touched cell into a list index, row by row: with 4 columns, row 1 and column 2
    // give 1 * 4 + 2 = 6, the seventh type.
    const int index = data.row * imgGrid_S4_WBuildunit_Back.Get_Grid().cols + data.col;
    const CXGamePlayer* pHuman = root.GameHandler.Get_GamePlayer(APP.m_HumanPlayer);
    // The grid can have more cells than the player has types. A touch on a cell past the list's
    // end is ignored and the previous choice stays.
    if (pHuman == nullptr || index < 0 || index >= static_cast<int>(pHuman->m_UnitTypes_CanBuild.size())) return;
    APP.m_BuildUnit_TypeID = pHuman->m_UnitTypes_CanBuild[static_cast<std::size_t>(index)];
    APP.Update_GUIWindow_BuildUnit(APP.m_HumanPlayer);
}

void CallBack_GUI___ss4gameplay__WBuildUnit_Build(const SGUIEventData&) {
    Hide({&win_S4_WMainMenuConcealer, &win_S4_WBuildUnit});
    CXGameHandler& game = root.GameHandler;
    // The active object must be a building, since its ID is passed on as the place to build.
    // Otherwise nothing is built, but the windows below return just the same.
    if (game.Exist_Active_Building()) {
        CXGameUnit* pUnit = game.Build_New_Unit(APP.m_HumanPlayer, game.Get_Active_GameObject_ID(), APP.m_BuildUnit_TypeID,
                                                E_BUILDUNIT__WHO___HUMAN, false);
        // A unit hired this turn neither moves nor attacks before the next.
        if (pUnit != nullptr) {
            pUnit->m_MovePoints = 0;
            pUnit->m_FoughtThisTurn = true;
        }
    }
    Show({&win_S4_WMainMenu, &win_S4_WBuildingInfo});
    Open(win_S4_WBuildingInfo);
}

void CallBack_GUI___ss4gameplay__WBuildingRuinInfo_BuildMilitaryCamp(const SGUIEventData&) {
    win_S4_WBuildingRuinInfo.Set_Visible(false);
    CXGameHandler& game = root.GameHandler;
    CXGamePlayer* pHuman = Human();
    // The active building is asked for only after its existence is confirmed; a null here ends the
    // handler with just the ruin window closed.
    CXGameBuilding* pRuin = game.Exist_Active_Building() ? game.Get_Active_Building() : nullptr;
    if (pHuman == nullptr || pRuin == nullptr) return;
    const int type = RandomNumberGenerator.Get_Random_Int(kCampType_First, kCampType_Last);
    if (root.GameObjectTypeHandler.Get_GameBuildingType_Pointer_By_ID(type) == nullptr) return;
    // The camp costs the price the ruin window shows; the camp types themselves cost nothing.
    if (pHuman->m_Gold < CAppSys::C_MilitaryCamp_Cost) return;
    // Gold equal to the price is enough: at a price of 100, a player with 100 ends at 0, while one
    // with 99 has already left with the ruin unchanged. The drawn type was also checked earlier,
    // so nobody pays for a type that isn't registered.
    pHuman->m_Gold = std::max(0, pHuman->m_Gold - CAppSys::C_MilitaryCamp_Cost);
    pRuin->Change_Type(type);
    // Vision is recomputed after the type change, so that it takes the new camp into account.
    game.Get_VisionHandler().Update_Player_Vision(APP.m_HumanPlayer);
    rootInternal.Get_SoundHandler().Play_Sound(IDSound_build_new_camp_01);
}

void CallBack_GUI___ss4gameplay__WBuildingRuinInfo_Close(const SGUIEventData&) {
    Hide({&win_S4_WBuildingRuinInfo, &win_S4_WBuildingInfo});
}

// Pillage keeps the settlement standing, hence false; only the other button turns it into a ruin.
void CallBack_GUI___ss4gameplay__WBuildingTakeConfirm_Pillage(const SGUIEventData&) { Take_Pending_Settlement(false); }

void CallBack_GUI___ss4gameplay__WBuildingTakeConfirm_Raze(const SGUIEventData&) { Take_Pending_Settlement(true); }

// Only closes the dialog. The pending unit and building IDs remain in APP, and neither the unit
// nor the settlement is touched.
void CallBack_GUI___ss4gameplay__WBuildingTakeConfirm_Cancel(const SGUIEventData&) {
    Hide({&win_S4_WMainMenuConcealer, &win_S4_WBuildingTakeConfirm, &win_S4_WBuildingTakeConfirmAdvisor});
}

// ---- Unit actions ----

void CallBack_GUI___ss4gameplay__NextUnit(const SGUIEventData&) {
    Hide_Tutor_Tip();
    // Only the preview's main window; its information windows and battle camera stay.
    Hide({&win_S4_WGameObjectActivationChoice, &win_S4_WDoBattle});
    CXGameHandler& game = root.GameHandler;
    // False means there was nothing left to activate for this turn, so the button is switched off
    // and the camera stays.
    if (!game.Activate_Next_GameObject_Not_Done_This_Turn(APP.m_HumanPlayer)) {
        btn_S4_WMainMenu_01.Set_Enabled(false);
        return;
    }
    // The activated object need not be a unit. In that case there is no tile to centre on and
    // movement mode is not entered.
    const CXGameUnit* pUnit = game.Exist_Active_Unit() ? game.Get_Active_Unit() : nullptr;
    CXWorldmapNode* pNode = APP.worldmapHexa001;
    if (pUnit == nullptr || pNode == nullptr) return;
    const CXRowCol tile = pUnit->m_Tile;
    const GOID unit = pUnit->m_ID;
    pNode->Set_Active_Tile(tile);
    // The marker and the camera take their positions from two different functions, so one result
    // can't stand in for the other.
    pNode->Set_Active_Tile_Marker_Position(pNode->Get_Tile_Mid_Position_LUP(tile));
    if (CXWorldmap2DRendererBase* pRenderer = pNode->Get_Renderer()) {
        const CXPoint centre = pNode->_Get_Tile_Mid_Position(tile);
        pRenderer->Set_Camera_Position(centre.x, centre.y);
    }
    // Any mode left from the previously active unit is ended before the new unit enters its own.
    Settlement_Exit_MovementMode();
    Settlement_Enter_MovementMode(unit);
}

// Each window flips on its own state. The other handlers here hide the two together, so they
// normally open and close as a pair.
void CallBack_GUI___ss4gameplay__WGameObjectPopup_HealUnit(const SGUIEventData&) {
    for (GXWindow* pWindow : {&win_S4_WHealUnit_EXP, &win_S4_WHealUnit_REC}) {
        if (pWindow->Is_Visible()) {
            pWindow->Set_Visible(false);
        } else {
            Open(*pWindow);
        }
    }
}

// Heals the same amount as the recruits button, but in the mode paid with gold alone.
void CallBack_GUI___ss4gameplay__WHealUnit_Heal_Experianced(const SGUIEventData&) {
    Heal_Active_Unit(E_UNIT_HEALING___GOLD);
}

void CallBack_GUI___ss4gameplay__WHealUnit_Heal_Recruits(const SGUIEventData&) {
    Heal_Active_Unit(E_UNIT_HEALING___HALF_GOLD_AND_EXPERIANCE);
}

void CallBack_GUI___ss4gameplay__WHealUnit_Cancel(const SGUIEventData&) {
    Hide({&win_S4_WHealUnit_EXP, &win_S4_WHealUnit_REC});
}

void CallBack_GUI___ss4gameplay__WGameObjectActivationChoice_Unit(const SGUIEventData&) {
    win_S4_WGameObjectActivationChoice.Set_Visible(false);
    CXGameHandler& game = root.GameHandler;
    // The ID was stored when the choice window was prepared, so the unit is looked up again. If it
    // is gone, the window still closes and the current selection stays.
    if (game.Get_GameUnit_By_Index(APP.m_ActivationChoice_Unit) == nullptr) return;
    Settlement_Exit_MovementMode();
    // Order matters: the old movement mode ends while its unit is still selected, then the chosen
    // unit becomes active, and only then does it enter movement mode.
    game.Activate_GameObject(APP.m_ActivationChoice_Unit, false);
    Settlement_Enter_MovementMode(APP.m_ActivationChoice_Unit);
}

void CallBack_GUI___ss4gameplay__WGameObjectActivationChoice_Building(const SGUIEventData&) {
    win_S4_WGameObjectActivationChoice.Set_Visible(false);
    if (root.GameHandler.Get_GameBuilding_By_Index(APP.m_ActivationChoice_Building) == nullptr) return;
    // A building doesn't move, so movement mode is ended and not entered again before its window
    // opens.
    Settlement_Exit_MovementMode();
    APP.Prepare_And_Open__BuildingInfo_Window(APP.m_ActivationChoice_Building);
}

// ---- Diplomacy ----

void CallBack_GUI___ss4gameplay__Subwindow_Diplomacy_Show(const SGUIEventData&) {
    Hide_Tutor_Tip();
    Settlement_Hide__Confirm_Windows();
    win_S4_WDiplomacy.Set_Visible(true);
    Open(win_S4_WDiplomacy);
    APP.Prepare__WDiplomacy();
    // The raised order lasts as long as the diplomacy window is open; the hide handler resets it
    // and stops the tints started here.
    APP.m_IngameMinimap.Set_ZOrder(kMinimapRaisedZ);
    Tint_Selected_Player_Provinces();
}

void CallBack_GUI___ss4gameplay__Subwindow_Diplomacy_List(const SGUIEventData&) {
    Hide({&win_S4_WDiplomacyConfirm_YourAction, &win_S4_WDiplomacyMessage});
    APP.Prepare__WDiplomacy();
    // Tints of the player selected before are ended first; otherwise they would run alongside
    // those of the new selection.
    APP.m_IngameMinimap.Tint_GZ_Stop_All();
    Tint_Selected_Player_Provinces();
}

void CallBack_GUI___ss4gameplay__Subwindow_Diplomacy_Hide(const SGUIEventData&) {
    Settlement_Hide__Confirm_Windows();
    APP.m_IngameMinimap.Reset_ZOrder();
    win_S4_WDiplomacy.Set_Visible(false);
    APP.m_IngameMinimap.Tint_GZ_Stop_All();
}

// Nothing is declared yet. This fills the confirm window with the other player's name, colour,
// shield and reply, and the status changes only when YES is pressed.
void CallBack_GUI___ss4gameplay__Subwindow_Diplomacy_DeclareWar(const SGUIEventData&) {
    const POID t = APP.m_Diplomacy_Selected_POID;
    const CXAppPlayerDisplayData& display = APP.m_PlayerDisplay;
    const SGamePlay_ss4_Data& play = APP.m_GamePlayData;
    const CXString answer = CXAppPlayerDisplayData::Get_AI_Message__HumanDeclareWar(t, play.m_Campaign, play.m_Scenario);
    label_S4_WDiplomacyConfirm_TribeName.Set_Text(display.Get_Player_Name(t));
    label_S4_WDiplomacyConfirm_YourAction_Text.Set_Text(answer);
    label_S4_WDiplomacyConfirm_TribeName.Set_Color(display.Get_Player_Color(t));
    Show_Confirm_Pictures(display.Get_Player_Shield_TexCell_Index(t));
    Open_Confirm_Window(kPendingAction_War);
}

void CallBack_GUI___ss4gameplay__Subwindow_Diplomacy_OfferPeace(const SGUIEventData&) {
    const POID t = APP.m_Diplomacy_Selected_POID;
    const POID h = APP.m_HumanPlayer;
    const CXAppPlayerDisplayData& display = APP.m_PlayerDisplay;
    // The question names the other player, but headline colour and shield belong to the human,
    // whose messenger is speaking.
    label_S4_WDiplomacyConfirm_YourAction_Text.Set_Text(CXString("Do you want to offer peace to the ") +
                                                        display.Get_Player_Name(t) + "?");
    label_S4_WDiplomacyConfirm_TribeName.Set_Text("Your Messenger");
    label_S4_WDiplomacyConfirm_TribeName.Set_Color(display.Get_Player_Color(h));
    Show_Confirm_Pictures(display.Get_Player_Shield_TexCell_Index(h));
    Open_Confirm_Window(kPendingAction_Peace);
}

void CallBack_GUI___ss4gameplay__WDiplomacyConfirm_YourAction__YES(const SGUIEventData&) {
    win_S4_WDiplomacyConfirm_YourAction.Set_Visible(false);
    // The selection is read when YES is pressed, not when the question was asked, so it must not
    // change while the confirm window is open.
    const POID t = APP.m_Diplomacy_Selected_POID;
    const POID h = APP.m_HumanPlayer;
    if (APP.m_Diplomacy_Pending_Action == kPendingAction_War) {
        // If the two are already at war, the status is not set again and the borders are not
        // rebuilt.
        if (!Is_At_War(h, t)) Set_Status_And_Rebuild_Borders(h, t, E_DIPLOMACY_STATUS___WAR);
    } else if (APP.m_Diplomacy_Pending_Action == kPendingAction_Peace) {
        // The AI is asked for its answer only during a war, because the second condition is not
        // evaluated if the first fails.
        if (Is_At_War(h, t) && APP.m_aiBRAIN.m_Diplomacy.Get_Offer_Answer(h, t, E_DIPLOMACY_STATUS___PEACE)) {
            Set_Status_And_Rebuild_Borders(h, t, E_DIPLOMACY_STATUS___PEACE);
        }
        Show_Peace_Refusal(t);
    }
    // Refreshes the diplomacy window behind the dialogs, so it shows the status as it is after the
    // decision.
    APP.Prepare__WDiplomacy();
}

// The pending code is left as it is; the next question overwrites it before YES can be pressed
// again.
void CallBack_GUI___ss4gameplay__WDiplomacyConfirm_YourAction__NO(const SGUIEventData&) {
    win_S4_WDiplomacyConfirm_YourAction.Set_Visible(false);
}

void CallBack_GUI___ss4gameplay__WDiplomacyMessage__Close(const SGUIEventData&) {
    win_S4_WDiplomacyMessage.Set_Visible(false);
}

void CallBack_GUI___ss4gameplay__WDiplomacyMessageAIplay__Close(const SGUIEventData&) {
    win_S4_WDiplomacyMessageAIplay.Set_Visible(false);
}

void CallBack_GUI___ss4gameplay__WBuildingConqueredNew_Close(const SGUIEventData&) {
    win_S4_WBuildingConqueredNew.Set_Visible(false);
}

void CallBack_GUI___ss4gameplay__WCompensationWar__Close(const SGUIEventData&) {
    win_S4_WCompensationWar.Set_Visible(false);
}

}  // namespace qv
