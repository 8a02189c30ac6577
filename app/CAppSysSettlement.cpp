// The settlement windows (info, ruin, hire), the bottom bar's name line and the diplomacy and
// war-compensation windows' filling.
#include <algorithm>

#include "app/CAppSys.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXDiplomacyHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameUnit.h"
#include "game/CXGameZoneHandler.h"

namespace qv {
namespace {

// Fills the settlement, recruiting, diplomacy and compensation windows, and builds the name line
// of the bottom bar, from the current game state. Records are looked up by id and may be absent,
// so a function tests what it needs before it touches a widget and otherwise leaves the window as
// it was. The building and unit windows compare the player's gold with a cost and turn the result
// into colours and enabled buttons. The diplomacy fill also records which player stands in which
// row, and the handling of the selected row reads that table back.
constexpr CXColor3B kCampAffordable{255, 255, 100};
constexpr CXColor3B kCampTooDear{255, 120, 120};
constexpr CXColor3B kCostTooHigh{255, 180, 180};
constexpr CXColor3B kCostPaid{170, 255, 170};
constexpr CXColor3B kWhite{255, 255, 255};
constexpr CXColor3B kBackEmpty{128, 128, 128};
constexpr CXColor3B kOutlineRefused{255, 0, 0};
constexpr CXColor3B kOutlineOffered{0, 255, 0};
constexpr CXColor3B kAtWar{255, 180, 170};
// Cells of the back picture. A fill sets the offered cell everywhere first and then changes single
// cells to the refused one.
constexpr int kBackCell_Offered = 0;
constexpr int kBackCell_Refused = 1;

const CXGameObjectTypeHandler& Types() { return root.GameObjectTypeHandler; }

// Treats a player record that is not ready to use like a missing one, so callers need a single
// null test for both cases.
const CXGamePlayer* Player_Record(POID player) {
    const CXGamePlayer* pPlayer = root.GameHandler.Get_GamePlayer(player);
    return pPlayer != nullptr && pPlayer->Is_Ready_To_Use() ? pPlayer : nullptr;
}

bool Is_At_War(POID a, POID b) {
    return root.GameHandler.Get_DiplomacyHandler().Get_Status(a, b) == E_DIPLOMACY_STATUS___WAR;
}

// The settlement's own name, or its type's when it has none.
CXString Building_Name(const CXGameBuilding& building, const CXGameBuildingType& type) {
    return building.m_Name.Is_Empty() ? type.m_Name : building.m_Name;
}

// Builds the test mode's text for a unit. The casts to int make the move points and the per-turn
// values print as whole numbers.
CXString Unit_Debug_Lines(const CXGameUnit& unit) {
    CXString text;
    text += "Active Unit:";
    text += unit.m_ID;
    text += " rc: ";
    text += unit.m_Tile.row;
    text += ",";
    text += unit.m_Tile.col;
    text += "\n";
    text += "MP: ";
    text += static_cast<int>(unit.m_MovePoints);
    text += " - BAT: ";
    text += static_cast<int>(unit.m_FoughtThisTurn);
    text += " - MMTT: ";
    text += static_cast<int>(unit.m_MovesThisTurn);
    text += ")";
    text += " - Exp: ";
    text += unit.m_Experiance;
    text += "\n";
    text += "bgm: ";
    text += static_cast<int>(unit.m_bgInGroup);
    text += " - bgID: ";
    text += unit.m_bgID;
    text += "\n";
    text += "aitask: ";
    text += static_cast<int>(unit.m_aiTask.m_Type);
    text += " - aitask gi: ";
    text += unit.m_aiTask.m_TargetID;
    text += "\n";
    text += "\n";
    return text;
}

// Builds the test mode's text for a building. The zone is found from the building's tile, then
// asked for its capitol, so the two ids can be compared on screen. The rally tile comes from the
// unit macro passed in.
CXString Building_Debug_Lines(const CXGameBuilding& building, const CXaiSUB_UnitMacro& macro) {
    const CXGameZoneHandler& zones = root.GameHandler.Get_GameZoneHandler();
    const int zone = zones.Get_GameZone_Index(building.m_Tile);
    CXString text;
    text += "Active Building:";
    text += building.m_ID;
    text += " - gzid by bui: ";
    text += zone;
    text += "\n";
    // The index is range-checked before the lookup. An index below 0 or from C_Max_GameZones
    // upwards gives null and ends in the error text below.
    const CXGameZone* pZone = zone >= 0 && zone < C_Max_GameZones ? zones.Get_GameZone_Pointer_By_ID(zone) : nullptr;
    if (pZone != nullptr && pZone->m_HasBuilding) {
        text += "capBuiID by gzid: ";
        text += pZone->m_CapitolBuildingID;
        text += "\n";
    } else {
        text += "ERROR!!! gzh cap get\n";
    }
    // Filled in by the call below and printed only when that call reports success.
    CXRowCol rally;
    if (macro.Get_GameZone_RallyTile(building.m_Owner, zone, rally)) {
        text += "rallyTile: ";
        text += rally.row;
        text += ",";
        text += rally.col;
        text += "\n";
    } else {
        text += "rallyTile: error\n";
    }
    text += building.m_Tile.row;
    text += ",";
    text += building.m_Tile.col;
    return text;
}

// The unit pictures and their backs; the outline on the chosen type.
void Fill_BuildUnit_Grids(const CXGamePlayer& player, int chosenType, bool full) {
    // Both grids are reset before the list is walked, since the list can be shorter than at the
    // last fill and its old pictures would otherwise stay visible. Colour, visibility and back
    // cell are set again below only for the types found.
    imgGrid_S4_WBuildunit.Set_Color_All(kWhite);
    imgGrid_S4_WBuildunit.Set_ImageCell_Visible_All(false);
    imgGrid_S4_WBuildunit_Back.Set_Color_All(kBackEmpty);
    imgGrid_S4_WBuildunit_Back.Set_Texture_Rect_Index_All(kBackCell_Offered);
    const CXRowsCols grid = imgGrid_S4_WBuildunit_Back.Get_Grid();
    // At least 1, so that the division and the remainder in the loop are defined whatever the grid
    // reports.
    const int columns = std::max(grid.cols, 1);
    // A list longer than the grid shows only as many types as it has cells.
    const int shown = std::min(static_cast<int>(player.m_UnitTypes_CanBuild.size()), grid.rows * grid.cols);
    for (int i = 0; i < shown; ++i) {
        const int typeID = player.m_UnitTypes_CanBuild[static_cast<std::size_t>(i)];
        const CXGameUnitType* pType = Types().Get_GameUnitType_Pointer_By_ID(typeID);
        // An unknown type leaves its cell hidden and grey. The cell is still used up, so the later
        // types keep the position that matches their index in the list.
        if (pType == nullptr) continue;
        // Cells fill row by row. With 4 columns, index 6 goes to row 6 / 4 = 1 and column 6 % 4 =
        // 2.
        const CXRowCol cell(i / columns, i % columns);
        imgGrid_S4_WBuildunit.Set_Texture_Rect_Index(pType->m_TexCell_BuildWindow, cell);
        imgGrid_S4_WBuildunit.Set_ImageCell_Visible(cell, true);
        imgGrid_S4_WBuildunit_Back.Set_Color_RowCol(kWhite, cell);
        imgGrid_S4_WBuildunit_Back.Set_ImageCell_Visible(cell, true);
        // A full army refuses every type, whatever the gold. Otherwise only a cost above the
        // player's gold refuses, so gold equal to the cost is enough.
        const bool refused = full || player.m_Gold < pType->m_Cost;
        if (refused) imgGrid_S4_WBuildunit_Back.Set_Texture_Rect_Index(kBackCell_Refused, cell);
        if (typeID == chosenType) {
            // The cell's position is in screen coordinates, while the outline is placed relative
            // to the window, so the window's own position is taken off. A cell at 340, 200 in a
            // window at 300, 150 puts the outline at 40, 50.
            const CXPoint at = imgGrid_S4_WBuildunit_Back.Get_Cell_Screen_Position(cell);
            const CXPoint window = win_S4_WBuildUnit.Get_Screen_Position();
            img_S4_WBuildunit_imgGridOutline.Set_Local_Position(CXPoint(at.x - window.x, at.y - window.y));
            img_S4_WBuildunit_imgGridOutline.Set_Color(refused ? kOutlineRefused : kOutlineOffered);
        }
    }
}

// An invalid player id gets cell 0 and is never passed to the display data.
int Shield_Cell(const CXAppPlayerDisplayData& display, POID player) {
    return Is_Valid_POID(player) ? display.Get_Player_Shield_TexCell_Index(player) : 0;
}

}  // namespace

// Opens one of two windows for a building: the ruin window with its camp button, or the info
// window with the income. The window not used is hidden first, so the two do not show together.
void CAppSys::Prepare_And_Open__BuildingInfo_Window(GOID building) {
    // Stored before the tests below, so the id changes even when no window opens.
    m_BuildingInfo_GOID = building;
    const CXGamePlayer* pHuman = Player_Record(m_HumanPlayer);
    const CXGameBuilding* pBuilding = root.GameHandler.Get_GameBuilding_By_Index(building);
    const CXDifficultyLevel* pLevel = root.DifficultyHandler.Get_DifficultyLevel_Pointer(m_GamePlayData.m_Difficulty);
    if (pHuman == nullptr || pBuilding == nullptr || pLevel == nullptr) return;
    const CXGameBuildingType* pType = Types().Get_GameBuildingType_Pointer_By_ID(pBuilding->m_TypeID);
    if (pType == nullptr) return;
    GXGUIHandler& gui = rootInternal.Get_GUIHandler();
    if (pType->m_IsRuin) {
        btn_S4_WBuildingRuinInfo_BuildMilitaryCamp.Set_Text(CXString(C_MilitaryCamp_Cost), CXPoint(0.0f, 0.0f),
                                                            GXGUI_CONF_POS_CENTER);
        win_S4_WBuildingInfo.Set_Visible(false);
        gui.Set_Active_Window(&win_S4_WBuildingRuinInfo, true);
        // Gold equal to the camp's cost is enough. The same result sets both the button's state
        // and its text colour, which keeps them in step.
        const bool affordable = pHuman->m_Gold >= C_MilitaryCamp_Cost;
        btn_S4_WBuildingRuinInfo_BuildMilitaryCamp.Set_Enabled(affordable);
        btn_S4_WBuildingRuinInfo_BuildMilitaryCamp.Set_Text_Color(affordable ? kCampAffordable : kCampTooDear);
        return;
    }
    win_S4_WBuildingRuinInfo.Set_Visible(false);
    gui.Set_Active_Window(&win_S4_WBuildingInfo, true);
    CXString gold("+");
    // The type's income is scaled by the difficulty's display factor: an income of 10 with a
    // factor of 2 gives 20.
    gold += pType->m_GoldIncome * pLevel->m_IncomeDisplayFactor;
    gold += " per turn";
    label_S4_WBuildingInfo_Gold.Set_Text(gold);
}

// Refreshes the recruiting window for the type in m_BuildUnit_TypeID. It has to run again after a
// change of the chosen type, the player's gold or the number of units, because all of these decide
// what is offered.
void CAppSys::Update_GUIWindow_BuildUnit(POID player) {
    const CXGameUnitType* pType = Types().Get_GameUnitType_Pointer_By_ID(m_BuildUnit_TypeID);
    const CXGamePlayer* pPlayer = Player_Record(player);
    if (pType == nullptr || pPlayer == nullptr) return;
    // The scenario serves only as a condition here: without a stored one the window keeps its
    // content.
    if (root.CampaignHandler.Get_Scenario_Pointer_By_ID(Get_Value__SDX_campaign(), Get_Value__SDX_scenario()) == nullptr) {
        return;
    }
    // Garrisons are left out because the limit below covers only units that are not garrisons.
    const int units = static_cast<int>(root.GameHandler.Get_PlayerUnitsInfo_Excluding_Garrisons(player).m_UnitIDs.size());
    // Reaching the limit already counts as full, so the last permitted unit is the one that brings
    // the count up to it.
    const bool full = units >= C_Max_Units_Not_Garrison;
    const bool affordable = pPlayer->m_Gold >= pType->m_Cost;
    btn_S4_WBuildUnit_Build.Set_Enabled(affordable && !full);

    label_S4_WBuildunit_ActiveUnitType.Set_Text(pType->m_Name);
    label_S4_WBuildunit_GoldCostStatic.Set_Text("Unit cost:\n");
    // The colour depends on gold alone. With a full army and enough gold the labels show the paid
    // colour, while the button is disabled and the picture backs show the refused cell.
    const CXColor3B costColor = affordable ? kCostPaid : kCostTooHigh;
    for (GXLabel* pLabel : {&label_S4_WBuildunit_ActiveUnitType, &label_S4_WBuildunit_GoldCostStatic,
                            &label_S4_WBuildunit_GoldCost}) {
        pLabel->Set_Color(costColor);
    }
    CXString cost(pType->m_Cost);
    cost += "\n";
    label_S4_WBuildunit_GoldCost.Set_Text(cost);
    label_S4_WBuildunit_UnitInfo.Set_Text(pType->m_Info);
    label_S4_WBuildunit_Attack.Set_Text(CXString(pType->m_Attack));
    label_S4_WBuildunit_Defence.Set_Text(CXString(pType->m_Defence));
    // A ranged attack of zero or less is shown as a dash instead of a number.
    label_S4_WBuildunit_RangedAttack.Set_Text(pType->m_RangedAttack <= 0.0f ? CXString("-")
                                                                             : CXString(pType->m_RangedAttack));
    label_S4_WBuildunit_Vision.Set_Text(CXString(pType->m_VisionRange));
    label_S4_WBuildunit_Movement.Set_Text(CXString(pType->m_MovePoints));

    Fill_BuildUnit_Grids(*pPlayer, m_BuildUnit_TypeID, full);

    CXString count(units);
    count += "/";
    count += C_Max_Units_Not_Garrison;
    label_S4_WBuildunit_Maxunits_Data.Set_Text(count);
    // Done last, when the labels and grids above already have their new content, and only while
    // the window has an overlay attached.
    if (win_S4_WBuildUnit.m_OverlayAttached) {
        rootInternal.Get_WindowOverlayHandler().Update_All_OverlayItems(win_S4_WBuildUnit.m_OverlayID);
    }
}

// An active unit takes precedence over an active building. If the unit's type is unknown the
// building is tried next, and with neither the result is an empty string.
CXString CAppSys::Get_WMainBottom_Active_GameObject_Info_Text() const {
    const CXGameHandler& game = root.GameHandler;
    if (const CXGameUnit* pUnit = game.Exist_Active_Unit() ? game.Get_Active_Unit() : nullptr) {
        if (const CXGameUnitType* pType = Types().Get_GameUnitType_Pointer_By_ID(pUnit->m_TypeID)) return pType->m_Name;
    }
    if (const CXGameBuilding* pBuilding = game.Exist_Active_Building() ? game.Get_Active_Building() : nullptr) {
        if (const CXGameBuildingType* pType = Types().Get_GameBuildingType_Pointer_By_ID(pBuilding->m_TypeID)) {
            return Building_Name(*pBuilding, *pType);
        }
    }
    return CXString();
}

// Follows the same order as the normal info text, but adds the debug lines. The building's lines
// need the AI's unit macro, because that is where the rally tile is looked up.
CXString CAppSys::Get_WMainBottom_Active_GameObject_Info_Text__TestMode() const {
    const CXGameHandler& game = root.GameHandler;
    if (const CXGameUnit* pUnit = game.Exist_Active_Unit() ? game.Get_Active_Unit() : nullptr) {
        if (const CXGameUnitType* pType = Types().Get_GameUnitType_Pointer_By_ID(pUnit->m_TypeID)) {
            return pType->m_Name + Unit_Debug_Lines(*pUnit);
        }
    }
    if (const CXGameBuilding* pBuilding = game.Exist_Active_Building() ? game.Get_Active_Building() : nullptr) {
        if (const CXGameBuildingType* pType = Types().Get_GameBuildingType_Pointer_By_ID(pBuilding->m_TypeID)) {
            return Building_Name(*pBuilding, *pType) + "\n" + Building_Debug_Lines(*pBuilding, m_aiBRAIN.m_UnitMacro);
        }
    }
    return CXString();
}

// Fills one row for each other player and then sets the war and peace buttons for the selected
// row. Returns false, with nothing changed, when there is no stored scenario.
bool CAppSys::Prepare__WDiplomacy() {
    if (root.CampaignHandler.Get_Scenario_Pointer_By_ID(Get_Value__SDX_campaign(), Get_Value__SDX_scenario()) == nullptr) {
        return false;
    }
    const CXGameHandler& game = root.GameHandler;
    // A hand-edited game with more players than the list has rows fills only its rows.
    const int rows = std::min({labelGrid_S4_WDiplomacy_Player.Get_Grid().rows, imgGrid_S4_WDiplomacy_Player.Get_Grid().rows,
                               imgGrid_S4_WDiplomacy_Status.Get_Grid().rows, static_cast<int>(m_Diplomacy_Row_POID.size())});
    // Counts filled rows and not player ids, so skipped players leave no gap. If the human is
    // player 0 and only players 1 and 3 are ready besides, they take rows 0 and 1.
    int row = 0;
    for (POID player = 0; player < C_Max_Players && row < rows; ++player) {
        const CXGamePlayer* pPlayer = Player_Record(player);
        if (pPlayer == nullptr || player == m_HumanPlayer) continue;
        // Links the row to its player. The selection below needs this, since a row number differs
        // from a player id as soon as somebody is skipped.
        m_Diplomacy_Row_POID[static_cast<std::size_t>(row)] = player;
        imgGrid_S4_WDiplomacy_Player.Set_Texture_Rect_Index(Shield_Cell(m_PlayerDisplay, player), CXRowCol(row, 0));
        const CXRowCol nameCell(row, 0);
        const CXRowCol statusCell(row, 1);
        // A player without buildings still takes a row, but with dashes for name and status. The
        // status picture is not changed in this case.
        if (game.Get_BuildingList(player).empty()) {
            // The row keeps the text colour of its previous fill.
            labelGrid_S4_WDiplomacy_Player.Set_Text(nameCell, "-");
            labelGrid_S4_WDiplomacy_Player.Set_Text(statusCell, "-");
        } else {
            const bool war = Is_At_War(m_HumanPlayer, player);
            labelGrid_S4_WDiplomacy_Player.Set_Text(statusCell, war ? "War" : "Peace");
            labelGrid_S4_WDiplomacy_Player.Set_Text(nameCell, m_PlayerDisplay.Get_Player_Name(player));
            labelGrid_S4_WDiplomacy_Player.Set_Text_Color(nameCell, war ? kAtWar : kWhite);
            labelGrid_S4_WDiplomacy_Player.Set_Text_Color(statusCell, war ? kAtWar : kWhite);
            imgGrid_S4_WDiplomacy_Status.Set_Texture_Rect_Index(war ? 1 : 0, CXRowCol(row, 0));
        }
        ++row;
    }
    // An index outside the range leaves the selected player, the shield and both buttons as they
    // are.
    const int selected = list_S4_WDiplomacy_Player.Get_Active_Row_Index();
    if (selected >= 0 && selected < C_Max_Players) {
        m_Diplomacy_Selected_POID = m_Diplomacy_Row_POID[static_cast<std::size_t>(selected)];
        img_S4_WDiplomacy_Com_Player_Other.Set_Texture_Rect_Index(Shield_Cell(m_PlayerDisplay, m_Diplomacy_Selected_POID));
        const bool war = Is_At_War(m_HumanPlayer, m_Diplomacy_Selected_POID);
        // The buttons exclude each other: war can be declared only in peace, and peace offered
        // only in war.
        btn_S4_WDiplomacy_DeclareWar.Set_Enabled(!war);
        btn_S4_WDiplomacy_OfferPeace.Set_Enabled(war);
    }
    return true;
}

// Fills the window without opening it. The gold is shown as passed in, with a plus sign, and is
// not credited here. An invalid player id leaves the old content in place.
void CAppSys::Prepare__WCompensationWar(POID player, int gold) {
    if (!Is_Valid_POID(player)) return;
    img_S4_WCompensationWar_WarPlayerShield.Set_Texture_Rect_Index(m_PlayerDisplay.Get_Player_Shield_TexCell_Index(player));
    label_S4_WCompensationWar_WarTribeName.Set_Text(m_PlayerDisplay.Get_Player_Name(player) + "\n" +
                                                    "declares war unjustly!");
    label_S4_WCompensationWar_WarTribeName.Set_Color(m_PlayerDisplay.Get_Player_Color(player));
    CXString text("+");
    text += gold;
    label_S4_WCompensationWar_Gold.Set_Text(text);
}

}  // namespace qv
