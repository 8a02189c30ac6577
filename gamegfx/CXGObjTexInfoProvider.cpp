/*
 * Translates game state into cell numbers and sprite groups that drawing code can use directly. An
 * object query looks the unit or settlement up by id, follows its type or owner where needed, and
 * falls back to a fixed cell when a link in that chain is missing. The static hit-point and
 * experience functions are plain arithmetic on the numbers passed in, and the by-object hit-point
 * query feeds the first of them. No result is stored, so an answer holds only until the game state
 * changes.
 */
#include "gamegfx/CXGObjTexInfoProvider.h"

#include "game/CXAppPlayerDisplayData.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameRoot.h"
#include "game/CXGameUnit.h"

namespace qv {

namespace {

// Groups of the unit sheets: the main sheet, then one per scenario of the first campaign.
constexpr int C_Group_None = 0;
constexpr int C_Group_UnitSheet_Main = 2;
// Scenario n of campaign 0 uses group 3 + n, so the four sheets take groups 3 to 6.
constexpr int C_Group_UnitSheet_Campaign0_First = 3;
constexpr int C_Numof_Campaign0_Sheets = 4;

constexpr int C_Exp_Per_Level = 1000;
// 1000 / 50 gives 20 steps per level, exactly the cells from C_GObjInfo_Cell_ExpInc_First (26) to
// C_GObjInfo_Cell_ExpInc_Last (45). Changing either constant means keeping that quotient in step
// with the sheet.
constexpr int C_Exp_Per_Progress_Cell = 50;

}  // namespace

bool CXGObjTexInfoProvider::Initialize() {
    if (!Enter_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXGObjTexInfoProvider::Initialize()\n\n");
    return true;
}

bool CXGObjTexInfoProvider::Shutdown() {
    if (!Leave_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXGObjTexInfoProvider::Shutdown()\n\n");
    return true;
}

int CXGObjTexInfoProvider::Get_GameGFXItemGroup_Index__Unit_Player(POID player) const {
    if (!Is_Valid_POID(player)) return C_Group_None;
    if (player == 0) return C_Group_UnitSheet_Main;
    const SGamePlay_ss4_Data play = Hooks().Get_GamePlay_Data();
    if (play.m_Campaign != 0) return C_Group_UnitSheet_Main;
    // A scenario without a sheet of its own falls back to the main sheet, which keeps the sum
    // below from going past group 6.
    if (play.m_Scenario < 0 || play.m_Scenario >= C_Numof_Campaign0_Sheets) return C_Group_UnitSheet_Main;
    return C_Group_UnitSheet_Campaign0_First + play.m_Scenario;
}

int CXGObjTexInfoProvider::Get_TextureCell__Unit_Main(int unitType) const {
    const CXGameObjectTypeHandler* pTypes = Types();
    const CXGameUnitType* pType = pTypes != nullptr ? pTypes->Get_GameUnitType_Pointer_By_ID(unitType) : nullptr;
    return pType != nullptr ? pType->m_TexCell_Main : 0;
}

int CXGObjTexInfoProvider::Get_TextureCell__Unit_Main_By_Object(GOID unit) const {
    const CXGameUnit* pUnit = Game().Get_GameUnit_By_Index(unit);
    return pUnit != nullptr ? Get_TextureCell__Unit_Main(pUnit->m_TypeID) : 0;
}

int CXGObjTexInfoProvider::Flag_Cell_Of_Owner(POID owner) const {
    const CXAppPlayerDisplayData* pDisplay = Hooks().Get_Player_Display_Data();
    // The owner is checked before it is used to ask for a flag cell. Units and settlements share
    // this path, so both get 0 for an invalid owner.
    if (pDisplay == nullptr || !Is_Valid_POID(owner)) return 0;
    return pDisplay->Get_Player_Flag_TexCell_Index(owner);
}

int CXGObjTexInfoProvider::Get_TextureCell__Unit_Flag(GOID unit) const {
    const CXGameUnit* pUnit = Game().Get_GameUnit_By_Index(unit);
    return pUnit != nullptr ? Flag_Cell_Of_Owner(pUnit->m_Owner) : 0;
}

int CXGObjTexInfoProvider::Get_TextureCell__Unit_HP(int hitPoints, int maxHitPoints) {
    if (maxHitPoints == 0) return C_GObjInfo_Cell_HP_Empty;
    // Single precision on purpose: 1 of 10 must land on the 0.1 step, not above it.
    const float ratio = static_cast<float>(hitPoints) / static_cast<float>(maxHitPoints);
    // Only a ratio of exactly zero shows the empty bar. Any positive rest gets at least cell 1, so
    // 1 of 200 points is still visible as alive.
    if (ratio == 0.0f) return C_GObjInfo_Cell_HP_Empty;
    static constexpr float kSteps[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    for (int i = 0; i < static_cast<int>(std::size(kSteps)); ++i) {
        // Rounds up to the next tenth: 25 of 100 gives 0.25, the first step not below it is 0.3 at
        // index 2, so the result is cell 3. Anything above 0.9, such as 95 of 100, leaves the loop
        // and counts as full.
        if (ratio <= kSteps[i]) return i + 1;
    }
    return C_GObjInfo_Cell_HP_Full;
}

int CXGObjTexInfoProvider::Get_TextureCell__Unit_HP_By_Object(GOID unit) const {
    const CXGameUnit* pUnit = Game().Get_GameUnit_By_Index(unit);
    return pUnit != nullptr ? Get_TextureCell__Unit_HP(pUnit->m_HealthPoints, pUnit->m_MaxHealthPoints) : 0;
}

int CXGObjTexInfoProvider::Get_TextureCell__Unit_ExpLevel(int experience) {
    // Levels start at 0, 1000, 2000 and 3000 points: 2500 gives cell 49, and everything from 3000
    // up stays on cell 50.
    if (experience < C_Exp_Per_Level) return C_GObjInfo_Cell_ExpLevel_First;
    if (experience < 2 * C_Exp_Per_Level) return C_GObjInfo_Cell_ExpLevel_First + 1;
    if (experience < 3 * C_Exp_Per_Level) return C_GObjInfo_Cell_ExpLevel_First + 2;
    return C_GObjInfo_Cell_ExpLevel_Last;
}

int CXGObjTexInfoProvider::Get_TextureCell__Unit_ExpInc(int experience) {
    // The remainder of a negative number is negative or zero in C++, which could give a cell
    // before the first one, so such values stop here.
    if (experience <= 0) return C_GObjInfo_Cell_ExpInc_First;
    // Progress within the current level: 1730 leaves 730, 730 / 50 is 14, so the cell is 40. The
    // largest remainder, 999, gives 19 and therefore the last cell, 45.
    return C_GObjInfo_Cell_ExpInc_First + (experience % C_Exp_Per_Level) / C_Exp_Per_Progress_Cell;
}

int CXGObjTexInfoProvider::Get_TextureCell__Unit_HasAttacked(GOID unit, POID viewer) const {
    const CXGameUnit* pUnit = Game().Get_GameUnit_By_Index(unit);
    // The mark stands for an attack still open, the reverse of what the method name suggests. It
    // is given only for the viewer's own units, so a player cannot read it off another player's
    // unit.
    if (pUnit == nullptr || pUnit->m_Owner != viewer || pUnit->m_FoughtThisTurn) return 0;
    return C_GObjInfo_Cell_CanAttack;
}

int CXGObjTexInfoProvider::Get_TextureCell__Unit_HasMoved(GOID unit, POID viewer) const {
    const CXGameUnit* pUnit = Game().Get_GameUnit_By_Index(unit);
    if (pUnit == nullptr || pUnit->m_Owner != viewer) return 0;
    const CXGameObjectTypeHandler* pTypes = Types();
    const CXGameUnitType* pType = pTypes != nullptr ? pTypes->Get_GameUnitType_Pointer_By_ID(pUnit->m_TypeID) : nullptr;
    if (pType == nullptr || pUnit->m_MaxMovePoints == 0) return 0;
    // The allowance comes from the type and the moves used from the unit: 4 points with 1 move
    // made leaves 3, which selects the three-move cell.
    const int movesLeft = pType->m_MovePoints - pUnit->m_MovesThisTurn;
    if (movesLeft > 2) return C_GObjInfo_Cell_CanMove_Three;
    if (movesLeft == 2) return C_GObjInfo_Cell_CanMove_Two;
    return C_GObjInfo_Cell_CanMove_One;
}

int CXGObjTexInfoProvider::Get_TextureCell__Building_Flag(GOID settlement, POID /*viewer*/) const {
    const CXGameBuilding* pBuilding = Game().Get_GameBuilding_By_Index(settlement);
    return pBuilding != nullptr ? Flag_Cell_Of_Owner(pBuilding->m_Owner) : 0;
}

int CXGObjTexInfoProvider::Get_TextureCell__Building_Gold(GOID settlement) const {
    const CXGameBuilding* pBuilding = Game().Get_GameBuilding_By_Index(settlement);
    // Unlike the flag query, a missing settlement or type yields the default gold mark here and
    // not 0.
    if (pBuilding == nullptr) return C_GObjInfo_Cell_Gold_Default;
    const CXGameObjectTypeHandler* pTypes = Types();
    const CXGameBuildingType* pType =
        pTypes != nullptr ? pTypes->Get_GameBuildingType_Pointer_By_ID(pBuilding->m_TypeID) : nullptr;
    return pType != nullptr ? pType->m_TexCell_GoldMark : C_GObjInfo_Cell_Gold_Default;
}

}  // namespace qv
