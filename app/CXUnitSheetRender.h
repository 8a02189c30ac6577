#pragma once
// The screen-sized sheet of the unit types a player knows: each type twice, facing left and
// facing right, three types to a row on a green ground. Nothing shows it yet.
#include "game/CXGameIDHandler.h"
#include "stage/scene.h"

namespace qv {

class CXGameUnitType;

class CXUnitSheetRender : public stage::ColorLayer {
public:
    static constexpr float C_First_X = 90.0f;
    static constexpr float C_First_Y = 100.0f;
    static constexpr float C_Row_Step = 120.0f;
    static constexpr float C_Type_Step = 240.0f;
    static constexpr float C_Mirror_Step = 100.0f;

    CXUnitSheetRender();
    // False when the layer itself cannot be initialised.
    bool init() override;
    void update(float dt) override;

    // An id outside 0..7 leaves the sheet empty.
    void Rebuild_GFX(POID player);
    void Show(POID player);
    void Hide();

protected:
    ~CXUnitSheetRender() override;

private:
    void Add_Type(const CXGameUnitType& type, float x, float y);
};

// Set by the scene build; null when the layer could not be made and once it is gone.
extern CXUnitSheetRender* pLayerSS2_UnitSheetRender;

}  // namespace qv
