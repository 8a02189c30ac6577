/*
 * Fixed data from which unit types are built: fourteen templates with their kind flags, fighting
 * values, costs and picture layers. E_UNIT_TEMPLATE gives the index of each row in
 * kUnitTemplateTable, so the enumerators and the rows must stay in the same order. Rows are
 * initialised by position through nested structs, so a field added or moved in SXUnitKinds,
 * SXUnitLayerRow or SXUnitTemplateRow means changing every row; neighbouring fields of one type
 * would otherwise swap values without a compile error.
 */
#pragma once
// Shipped content as data: one row per entry, in catalogue order.
#include "game/QVContentTypes.h"

namespace qv {

// The nine unit kind flags in their record order.
struct SXUnitKinds {
    // The flags are not exclusive: Heavy Cavalry sets both sword and cavalry, the lancers set
    // cavalry alone. In the table each row sets exactly one of infantry and cavalry.
    bool civilian;
    bool archer;
    bool pike;
    bool sword;
    bool axe;
    bool infantry;
    bool cavalry;
    bool healer;
    bool scout;
};

// One picture layer of a unit: layer 0 the ground picture, layer 1 the figure.
struct SXUnitLayerRow {
    // Set for both layers in every row of the table.
    bool enabled;
    int textureCell;
    // The two facings are stored separately because they are not mirror images in general: the
    // mounted archers' figure has x 6 facing right but -13 facing left, while foot figures use 6
    // and -6.
    SXContentPoint offsetFacingRight;
    SXContentPoint offsetFacingLeft;
    float scale;
};

// A unit template: every id of a faction block is defined from a copy of one of these.
struct SXUnitTemplateRow {
    const char* pName;
    SXUnitKinds kinds;
    // The table uses 0 to 2, following the names: "Light" rows have 0, "Medium" rows 1 and Heavy
    // Cavalry 2.
    int weightClass;
    int maxHitPoints;
    // Foot templates have 4 and mounted ones 7.
    int movePoints;
    float attack;
    float defence;
    // Zero for templates without a ranged attack. In the table it is above zero exactly where the
    // archer flag is set.
    float rangedAttack;
    // Goes with rangedAttack: 2 for the archers, 1 for all others, so a close fighter still has
    // range 1 and not 0.
    int attackRange;
    int cost;
    // Held apart from cost so that the two can differ, though every row repeats the cost here; a
    // changed price has to be entered twice to keep them equal.
    int fullHealCost;
    int visionRange;
    int terrainClass;
    float experienceFactor;
    int scoutMoves;
    int mainCell;
    int buildCell;
    // The index is the layer number, so the ground picture must come first in a row's braces.
    SXUnitLayerRow layers[2];
    SXContentColor colorDecrease;
    const char* pInfoText;
    const char* pThirdText;
};

// The values are array indices: UNIT_TEMPLATE_HEAVY_CAVALRY is 6 and picks the seventh row.
// Inserting a template in the middle means renumbering those after it and placing its row at the
// same position.
enum E_UNIT_TEMPLATE : int {
    UNIT_TEMPLATE_LIGHT_SWORDSMAN = 0,
    UNIT_TEMPLATE_MOUNTED_SKIRMISHER = 1,
    UNIT_TEMPLATE_MOUNTED_LIGHT_ARCHER = 2,
    UNIT_TEMPLATE_MOUNTED_LIGHT_LANCER = 3,
    UNIT_TEMPLATE_MOUNTED_MEDIUM_ARCHER = 4,
    UNIT_TEMPLATE_MOUNTED_MEDIUM_LANCER = 5,
    UNIT_TEMPLATE_HEAVY_CAVALRY = 6,
    UNIT_TEMPLATE_MOUNTED_GUARD_LANCER = 7,
    UNIT_TEMPLATE_BERSERKER_CAVALRY = 8,
    UNIT_TEMPLATE_MEDIUM_CAVALRY = 9,
    UNIT_TEMPLATE_LIGHT_ARCHER = 10,
    UNIT_TEMPLATE_LIGHT_PIKEMAN = 11,
    UNIT_TEMPLATE_MEDIUM_PIKEMAN = 12,
    UNIT_TEMPLATE_LIGHT_CAVALRY = 13,
};

// Must match both the enumerators and the rows. Too small a number fails to compile; too large a
// number adds zeroed rows with null names and 0 hit points.
inline constexpr int kNumUnitTemplates = 14;

// name, kinds, weight, hit points, move, attack, defence, ranged, range, cost, full heal, vision,
// terrain, experience factor, scout moves, main cell, build cell, {ground layer, figure layer},
// colour decrease, info text, third text
inline constexpr SXUnitTemplateRow kUnitTemplateTable[kNumUnitTemplates] = {
    {"Light Swordsman", {false, false, false, true, false, true, false, false, false}, 0, 20, 4, 4.0f, 6.0f, 0.0f, 1, 37, 37, 3, 0, 1.0f, 1, 0, 8,
     {{true, 8, {0.0f, 0.0f}, {0.0f, 0.0f}, 1.0f}, {true, 0, {6.0f, 3.0f}, {-6.0f, 3.0f}, 1.0f}}, {0, 0, 0}, "", ""},
    {"Mounted Skirmisher", {false, true, false, false, false, false, true, false, false}, 0, 20, 7, 1.0f, 3.0f, 4.0f, 2, 30, 30, 3, 0, 1.0f, 1, 18, 0,
     {{true, 0, {4.0f, -10.0f}, {4.0f, -10.0f}, 1.0f}, {true, 18, {6.0f, 13.0f}, {-13.0f, 12.0f}, 1.0f}}, {0, 0, 0}, "", ""},
    {"Mounted Light Archer", {false, true, false, false, false, false, true, false, false}, 0, 20, 7, 1.0f, 4.0f, 5.0f, 2, 40, 40, 3, 0, 1.0f, 1, 2, 1,
     {{true, 2, {4.0f, -10.0f}, {4.0f, -10.0f}, 1.0f}, {true, 2, {6.0f, 13.0f}, {-13.0f, 12.0f}, 1.0f}}, {0, 0, 0}, "", ""},
    {"Mounted Light Lancer", {false, false, false, false, false, false, true, false, false}, 0, 20, 7, 6.0f, 5.0f, 0.0f, 1, 60, 60, 3, 0, 1.0f, 1, 6, 3,
     {{true, 6, {-1.0f, -10.0f}, {9.0f, -12.0f}, 1.0f}, {true, 6, {1.0f, 13.0f}, {-5.0f, 10.0f}, 1.0f}}, {0, 0, 0}, "", ""},
    {"Mounted Medium Archer", {false, true, false, false, false, false, true, false, false}, 1, 20, 7, 2.0f, 5.0f, 6.0f, 2, 50, 50, 3, 0, 1.0f, 1, 4, 2,
     {{true, 4, {4.0f, -10.0f}, {4.0f, -10.0f}, 1.0f}, {true, 4, {6.0f, 13.0f}, {-13.0f, 12.0f}, 1.0f}}, {0, 0, 0}, "", ""},
    {"Mounted Medium Lancer", {false, false, false, false, false, false, true, false, false}, 1, 20, 7, 7.0f, 6.0f, 0.0f, 1, 70, 70, 3, 0, 1.0f, 1, 8, 4,
     {{true, 0, {-1.0f, -13.0f}, {9.0f, -12.0f}, 1.0f}, {true, 8, {2.0f, 11.0f}, {-4.0f, 10.0f}, 1.0f}}, {0, 0, 0}, "", ""},
    {"Heavy Cavalry", {false, false, false, true, false, false, true, false, false}, 2, 20, 7, 8.0f, 7.0f, 0.0f, 1, 85, 85, 3, 0, 1.0f, 1, 12, 5,
     {{true, 2, {-1.0f, -13.0f}, {9.0f, -12.0f}, 1.0f}, {true, 12, {-2.0f, 12.0f}, {-2.0f, 11.0f}, 1.0f}}, {0, 0, 0}, "", ""},
    {"Mounted Guard Lancer", {false, false, false, false, false, false, true, false, false}, 2, 20, 7, 9.0f, 7.0f, 0.0f, 1, 100, 100, 3, 0, 1.0f, 1, 14, 6,
     {{true, 4, {-1.0f, -13.0f}, {9.0f, -12.0f}, 1.0f}, {true, 14, {1.0f, 11.0f}, {-4.0f, 10.0f}, 1.0f}}, {0, 0, 0}, "", ""},
    {"Berserker Cavalry", {false, false, false, false, false, false, true, false, false}, 2, 20, 7, 9.0f, 6.0f, 0.0f, 1, 90, 90, 3, 0, 1.0f, 1, 16, 7,
     {{true, 6, {2.0f, -12.0f}, {7.0f, -13.0f}, 1.0f}, {true, 16, {-3.0f, 12.0f}, {-1.0f, 12.0f}, 1.0f}}, {0, 0, 0}, "", ""},
    {"Medium Cavalry", {false, false, false, true, false, false, true, false, false}, 1, 20, 7, 7.0f, 6.0f, 0.0f, 1, 70, 70, 3, 0, 1.0f, 1, 10, 0,
     {{true, 2, {-1.0f, -13.0f}, {9.0f, -12.0f}, 1.0f}, {true, 10, {-2.0f, 12.0f}, {-2.0f, 11.0f}, 1.0f}}, {0, 0, 0}, "", ""},
    {"Light Archer", {false, true, false, false, false, true, false, false, false}, 0, 20, 4, 1.0f, 4.0f, 5.0f, 2, 22, 22, 3, 0, 1.0f, 1, 0, 0,
     {{true, 8, {0.0f, 0.0f}, {0.0f, 0.0f}, 1.0f}, {true, 0, {6.0f, 3.0f}, {-6.0f, 3.0f}, 1.0f}}, {0, 0, 0}, "", ""},
    {"Light Pikeman", {false, false, true, false, false, true, false, false, false}, 0, 20, 4, 4.0f, 6.0f, 0.0f, 1, 42, 42, 3, 0, 1.0f, 1, 0, 0,
     {{true, 8, {0.0f, 0.0f}, {0.0f, 0.0f}, 1.0f}, {true, 0, {6.0f, 3.0f}, {-6.0f, 3.0f}, 1.0f}}, {0, 0, 0}, "", ""},
    {"Medium Pikeman", {false, false, true, false, false, true, false, false, false}, 1, 20, 4, 5.0f, 7.0f, 0.0f, 1, 52, 52, 3, 0, 1.0f, 1, 0, 0,
     {{true, 8, {0.0f, 0.0f}, {0.0f, 0.0f}, 1.0f}, {true, 0, {6.0f, 3.0f}, {-6.0f, 3.0f}, 1.0f}}, {0, 0, 0}, "", ""},
    {"Light Cavalry", {false, false, false, true, false, false, true, false, false}, 0, 20, 7, 6.0f, 5.0f, 0.0f, 1, 47, 47, 3, 0, 1.0f, 1, 0, 0,
     {{true, 6, {-1.0f, -13.0f}, {9.0f, -12.0f}, 1.0f}, {true, 12, {-2.0f, 12.0f}, {-2.0f, 11.0f}, 1.0f}}, {0, 0, 0}, "", ""},
};

}  // namespace qv
