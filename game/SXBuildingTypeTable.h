/*
 * Lists the settlement types a map can show, each with its bonus, gold values and up to four
 * stacked picture layers. The rows fall into a ruin (0), tent villages (1 to 8), towns (9 to 14)
 * and camps (15 and 16), and within a group they differ mainly in texture cells.
 * Get_BuildingType_Row indexes the table by id, so a row's position and its id must agree. All of
 * it is constant data shared by every file that includes it.
 */
#pragma once
// Shipped content as data: one row per entry, in catalogue order.
#include "game/QVContentTypes.h"

namespace qv {

// Test enabled before using the rest: a disabled layer carries cell 0, and cell 0 is also a real
// picture, used by layer 0 of towns 9 and 12.
struct SXBuildingLayerRow {
    bool enabled;
    int textureCell;
    SXContentPoint offset;
    float scale;
};

// A settlement type; layers are drawn in order, layer 0 lowest.
struct SXBuildingTypeRow {
    // Equal to the row's index; inserting or moving a row without renumbering makes lookups return
    // another type.
    int id;
    const char* pName;
    // 0 for the ruin, 35 for tent villages and camps, 50 for towns.
    int battleDefenceBonus;
    bool ruin;
    // True for tent villages and camps, false for the ruin and the towns.
    bool untinted;
    float goldIncome;
    int conquestGold;
    // Set independently of conquestGold: razing gives more than the 25 for conquest in villages
    // and towns (28 or 29) but less in camps (24).
    int razeGold;
    // Zero in every row, as are movePoints and cost.
    int maxHitPoints;
    int movePoints;
    int cost;
    int visionRange;
    int terrainClass;
    int goldMarkCell;
    // Rows without a text hold "-", not null, so a null test does not detect a missing one; the
    // same goes for pThirdText.
    const char* pInfoText;
    const char* pThirdText;
    // The ruin and the camps enable one layer, towns three and tent villages all four. Reordering
    // the entries changes which picture covers which. Villages 5 to 8 repeat the layers of 1 to 4
    // with the cells of layers 1 to 3 raised by 3, so 25, 27, 25 in row 1 becomes 28, 30, 28 in
    // row 5; an offset changed in one set probably belongs in the other.
    SXBuildingLayerRow layers[4];
};

// Also the upper bound of the id check in Get_BuildingType_Row. If it exceeds the number of rows
// written, the rest are zero-filled with null names; if it is smaller, the table does not compile.
inline constexpr int kNumBuildingTypeRows = 17;

// id, name, defence bonus, ruin, untinted, income, conquest gold, raze gold, hit points, move, cost,
// vision, terrain, gold mark cell, info text, third text, {layers 0 to 3}
inline constexpr SXBuildingTypeRow kBuildingTypeTable[kNumBuildingTypeRows] = {
    {0, "Ruin", 0, true, false, 0.0f, 0, 0, 0, 0, 0, 2, 0, 6, "-", "-",
     {{true, 22, {0.0f, 0.0f}, 0.84f},
      {false, 0, {0.0f, 0.0f}, 1.0f},
      {false, 0, {0.0f, 0.0f}, 1.0f},
      {false, 0, {0.0f, 0.0f}, 1.0f}}},
    {1, "Tent Village", 35, false, true, 1.0f, 25, 28, 0, 0, 0, 2, 0, 6, "-", "-",
     {{true, 31, {0.0f, 0.0f}, 1.31f},
      {true, 25, {-22.0f, 28.0f}, 1.05f},
      {true, 27, {8.0f, 20.0f}, 1.0f},
      {true, 25, {20.0f, -26.0f}, 1.0f}}},
    {2, "Tent Village", 35, false, true, 1.0f, 25, 28, 0, 0, 0, 2, 0, 6, "-", "-",
     {{true, 31, {0.0f, 0.0f}, 1.31f},
      {true, 26, {-23.0f, 20.0f}, 1.0f},
      {true, 27, {7.0f, 19.0f}, 1.0f},
      {true, 26, {23.0f, -20.0f}, 0.9f}}},
    {3, "Tent Village", 35, false, true, 1.0f, 25, 28, 0, 0, 0, 2, 0, 6, "-", "-",
     {{true, 31, {0.0f, 0.0f}, 1.31f},
      {true, 25, {-22.0f, 28.0f}, 1.05f},
      {true, 27, {8.0f, 21.0f}, 1.0f},
      {true, 26, {23.0f, -20.0f}, 1.0f}}},
    {4, "Tent Village", 35, false, true, 1.0f, 25, 28, 0, 0, 0, 2, 0, 6, "-", "-",
     {{true, 31, {0.0f, 0.0f}, 1.31f},
      {true, 26, {-23.0f, 20.0f}, 1.0f},
      {true, 27, {7.0f, 20.0f}, 1.0f},
      {true, 25, {20.0f, -26.0f}, 1.0f}}},
    {5, "Tent Village", 35, false, true, 1.0f, 25, 29, 0, 0, 0, 2, 0, 6, "-", "-",
     {{true, 31, {0.0f, 0.0f}, 1.31f},
      {true, 28, {-22.0f, 28.0f}, 1.05f},
      {true, 30, {8.0f, 20.0f}, 1.0f},
      {true, 28, {20.0f, -26.0f}, 1.0f}}},
    {6, "Tent Village", 35, false, true, 1.0f, 25, 29, 0, 0, 0, 2, 0, 6, "-", "-",
     {{true, 31, {0.0f, 0.0f}, 1.31f},
      {true, 29, {-23.0f, 20.0f}, 1.0f},
      {true, 30, {7.0f, 19.0f}, 1.0f},
      {true, 29, {23.0f, -20.0f}, 0.9f}}},
    {7, "Tent Village", 35, false, true, 1.0f, 25, 29, 0, 0, 0, 2, 0, 6, "-", "-",
     {{true, 31, {0.0f, 0.0f}, 1.31f},
      {true, 28, {-22.0f, 28.0f}, 1.05f},
      {true, 30, {8.0f, 21.0f}, 1.0f},
      {true, 29, {23.0f, -20.0f}, 1.0f}}},
    {8, "Tent Village", 35, false, true, 1.0f, 25, 29, 0, 0, 0, 2, 0, 6, "-", "-",
     {{true, 31, {0.0f, 0.0f}, 1.31f},
      {true, 29, {-23.0f, 20.0f}, 1.0f},
      {true, 30, {7.0f, 20.0f}, 1.0f},
      {true, 28, {20.0f, -26.0f}, 1.0f}}},
    {9, "Town", 50, false, false, 1.0f, 25, 29, 0, 0, 0, 2, 0, 6, "-", "-",
     {{true, 0, {4.0f, 38.0f}, 1.0f},
      {true, 10, {2.0f, 0.0f}, 0.9f},
      {true, 6, {4.0f, -12.2f}, 1.0f},
      {false, 0, {0.0f, 0.0f}, 1.0f}}},
    {10, "Town", 50, false, false, 1.0f, 25, 29, 0, 0, 0, 2, 0, 6, "-", "-",
     {{true, 2, {4.0f, 38.0f}, 1.0f},
      {true, 12, {2.0f, 0.0f}, 0.9f},
      {true, 7, {4.0f, -12.2f}, 1.0f},
      {false, 0, {0.0f, 0.0f}, 1.0f}}},
    {11, "Town", 50, false, false, 1.0f, 25, 29, 0, 0, 0, 2, 0, 6, "-", "-",
     {{true, 1, {4.0f, 38.0f}, 1.0f},
      {true, 14, {2.0f, 0.0f}, 0.9f},
      {true, 8, {4.0f, -12.2f}, 1.0f},
      {false, 0, {0.0f, 0.0f}, 1.0f}}},
    {12, "Town", 50, false, false, 1.0f, 25, 29, 0, 0, 0, 2, 0, 6, "-", "-",
     {{true, 0, {4.0f, 38.0f}, 1.0f},
      {true, 16, {2.0f, 0.0f}, 0.9f},
      {true, 3, {4.0f, -12.2f}, 1.0f},
      {false, 0, {0.0f, 0.0f}, 1.0f}}},
    {13, "Town", 50, false, false, 1.0f, 25, 29, 0, 0, 0, 2, 0, 6, "-", "-",
     {{true, 2, {4.0f, 38.0f}, 1.0f},
      {true, 18, {2.0f, 0.0f}, 0.9f},
      {true, 5, {4.0f, -12.2f}, 1.0f},
      {false, 0, {0.0f, 0.0f}, 1.0f}}},
    {14, "Town", 50, false, false, 1.0f, 25, 29, 0, 0, 0, 2, 0, 6, "-", "-",
     {{true, 1, {4.0f, 38.0f}, 1.0f},
      {true, 20, {2.0f, 0.0f}, 0.9f},
      {true, 4, {4.0f, -12.2f}, 1.0f},
      {false, 0, {0.0f, 0.0f}, 1.0f}}},
    {15, "Camp", 35, false, true, 1.0f, 25, 24, 0, 0, 0, 2, 0, 6, "-", "-",
     {{true, 23, {0.0f, 0.0f}, 0.9f},
      {false, 0, {0.0f, 0.0f}, 1.0f},
      {false, 0, {0.0f, 0.0f}, 1.0f},
      {false, 0, {0.0f, 0.0f}, 1.0f}}},
    {16, "Camp", 35, false, true, 1.0f, 25, 24, 0, 0, 0, 2, 0, 6, "-", "-",
     {{true, 24, {0.0f, 0.0f}, 0.9f},
      {false, 0, {0.0f, 0.0f}, 1.0f},
      {false, 0, {0.0f, 0.0f}, 1.0f},
      {false, 0, {0.0f, 0.0f}, 1.0f}}},
};

}  // namespace qv
