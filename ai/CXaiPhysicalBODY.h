#pragma once
// The action player of a computer turn: plays the queued actions one per paced update, each
// after the previous one's duration times the speed factor, asks the planner for more when the
// queue is played out, and ends the turn through the application when the plan is done.
#include <cstdint>
#include <vector>

#include "ai/CXaiAction.h"
#include "engine/core/CXList.h"
#include "engine/core/CXTime.h"
#include "game/CXGameIDHandler.h"

namespace qv {

class CXAppDefineProvider;
class CXGameHandler;
class CXaiAppHooks;
class CXaiBRAIN;
class CXaiGFXRenderer;

class CXaiPhysicalBODY {
public:
    static constexpr int C_Start_Delay = 1000;
    static constexpr int C_Refill_Delay = 10;
    static constexpr int C_Max_Updates_Per_Turn = 5000;
    static constexpr float C_Target_Zoom = 0.8f;
    static constexpr float C_Standard_Zoom = 0.85f;

    CXaiPhysicalBODY() = default;
    CXaiPhysicalBODY(const CXaiPhysicalBODY&) = delete;
    CXaiPhysicalBODY& operator=(const CXaiPhysicalBODY&) = delete;
    ~CXaiPhysicalBODY();

    void Set_Brain(CXaiBRAIN* pBrain) { m_pBrain = pBrain; }
    void Set_GameHandler(CXGameHandler* pGame) { m_pGame = pGame; }
    void Set_AppHooks(CXaiAppHooks* pHooks) { m_pHooks = pHooks; }
    void Set_Renderer(CXaiGFXRenderer* pRenderer) { m_pRenderer = pRenderer; }
    void Set_DefineProvider(const CXAppDefineProvider* pProvider) { m_pProvider = pProvider; }

    bool Initialize();
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }
    bool Is_GameControl_Active() const { return m_ControlActive; }

    void Begin_GameControl();
    // One frame of the turn; false while waiting and when the turn ended.
    bool Update_GameControl();
    bool End_GameControl();
    void Clear_All_Actions();
    // Passes the tiles the human sees (all of them while the whole map is in vision).
    bool Enter_ai_MovementMode(GOID unit, const CXTileList& moveTiles, const CXTileList& attackTiles);

    void Add_Action(const CXaiAction& action) { m_Actions.push_back(action); }
    const std::vector<CXaiAction>& Get_Actions() const { return m_Actions; }
    int Get_Next_Index() const { return m_NextIndex; }
    int Get_Delay() const { return m_Delay; }
    int Get_Update_Count() const { return m_Update_GameControl_COUNT; }
    // Plays one action now, as the paced update does.
    void Play_Action(const CXaiAction& action);

private:
    static int To_Milliseconds(const CXTime& time);
    CXTime Now() const;
    void Play_Camera_To(const CXPoint& point) const;
    void Play_Camera_To_Tile(const CXRowCol& tile) const;
    void Play_Select_Tile(const CXRowCol& tile) const;
    void Play_Zoom(float scale) const;
    void Play_Move(const CXaiAction& action) const;
    void Play_Build(const CXaiAction& action, bool joinGroup) const;
    void Play_Battle(const CXaiAction& action) const;
    void Show_Battle_Texts(GOID attacker, GOID defender, int attackerHealthBefore, int defenderHealthBefore,
                           int defenderExperianceBefore) const;
    void Show_Progress() const;

    CXaiBRAIN* m_pBrain = nullptr;
    CXGameHandler* m_pGame = nullptr;
    CXaiAppHooks* m_pHooks = nullptr;
    CXaiGFXRenderer* m_pRenderer = nullptr;
    const CXAppDefineProvider* m_pProvider = nullptr;

    bool m_Constructed = true;
    bool m_Ready = false;
    bool m_ControlActive = false;
    CXTime m_LastActionTime;
    int m_Delay = C_Start_Delay;
    float m_SavedMapScale = 1.0f;
    std::vector<CXaiAction> m_Actions;
    int m_NextIndex = 0;
    int m_Update_GameControl_COUNT = 0;
};

}  // namespace qv
