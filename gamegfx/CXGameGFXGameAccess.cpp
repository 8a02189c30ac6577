/*
 * Resolves the game handler afresh on each call, so a newly set one takes effect at once, and
 * lends a single shared static hooks object when that handler has none.
 */
#include "gamegfx/CXGameGFXGameAccess.h"

#include "engine/core/CXExternalRoot.h"
#include "game/CXGameHandler.h"

namespace qv {

const CXGameHandler& CXGameGFXGameAccess::Game() const { return m_pGame != nullptr ? *m_pGame : root.GameHandler; }

CXGameAppHooks& CXGameGFXGameAccess::Hooks() const {
    static CXGameAppHooks s_NeutralHooks;
    CXGameAppHooks* pHooks = Game().Get_AppHooks();
    return pHooks != nullptr ? *pHooks : s_NeutralHooks;
}

const CXGameObjectTypeHandler* CXGameGFXGameAccess::Types() const { return Game().Get_GameObjectTypeHandler(); }

}  // namespace qv
