#include "scenes/WorldMaps.h"

#include "graphics/MapManager.h"

void InstallWorldMaps() { MapManager::worldMaps_ = {"Overworld1", "OverworldShadow", "TutorialShadow"}; }
