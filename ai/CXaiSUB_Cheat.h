#pragma once
// The battle-group type change: a group made only of archers that sets out to conquer a
// province has one of its unseen archers turned into a fighting unit of the player's.
#include "ai/CXaiSUB_Modules.h"
#include "game/CXGameIDHandler.h"

namespace qv {

class CXAppDefineProvider;
class CXGameHandler;
class CXaiAppHooks;

class CXaiSUB_Cheat : public CXaiSUB_Module {
public:
    CXaiSUB_Cheat() : CXaiSUB_Module("CXaiSUB_Cheat") {}

    void Set_GameHandler(CXGameHandler* pGame) { m_pGame = pGame; }
    void Set_DefineProvider(const CXAppDefineProvider* pProvider) { m_pProvider = pProvider; }
    // The running game's campaign and scenario come from here.
    void Set_AppHooks(const CXaiAppHooks* pHooks) { m_pHooks = pHooks; }

    // At most one archer the human does not see changes; true whenever the group has units.
    bool Event__Initiate_Attack_GameZone__ChangeNotAllArcher_BG(POID player, int group) const;

private:
    CXGameHandler* m_pGame = nullptr;
    const CXAppDefineProvider* m_pProvider = nullptr;
    const CXaiAppHooks* m_pHooks = nullptr;
};

}  // namespace qv
