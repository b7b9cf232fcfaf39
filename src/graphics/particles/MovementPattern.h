#pragma once
#include <cstdint>
#include <string>
#include <utility>

// How a particle moves while it is in one keyframe. Patterns are plain data:
// ranges each particle draws its own values from; type_ picks the motion rule.
class MovementPattern {
 public:
  MovementPattern(std::int32_t type, std::string name) : name_(std::move(name)), type_(type) {}
  virtual ~MovementPattern() = default;
  // Has no effect. Pure, so the reader never builds a bare base pattern.
  virtual void Hook() = 0;

  std::string name_;
  std::int32_t type_;
};

// The motion rule numbers carried in type_.
enum PatternType : std::int32_t {
  kLinearPattern = 1,
  kQuadraticPattern = 2,
  kSinWavePattern = 3,
  kEllipsePattern = 4,
};
