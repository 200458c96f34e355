#include "platform/Platform.h"

#include <atomic>

namespace platform {

namespace {
// Cosmetic draws may come from the texture loading thread as well; a lost update only repeats a value.
std::atomic<std::uint32_t> s_crtState{1};
} // namespace

int crtRand()
{
    std::uint32_t s = s_crtState.load(std::memory_order_relaxed) * 214013u + 2531011u;
    s_crtState.store(s, std::memory_order_relaxed);
    return static_cast<int>((s >> 16) & 0x7FFF);
}

void crtSrand(std::uint32_t seed)
{
    s_crtState.store(seed, std::memory_order_relaxed);
}

} // namespace platform
