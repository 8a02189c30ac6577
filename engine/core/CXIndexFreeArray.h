/*
 * Tracks used and free indexes through a flag per index and a running count, both changed only by
 * the allocator's own methods.
 */
#pragma once
// Allocator of free indexes, where a handler manages only the indexes.
#include <cstdint>
#include <vector>

namespace qv {

class CXIndexFreeArray {
public:
    static constexpr int C_Max_Size = 99999;

    CXIndexFreeArray() = default;
    CXIndexFreeArray(const CXIndexFreeArray&) = delete;
    CXIndexFreeArray& operator=(const CXIndexFreeArray&) = delete;
    ~CXIndexFreeArray() { m_Constructed = false; }

    bool Setup(int size, bool growable);
    bool Release();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    bool Allocate_Index(int* pOut);
    bool Deallocate_Index(int index);

    bool Is_Index_Used(int index) const;
    int Get_Used_Count() const { return m_Used; }
    int Get_Capacity() const { return static_cast<int>(m_Free.size()); }

private:
    // Does no range check: the caller must pass 0 to capacity - 1.
    bool Is_Free(int index) const { return m_Free[static_cast<std::size_t>(index)] != 0; }
    void Take(int index);

    // Nonzero means free. The size is the capacity, so it is 0 before Setup and after Release.
    std::vector<std::uint8_t> m_Free;
    // Tried first by the next allocation.
    int m_Next = 0;
    bool m_Growable = false;
    int m_Used = 0;
    bool m_Constructed = true;
    bool m_Ready = false;
};

}  // namespace qv
