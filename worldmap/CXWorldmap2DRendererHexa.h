#pragma once
// The renderer of the flat-topped hexagon map: its four tile layers and the
// hexagon grid outline, whose draw node the map layer holds.
#include "stage/color.h"
#include "worldmap/CXWorldmap2DRendererBase.h"

namespace qv {

class CXWorldmap2DRendererHexa : public CXWorldmap2DRendererBase {
public:
    static constexpr int C_Outline_Z = 10;
    static constexpr float C_Outline_Radius = 1.0f;
    static constexpr stage::Color4F C_Outline_Land{0.65f, 0.75f, 0.65f, 0.5f};
    static constexpr stage::Color4F C_Outline_Water{0.7f, 0.7f, 0.8f, 0.5f};

    CXWorldmap2DRendererHexa() = default;
    ~CXWorldmap2DRendererHexa() override = default;

    bool Build_Layer_01() override { return Build_Layer(0); }
    bool Build_Layer_02() override { return Build_Layer(1); }
    bool Build_Layer_03() override { return Build_Layer(2); }
    bool Build_Layer_04() override { return Build_Layer(3); }
    // Each tile draws its right and bottom sides; its neighbours draw the rest.
    bool Build_Layer_Hexagon_Outline() override;
    bool Show_Layer_Hexagon_Outline() override;
    bool Hide_Layer_Hexagon_Outline() override;
    bool Is_Layer_Hexagon_Outline_Visible() const override;
};

}  // namespace qv
