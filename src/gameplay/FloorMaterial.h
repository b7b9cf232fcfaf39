#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/DataBounds.h"
#include "core/JsonForms.h"

// One floor region choosing the footstep sound. Its y bounds are reversed
// against the key names: it covers y from upperRight_.y up to lowerLeft_.y.
struct FloorMaterial {
  int32_t material_ = 0;  // 1 dirt, anything else grass
  bool isometric_ = false;
  glm::vec2 lowerLeft_{0.0f, 0.0f};
  glm::vec2 upperRight_{0.0f, 0.0f};

  template <class Archive>
  void serialize(Archive& ar) {
    ar(CEREAL_NVP(material_), CEREAL_NVP(isometric_), CEREAL_NVP(lowerLeft_), CEREAL_NVP(upperRight_));
    CheckBoundsOnLoad(ar, {{"lowerLeft_.x", lowerLeft_.x, DataBounds::kPosition},
                           {"lowerLeft_.y", lowerLeft_.y, DataBounds::kPosition},
                           {"upperRight_.x", upperRight_.x, DataBounds::kPosition},
                           {"upperRight_.y", upperRight_.y, DataBounds::kPosition}});
  }
};

extern std::vector<FloorMaterial> FloorMaterials;  // file order

void LoadFloorMaterials(const std::string& path);

// The material of the first region holding the player's box centre (strictly
// inside), 0 when none does or there is no player.
int GetFloorMaterialAtPlayer();
