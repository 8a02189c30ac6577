#pragma once
// The banner that tells the human a computer player declared war.
// (Being completed: built hidden and empty.)
#include "stage/scene.h"

namespace qv {

class CXLayerSS4_MsgBoxAIMsgWar : public stage::GradientLayer {
public:
    // Initialised and on the end-of-frame release; null when initialisation fails.
    static CXLayerSS4_MsgBoxAIMsgWar* create();

    CXLayerSS4_MsgBoxAIMsgWar();
    bool init() override;

protected:
    ~CXLayerSS4_MsgBoxAIMsgWar() override;
};

// Set by the scene build; null when the layer could not be made and once it is gone.
extern CXLayerSS4_MsgBoxAIMsgWar* pLayerSS4_MsgBoxAIMsgWar;

}  // namespace qv
