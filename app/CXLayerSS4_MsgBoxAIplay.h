#pragma once
// The list in the upper left that tells what the computer players did in diplomacy: one row
// per message ("declares war" or "peace treaty" between two player symbols), the newest at the
// bottom. It hangs down from the point of its last Show.
#include <vector>

#include "ai/CXaiAppHooks.h"
#include "engine/core/CXGeometry.h"
#include "stage/scene.h"

namespace qv {

class CXLayerSS4_MsgBoxAIplay : public stage::GradientLayer {
public:
    static constexpr float C_Box_Width = 230.0f;
    static constexpr float C_Row_Height = 44.0f;

    CXLayerSS4_MsgBoxAIplay();
    // False when the layer itself cannot be initialised.
    bool init() override;
    void update(float dt) override;

    // Nothing is redrawn until the next Show.
    void Add_Message(SaiPlayMsg message);
    // Only the first message animates the box in; later ones let a visible box grow by a row,
    // finishing its appearance when it was still under way.
    void Show(CXPoint position);
    void Hide(bool clear);
    void Clear_Msgs();
    // Re-animates the box beside the start-of-turn window; nothing with an empty list.
    void Event_WStartNewTurn_Show();
    void Rebuild_GFX();

    const std::vector<SaiPlayMsg>& Get_Messages() const { return m_Messages; }
    CXPoint Get_Base_Position() const { return m_BasePosition; }

protected:
    ~CXLayerSS4_MsgBoxAIplay() override;

private:
    void Build_Row(int k, const SaiPlayMsg& message);
    void Animate_In(CXPoint position);

    std::vector<SaiPlayMsg> m_Messages;
    CXPoint m_BasePosition;
    float m_BoxWidth = C_Box_Width;
    float m_RowHeight = C_Row_Height;
};

// Set by the scene build; null when the layer could not be made and once it is gone.
extern CXLayerSS4_MsgBoxAIplay* pLayerSS4_MsgBoxAIplay;

}  // namespace qv
