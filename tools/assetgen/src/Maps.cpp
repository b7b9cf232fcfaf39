// The floor map and its two shadow maps, cut into equal chunks whose file stems
// are their texture names; chunk k (from 1) lies in row (k-1)/n from the bottom.
#include <string>

#include "Art.h"
#include "World.h"

namespace {

void AddMap(Catalog& cat, const std::string& name, int grid, int layer) {
  const std::string folder = "Assets/Environment/Backgrounds/" + name;
  const float mapW = static_cast<float>(grid * world::kChunkW), mapH = static_cast<float>(grid * world::kChunkH);
  for (int k = 1; k <= grid * grid; ++k) {
    int row = (k - 1) / grid, col = (k - 1) % grid;
    float left = -mapW / 2 + col * world::kChunkW, top = -mapH / 2 + (row + 1) * world::kChunkH;
    Asset& a = cat.Image(name + "_" + std::to_string(k), folder, world::kChunkW, world::kChunkH, [=] {
      Canvas c(world::kChunkW, world::kChunkH);
      for (int py = 0; py < world::kChunkH; ++py)
        for (int px = 0; px < world::kChunkW; ++px) {
          float x = left + px + 0.5f, y = top - py - 0.5f;
          c.At(px, py) = layer == 0 ? world::Floor(x, y) : world::ShadowPixel(layer, x, y);
        }
      return c;
    });
    a.cost *= layer == 0 ? 3 : 2;
  }
}

}  // namespace

void AddMaps(Catalog& cat) {
  AddMap(cat, "Overworld1", world::kGrid, 0);
  AddMap(cat, "OverworldShadow", world::kShadowGrid, 1);
  AddMap(cat, "TutorialShadow", world::kShadowGrid, 2);
}
