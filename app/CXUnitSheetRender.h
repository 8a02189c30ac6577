#pragma once
// The screen-sized sheet of the known unit types. (Being completed: built
// hidden, with its per-frame update scheduled.)
#include "stage/scene.h"

namespace qv {

class CXUnitSheetRender : public stage::ColorLayer {
public:
    CXUnitSheetRender();
    // False when the layer itself cannot be initialised.
    bool init() override;
    void update(float dt) override;

protected:
    ~CXUnitSheetRender() override;
};

// Set by the scene build; null when the layer could not be made and once it is gone.
extern CXUnitSheetRender* pLayerSS2_UnitSheetRender;

}  // namespace qv
