#pragma once
#include <string>
#include <vector>

#include <cereal/cereal.hpp>

// One entry of "Data/AllMeshes.json".
struct MeshInfo {
  std::string name_;
  float width_ = 1.0f;
  float height_ = 1.0f;

  template <class Archive>
  void serialize(Archive& ar) {
    ar(CEREAL_NVP(name_), CEREAL_NVP(width_), CEREAL_NVP(height_));
  }
};

// The unit quad every sprite, tile and glyph is drawn with.
inline constexpr const char* kQuadMesh = "square1x1";

extern std::vector<MeshInfo> AllMeshes;  // read once at start-up, in file order

// Reads the list; one without the unit quad is refused, as nothing could be drawn.
void LoadMeshList(const std::string& path);
