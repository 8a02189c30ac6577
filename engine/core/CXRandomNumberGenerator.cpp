#include "engine/core/CXRandomNumberGenerator.h"

#include <chrono>

namespace qv {

namespace {

constexpr std::uint64_t C_Multiplier = 0x5DEECE66DULL;
constexpr std::uint64_t C_Increment = 0xBULL;
constexpr std::uint64_t C_Mask_48 = (1ULL << 48) - 1;

long Clock_Seconds() {
    // Built at load, before the engine's own clock may exist.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

}  // namespace

CXRandomNumberGenerator RandomNumberGenerator;

CXRandomNumberGenerator::CXRandomNumberGenerator() { Set_Seed(Clock_Seconds()); }

void CXRandomNumberGenerator::Set_Seed(long seed) {
    const auto low32 = static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed));
    m_State = (low32 << 16) | 0x330EULL;
}

std::int32_t CXRandomNumberGenerator::Next_Draw() {
    m_State = (C_Multiplier * m_State + C_Increment) & C_Mask_48;
    return static_cast<std::int32_t>(m_State >> 17);
}

int CXRandomNumberGenerator::Get_Random_Int(int n) {
    // Every call takes one draw, so a sequence does not depend on the values asked.
    const std::int64_t draw = Next_Draw();
    if (n <= 0) return 0;
    return static_cast<int>(draw % (static_cast<std::int64_t>(n) + 1));
}

int CXRandomNumberGenerator::Get_Random_Int(int a, int b) {
    if (a >= b) return a;
    const std::int64_t span = static_cast<std::int64_t>(b) - a + 1;
    return static_cast<int>(a + Next_Draw() % span);
}

}  // namespace qv
