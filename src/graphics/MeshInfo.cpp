#include "graphics/MeshInfo.h"

#include "core/JsonList.h"

std::vector<MeshInfo> AllMeshes;

void LoadMeshList(const std::string& path) { ReadJsonList(path, AllMeshes); }
