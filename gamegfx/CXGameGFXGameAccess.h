#pragma once
// How the map overlays reach the running game: the game handler they read (the root's unless a
// test or tool hands them another) and, through it, the application's hooks. The overlays only
// read the rules state; they never change it.
#include "game/CXGameAppHooks.h"

namespace qv {

class CXGameHandler;
class CXGameObjectTypeHandler;

class CXGameGFXGameAccess {
public:
    void Set_GameHandler(const CXGameHandler* pGame) { m_pGame = pGame; }

protected:
    const CXGameHandler& Game() const;
    // The game handler's hooks, or hooks with the neutral answers when it has none.
    CXGameAppHooks& Hooks() const;
    // Null when the game handler has no type catalogue.
    const CXGameObjectTypeHandler* Types() const;

private:
    const CXGameHandler* m_pGame = nullptr;
};

}  // namespace qv
