#pragma once
#include <chrono>

// The mean wall time of one call of frame over `frames` calls, in milliseconds.
template <class F>
double MsPerFrame(int frames, F&& frame) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) frame();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}
