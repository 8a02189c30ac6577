#pragma once
// The root of the game's systems: the facades over the engine handlers, then
// the long-lived game systems as members. Constructing it only sets defaults;
// the application initialises the members in its own order.
#include "app/CXAmbientSFXSystem.h"
#include "app/CXGameServiceHelper.h"
#include "app/CXTutorTipSystem.h"
#include "engine/core/CXExtRootSubsys.h"
#include "engine/media/CXGUIWindowOverlayItemHandler.h"
#include "game/CXDifficultyHandler.h"
#include "game/CXGCampaignHandler.h"
#include "game/CXGPathfindHandler.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXPlayerIncomeHandler.h"
#include "game/CXScriptDataHandler.h"
#include "gamegfx/CXGFXGameZoneBorderHandler.h"
#include "gamegfx/CXGFXTempSpawnHandler.h"
#include "gamegfx/CXGObjTexInfoProvider.h"
#include "gamegfx/CXGameGFXExtrasHandler.h"
#include "gamegfx/CXGameGFXItemHandler.h"

namespace qv {

class CXExternalRoot {
public:
    CXExternalRoot() = default;
    CXExternalRoot(const CXExternalRoot&) = delete;
    CXExternalRoot& operator=(const CXExternalRoot&) = delete;

    // The engine root's release and its answer.
    bool Shutdown();
    // Whether the engine root is constructed and ready.
    bool Validate() const;
    // Hands the game systems the siblings they call, in the order the application initialises
    // them. The engine root's set-up calls it before the application's Initialize.
    void Connect_Game_Systems();

    // Constructed in this order, destroyed in the reverse.
    CXExtRootSubsys_Core Core;
    CXExtRootSubsys_GUI GUI;
    CXExtRootSubsys_Text Text;
    CXExtRootSubsys_Texture Texture;
    CXExtRootSubsys_Test Test;

    CXGameHandler GameHandler;
    CXGameObjectTypeHandler GameObjectTypeHandler;
    CXGFXGameZoneBorderHandler GameZoneBorderHandler;
    CXGameGFXItemHandler GameGFXItemHandler;
    CXGameGFXExtrasHandler GameGFXExtrasHandler;
    CXGFXTempSpawnHandler GFXTempSpawnHandler;
    CXGCampaignHandler CampaignHandler;
    CXDifficultyHandler DifficultyHandler;
    CXGUIWindowOverlayItemHandler OverlayItemHandler;
    CXGObjTexInfoProvider ObjTexInfoProvider;
    CXAmbientSFXSystem AmbientSFXSystem;
    CXTutorTipSystem TutorTipSystem;
    CXGPathfindHandler PathfindHandler;
    CXScriptDataHandler ScriptDataHandler;
    CXPlayerIncomeHandler PlayerIncomeHandler;
    CXGameServiceHelper GameServiceHelper;
};

extern CXExternalRoot root;

}  // namespace qv
