/*
 * Reads the mesh list into a local vector and checks it there, so a list refused by these checks
 * throws and leaves AllMeshes as it was.
 */
#include "graphics/gl/MeshInfo.h"

#include <algorithm>
#include <cmath>

#include "core/DataFileError.h"
#include "core/JsonList.h"

std::vector<MeshInfo> AllMeshes;

void LoadMeshList(const std::string& path) {
  std::vector<MeshInfo> rows;
  ReadJsonList(path, rows);
  for (const MeshInfo& row : rows) {
    // Rejects NaN as well as infinity.
    if (!std::isfinite(row.width_) || !std::isfinite(row.height_)) {
      throw DataFileError(path + ": mesh " + row.name_ + " has a size too large for a float", path);
    }
  }
  const auto quad = std::find_if(rows.begin(), rows.end(), [](const MeshInfo& row) { return row.name_ == kQuadMesh; });
  if (quad == rows.end()) {
    throw DataFileError(path + ": has no mesh " + kQuadMesh + ", which every sprite is drawn with", path);
  }
  AllMeshes = std::move(rows);
}
