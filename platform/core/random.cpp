/*
 * Steps a per-thread linear congruential generator modulo 2^32.
 */
#include <platform/core/calendar.h>
#include <platform/core/random.h>

namespace platform {
namespace {

thread_local std::uint32_t state = 1;

}  // namespace

int Random() {
  state = state * 1103515245U + 12345U;
  // Bits 16 to 30 form the result; a state of 1 first yields 16838.
  return static_cast<int>(state >> 16) & kRandomMax;
}

void SeedRandom(std::uint32_t seed) { state = seed; }

void SeedRandomFromClock() {
  constexpr int kSeedModulus = 32200;
  SeedRandom(Now() % kSeedModulus);
}

}  // namespace platform
