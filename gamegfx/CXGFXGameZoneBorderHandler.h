#pragma once
// The borders of the 70 provinces on the game layer: along every hexagon edge where a province
// meets another province (or the map's edge), a short thick line slightly inside the tile,
// coloured by the owner of the province's capital and how it stands to the human player. Drawn
// anew by Build_GFX only; the province handler asks for that after loading the province file.
#include <array>

#include "engine/core/CXColor.h"
#include "engine/core/CXReadyFlags.h"
#include "game/CXGameZone.h"
#include "gamegfx/CXGameGFXGameAccess.h"
#include "stage/draw_node.h"
#include "stage/ref.h"

namespace qv {

class CXGameZoneHandler;

class CXGFXGameZoneBorderHandler : public CXReadyFlags, public CXGameGFXGameAccess {
public:
    static constexpr int C_Z_Borders = 11;
    static constexpr float C_Edge_Inset = 2.5f;
    static constexpr float C_Edge_Width = 3.0f;

    // Creates the 70 drawing nodes; with the root's game, its province handler is connected.
    bool Initialize();
    bool Shutdown();
    bool Update(float dt) const;
    bool Clear_GFX();
    // False when not ready or the application has no map node yet.
    bool Build_GFX();
    // From now on loading the province file of these provinces rebuilds the borders.
    void Connect_Borders_Redraw_Hook(CXGameZoneHandler& zones);

    // The colour of a province's border now.
    CXColor4f Get_GameZone_Color(int zone) const;
    // Null outside 0..69 or while not ready.
    const stage::DrawNode* Get_DrawNode(int zone) const;

private:
    std::array<stage::Ref<stage::DrawNode>, C_Max_GameZones> m_Nodes{};
    CXGameZoneHandler* m_pConnectedZones = nullptr;
};

}  // namespace qv
