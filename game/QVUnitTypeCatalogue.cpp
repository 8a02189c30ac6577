/*
 * Turns a unit type id into its template, faction block, figure frame name and picture offsets,
 * and a settlement id into its row. Unit ids are resolved by Find_UnitType_Catalogue_Entry into
 * block, slot and template indices, which then select rows in the content tables. An id that does
 * not resolve ends in null, -1, an empty string or false.
 */
#include "game/QVUnitTypeCatalogue.h"

namespace qv {

namespace {

const SXUnitPictureOffsetRow* Find_Fitted_Offset_Row(int id) {
    for (const SXUnitPictureOffsetRow& row : kUnitPictureOffsetTable) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

// Ids without pictures of their own borrow from the nearest relative: a fitted id of the same
// template in a block of the same shape, failing that any fitted id of the same template.
const SXUnitPictureOffsetRow* Find_Borrowed_Offset_Row(const SXUnitTypeCatalogueEntry& entry) {
    const E_UNIT_BLOCK_SHAPE shape = kFactionBlockTable[entry.blockIndex].shape;
    const SXUnitPictureOffsetRow* pAnyShape = nullptr;
    for (const SXUnitPictureOffsetRow& row : kUnitPictureOffsetTable) {
        SXUnitTypeCatalogueEntry other{};
        // A row whose own id is not defined in the catalogue is skipped along with those of
        // another template.
        if (!Find_UnitType_Catalogue_Entry(row.id, other) || other.templateIndex != entry.templateIndex) {
            continue;
        }
        if (kFactionBlockTable[other.blockIndex].shape == shape) {
            return &row;
        }
        // Only the first match of another shape is kept, and the loop goes on because a later row
        // may still have the right shape.
        if (pAnyShape == nullptr) {
            pAnyShape = &row;
        }
    }
    return pAnyShape;
}

}  // namespace

const SXUnitTemplateRow* Get_UnitType_Template(int id) {
    SXUnitTypeCatalogueEntry entry{};
    if (!Find_UnitType_Catalogue_Entry(id, entry)) {
        return nullptr;
    }
    return &kUnitTemplateTable[entry.templateIndex];
}

const SXFactionBlockRow* Get_UnitType_Faction_Block(int id) {
    SXUnitTypeCatalogueEntry entry{};
    if (!Find_UnitType_Catalogue_Entry(id, entry)) {
        return nullptr;
    }
    return &kFactionBlockTable[entry.blockIndex];
}

int Get_UnitType_Frame_Index(int id) {
    SXUnitTypeCatalogueEntry entry{};
    if (!Find_UnitType_Catalogue_Entry(id, entry)) {
        return -1;
    }
    // Here slot and frame differ for the first two ids: id 0 uses frame 1 and id 1 uses frame 0,
    // while id 2 keeps frame 2.
    if (kFactionBlockTable[entry.blockIndex].shape == UNIT_BLOCK_SHAPE_FIRST_FACTION) {
        return kFirstFactionFrameIndex[entry.slotInBlock];
    }
    return entry.slotInBlock;
}

std::string Build_UnitType_Frame_Name(int id, bool facingRight) {
    const int k = Get_UnitType_Frame_Index(id);
    if (k < 0) {
        return std::string();
    }
    // The block pointer needs no null check: k >= 0 already proves that the id is defined. Id 23
    // facing left becomes "kereit_3_a.png".
    std::string name = Get_UnitType_Faction_Block(id)->pFactionWord;
    name += '_';
    name += std::to_string(k);
    name += facingRight ? kFrameSuffixFacingRight : kFrameSuffixFacingLeft;
    return name;
}

bool Get_UnitType_Picture_Offset(int id, SXUnitPictureOffset& out) {
    SXUnitTypeCatalogueEntry entry{};
    if (!Find_UnitType_Catalogue_Entry(id, entry)) {
        return false;
    }
    const SXUnitPictureOffsetRow* pRow = Find_Fitted_Offset_Row(id);
    // Recorded before the fallback, which overwrites pRow and would hide where the row came from.
    const bool fitted = pRow != nullptr;
    if (!fitted) {
        pRow = Find_Borrowed_Offset_Row(entry);
    }
    // A defined id also gets false, with out untouched, when no row shares its template.
    if (pRow == nullptr) {
        return false;
    }
    // Taken from the id's own entry even when the offsets are borrowed.
    const SXUnitTemplateRow& unitTemplate = kUnitTemplateTable[entry.templateIndex];
    // A figure keeps its template's scale; a shadow is set to the fitted scale.
    const float scale = pRow->layer == UNIT_OFFSET_LAYER_FIGURE ? unitTemplate.layers[UNIT_OFFSET_LAYER_FIGURE].scale
                                                                : kUnitShadowFittedScale;
    out = {pRow->layer, pRow->offsetFacingRight, pRow->offsetFacingLeft, scale, fitted, pRow->id};
    return true;
}

const SXBuildingTypeRow* Get_BuildingType_Row(int id) {
    if (id < 0 || id >= kNumBuildingTypeRows) {
        return nullptr;
    }
    // The id is used directly as the row index, so the table must stay in id order without gaps.
    return &kBuildingTypeTable[id];
}

}  // namespace qv
