#pragma once
// The one random source: a 48-bit linear congruential generator with the
// classic constants, seeded once from the clock in seconds at load. Tests and
// tools seed it themselves for repeatable runs.
#include <cstdint>

namespace qv {

class CXRandomNumberGenerator {
public:
    CXRandomNumberGenerator();

    // Same state as the classic 48-bit seeding: the low 32 bits of the seed
    // above the fixed low word 0x330E.
    void Set_Seed(long seed);

    // 0..n; 0 for n <= 0.
    int Get_Random_Int(int n);
    // a..b with both ends included; a when a >= b.
    int Get_Random_Int(int a, int b);

    // The next non-negative 31-bit draw.
    std::int32_t Next_Draw();

private:
    std::uint64_t m_State = 0;
};

extern CXRandomNumberGenerator RandomNumberGenerator;

}  // namespace qv
