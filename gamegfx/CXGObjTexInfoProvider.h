#pragma once
// Chooses the texture cells of the object sprites.
// (Being completed; only the lifecycle and the cell meanings exist so far.)
#include "engine/core/CXReadyFlags.h"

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

class CXGObjTexInfoProvider : public CXReadyFlags {
public:
    // Each writes its line to the game log.
    bool Initialize();
    bool Shutdown();
};

}  // namespace qv
