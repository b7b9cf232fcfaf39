/*
 * Turns integers and points into repeatable pseudo-random values. Hash mixes three integers,
 * Hash01 scales the result to a fraction, ValueNoise blends the fractions of four neighbouring
 * grid corners, and Fbm layers several such noises. Rng instead carries its state from call to
 * call, so the order of calls decides what it yields.
 */
#include "Noise.h"

#include <cmath>

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

float Hash01(uint32_t a, uint32_t b, uint32_t c) { return (Hash(a, b, c) & 0xFFFFFF) / 16777215.0f; }

float ValueNoise(float x, float y, uint32_t seed) {
  // Floor, not a cast, keeps cells even across zero: -0.25 lies in cell -1 at 0.75.
  float fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  float a = Hash01(static_cast<uint32_t>(ix), static_cast<uint32_t>(iy), seed);
  float b = Hash01(static_cast<uint32_t>(ix + 1), static_cast<uint32_t>(iy), seed);
  float c = Hash01(static_cast<uint32_t>(ix), static_cast<uint32_t>(iy + 1), seed);
  float d = Hash01(static_cast<uint32_t>(ix + 1), static_cast<uint32_t>(iy + 1), seed);
  return a + (b - a) * tx + (c - a) * ty + (a - b - c + d) * tx * ty;
}

float Fbm(float x, float y, uint32_t seed, int octaves) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += ValueNoise(x, y, seed + i * 101) * amp;
    norm += amp;
    // Rotate a little each octave so the grid does not show.
    float nx = x * 1.6f - y * 1.2f, ny = x * 1.2f + y * 1.6f;
    x = nx + 17.3f;
    y = ny + 5.1f;
    amp *= 0.5f;
  }
  // Dividing by the summed weights holds the range; octaves must be at least 1.
  return sum / norm;
}

uint32_t Rng::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

float Rng::Uniform(float lo, float hi) { return lo + (hi - lo) * ((Next() & 0xFFFFFF) / 16777215.0f); }
