#pragma once
#include <vector>

#include "Canvas.h"

// The painted world: one floor picture and two shadow pictures over it, all in
// world units (x right, y up, the origin at the map's centre).
namespace world {

// Size of the floor map and its chunks (world units = pixels).
constexpr int kGrid = 4;
constexpr int kChunkW = 3072, kChunkH = 1728;
constexpr int kMapW = kGrid * kChunkW, kMapH = kGrid * kChunkH;
// Both shadow maps cover the middle of the floor only (where the camera can go);
// the floor's own darker edge carries the shade beyond them.
constexpr int kShadowGrid = 3;

// A dirt region as the floor-material table states it: plain boxes in x/y,
// isometric ones in u = x/2 + y, v = y - x/2 (lower-left y is the upper bound).
struct DirtRegion {
  bool isometric;
  float llx, lly, urx, ury;
};
const std::vector<DirtRegion>& DirtRegions();

// The places the level is built around.
struct Landmark {
  const char* name;
  float x, y;
};
const std::vector<Landmark>& Landmarks();

Color Floor(float x, float y);
// Alpha of the canopy shade over the floor (0 clear .. 1 darkest); map 1 level, 2 tutorial.
float Shade(int map, float x, float y);
Color ShadeColor();
// The shadow map's pixel: canopy shade, or a faint warm patch of sunlight in the open.
Color ShadowPixel(int map, float x, float y);

}  // namespace world
