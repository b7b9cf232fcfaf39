/*
 * Tears down the graphics singletons, and can stop the texture loader ahead of that.
 */
#include "graphics/GraphicsRegistries.h"

#include "graphics/Camera.h"
#include "graphics/gl/MeshManager.h"
#include "graphics/gl/ShaderData.h"
#include "graphics/text/TextData.h"
#include "graphics/textures/TextureManager.h"

void DestroyGraphicsRegistries() {
  TextureManager::DestroyInstance();
  MeshManager::DestroyInstance();
  TextData::DestroyInstance();
  ShaderData::DestroyInstance();
  Camera::DestroyInstance();
}

void StopTextureLoader() {
  // GetInstance would create a manager just to stop it, so Exists is asked first.
  if (TextureManager::Exists()) TextureManager::GetInstance()->StopLoader();
}
