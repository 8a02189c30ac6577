/*
 * Passes shutdown and readiness on to the engine root, and links the game systems to each other
 * with plain pointers.
 */
#include "engine/core/CXExternalRoot.h"

#include "engine/core/CXInternalRoot.h"

namespace qv {

bool CXExternalRoot::Shutdown() { return rootInternal.Release(); }

bool CXExternalRoot::Validate() const { return rootInternal.Is_Ready_To_Use(); }

// The pointers lead to members of this same uncopyable object, so they hold for as long as the
// object lives.
void CXExternalRoot::Connect_Game_Systems() {
    GameHandler.Set_GameObjectTypeHandler(&GameObjectTypeHandler);
    GameHandler.Set_DifficultyHandler(&DifficultyHandler);
    GameHandler.Set_PathfindHandler(&PathfindHandler);
    GameHandler.Get_GameZoneHandler().Set_PathfindHandler(&PathfindHandler);
    PathfindHandler.Set_GameHandler(&GameHandler);
    ScriptDataHandler.Set_GameHandler(&GameHandler);
    PlayerIncomeHandler.Set_GameHandler(&GameHandler);
    PlayerIncomeHandler.Set_DifficultyHandler(&DifficultyHandler);
}

}  // namespace qv
