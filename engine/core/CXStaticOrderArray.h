#pragma once
// Slot array with stable indexes: handlers keep their objects here and hand
// out the slot index as the object's id. It does not own what the values
// point to.
#include <algorithm>
#include <vector>

namespace qv {

// Writes the text as one line to the engine's main log; null writes nothing.
void CXStaticOrderArray_Write_Error_To_Log(const char* text);

template <typename T>
class CXStaticOrderArray {
public:
    CXStaticOrderArray() : m_Items(4) {}

    void Reset_New_Size(int size) {
        m_Items.assign(static_cast<std::size_t>(std::max(size, 2)), Slot{});
        m_Next = 0;
        m_Used = 0;
    }

    // Never fails: a full array grows and keeps every index.
    int _Get_Free_Index() {
        const int capacity = Get_Capacity();
        if (m_Next < 0 || m_Next >= capacity) m_Next = 0;
        if (m_Items[Slot_Of(m_Next)].free) {
            const int index = m_Next++;
            Take(index);
            return index;
        }
        for (int i = 0; i < capacity; ++i) {
            if (m_Items[Slot_Of(i)].free) {
                Take(i);
                return i;
            }
        }
        const int grown = capacity > 4 ? capacity + capacity / 2 : capacity * 2;
        m_Items.resize(static_cast<std::size_t>(grown), Slot{});
        Take(capacity);
        m_Next = capacity + 1;
        return capacity;
    }

    int Add(T value) {
        const int index = _Get_Free_Index();
        m_Items[Slot_Of(index)].value = value;
        return index;
    }

    bool Remove(int index) {
        if (!Is_Data_At_Index(index)) return false;
        m_Items[Slot_Of(index)] = Slot{};
        --m_Used;
        m_Next = index;
        return true;
    }

    void Remove_All() {
        std::fill(m_Items.begin(), m_Items.end(), Slot{});
        m_Next = 0;
        m_Used = 0;
    }

    bool Is_Data_At_Index(int index) const {
        return index >= 0 && index < Get_Capacity() && !m_Items[Slot_Of(index)].free;
    }

    T Get_Data_At_Index(int index) const {
        return Is_Data_At_Index(index) ? m_Items[Slot_Of(index)].value : T{};
    }

    int Get_Numof_Elements() const { return m_Used; }
    int Get_Capacity() const { return static_cast<int>(m_Items.size()); }
    // The slot the next allocation tries first.
    int Get_Next_Free_Hint() const { return m_Next; }

private:
    struct Slot {
        T value{};
        bool free = true;
    };

    static std::size_t Slot_Of(int index) { return static_cast<std::size_t>(index); }

    void Take(int index) {
        m_Items[Slot_Of(index)].free = false;
        ++m_Used;
    }

    int m_Next = 0;
    int m_Used = 0;
    std::vector<Slot> m_Items;
};

}  // namespace qv
