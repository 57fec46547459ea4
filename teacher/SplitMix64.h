// The teacher's random numbers: SplitMix64 (Steele, Lea and Flood, "Fast
// splittable pseudorandom number generators", OOPSLA 2014), written out here so
// that one seed gives the same assignments on every machine and with every
// standard library; the library's distributions may change their output between
// versions.
#pragma once

#include <cstdint>

class TSplitMix64 {
public:
    explicit TSplitMix64(uint64_t seed) : state_(seed) {}

    uint64_t Next();
    // An unbiased whole number in 0..count-1 (count > 0): draws that would favour
    // the low numbers are thrown away.
    uint64_t Below(uint64_t count);

private:
    uint64_t state_;
};
