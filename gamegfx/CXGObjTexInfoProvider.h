#pragma once
// Turns the state of a unit or settlement into cells of the object-info sheet, the player-flag
// sheet and the unit sheets, and picks the unit-sheet group that draws a player's units. Holds
// nothing but its two flags: every answer comes from the game state and the application.
#include "engine/core/CXGeometry.h"
#include "engine/core/CXReadyFlags.h"
#include "game/CXGameIDHandler.h"
#include "gamegfx/CXGameGFXGameAccess.h"

namespace qv {

// What the cells of the object-info sheet show.
inline constexpr int C_GObjInfo_Cell_HP_Empty = 0;
inline constexpr int C_GObjInfo_Cell_HP_First = 1;  // 10 % filled
inline constexpr int C_GObjInfo_Cell_HP_Full = 10;
inline constexpr int C_GObjInfo_Cell_CanAttack = 11;
inline constexpr int C_GObjInfo_Cell_CanMove_One = 12;
inline constexpr int C_GObjInfo_Cell_CanMove_Two = 13;
inline constexpr int C_GObjInfo_Cell_CanMove_Three = 14;  // three or more moves left
inline constexpr int C_GObjInfo_Cell_ExpInc_First = 26;   // 0 % of a level
inline constexpr int C_GObjInfo_Cell_ExpInc_Last = 45;    // 95 % of a level
inline constexpr int C_GObjInfo_Cell_ExpLevel_First = 47; // level 0, a dot
inline constexpr int C_GObjInfo_Cell_ExpLevel_Last = 50;  // level 3, three stars
inline constexpr int C_GObjInfo_Num_Cells = 51;
// The settlement types' gold mark when a type names none.
inline constexpr int C_GObjInfo_Cell_Gold_Default = 6;

// Where the status sprites sit around an object, in design pixels from its pixel position.
inline constexpr CXPoint C_Unit_HP_Offset{0.0f, -41.0f};
inline constexpr CXPoint C_Unit_Exp_Offset{-26.0f, 31.0f};  // x mirrored unless facing right
inline constexpr CXPoint C_Unit_HasAttacked_Offset{-24.0f, -31.0f};
inline constexpr CXPoint C_Unit_HasMoved_Offset{24.0f, -31.0f};
inline constexpr CXPoint C_Unit_PlayerFlag_Offset{41.0f, -12.0f};
inline constexpr CXPoint C_Building_PlayerFlag_Offset{41.0f, -12.0f};
inline constexpr CXPoint C_Building_Gold_Offset{-36.0f, -4.0f};

class CXGObjTexInfoProvider : public CXReadyFlags, public CXGameGFXGameAccess {
public:
    // Each writes its line to the game log.
    bool Initialize();
    bool Shutdown();

    // Sprite group of the player's unit bodies: 0 above player 7, 2 for player 0, else by the
    // application's campaign and scenario.
    int Get_GameGFXItemGroup_Index__Unit_Player(POID player) const;
    // 0 for a type id that names no defined type or an id without a unit.
    int Get_TextureCell__Unit_Main(int unitType) const;
    int Get_TextureCell__Unit_Main_By_Object(GOID unit) const;
    int Get_TextureCell__Unit_Flag(GOID unit) const;
    // Bar cell 0..10.
    static int Get_TextureCell__Unit_HP(int hitPoints, int maxHitPoints);
    int Get_TextureCell__Unit_HP_By_Object(GOID unit) const;
    static int Get_TextureCell__Unit_ExpLevel(int experience);
    static int Get_TextureCell__Unit_ExpInc(int experience);
    int Get_TextureCell__Unit_HasAttacked(GOID unit, POID viewer) const;
    int Get_TextureCell__Unit_HasMoved(GOID unit, POID viewer) const;
    // The viewer is not used.
    int Get_TextureCell__Building_Flag(GOID settlement, POID viewer) const;
    int Get_TextureCell__Building_Gold(GOID settlement) const;

private:
    int Flag_Cell_Of_Owner(POID owner) const;
};

}  // namespace qv
