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

extern std::vector<MeshInfo> AllMeshes;  // read once at start-up, in file order

void LoadMeshList(const std::string& path);
