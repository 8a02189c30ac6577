// The battle preview: the four windows filled from the rules' forecast, opened with the camera
// beside the attacker at a fixed zoom, and closed with the camera and zoom put back.
#include <initializer_list>

#include "app/CAppSys.h"
#include "app/QVAppWindows.h"
#include "app/QVCallbackForm.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXDifficultyHandler.h"
#include "game/CXGameHandler.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {
namespace {

// The zoom holds only while the preview is open. The player's own zoom is kept in
// m_DoBattle_GameLayer_Scale and put back on closing.
constexpr float C_Preview_Zoom = 0.8f;
// The attacker stands this share of the window width left of the screen centre.
constexpr float C_Preview_Camera_Divisor = 3.5f;

// Opening and closing both walk this one list, so a window added here is opened and hidden with
// the rest.
GXWindow* const kPreviewWindows[] = {&win_S4_WDoBattle, &win_S4_WDoBattleInfo, &win_S4_WBattleBonusInfoAttacker,
                                     &win_S4_WBattleBonusInfoDefender};

// One line of a modifier list: a lone full stop for 0, so that both lists keep five lines.
CXString Modifier_Line(const char* pCaption, int percent) {
    if (percent == 0) return ".\n";
    CXString line(pCaption);
    // Only a positive value needs its sign written, since a negative number brings its own minus:
    // 15 gives "Terrain: +15%" and -10 gives "Terrain: -10%".
    line += percent > 0 ? ": +" : ": ";
    line += percent;
    line += "%\n";
    return line;
}

struct SModifier {
    const char* pCaption;
    int percent;
};

// The header must end with its own line break, because the modifier lines are appended straight
// after it.
CXString Modifier_List(const char* pHeader, std::initializer_list<SModifier> modifiers) {
    CXString text(pHeader);
    for (const SModifier& m : modifiers) text += Modifier_Line(m.pCaption, m.percent);
    return text;
}

// The plus sign is fixed, so this is for values above 0; both callers test for that first.
CXString Bonus_Value(int percent) {
    CXString text("+");
    text += percent;
    text += "%";
    return text;
}

// At most one side's matchup bonus is shown, and the attacker's is tested first. With 20 for the
// attacker, its label reads "+20%", the defender's is emptied and the shared text is the
// attacker's. Each branch writes all three labels, as one left out would keep its text from the
// previous preview.
void Fill_Preview_Labels(const SXBattleData& battle) {
    const SXBattleSideData& a = battle.m_Attacker;
    const SXBattleSideData& d = battle.m_Defender;
    label_S4_WDoBattle_Attacker_HP.Set_Text(CXString("HP: ") + CXString(a.m_HealthPoints));
    label_S4_WDoBattleInfo_Attacker_Kills.Set_Text(CXString("-") + CXString(a.m_Damage));
    label_S4_WDoBattle_Defender_HP.Set_Text(CXString("HP: ") + CXString(d.m_HealthPoints));
    label_S4_WDoBattleInfo_Defender_Kills.Set_Text(CXString("-") + CXString(d.m_Damage));
    if (a.m_Matchup > 0) {
        label_S4_WDoBattle_Attacker_UnitypeBonusVal.Set_Text(Bonus_Value(a.m_Matchup));
        label_S4_WDoBattle_Defender_UnitypeBonusVal.Set_Text(CXString());
        label_S4_WDoBattle_UnitypeBonus.Set_Text(a.m_MatchupText);
    } else if (d.m_Matchup > 0) {
        label_S4_WDoBattle_Defender_UnitypeBonusVal.Set_Text(Bonus_Value(d.m_Matchup));
        label_S4_WDoBattle_Attacker_UnitypeBonusVal.Set_Text(CXString());
        label_S4_WDoBattle_UnitypeBonus.Set_Text(d.m_MatchupText);
    } else {
        label_S4_WDoBattle_Attacker_UnitypeBonusVal.Set_Text(CXString());
        label_S4_WDoBattle_Defender_UnitypeBonusVal.Set_Text(CXString());
        label_S4_WDoBattle_UnitypeBonus.Set_Text(CXString());
    }
    label_S4_WBattleBonusInfoAttacker_Info.Set_Text(
        Modifier_List("Your Other Bonuses:\n", {{"Terrain", a.m_Terrain}, {"River", a.m_River},
                                                {"Strength", a.m_HealthPointsEffect}, {"Walls", a.m_Settlement},
                                                {"Settlement", a.m_Siege}}));
    label_S4_WBattleBonusInfoDefender_Info.Set_Text(
        Modifier_List("Other Enemy Bonuses:\n", {{"Terrain", d.m_Terrain}, {"River", d.m_River},
                                                  {"Strength", d.m_HealthPointsEffect},
                                                  {"Settlement", d.m_Settlement}, {"Town siege", d.m_Siege}}));
}

}  // namespace

