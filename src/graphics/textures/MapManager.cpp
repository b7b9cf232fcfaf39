/*
 * Finds which chunk texture lies under a world position. LoadMap turns a folder of n x n chunk
 * files into one entry in each of several parallel vectors, and GetChunk indexes them by layer, so
 * they must stay equally long and load order decides the layer numbers. Each map is centred on the
 * world origin, and its sorted chunk names run row by row from the lowest x and y. A map's first
 * chunk must be in the texture registry before the map is loaded.
 */
#include "graphics/textures/MapManager.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <utility>

#include "core/EngineException.h"
#include "core/FatalError.h"
#include "core/Seams.h"
#include "graphics/textures/TextureManager.h"
#include "platform/FileSystem.h"

MapManager* MapManager::instance_ = nullptr;

namespace {

const char* const kBackgroundsFolder = "Assets/Environment/Backgrounds";

// The whole part of a float, as the grid arithmetic wants it.
long Whole(float value) { return static_cast<long>(value); }

}  // namespace

bool CompareChunkNames(const std::string& a, const std::string& b) {
  // Length decides first, so numbers without leading zeros sort by value. Two empty names compare
  // false, as std::sort requires of equal elements.
  if (a.size() != b.size() || a.empty()) return a.size() < b.size();
  for (size_t i = 0; i < a.size(); ++i) {
    const auto ca = static_cast<signed char>(a[i]);
    const auto cb = static_cast<signed char>(b[i]);
    if (ca != cb) return ca < cb;
  }
  return false;
}

MapManager* MapManager::GetInstance() {
  if (!instance_) {
    // Held locally until every map has loaded, so a throw frees the partly filled registry and
    // instance_ stays null.
    auto maps = std::make_unique<MapManager>(kBackgroundsFolder);
    BuildOrStop([&] {
      for (const std::string& name : WorldMaps()) maps->LoadMap(name);
    });
    instance_ = maps.release();
  }
  return instance_;
}

bool MapManager::Exists() { return instance_ != nullptr; }

void MapManager::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}

MapManager::MapManager(std::string backgroundsFolder) : backgroundsFolder_(std::move(backgroundsFolder)) {}

void MapManager::LoadMap(const std::string& name) {
  if (std::find(mapNames_.begin(), mapNames_.end(), name) != mapNames_.end()) {
    std::cout << "Attempted to load duplicate map " << name << ".\n" << std::endl;
    return;
  }
  const std::string folder = backgroundsFolder_ + "/" + name;
  const std::vector<std::string> files = ListRegularFiles(folder);
  // Rounded, so a root slightly under a whole number still counts. Ten files also give side 3, but
  // 3 x 3 is not 10 and the folder is refused.
  const auto side = static_cast<size_t>(std::llround(std::sqrt(static_cast<double>(files.size()))));
  if (files.empty() || side * side != files.size()) {
    throw EngineException(60, "LoadMap: " + folder + " holds " + std::to_string(files.size()) +
                                  " chunk files; a map needs n x n of them, at least one")
        .About(folder);
  }
  std::vector<std::string> names;
  for (const std::string& file : files) names.push_back(FileStem(file));
  std::sort(names.begin(), names.end(), CompareChunkNames);

  // An unregistered first chunk throws here, before anything is added.
  const glm::vec2 chunk(static_cast<float>(TextureGetWidth(names.front())),
                        static_cast<float>(TextureGetHeight(names.front())));
  const glm::vec2 grid(static_cast<float>(side), static_cast<float>(side));
  chunkNames_.push_back(std::move(names));
  grids_.push_back(grid);
  chunkSizes_.push_back(chunk);
  // Every chunk is taken to be as large as the first: a 3 x 3 grid of 512 x 512 chunks makes a map
  // of 1536 x 1536.
  mapSizes_.push_back(grid * chunk);
  mapNames_.push_back(name);
}

std::string MapManager::GetChunk(unsigned layer, float x, float y) const {
  // Having no maps at all is no error and gives an empty name; a layer past the loaded ones
  // throws.
  if (chunkNames_.empty()) return "";
  if (layer >= chunkNames_.size()) {
    throw EngineException(60, __PRETTY_FUNCTION__, "210", ": tried to access invalid map layer!", "");
  }
  const std::vector<std::string>& names = chunkNames_[layer];
  if (names.empty()) return "";
  const glm::vec2 size = mapSizes_[layer];
  if (x > size.x / 2 || x < -size.x / 2) {
    throw EngineException(58, "GetChunk: tried to access x value outside of map!");
  }
  if (y > size.y / 2 || y < -size.y / 2) {
    throw EngineException(59, "GetChunk: tried to access y value outside of map!");
  }
  const long columns = Whole(grids_[layer].x);
  const long rows = Whole(grids_[layer].y);
  const glm::vec2 chunk = chunkSizes_[layer];
  // The right and top edges pass the range test but lie one past the grid:
  // they belong to the last column or row.
  const long row = std::min(Whole(size.y / 2 + y) / Whole(chunk.y), rows - 1);
  // Adding half the map's size moves the origin to its corner, so the sum is not negative and
  // dropping the fraction rounds down.
  const long column = std::min(Whole(size.x / 2 + x) / Whole(chunk.x), columns - 1);
  // On that 1536 x 1536 map, (0, -700) gives column 768 / 512 = 1 and row 68 / 512 = 0, so index
  // 1. At x = 768 the division gives 3, held to column 2.
  return names[static_cast<size_t>(row * columns + column)];
}

// Depends on load order: whichever map is loaded first sets the scale.
float MapManager::IsoDepthScale() const {
  return mapSizes_.empty() ? 0.0f : std::trunc(mapSizes_[0].y);
}
