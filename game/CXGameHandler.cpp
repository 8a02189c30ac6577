/*
 * Runs the life of a game model from set-up to shutdown, and the bookkeeping at the end of each
 * turn. Initialize brings up the five member handlers in a fixed order and only then marks the
 * model ready; Shutdown takes them down in reverse, then frees the objects and resets the ids. In
 * between, Update refreshes the tile lookup, while the scenario and turn calls change the object
 * and player tables and report an event to rootGame. The lifecycle and turn calls answer false in
 * the wrong state.
 */
#include "game/CXGameHandler.h"

#include <limits>

#include "game/CXGameAppHooks.h"
#include "game/CXGameEventHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameRoot.h"
#include "game/CXGameUnit.h"

namespace qv {

namespace {

// Stops at the largest value, because overflowing a signed integer is undefined: 2147483647 stays
// 2147483647.
std::int32_t Incremented(std::int32_t value) {
    return value < std::numeric_limits<std::int32_t>::max() ? value + 1 : value;
}

}  // namespace

// The members receive this handler while it is still being built. The object and player tables are
// declared after them and do not exist yet, so a member's constructor must not reach into those.
CXGameHandler::CXGameHandler()
    : m_GameobjectTileLookup(*this),
      m_DiplomacyHandler(*this),
      m_VisionHandler(*this),
      m_GameZoneHandler(*this),
      m_TileExtraDataHandler(this) {}

// Members are destroyed after this body has run, so from here on Is_Ready_To_Use answers false to
// them.
CXGameHandler::~CXGameHandler() {
    m_Constructed = false;
    m_Ready = false;
}

// Refuses a second call until Shutdown has run. Player records and the turn number are left as
// they stand; only objects, the active object and the counters start afresh.
bool CXGameHandler::Initialize(CXID mapNode) {
    if (!m_Constructed || m_Ready) return false;
    m_ActiveExists = false;
    m_ActiveID = 0;
    for (auto& pObject : m_GameObjects) pObject.reset();
    m_MapNodeID = mapNode;
    m_UnitsCreated = 0;
    m_UnitsReleased = 0;
    m_BuildingsReleased = 0;
    if (!Initialize_Members()) return false;
    m_Ready = true;
    rootGame.Write_Log("Success - CXGameHandler::Initialize()\n\n");
    return true;
}

bool CXGameHandler::Initialize_Members() {
    // In this order; the first failure stops with its line.
    struct SXStep {
        // Lambdas without captures convert to plain function pointers, which lets the table be
        // constexpr; the game is therefore passed in as an argument.
        bool (*pInitialize)(CXGameHandler&);
        const char* pErrorLine;
    };
    static constexpr SXStep kSteps[] = {
        {[](CXGameHandler& game) { return game.m_GameobjectTileLookup.Initialize(); },
         "Error - CXGameHandler::Initialize() - GameobjectTileLookup.Initialize() == false\n\n"},
        {[](CXGameHandler& game) { return game.m_DiplomacyHandler.Initialize(); },
         "Error - CXGameHandler::Initialize() - DiplomacyHandler.Initialize() == false\n\n"},
        {[](CXGameHandler& game) { return game.m_VisionHandler.Initialize(); },
         "Error - CXGameHandler::Initialize() - VisionHandler.Initialize() == false\n\n"},
        {[](CXGameHandler& game) { return game.m_GameZoneHandler.Initialize(); },
         "Error - CXGameHandler::Initialize() - GameZoneHandler.Initialize() == false\n\n"},
        {[](CXGameHandler& game) { return game.m_TileExtraDataHandler.Initialize(); },
         "Error - TileExtraDataHandler::Initialize() - TileExtraDataHandler.Initialize() == false\n\n"},
    };
    for (const SXStep& step : kSteps) {
        if (!step.pInitialize(*this)) {
            rootGame.Write_Log(step.pErrorLine);
            return false;
        }
    }
    return true;
}

bool CXGameHandler::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    // The reverse of the order in kSteps; a new member handler needs an entry in both places.
    m_TileExtraDataHandler.Shutdown();
    m_GameZoneHandler.Shutdown();
    m_VisionHandler.Shutdown();
    m_DiplomacyHandler.Shutdown();
    m_GameobjectTileLookup.Shutdown();
    Delete_All_GameObjects();
    // The player ids are reset below, so their records go too, quietly as the objects do: a
    // set-up after this one (a relaunch in the same process) creates its players afresh.
    m_Players.fill(CXGamePlayer{});
    // Only the flag is cleared; m_ActiveID keeps its old value and means nothing while the flag is
    // false.
    m_ActiveExists = false;
    rootGame.Get_ObjectIDHandler().Reset_All_ID();
    rootGame.Get_PlayerIDHandler().Reset_All_ID();
    // Built after the deletion, so the released figure includes the units that were still in the
    // table at shutdown.
    CXString line("Success - CXGameHandler::Shutdown()\n");
    line += "Units create/release: ";
    line += m_UnitsCreated;
    line += "/";
    line += m_UnitsReleased;
    line += "\n\n";
    rootGame.Write_Log(line);
    // Cleared last, so the handler still counts as ready while its members shut down.
    m_Ready = false;
    return true;
}

