#include "gameplay/BoundaryLine.h"

#include "core/JsonList.h"

std::vector<BoundaryLine> Boundaries;

void LoadBoundaries(const std::string& path) { ReadJsonList(path, Boundaries); }
