/*
 * Translates a file byte's number into the tile field that holds it. Reading, writing and
 * comparing share this one lookup, so the file order is kept in a single place, and vision and
 * pixel positions play no part in a comparison.
 */
#include "worldmap/CXwmTile.h"

namespace qv {
namespace {

// Where each file byte lives in the record (const or not).
template <typename Tile>
auto File_Byte_Slot(Tile& tile, int index) -> decltype(&tile.m_Data.m_Flags) {
    if (index < 0 || index >= CXwmTile::C_Numof_File_Bytes) return nullptr;
    if (index < 4) return &tile.m_LayerDefinitionID[static_cast<std::size_t>(index)];
    if (index == 4) return &tile.m_Data.m_Flags;
    if (index == 5) return &tile.m_Data.m_Spare;
    // Cell and orientation alternate from index 6: index 9 gives (9 - 6) / 2 = 1 and is odd, so it
    // is the orientation of layer 2.
    auto& cell = tile.m_LayerCell[static_cast<std::size_t>((index - 6) / 2)];
    return (index % 2 == 0) ? &cell.m_Cell : &cell.m_Orientation;
}

}  // namespace

std::uint8_t CXwmTile::Get_File_Byte(int index) const {
    const std::uint8_t* slot = File_Byte_Slot(*this, index);
    return slot != nullptr ? *slot : 0;
}

void CXwmTile::Set_File_Byte(int index, std::uint8_t value) {
    if (std::uint8_t* slot = File_Byte_Slot(*this, index)) *slot = value;
}

bool CXwmTile::Has_Same_File_Bytes(const CXwmTile& other) const {
    for (int i = 0; i < C_Numof_File_Bytes; ++i)
        if (Get_File_Byte(i) != other.Get_File_Byte(i)) return false;
    return true;
}

}  // namespace qv
