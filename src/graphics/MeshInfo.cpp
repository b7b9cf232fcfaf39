/*
 * Reads the mesh list and publishes it in AllMeshes only once every row has passed.
 */
#include "graphics/MeshInfo.h"

#include <cmath>

#include "core/JsonList.h"

std::vector<MeshInfo> AllMeshes;

void LoadMeshList(const std::string& path) {
  std::vector<MeshInfo> rows;
  ReadJsonList(path, rows);
  for (const MeshInfo& row : rows) {
    // Refuses infinity and NaN; zero and negative sizes pass.
    if (!std::isfinite(row.width_) || !std::isfinite(row.height_)) {
      throw cereal::Exception(path + ": mesh " + row.name_ + " has a size too large for a float");
    }
  }
  AllMeshes = std::move(rows);
}
