// Map interaction, the battle preview and the zoom buttons.
#include "app/CAppSys.h"
#include "app/QVAppWindows.h"
#include "app/QVCallbackForm.h"
#include "app/QVCallbacks.h"
#include "engine/core/CXExternalRoot.h"
#include "game/CXGameHandler.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapNode.h"
#include "worldmap/QVGridLimits.h"

namespace qv {
namespace {

// What the attack changes and the texts compare with.
struct SBeforeBattle {
    // Snapshot taken before the fight. Do_Battle changes health, experience and possibly the
    // tiles, so the losses, the gain and a retreat can only be found by comparing with these
    // copies. The struct is filled by position, so a new or moved field must be matched in
    // Fight_Previewed_Battle.
    int attackerHealth = 0;
    int defenderHealth = 0;
    CXRowCol attackerTile;
    CXRowCol defenderTile;
    int attackerExperiance = 0;
};

// The sign is a plain prefix and is not derived from the value, so callers pass a positive amount:
// "-", 18 and " hp" give "-18 hp".
CXString Number_Text(const char* pSign, int value, const char* pUnit) {
    CXString text(pSign);
    text += value;
    text += pUnit;
    return text;
}

// The conquest gold, the garrison and the taken-settlement window; the settlement's tile, or
// nothing when no settlement was taken.
bool Take_Settlement_Of(const CXRowCol& tile, CXRowCol& taken) {
    CXGameHandler& game = root.GameHandler;
    // The tile's legality is tested before the tile is used for any lookup. Each early return
    // leaves the caller's tile untouched, so it may be read only after a true result.
    if (!TILE_HELPERSYSTEM_ID_LEGAL(tile) || !game.Is_GameBuilding_Present_At_Tile(tile)) return false;
    const GOID settlement = game.Get_GameBuilding_ID_At_Tile(tile);
    if (!game.Exist_GameObject(settlement)) return false;
    const POID human = APP.m_HumanPlayer;
    const SGamePlay_ss4_Data play = APP.m_GamePlayData;
    const int gold = APP.Get_Player_Gold___Building_Conquer(human, settlement, play.m_Difficulty);
    game.Do_Building_Conquered(settlement, human, gold);
    int garrison = 0;
    // The garrison is optional: a unit is built only if the provider reports a type for this
    // campaign, scenario and player. It comes after the conquest, when the settlement has been
    // handed to the human.
    if (APP.m_AppDefineProvider.Get_UnitType_Garrison(play.m_Campaign, play.m_Scenario, human, garrison)) {
        game.Build_New_Unit(human, settlement, garrison, E_BUILDUNIT__WHO___HUMAN, true);
    }
    label_S4_WBuildingConqueredNew_Gold.Set_Text(Number_Text("+", gold, ""));
    GUI_Set_Active_Window(&win_S4_WBuildingConqueredNew);
    taken = tile;
    return true;
}

// The experience and damage texts over the units, and the bottom bar's experience icon.
void Show_Battle_Texts(GOID attacker, GOID defender, const SBeforeBattle& before) {
    const CXGameHandler& game = root.GameHandler;
    const CXWorldmapNode& map = *APP.worldmapHexa001;
    const CXGameUnit* pAttacker = game.Get_GameUnit_By_Index(attacker);
    if (pAttacker == nullptr) return;
    const CXSize size = map.Get_Tile_Size();
    const CXPoint at = map.Get_Tile_Mid_Position_LUP(pAttacker->m_Tile);
    APP.Create_Battle_Text(E_AI_BATTLE_TEXT___EXPERIENCE, CXPoint(at.x + size.width / 3.0f, at.y + size.height / 3.0f),
                           Number_Text("+", pAttacker->m_Experiance - before.attackerExperiance, " xp"));
    // Half a tile plus a small gap: a tile height of 60 gives 33, so both damage texts sit at the
    // unit's y minus 33.
    const float lift = size.height * 0.5f + 3.0f;
    if (const int lost = before.attackerHealth - pAttacker->m_HealthPoints; lost > 0) {
        APP.Create_Battle_Text(E_AI_BATTLE_TEXT___ATTACKER_DAMAGE, CXPoint(at.x, at.y - lift),
                               Number_Text("-", lost, " hp"));
    }
    // The defender is looked up again by ID, because the battle may have removed it. Without a
    // unit there is no damage text for it, while the attacker's texts still appear.
    if (const CXGameUnit* pDefender = game.Get_GameUnit_By_Index(defender)) {
        const CXPoint there = map.Get_Tile_Mid_Position_LUP(pDefender->m_Tile);
        if (const int lost = before.defenderHealth - pDefender->m_HealthPoints; lost > 0) {
            APP.Create_Battle_Text(E_AI_BATTLE_TEXT___DEFENDER_DAMAGE, CXPoint(there.x, there.y - lift),
                                   Number_Text("-", lost, " hp"));
        }
    }
    GXNodeAction bounce;
    bounce.kind = 3;
    bounce.duration = 0.18f;
    bounce.amount = 6.0f;
    bounce.repeatCount = 3;
    img_S4_WMainBottom_UExp.Run_Action(bounce);
}

// Fights the battle and reports a conquest through the two references. They are written only after
// the defender was killed, so the caller must start with settlementTaken as false. If either unit
// can't be found, nothing is fought or drawn.
void Fight_Previewed_Battle(CXRowCol& taken, bool& settlementTaken) {
    CXGameHandler& game = root.GameHandler;
    const GOID attacker = game.Get_Active_GameObject_ID();
    const GOID defender = APP.m_Defender;
    const CXGameUnit* pAttacker = game.Get_GameUnit_By_Index(attacker);
    const CXGameUnit* pDefender = game.Get_GameUnit_By_Index(defender);
    if (pAttacker == nullptr || pDefender == nullptr) return;
    const SBeforeBattle before{pAttacker->m_HealthPoints, pDefender->m_HealthPoints, pAttacker->m_Tile,
                               pDefender->m_Tile, pAttacker->m_Experiance};
    APP.Sfx_Play_Battle(attacker, defender);
    APP.Clear_MoveAttack_HexagonMarkers();
    const SXBattleDoneData outcome = game.Do_Battle(attacker, defender, APP.m_GamePlayData.m_Difficulty);
    if (outcome.m_AttackerKilled != 0 || outcome.m_DefenderKilled != 0) APP.Sfx_Queue_BattleDeath(250);
    // The snapshot supplies the tile, since the killed defender can no longer be asked where it
    // stood.
    if (outcome.m_DefenderKilled != 0) settlementTaken = Take_Settlement_Of(before.defenderTile, taken);
    APP.Show_Player_Attacking_HexagonMarkers(outcome, before.attackerTile, attacker, before.defenderTile, defender,
                                             APP.worldmapHexa001->Get_ID());
    // A dead attacker has no experience to show and no place to select. The conquest check and the
    // markers above have already run by then.
    if (outcome.m_AttackerKilled != 0) return;
    Show_Battle_Texts(attacker, defender, before);
    // A retreat after the attack selects the unit where it now stands.
    if (const CXGameUnit* pActive = game.Get_Active_Unit(); pActive != nullptr && pActive->m_Tile != before.attackerTile) {
        APP.Activate_Tile(pActive->m_Tile, false, CXPoint(0.0f, 0.0f));
    }
}

// The tutor tip goes away on any zoom press, even if there is no map or renderer to scale.
void Step_Zoom(bool in) {
    win_S4_WTutorTip.Set_Visible(false);
    root.TutorTipSystem.Hide_Tip();
    if (APP.worldmapHexa001 == nullptr) return;
    CXWorldmap2DRendererBase* pRenderer = APP.worldmapHexa001->Get_Renderer();
    if (pRenderer == nullptr) return;
    if (in) {
        pRenderer->Inc_GameLayer_Scale();
    } else {
        pRenderer->Dec_GameLayer_Scale();
    }
}

}  // namespace

void CallBack_GUI___ss4gameplay__CancelBattle(const SGUIEventData&) { APP.Hide__DoBattle_Windows(); }

// Runs the attack shown in the preview. The fight comes first because it reads the chosen defender
// and the active unit; only then are movement mode and the preview windows closed.
void CallBack_GUI___ss4gameplay__DoBattle(const SGUIEventData&) {
    if (APP.worldmapHexa001 == nullptr) return;
    if (!root.GameHandler.Exist_Active_Unit()) {
        Write_Callback_Error("CallBack_GUI___ss4gameplay__DoBattle", "root.GameHandler.Exist_Active_Unit() == false");
        return;
    }
    // Both flags are needed: movement mode alone may be a move without a target. If one is
    // missing, the preview stays as it is.
    if (!APP.m_MovementMode || !APP.m_AttackChosen) return;
    CXRowCol taken;
    bool settlementTaken = false;
    Fight_Previewed_Battle(taken, settlementTaken);
    APP.Exit_MovementMode();
    APP.Hide__DoBattle_Windows();
    if (!settlementTaken) return;
    // The camera moves only to a taken settlement; after any other battle the player's view stays
    // where it was.
    if (CXWorldmap2DRendererBase* pRenderer = APP.worldmapHexa001->Get_Renderer()) {
        const CXPoint centre = APP.worldmapHexa001->Get_Tile_Mid_Position_LUP(taken);
        pRenderer->Set_Camera_Position(centre.x, centre.y);
    }
}

void CallBack_GUI___ss4gameplay__ZoomOut(const SGUIEventData&) { Step_Zoom(false); }
void CallBack_GUI___ss4gameplay__ZoomIn(const SGUIEventData&) { Step_Zoom(true); }

}  // namespace qv