// Needs m_MovingUnit and m_Defender set beforehand. The early returns for a missing map, unit or
// difficulty level come before anything is opened or moved, so they leave the screen and the
// stored view untouched.
void CAppSys::Prepare_And_Open__DoBattle_Windows() {
    if (worldmapHexa001 == nullptr) return;
    const CXGameHandler& game = root.GameHandler;
    const CXGameUnit* pAttacker = game.Get_GameUnit_By_Index(m_MovingUnit);
    const CXGameUnit* pDefender = game.Get_GameUnit_By_Index(m_Defender);
    if (pAttacker == nullptr || pDefender == nullptr) return;
    const int difficulty = m_GamePlayData.m_Difficulty;
    if (root.DifficultyHandler.Get_DifficultyLevel_Pointer(difficulty) == nullptr) return;
    // The forecast takes both units where they stand now, so the attacker's present tile decides
    // its figures.
    const SXBattleData battle =
        game.Calculate_Battle_Data(m_MovingUnit, pAttacker->m_Tile, m_Defender, pDefender->m_Tile, difficulty);
    for (GXWindow* pWindow : kPreviewWindows) GUI_Set_Active_Window(pWindow);
    CXWorldmap2DRendererBase* pRenderer = worldmapHexa001->Get_Renderer();
    // Camera and zoom must be read before the lines below change them. A second opening without a
    // close in between would store the preview's own view as the one to return to.
    m_DoBattle_Camera_Position = pRenderer != nullptr ? pRenderer->Get_Camera_Position() : CXPoint(0.0f, 0.0f);
    m_DoBattle_GameLayer_Scale = pRenderer != nullptr ? pRenderer->Get_GameLayer_Scale() : 1.0f;
    CXPoint camera = worldmapHexa001->Get_Tile_Mid_Position_LUP(pAttacker->m_Tile);
    // Only x is shifted: a window 700 wide gives 700 / 3.5 = 200, so the camera's x is 200 less
    // than that of the tile's middle.
    camera.x -= rootInternal.Get_Window_Size().width / C_Preview_Camera_Divisor;
    worldmapHexa001->Set_Camera_Position(camera);
    if (pRenderer != nullptr) pRenderer->Set_GameLayer_Scale(C_Preview_Zoom);
    // A refused forecast (a unit that fought already, two units of one player) leaves the texts.
    if (battle.m_Valid == 0) return;
    Fill_Preview_Labels(battle);
}

// Puts back what the last opening stored, so it belongs after one; without it the members' initial
// values would be applied to the map.
void CAppSys::Hide__DoBattle_Windows() {
    if (worldmapHexa001 != nullptr) {
        worldmapHexa001->Set_Camera_Position(m_DoBattle_Camera_Position);
        if (CXWorldmap2DRendererBase* pRenderer = worldmapHexa001->Get_Renderer()) {
            pRenderer->Set_GameLayer_Scale(m_DoBattle_GameLayer_Scale);
        }
    }
    // Outside the map check, so the windows are hidden even when there is no map node.
    for (GXWindow* pWindow : kPreviewWindows) pWindow->Set_Visible(false);
}

}  // namespace qv
