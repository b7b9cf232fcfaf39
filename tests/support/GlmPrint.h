#pragma once
#include <ostream>

#include <glm/vec2.hpp>

namespace glm {

// A failed comparison of window sizes says "960 x 540", not its bytes.
inline void PrintTo(const ivec2& size, std::ostream* out) { *out << size.x << " x " << size.y; }

}  // namespace glm
