#include "gameplay/FloorMaterial.h"

#include "core/JsonList.h"

std::vector<FloorMaterial> FloorMaterials;

void LoadFloorMaterials(const std::string& path) { ReadJsonList(path, FloorMaterials); }
