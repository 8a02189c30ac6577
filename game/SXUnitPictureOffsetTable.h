#pragma once
// Shipped content as data: one row per entry, in catalogue order.
#include "game/QVContentTypes.h"

namespace qv {

// Which layer an id's fitted offsets replace: the figure of a mounted type, the shadow of a foot type.
enum E_UNIT_OFFSET_LAYER : int {
    UNIT_OFFSET_LAYER_SHADOW = 0,
    UNIT_OFFSET_LAYER_FIGURE = 1,
};

struct SXUnitPictureOffsetRow {
    int id;
    E_UNIT_OFFSET_LAYER layer;
    SXContentPoint offsetFacingRight;
    SXContentPoint offsetFacingLeft;
};

// Bounds that every fitted offset of a layer and facing keeps.
struct SXUnitPictureOffsetRange {
    E_UNIT_OFFSET_LAYER layer;
    bool facingRight;
    float minX;
    float maxX;
    float minY;
    float maxY;
};

inline constexpr float kUnitShadowFittedScale = 1.0f;
inline constexpr int kNumUnitPictureOffsetRows = 17;

// Offsets fitted to the packaged pictures, ascending by id.
inline constexpr SXUnitPictureOffsetRow kUnitPictureOffsetTable[kNumUnitPictureOffsetRows] = {
    {0, UNIT_OFFSET_LAYER_SHADOW, {5.0f, 4.0f}, {15.0f, 6.0f}},
    {1, UNIT_OFFSET_LAYER_FIGURE, {5.0f, 16.0f}, {-12.0f, 14.0f}},
    {2, UNIT_OFFSET_LAYER_FIGURE, {5.0f, 15.0f}, {-10.0f, 14.0f}},
    {3, UNIT_OFFSET_LAYER_FIGURE, {1.0f, 11.0f}, {-4.0f, 9.0f}},
    {4, UNIT_OFFSET_LAYER_FIGURE, {6.0f, 16.0f}, {-11.0f, 16.0f}},
    {5, UNIT_OFFSET_LAYER_FIGURE, {3.0f, 11.0f}, {-5.0f, 13.0f}},
    {6, UNIT_OFFSET_LAYER_FIGURE, {-3.0f, 12.0f}, {-3.0f, 13.0f}},
    {7, UNIT_OFFSET_LAYER_FIGURE, {2.0f, 13.0f}, {-7.0f, 13.0f}},
    {8, UNIT_OFFSET_LAYER_FIGURE, {-3.0f, 11.0f}, {1.0f, 12.0f}},
    {20, UNIT_OFFSET_LAYER_SHADOW, {7.0f, 6.0f}, {12.0f, 6.0f}},
    {24, UNIT_OFFSET_LAYER_FIGURE, {1.0f, 13.0f}, {-2.0f, 14.0f}},
    {70, UNIT_OFFSET_LAYER_SHADOW, {7.0f, 6.0f}, {10.0f, 6.0f}},
    {71, UNIT_OFFSET_LAYER_SHADOW, {7.0f, 6.0f}, {10.0f, 4.0f}},
    {72, UNIT_OFFSET_LAYER_SHADOW, {6.0f, 6.0f}, {11.0f, 6.0f}},
    {73, UNIT_OFFSET_LAYER_SHADOW, {7.0f, 6.0f}, {12.0f, 6.0f}},
    {74, UNIT_OFFSET_LAYER_FIGURE, {-3.0f, 16.0f}, {1.0f, 16.0f}},
    {75, UNIT_OFFSET_LAYER_FIGURE, {-3.0f, 16.0f}, {1.0f, 16.0f}},
};

inline constexpr SXUnitPictureOffsetRange kUnitPictureOffsetRangeTable[4] = {
    {UNIT_OFFSET_LAYER_FIGURE, true, -5.0f, 10.0f, 11.0f, 21.5f},
    {UNIT_OFFSET_LAYER_FIGURE, false, -13.0f, 3.0f, 9.0f, 21.0f},
    {UNIT_OFFSET_LAYER_SHADOW, true, 0.0f, 10.0f, 0.0f, 7.0f},
    {UNIT_OFFSET_LAYER_SHADOW, false, 8.0f, 22.0f, 2.0f, 6.0f},
};

}  // namespace qv
