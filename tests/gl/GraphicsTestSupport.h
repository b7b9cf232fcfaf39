#pragma once
#include <filesystem>
#include <string>

#include "core/DataPaths.h"
#include "graphics/GraphicsClient.h"
#include "graphics/MeshManager.h"
#include "graphics/TextureInfo.h"
#include "graphics/TextureManager.h"

// The game's window and main context, windowed, with whatever lists the test set.
inline GraphicsClient* StartGraphics() {
  GraphicsClient* client = GraphicsClient::GetInstance();
  client->fullscreen_ = false;
  client->Initialize();
  return client;
}

// The quad every sprite is drawn with, attached to the programs' vertex arrays.
inline void CreateQuadMesh() {
  MeshManager::GetInstance()->CreateMesh(1.0f, 1.0f, "square1x1");
  BindMeshAttributes("square1x1");
}

// The staged data paths and every interface picture ("ui_..."), loaded at once.
inline void LoadShippedUiTextures() {
  LoadDataPaths("Data/AllPaths.json");
  LoadTextureList("Data/AllTextures.json");
  for (const TextureInfo& t : AllTextures) {
    if (t.name_.rfind("ui_", 0) == 0) TextureManager::GetInstance()->LoadTexture(t.path_, t.name_, t.rows_, t.cols_);
  }
}

// Runs the test inside another working directory, back again afterwards.
class ScopedWorkingDir {
 public:
  explicit ScopedWorkingDir(const std::string& dir) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~ScopedWorkingDir() { std::filesystem::current_path(previous_); }
  ScopedWorkingDir(const ScopedWorkingDir&) = delete;
  ScopedWorkingDir& operator=(const ScopedWorkingDir&) = delete;

 private:
  std::filesystem::path previous_;
};

// The staged shaders, copied to dir/Assets/Shaders for a test to spoil.
inline void CopyGameShaders(const std::string& dir) {
  const std::filesystem::path target = std::filesystem::path(dir) / "Assets/Shaders";
  std::filesystem::create_directories(target);
  std::filesystem::copy(std::string(QUILM_RUN_DIR) + "/Assets/Shaders", target,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}
