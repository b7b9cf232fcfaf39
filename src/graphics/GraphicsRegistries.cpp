/*
 * Takes down the graphics singletons, and can stop the texture loader earlier on its own; that
 * step does nothing when no texture manager exists.
 */
#include "graphics/GraphicsRegistries.h"

#include "graphics/Camera.h"
#include "graphics/MeshManager.h"
#include "graphics/ShaderData.h"
#include "graphics/TextData.h"
#include "graphics/TextureManager.h"

void DestroyGraphicsRegistries() {
  TextureManager::DestroyInstance();
  MeshManager::DestroyInstance();
  TextData::DestroyInstance();
  ShaderData::DestroyInstance();
  Camera::DestroyInstance();
}

void StopTextureLoader() {
  if (TextureManager::Exists()) TextureManager::GetInstance()->StopLoader();
}
