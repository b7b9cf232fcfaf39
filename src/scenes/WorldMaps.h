#pragma once

// The world's background maps after the floor (map 0, whose height gives the
// objects' depth scale), in the map registry's order.
enum WorldMap : int { kLevelShadowMap = 1, kTutorialShadowMap = 2 };

// Names the folders the map registry loads: the floor, then the maps above.
void InstallWorldMaps();
