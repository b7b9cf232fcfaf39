#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "core/DataBounds.h"
#include "core/JsonForms.h"

// One effect definition, one file of "Data/VFX/". Its name is also the name of
// its animation and of that animation's sprite sheet.
struct VFXData {
  std::string anim_ = "New VFX";
  bool isometric_ = false;  // only CreateIsoVFX may make it; else only CreateVFX
  bool follows_ = false;    // kept for the data; nothing reads it
  glm::vec4 offset_{0.0f};  // sprite offset from the given position

  template <class Archive>
  void serialize(Archive& ar) {
    ar(CEREAL_NVP(anim_), CEREAL_NVP(isometric_), CEREAL_NVP(follows_), CEREAL_NVP(offset_));
    CheckBoundsOnLoad(ar,
                      {{"offset_.x", offset_.x, DataBounds::kOffset},
                       {"offset_.y", offset_.y, DataBounds::kOffset},
                       {"offset_.z", offset_.z, DataBounds::kOffset}},
                      anim_);
  }
};
