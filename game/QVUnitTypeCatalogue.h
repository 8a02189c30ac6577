#pragma once
// The unit and settlement type catalogue as pure functions over the content tables.
#include <array>
#include <string>

#include "game/SXBuildingTypeTable.h"
#include "game/SXFactionBlockTable.h"
#include "game/SXUnitPictureOffsetTable.h"
#include "game/SXUnitTemplateTable.h"

namespace qv {

// Where one defined unit type id comes from.
struct SXUnitTypeCatalogueEntry {
    int id;
    int blockIndex;     // into kFactionBlockTable
    int slotInBlock;    // k of base + k
    int templateIndex;  // into kUnitTemplateTable
};

constexpr int Count_Shipped_UnitType_Ids() {
    int count = 0;
    for (const SXFactionBlockRow& block : kFactionBlockTable) {
        count += kUnitBlockShapeTable[block.shape].numIds;
    }
    return count;
}

static_assert(Count_Shipped_UnitType_Ids() == kNumShippedUnitTypes, "block shapes do not add up to the catalogue");

// Every defined id in definition order: block by block, ascending inside a block.
constexpr std::array<SXUnitTypeCatalogueEntry, kNumShippedUnitTypes> Expand_UnitType_Ids() {
    std::array<SXUnitTypeCatalogueEntry, kNumShippedUnitTypes> entries{};
    int next = 0;
    for (int b = 0; b < kNumFactionBlocks; ++b) {
        const SXUnitBlockShapeRow& shape = kUnitBlockShapeTable[kFactionBlockTable[b].shape];
        for (int k = 0; k < shape.numIds; ++k) {
            entries[next++] = {kFactionBlockTable[b].baseId + k, b, k, shape.templates[k]};
        }
    }
    return entries;
}

// False for an id the catalogue leaves undefined (and for any id outside 0..229).
constexpr bool Find_UnitType_Catalogue_Entry(int id, SXUnitTypeCatalogueEntry& out) {
    for (int b = 0; b < kNumFactionBlocks; ++b) {
        const SXFactionBlockRow& block = kFactionBlockTable[b];
        const SXUnitBlockShapeRow& shape = kUnitBlockShapeTable[block.shape];
        if (id >= block.baseId && id < block.baseId + shape.numIds) {
            const int k = id - block.baseId;
            out = {id, b, k, shape.templates[k]};
            return true;
        }
    }
    return false;
}

constexpr bool Is_UnitType_Defined(int id) {
    SXUnitTypeCatalogueEntry entry{};
    return Find_UnitType_Catalogue_Entry(id, entry);
}

// Null for an undefined id.
const SXUnitTemplateRow* Get_UnitType_Template(int id);
const SXFactionBlockRow* Get_UnitType_Faction_Block(int id);

// The k of the figure frames "<faction>_<k>_a.png"; -1 for an undefined id.
int Get_UnitType_Frame_Index(int id);
// Empty for an undefined id.
std::string Build_UnitType_Frame_Name(int id, bool facingRight);

// The offsets an id's figure (mounted) or shadow (foot) layer gets after its definition.
struct SXUnitPictureOffset {
    E_UNIT_OFFSET_LAYER layer;
    SXContentPoint offsetFacingRight;
    SXContentPoint offsetFacingLeft;
    float scale;
    bool fitted;   // fitted to this id's own pictures; otherwise borrowed from sourceId
    int sourceId;
};

// False for an undefined id.
bool Get_UnitType_Picture_Offset(int id, SXUnitPictureOffset& out);

// Null outside ids 0..16.
const SXBuildingTypeRow* Get_BuildingType_Row(int id);

}  // namespace qv
