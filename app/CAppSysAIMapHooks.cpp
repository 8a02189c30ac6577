// What the computer opponent asks of the map around its turn: the zoom, the borders and its
// debug tile markers.
#include "app/CAppSys.h"
#include "engine/core/CXExternalRoot.h"
#include "gamegfx/CXGameGFXExtrasHandler.h"
#include "gamegfx/CXGFXGameZoneBorderHandler.h"
#include "platform/AppGameLayer.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

bool CAppSys::Get_GameLayer_Scale(float& scale) const {
    if (pAppGameLayer == nullptr) return false;
    scale = pAppGameLayer->Get_GameLayer_Scale();
    return true;
}

// Through the map's renderer where there is one, so that it remembers the zoom as it does
// for the player's own.
bool CAppSys::Set_GameLayer_Scale(float scale) {
    if (pAppGameLayer == nullptr) return false;
    CXWorldmap2DRendererBase* pRenderer = worldmapHexa001 != nullptr ? worldmapHexa001->Get_Renderer() : nullptr;
    if (pRenderer != nullptr) pRenderer->Set_GameLayer_Scale(scale);
    else pAppGameLayer->Set_GameLayer_Scale(scale);
    return true;
}

bool CAppSys::Build_GameZone_Borders() { return root.GameZoneBorderHandler.Build_GFX(); }

bool CAppSys::Clear_Test_Markers() { return root.GameGFXExtrasHandler.Clear_Test_Markers(); }

}  // namespace qv
