#pragma once
// The list in the upper left that tells what the computer players did in
// diplomacy. (Being completed: built hidden and empty.)
#include "engine/core/CXString.h"
#include "stage/scene.h"

namespace qv {

class CXLayerSS4_MsgBoxAIplay : public stage::GradientLayer {
public:
    CXLayerSS4_MsgBoxAIplay();
    // False when the layer itself cannot be initialised.
    bool init() override;

    const CXStringArray& Get_Messages() const { return m_Messages; }

protected:
    ~CXLayerSS4_MsgBoxAIplay() override;

private:
    CXStringArray m_Messages;
};

// Set by the scene build; null when the layer could not be made and once it is gone.
extern CXLayerSS4_MsgBoxAIplay* pLayerSS4_MsgBoxAIplay;

}  // namespace qv
