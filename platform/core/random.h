#pragma once

#include <cstdint>

// The pseudo-random sequence that makes runs repeatable on every system. Each thread of each
// deliverable has its own state, which starts at 1.

namespace platform {

inline constexpr int kRandomMax = 32767;

/// The next number from 0 to kRandomMax.
int Random();

/// The next number from 0 to 1, both included.
inline double RandomFraction() { return Random() / static_cast<double>(kRandomMax); }

void SeedRandom(std::uint32_t seed);

/// Seeds from the calendar clock: runs started in the same second draw the same numbers.
void SeedRandomFromClock();

}  // namespace platform
