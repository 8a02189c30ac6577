#pragma once
// What the rules ask of the application and the engine around them: the human player, the map
// node, the clock and the object sprites. The application object implements it and hands it to
// the game handler; tests and tools implement what they need. Every answer has a neutral default
// so that a new question added later does not break existing implementers.
#include <cstdint>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXList.h"
#include "game/CXGameIDHandler.h"
#include "game/SGamePlay_ss4_Data.h"
#include "game/SXMoveDoneData.h"

namespace qv {

class CXAppPlayerDisplayData;
class CXWorldmapNode;

inline constexpr POID C_No_Player = -1;

// Why the application moves an object.
enum E_UNITMOVE_TYPE : std::int32_t {
    E_UNITMOVE_TYPE___ORDERED = 0,
    E_UNITMOVE_TYPE___BATTLE_RESOLUTION = 1,
};

class CXGameAppHooks {
public:
    CXGameAppHooks() = default;
    CXGameAppHooks(const CXGameAppHooks&) = delete;
    CXGameAppHooks& operator=(const CXGameAppHooks&) = delete;
    virtual ~CXGameAppHooks() = default;

    // C_No_Player by default: rules that concern the human then do nothing.
    virtual POID Get_Human_Player_ID() const { return C_No_Player; }
    // The map node with that id, resolved through the world-map handler; null by default.
    virtual CXWorldmapNode* Get_Worldmap_Node(CXID /*id*/) const { return nullptr; }
    // Whole milliseconds since start; by default the GUI layer's frame clock (0 without one).
    virtual std::int32_t Get_Elapsed_Milliseconds() const;
    // Frees the sprites of an object that is being released; false by default.
    virtual bool Release_All_GFXItem_In_List(CXList<CXID>& /*ids*/) { return false; }
    // Brings an object's sprites up to date (facing, position, visibility) on the map node, for
    // the application's human player and player in turn; false by default.
    virtual bool Update_GameObject_All_GFXItem(GOID /*object*/, CXID /*mapNode*/) { return false; }
    // A unit of the human player killed its opponent in battle: the game services are told.
    virtual void Event__Enemy_Unit_Killed() {}
    // A settlement (or an object handed to the conquest) has just passed to newOwner; diplomacy
    // has not yet heard of it. The application keeps its stored provinces, maps and borders in
    // step and ends a player left without settlements.
    virtual void Event__Building_Conquered(POID /*newOwner*/, POID /*oldOwner*/) {}
    // The map node's camera position; (0, 0) by default, as for a map without a renderer.
    virtual CXPoint Get_Map_Camera_Position(CXID /*mapNode*/) const { return CXPoint(0.0f, 0.0f); }
    // Moves a unit through the rules and starts its sprite's walk (none with jump); nothing
    // moved by default, and the rules then move the object themselves without the walk.
    virtual SXMoveDoneData Move_GameObject(GOID /*object*/, const CXRowCol& /*tile*/, E_UNITMOVE_TYPE /*type*/,
                                           bool /*jump*/) {
        return {};
    }

    // What the map overlays (and later the computer opponent) read of the application. The
    // defaults describe no running game: nobody in turn, campaign 0 scenario 0 on the first
    // difficulty level, no player tables and no map node of the application yet.
    virtual POID Get_Player_In_Turn_ID() const { return C_No_Player; }
    virtual SGamePlay_ss4_Data Get_GamePlay_Data() const { return {}; }
    // Names, colours, shield and flag cells of the players; null when there are none.
    virtual const CXAppPlayerDisplayData* Get_Player_Display_Data() const { return nullptr; }
    // The map node the application created at start-up; null until then.
    virtual CXWorldmapNode* Get_App_Worldmap_Node() const { return nullptr; }
    // A walk of the human's active unit ended: the application selects it for moving again.
    virtual void Enter_Movement_Mode(GOID /*unit*/) {}
};

}  // namespace qv
