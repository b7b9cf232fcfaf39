/*
 * Puts empty image files and size-only texture records in place for three map folders, then builds
 * the map registry from them. Files and records must come first, since the registry is built
 * inside the constructor, while the working directory points at the temp folder.
 */
#include "support/MapFixture.h"

#include <filesystem>
#include <string>

#include "graphics/textures/MapManager.h"
#include "graphics/textures/TextureManager.h"

namespace {

void WriteMap(const TempDir& dir, const std::string& folder, const std::string& prefix, int count,
              glm::vec2 chunkSize) {
  // Numbering starts at 1: n = 2 gives floor1 to floor4.
  for (int k = 1; k <= count; ++k) {
    const std::string name = prefix + std::to_string(k);
    dir.Write("Assets/Environment/Backgrounds/" + folder + "/" + name + ".png", "");
    TextureManager::GetInstance()->AddTextureRecord(
        name, Texture{0, static_cast<int32_t>(chunkSize.x), static_cast<int32_t>(chunkSize.y), 1, 1});
  }
}

}  // namespace

MapFixture::MapFixture(int n, glm::vec2 chunkSize) {
  WriteMap(dir_, "Overworld1", "floor", n * n, chunkSize);
  WriteMap(dir_, "OverworldShadow", "shadowL", 1, chunkSize);
  WriteMap(dir_, "TutorialShadow", "shadowT", 1, chunkSize);
  MapManager::DestroyInstance();
  // The registry reads its folders relative to the working directory.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir_.path());
  // A constructor that throws gets no destructor call, so the working directory has to be put back
  // here before the exception goes on.
  try {
    MapManager::GetInstance();
  } catch (...) {
    std::filesystem::current_path(previous);
    throw;
  }
  std::filesystem::current_path(previous);
}

MapFixture::~MapFixture() { MapManager::DestroyInstance(); }
