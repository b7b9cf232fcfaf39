#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/EngineGlobals.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/Camera.h"
#include "graphics/passes/DrawLayers.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/gl/TextureBackend.h"
#include "graphics/textures/TextureManager.h"
#include "core/SceneManager.h"

// The depth of a draw layer.
inline float LayerDepth(LayerType layer) {
  float z = 0.0f;
  SetLayerZ(layer, z);
  return z;
}

// Texture registry calls without GL: ids count up, contexts are null.
class NullTextureBackend : public TextureBackend {
 public:
  GLuint CreateTexture(const unsigned char*, int, int) override { return ++lastId_; }
  void DeleteTexture(GLuint) override {}
  SDL_GLContext CreateLoaderContext() override { return nullptr; }
  bool MakeCurrent(SDL_GLContext) override { return true; }
  void Finish() override {}
  void DeleteContext(SDL_GLContext) override {}

 private:
  GLuint lastId_ = 0;
};

// The registries a scene touches, fresh for every test, and the frame's draw
// calls read back farthest first.
class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override { TextureManager::GetInstance()->SetBackend(std::make_unique<NullTextureBackend>()); }

  static void AddSheet(const std::string& name, uint32_t rows, uint32_t cols) {
    Texture record;
    record.rows_ = rows;
    record.cols_ = cols;
    TextureManager::GetInstance()->AddTextureRecord(name, record);
  }

  // A picture of the given pixel size, without GL.
  static void AddImage(const std::string& name, int32_t width, int32_t height) {
    Texture record;
    record.width_ = width;
    record.height_ = height;
    TextureManager::GetInstance()->AddTextureRecord(name, record);
  }

  // Empties the queue, farthest call first.
  static std::vector<DrawCall> TakeDrawCalls() {
    std::vector<DrawCall> calls;
    while (!drawQueue.empty()) calls.push_back(PopDrawCall());
    return calls;
  }
  static std::vector<DrawCall> CallsOf(const std::vector<DrawCall>& calls, const std::string& texture) {
    std::vector<DrawCall> found;
    for (const DrawCall& c : calls) {
      if (c.texture_ == texture) found.push_back(c);
    }
    return found;
  }
  static float LayerDepth(LayerType layer) {
    float z = 0.0f;
    SetLayerZ(layer, z);
    return z;
  }
  // Where a corner of the unit quad lands on screen.
  static glm::vec4 Corner(const DrawCall& call, float x, float y) {
    return call.model_ * glm::vec4(x, y, 0.0f, 1.0f);
  }
};
