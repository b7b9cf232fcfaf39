#pragma once
#include <epoxy/gl.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/DataPaths.h"
#include "graphics/GraphicsClient.h"
#include "graphics/gl/MeshManager.h"
#include "graphics/textures/TextureInfo.h"
#include "graphics/textures/TextureManager.h"
#include "support/TestImage.h"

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

// The whole drawable as GL reads it back, rows from the bottom.
struct FramePixels {
  glm::ivec2 size{0, 0};
  std::vector<uint8_t> rgba;

  // The pixel at window point (x, y), origin top left.
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(size.y - 1 - y) * size.x + x) * 4]; }
  // Written as a PNG, top row first.
  void Save(const std::string& path) const {
    const size_t row = static_cast<size_t>(size.x) * 4;
    std::vector<uint8_t> flipped(rgba.size());
    for (int y = 0; y < size.y; ++y) std::copy_n(&rgba[(size.y - 1 - y) * row], row, &flipped[y * row]);
    WritePngPixels(path, size.x, size.y, flipped.data());
  }
};

// The back buffer of the game's window, at the size the client last fitted its viewport to.
inline FramePixels ReadFrame() {
  FramePixels frame;
  frame.size = GraphicsClient::GetInstance()->viewport_.window;
  frame.rgba.resize(static_cast<size_t>(frame.size.x) * frame.size.y * 4);
  glReadPixels(0, 0, frame.size.x, frame.size.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
  return frame;
}

// Resizes the game's window as a player would, windowed, and runs frame until
// the X server has resized the drawable too (it does so in its own time): the
// drawable's far corner then holds what the frame drew. False if it never did.
template <class Frame>
bool ResizeAndDraw(glm::ivec2 size, Frame frame) {
  GraphicsClient* client = GraphicsClient::GetInstance();
  SDL_SetWindowSize(client->window_, size.x, size.y);
  for (int attempt = 0; attempt < 40; ++attempt) {
    frame();
    const std::array<uint8_t, 4> unread{1, 2, 3, 4};
    std::array<uint8_t, 4> corner = unread;  // left as it is while the pixel lies outside the drawable
    glReadPixels(size.x - 1, size.y - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
    if (corner != unread && client->viewport_.window == size) return true;
    SDL_GL_SwapWindow(client->window_);
    SDL_Delay(25);
  }
  return false;
}