// Empties the slots directly, without a vision update or an event per object. The kind is read
// before the reset because the object is gone afterwards.
void CXGameHandler::Delete_All_GameObjects() {
    for (auto& pObject : m_GameObjects) {
        if (!pObject) continue;
        if (pObject->m_Kind == E_GAMEOBJECT_KIND___UNIT) ++m_UnitsReleased;
        if (pObject->m_Kind == E_GAMEOBJECT_KIND___BUILDING) ++m_BuildingsReleased;
        pObject.reset();
    }
}

bool CXGameHandler::Update(float /*dt*/) {
    if (!Is_Ready_To_Use()) return false;
    return m_GameobjectTileLookup.Refresh();
}

CXWorldmapNode* CXGameHandler::Get_Worldmap_Node() const {
    return m_pAppHooks != nullptr ? m_pAppHooks->Get_Worldmap_Node(m_MapNodeID) : nullptr;
}

POID CXGameHandler::Get_Human_Player_ID() const {
    return m_pAppHooks != nullptr ? m_pAppHooks->Get_Human_Player_ID() : C_No_Player;
}

// Gives each unit its type's move points; settlements are skipped, and a unit whose type is not
// found keeps what it has. Without a type handler no unit changes, but the event is still sent and
// the answer is true.
bool CXGameHandler::Start_New_Scenario() {
    if (!Is_Ready_To_Use()) return false;
    m_ActiveExists = false;
    for (const auto& pObject : m_GameObjects) {
        if (!pObject || pObject->m_Kind != E_GAMEOBJECT_KIND___UNIT || m_pTypes == nullptr) continue;
        if (const CXGameUnitType* pType = m_pTypes->Get_GameUnitType_Pointer_By_ID(pObject->m_TypeID)) {
            pObject->m_MovePoints = game_object::To_Byte(pType->m_MovePoints);
        }
    }
    rootGame.Add_GameEvent(SXGameEvent::Make(E_GAMEEVENT___SCENARIO_START, 0));
    return true;
}

bool CXGameHandler::End_Game() {
    if (!Is_Ready_To_Use()) return false;
    rootGame.Add_GameEvent(SXGameEvent::Make(E_GAMEEVENT___GAME_END, 0));
    return true;
}

// Works on all eight player slots, in use or not, and on every object, settlements included. Move
// points come from the object's own maximum here, not from its type as in Start_New_Scenario.
bool CXGameHandler::End_Turn() {
    if (!Is_Ready_To_Use()) return false;
    // Fetched once for all slots; the penalty's border condition is tested between this player and
    // the penalised one.
    const POID human = Get_Human_Player_ID();
    for (POID slot = 0; slot < C_Max_Players; ++slot) {
        CXGamePlayer& player = m_Players[static_cast<std::size_t>(slot)];
        player.m_DoneThisTurn = false;
        if (player.m_DeclareWarPenalty) Count_DeclareWarPenalty(player, slot, human);
    }
    for (const auto& pObject : m_GameObjects) {
        if (!pObject) continue;
        pObject->m_MovePoints = pObject->m_MaxMovePoints;
        pObject->m_MovesThisTurn = 0;
        pObject->m_FoughtThisTurn = false;
        pObject->m_HealedThisTurn = false;
    }
    m_Turn = Incremented(m_Turn);
    rootGame.Add_GameEvent(SXGameEvent::Make(E_GAMEEVENT___TURN_END, 0));
    return true;
}

// Called once per turn end for a player under penalty. From 0, the first nine calls only count;
// the tenth makes it 10, above the minimum of 9, and is the first to ask for the border condition.
// If that never holds, the 44th call brings the count to 44 and the next one ends the penalty.
void CXGameHandler::Count_DeclareWarPenalty(CXGamePlayer& player, POID slot, POID human) const {
    // A stored count may be anything; at the limit or beyond, the penalty ends.
    if (player.m_DeclareWarPenaltyTurns >= C_DeclareWarPenalty_Max_Turns) {
        player.m_DeclareWarPenaltyTurns = 0;
        player.m_DeclareWarPenalty = false;
        return;
    }
    ++player.m_DeclareWarPenaltyTurns;
    // The count is compared first, so the zone handler is not asked during the early turns.
    if (player.m_DeclareWarPenaltyTurns > C_DeclareWarPenalty_Min_Turns &&
        m_GameZoneHandler.Check___DeclareWarPenalty_Expire___Neighbour_Condition(human, slot)) {
        player.m_DeclareWarPenaltyTurns = 0;
        player.m_DeclareWarPenalty = false;
    }
}

}  // namespace qv
