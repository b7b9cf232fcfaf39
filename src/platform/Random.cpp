/*
 * Steps a linear congruential state and returns its bits 16 to 30; seed 1 gives 41 first.
 */
#include "platform/Random.h"

unsigned Random::state_ = 1;

void Random::Seed(unsigned seed) { state_ = seed; }

int Random::Next() {
  state_ = state_ * 214013u + 2531011u;
  return static_cast<int>((state_ >> 16) & 0x7fffu);
}
