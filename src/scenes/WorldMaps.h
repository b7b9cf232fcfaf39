#pragma once

// The world's background maps, in the map registry's order: the floor (its
// height gives the objects' depth scale), the level's shadows, the tutorial's.
enum WorldMap : int { kFloorMap = 0, kLevelShadowMap = 1, kTutorialShadowMap = 2 };

// Names the folders the map registry loads, in that order.
void InstallWorldMaps();
