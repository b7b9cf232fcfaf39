#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

// Whether chunk name a sorts before b: shorter names first ("x9" before
// "x10"), equal lengths by signed bytes.
bool CompareChunkNames(const std::string& a, const std::string& b);

// The background maps: which chunk texture lies where. Map 0 is the floor and
// its height is the isometric depth scale.
class MapManager {
 public:
  // Created on first use with the maps of WorldMaps() (core/Seams.h). A map folder it cannot
  // take is a FatalError naming the folder; nothing remains, a next call retries.
  static MapManager* GetInstance();
  static bool Exists();            // without creating it
  static void DestroyInstance();   // for tests; the game keeps it to the end

  // An empty registry over the map folders in backgroundsFolder. Chunk sizes
  // come from the texture registry.
  explicit MapManager(std::string backgroundsFolder);

  // Adds the map in backgroundsFolder/name. A folder that is empty or whose
  // file count is not a square is refused, changing nothing.
  void LoadMap(const std::string& name);
  // The chunk of map layer under world (x, y); codes 58 to 60 off the map.
  std::string GetChunk(unsigned layer, float x, float y) const;
  // Depth scale H: map 0's height without its fraction, 0 with no map.
  float IsoDepthScale() const;

  std::vector<std::vector<std::string>> chunkNames_;  // per map, sorted
  std::vector<glm::vec2> grids_;                      // per map, (columns, rows)
  std::vector<glm::vec2> mapSizes_;                   // per map, pixels
  std::vector<glm::vec2> chunkSizes_;                 // per map, first chunk's pixels
  std::vector<std::string> mapNames_;                 // in load order

 private:
  std::string backgroundsFolder_;
  static MapManager* instance_;
};
