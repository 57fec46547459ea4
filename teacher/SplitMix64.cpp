#include "SplitMix64.h"

uint64_t TSplitMix64::Next()
{
    state_ += 0x9E3779B97F4A7C15ULL;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t TSplitMix64::Below(uint64_t count)
{
    // 2^64 mod count: the draws below it would make the low numbers more likely.
    const uint64_t unfair = (0 - count) % count;
    for (;;) {
        const uint64_t draw = Next();
        if (draw >= unfair)
            return draw % count;
    }
}
