#pragma once
#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

#include "core/JsonForms.h"

// One object of a level file.
struct LevelObject {
  std::int32_t type_ = 0;  // an ObjectType
  std::string name_;       // ignored for the player: its builder names it
  glm::vec4 pos_{0.0f};    // the starting position

  template <class Archive>
  void serialize(Archive& ar) {
    ar(CEREAL_NVP(type_), CEREAL_NVP(name_), CEREAL_NVP(pos_));
  }
};
