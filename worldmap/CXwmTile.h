#pragma once
// One tile of the hex map: what the map file stores (fourteen bytes), the
// vision flag and the pixel positions worked out when the map is built.
#include <array>
#include <cstdint>

#include "engine/core/CXGeometry.h"

namespace qv {

// The terrain flag byte and one spare byte that the file keeps but nothing reads.
struct WXWMTileBaseData {
    static constexpr std::uint8_t C_Land = 1;
    static constexpr std::uint8_t C_River = 2;
    static constexpr std::uint8_t C_Hill = 4;
    static constexpr std::uint8_t C_Mountain = 8;
    static constexpr std::uint8_t C_Forrest = 16;
    static constexpr std::uint8_t C_Road = 32;
    static constexpr std::uint8_t C_Swamp = 64;
    // The editor's automatic transitions work on the tile.
    static constexpr std::uint8_t C_Needs_Transition = 128;

    std::uint8_t m_Flags = 0;
    std::uint8_t m_Spare = 0;

    void Set_Land(bool on) { Set_Flag(C_Land, on); }
    void Set_River(bool on) { Set_Flag(C_River, on); }
    void Set_Hill(bool on) { Set_Flag(C_Hill, on); }
    void Set_Mountain(bool on) { Set_Flag(C_Mountain, on); }
    void Set_Forrest(bool on) { Set_Flag(C_Forrest, on); }
    void Set_Road(bool on) { Set_Flag(C_Road, on); }
    void Set_Swamp(bool on) { Set_Flag(C_Swamp, on); }
    void Set_Needs_Transition(bool on) { Set_Flag(C_Needs_Transition, on); }

    bool Is_Land() const { return Has_Flag(C_Land); }
    bool Is_River() const { return Has_Flag(C_River); }
    bool Is_Hill() const { return Has_Flag(C_Hill); }
    bool Is_Mountain() const { return Has_Flag(C_Mountain); }
    bool Is_Forrest() const { return Has_Flag(C_Forrest); }
    bool Is_Road() const { return Has_Flag(C_Road); }
    bool Is_Swamp() const { return Has_Flag(C_Swamp); }
    bool Is_Needs_Transition() const { return Has_Flag(C_Needs_Transition); }

    bool Has_Flag(std::uint8_t flag) const { return (m_Flags & flag) != 0; }
    void Set_Flag(std::uint8_t flag, bool on) {
        m_Flags = static_cast<std::uint8_t>(on ? (m_Flags | flag) : (m_Flags & ~flag));
    }
};

// Texture cell and orientation code of one drawing layer (orientation 2 turns
// the cell by 180 degrees, 4 mirrors it, 8 does both; other codes draw it as is).
struct WXWMTileLayerCell {
    std::uint8_t m_Cell = 0;
    std::uint8_t m_Orientation = 0;
};

struct CXwmTile {
    static constexpr int C_Numof_Layers = 4;
    static constexpr int C_Numof_File_Bytes = 14;

    // Terrain definitions the map editor painted into drawing layers 1-4.
    std::array<std::uint8_t, C_Numof_Layers> m_LayerDefinitionID{};
    WXWMTileBaseData m_Data;
    std::array<WXWMTileLayerCell, C_Numof_Layers> m_LayerCell{};
    bool m_InVision = false;
    // Top-left corner of the tile's box and its centre, in map pixels.
    CXPoint m_Corner;
    CXPoint m_Centre;

    // The bytes in file order: definitions of layers 1-4, flags, spare, then
    // cell and orientation of layers 1-4. 0 for an index outside 0..13.
    std::uint8_t Get_File_Byte(int index) const;
    // Ignored for an index outside 0..13.
    void Set_File_Byte(int index, std::uint8_t value);
    bool Has_Same_File_Bytes(const CXwmTile& other) const;

    // Drawing layers the tile has: 1 always, 2 river or road, 3 mountain,
    // 4 forest or a bridge (road and river together).
    bool Has_Layer02() const { return m_Data.Is_River() || m_Data.Is_Road(); }
    bool Has_Layer03() const { return m_Data.Is_Mountain(); }
    bool Has_Layer04() const {
        return m_Data.Is_Forrest() || (m_Data.Is_Road() && m_Data.Is_River());
    }
};

}  // namespace qv
