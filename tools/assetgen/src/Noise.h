#pragma once
#include <cstdint>

// Deterministic hashing and smooth noise: the same seed paints the same picture.
uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0);
float Hash01(uint32_t a, uint32_t b = 0, uint32_t c = 0);  // 0..1
float ValueNoise(float x, float y, uint32_t seed);          // smooth, 0..1, period 1
float Fbm(float x, float y, uint32_t seed, int octaves);    // 0..1

// A small seeded generator for picking shapes.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  uint32_t Next();
  float Uniform(float lo = 0.0f, float hi = 1.0f);

 private:
  uint32_t state_;
};
