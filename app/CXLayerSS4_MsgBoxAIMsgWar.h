#pragma once
// The banner that tells the human a computer player declared war: it slides down from the top
// edge with the player's symbol, portrait and war text and hides itself after ten seconds.
// Its position is its lower-left corner; its anchor (0.5, 0.5) is the centre it scales about.
#include "engine/core/CXTime.h"
#include "game/CXGameIDHandler.h"
#include "stage/scene.h"

namespace qv {

class CXLayerSS4_MsgBoxAIMsgWar : public stage::GradientLayer {
public:
    static constexpr float C_Width = 470.0f;
    static constexpr float C_Height = 80.0f;
    static constexpr int C_Shown_Milliseconds = 10000;

    // Initialised and on the end-of-frame release; null when initialisation fails.
    static CXLayerSS4_MsgBoxAIMsgWar* create();

    CXLayerSS4_MsgBoxAIMsgWar();
    bool init() override;
    // The timed hide.
    void update(float dt) override;

    void Show(POID player);
    void Hide();
    void Rebuild_GFX();

    POID Get_Player() const { return m_Player; }
    CXTime Get_Show_Time() const { return m_ShowTime; }

protected:
    ~CXLayerSS4_MsgBoxAIMsgWar() override;

private:
    void Add_Frame();
    void Add_Texts();

    POID m_Player = 0;
    CXTime m_ShowTime;
};

// Set by the scene build; null when the layer could not be made and once it is gone.
extern CXLayerSS4_MsgBoxAIMsgWar* pLayerSS4_MsgBoxAIMsgWar;

}  // namespace qv
