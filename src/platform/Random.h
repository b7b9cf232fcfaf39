#pragma once

// The project's one pseudo-random generator, in the classic 0..32767 range.
// Deterministic for a given seed, so tests can replay a choice.
class Random {
 public:
  static constexpr int kMax = 32767;
  static void Seed(unsigned seed);  // restarts the sequence
  static int Next();                // 0..kMax inclusive
 private:
  static unsigned state_;
};
