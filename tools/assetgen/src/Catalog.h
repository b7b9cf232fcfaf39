#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

// One picture the game loads: a single image or an animation's sprite sheet.
struct Asset {
  std::string name;  // texture name (and animation name for sheets)
  std::string path;  // relative to the run-time tree
  int rows = 1, cols = 1;
  int frames = 0;  // 0: a plain texture, no animation
  float frameDuration = 0.1f;
  bool loop = true;
  bool splash = false;   // listed for the splash and loading screens
  bool contact = false;  // shown on the contact sheet
  int cellW = 0, cellH = 0;
  double cost = 1;                        // rough work, to start the big jobs first
  std::function<Canvas(int frame)> paint;  // frame index for sheets, 0 for images
};

// Every asset the game needs, in list order.
class Catalog {
 public:
  // A single picture.
  Asset& Image(const std::string& name, const std::string& folder, int w, int h, std::function<Canvas()> paint);
  // A sprite sheet of frames cells, 4 to a row, played frameDuration seconds a frame.
  Asset& Sheet(const std::string& name, const std::string& folder, int frames, int cellW, int cellH,
               float frameDuration, bool loop, std::function<Canvas(int frame)> paint);
  std::vector<Asset>& Assets() { return assets_; }
  const std::vector<Asset>& Assets() const { return assets_; }

 private:
  std::vector<Asset> assets_;
};

// The four list files in the layout the game reads.
std::string TextureListJson(const std::vector<Asset>& assets, bool splash);
std::string AnimationListJson(const std::vector<Asset>& assets, bool splash);
