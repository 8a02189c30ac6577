#pragma once
// What the computer opponent asks of the application around it while it plays a turn: the
// running game's play setting, tile selection and movement mode, battle sounds and texts,
// conquest gold, the end of the turn, the two computer-turn message boxes and the map overlays.
// The application implements it; tests use the rules-only implementation of tests/support.
// Every answer has a neutral default. Moving a unit goes through the rules' own seam
// (CXGameAppHooks::Move_GameObject), as the human's moves and the retreats do.
#include <cstdint>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXList.h"
#include "engine/core/CXString.h"
#include "game/CXDiplomacyHandler.h"
#include "game/CXGameIDHandler.h"
#include "game/SGamePlay_ss4_Data.h"
#include "game/SXBattleData.h"

namespace qv {

// One line of the computer-turn message box: a peace treaty (1) or a declared war (2).
struct SaiPlayMsg {
    POID m_Player = 0;
    POID m_OtherPlayer = 0;
    E_DIPLOMACY_STATUS m_Kind = E_DIPLOMACY_STATUS___PEACE;
};

// The battle text templates a computer attack on a human unit shows.
enum E_AI_BATTLE_TEXT : std::int32_t {
    E_AI_BATTLE_TEXT___EXPERIENCE = 0,
    E_AI_BATTLE_TEXT___ATTACKER_DAMAGE = 1,
    E_AI_BATTLE_TEXT___DEFENDER_DAMAGE = 2,
};

class CXaiAppHooks {
public:
    CXaiAppHooks() = default;
    CXaiAppHooks(const CXaiAppHooks&) = delete;
    CXaiAppHooks& operator=(const CXaiAppHooks&) = delete;
    virtual ~CXaiAppHooks() = default;

    // Campaign, scenario and difficulty of the running game; all 0 by default.
    virtual SGamePlay_ss4_Data Get_GamePlay_Data() const { return {}; }

    // ---- Turn and movement ----
    // Selects the tile as a tap would, without moving the camera.
    virtual bool Activate_Tile(const CXRowCol& /*tile*/, bool /*flag*/, const CXPoint& /*offset*/) { return false; }
    // Shows the tiles as move and attack markers of the unit.
    virtual bool Enter_ai_MovementMode(GOID /*unit*/, const CXTileList& /*move*/, const CXTileList& /*attack*/) {
        return false;
    }
    virtual bool Exit_ai_MovementMode() { return false; }
    // Hands the turn to the next player; may start the next computer turn at once.
    virtual void End_Turn__For_Player() {}
    // The game layer's zoom; false (nothing read or set) while there is no game layer.
    virtual bool Get_GameLayer_Scale(float& /*scale*/) const { return false; }
    virtual bool Set_GameLayer_Scale(float /*scale*/) { return false; }

    // ---- Battle ----
    virtual void Sfx_Play_Battle(GOID /*attacker*/, GOID /*defender*/) {}
    virtual void Sfx_Queue_BattleDeath(int /*delayMilliseconds*/) {}
    // Conquest gold of the settlement for the player at that difficulty; 0 by default.
    virtual int Get_Player_Gold___Building_Conquer(POID /*player*/, GOID /*settlement*/, int /*difficulty*/) const {
        return 0;
    }
    // Shows a floating text from the template at a map position.
    virtual bool Create_Battle_Text(E_AI_BATTLE_TEXT /*which*/, const CXPoint& /*at*/, const CXString& /*text*/) {
        return false;
    }
    virtual bool Clear_MoveAttack_HexagonMarkers() { return false; }
    virtual bool Show_Player_Attacking_HexagonMarkers(const SXBattleDoneData& /*result*/, const CXRowCol& /*from*/,
                                                      GOID /*attacker*/, const CXRowCol& /*at*/, GOID /*defender*/,
                                                      CXID /*mapNode*/) {
        return false;
    }
    // Redraws the province borders.
    virtual bool Build_GameZone_Borders() { return false; }
    // Removes the map's debug tile markers.
    virtual bool Clear_Test_Markers() { return false; }

    // ---- Message boxes ----
    // The computer-turn diplomacy box.
    virtual bool Exist_MsgBox_AIplay() const { return false; }
    virtual void MsgBox_AIplay_Hide(bool /*clear*/) {}
    virtual void MsgBox_AIplay_Add_Message(const SaiPlayMsg& /*message*/) {}
    virtual void MsgBox_AIplay_Show(const CXPoint& /*at*/) {}
    // The war box with its pending war flag and player.
    virtual bool Exist_MsgBox_AIMsgWar() const { return false; }
    virtual void Set_Pending_War_Message(POID /*player*/) {}
    virtual void MsgBox_AIMsgWar_Show(POID /*player*/) {}
    // The window size and the height of the gameplay screen's top bar, in design points.
    virtual CXSize Get_Window_Size() const { return CXSize(0.0f, 0.0f); }
    virtual float Get_TopBar_Height() const { return 0.0f; }
};

}  // namespace qv
