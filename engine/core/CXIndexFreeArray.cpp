/*
 * Hands out integer indexes and takes them back, with one byte per index telling whether it is
 * free. Setup must succeed before an index can be allocated or returned. Allocation tries the
 * index remembered in m_Next, then scans from 0, and a growable array is enlarged only when no
 * index is free. Deallocation makes the returned index the next candidate.
 */
#include "engine/core/CXIndexFreeArray.h"

namespace qv {

bool CXIndexFreeArray::Setup(int size, bool growable) {
    if (!m_Constructed || m_Ready || size < 0 || size > C_Max_Size) return false;
    m_Free.assign(static_cast<std::size_t>(size), 1);
    m_Next = 0;
    m_Used = 0;
    m_Growable = growable;
    m_Ready = true;
    return true;
}

bool CXIndexFreeArray::Release() {
    if (!Is_Ready_To_Use()) return false;
    m_Free.clear();
    m_Free.shrink_to_fit();
    m_Used = 0;
    m_Ready = false;
    return true;
}

void CXIndexFreeArray::Take(int index) {
    m_Free[static_cast<std::size_t>(index)] = 0;
    ++m_Used;
}

bool CXIndexFreeArray::Allocate_Index(int* pOut) {
    if (!Is_Ready_To_Use() || pOut == nullptr) return false;
    const int capacity = Get_Capacity();
    if (m_Used < capacity) {
        // m_Next is only a hint: it may name a used index or lie past the end, so range and state
        // are checked first.
        if (m_Next >= 0 && m_Next < capacity && Is_Free(m_Next)) {
            Take(m_Next);
            *pOut = m_Next;
            return true;
        }
        for (int i = 0; i < capacity; ++i) {
            if (Is_Free(i)) {
                Take(i);
                m_Next = i + 1;
                *pOut = i;
                return true;
            }
        }
    }
    if (!m_Growable) return false;
    // An allocator set up empty must still grow.
    int grown = capacity > 4 ? capacity + capacity / 2 : capacity * 2;
    // Capacity 0 doubles to 0 and is raised to 1 here; 4 becomes 8 and 5 becomes 7 without this
    // step.
    if (grown <= capacity) grown = capacity + 1;
    m_Free.resize(static_cast<std::size_t>(grown), 1);
    Take(capacity);
    m_Next = capacity + 1;
    *pOut = capacity;
    return true;
}

bool CXIndexFreeArray::Deallocate_Index(int index) {
    // Refusing an index that is already free keeps m_Used from being lowered twice.
    if (!Is_Ready_To_Use() || index < 0 || index >= Get_Capacity() || Is_Free(index)) return false;
    m_Free[static_cast<std::size_t>(index)] = 1;
    --m_Used;
    m_Next = index;
    return true;
}

bool CXIndexFreeArray::Is_Index_Used(int index) const {
    return Is_Ready_To_Use() && index >= 0 && index < Get_Capacity() && !Is_Free(index);
}

}  // namespace qv
