#include "graphics/StartupAssets.h"

#include <optional>

#include "core/EngineException.h"
#include "graphics/animation/AnimationData.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/gl/MeshManager.h"
#include "graphics/textures/TextureInfo.h"
#include "graphics/textures/TextureManager.h"

void LoadStartupAssets() {
  // A shader failure must not keep the splash and loading screens from their
  // art, nor the loader from starting: the loading screen waits for it to end.
  std::optional<EngineException> shaderFailure;
  try {
    LoadMeshes();
  } catch (const EngineException& e) {
    shaderFailure = e;
  }
  TextureManager* textures = TextureManager::GetInstance();
  for (const TextureInfo& entry : SplashAndLoadingTextures) {
    textures->LoadTexture(entry.path_, entry.name_, entry.rows_, entry.cols_);
  }
  // The first screens would show holes where their art is: a damaged install stops here.
  textures->StopIfUnreadable();
  AnimationManager* animations = AnimationManager::GetInstance();
  for (const AnimationData& animation : SplashAndLoadingAnimations) animations->AddAnimation(animation);
  textures->StartLoader();
  if (shaderFailure) throw *shaderFailure;
}
