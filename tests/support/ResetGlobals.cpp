#include "support/ResetGlobals.h"

#include "app/EngineSteps.h"
#include "core/DataPaths.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/InputSystem.h"
#include "core/LevelLoader.h"
#include "core/SceneManager.h"
#include "core/Seams.h"
#include "app/Settings.h"
#include "core/SoundSystem.h"
#include "core/TutorialProgress.h"
#include "gameplay/BoundaryLine.h"
#include "gameplay/Difficulty.h"
#include "gameplay/EncounterManager.h"
#include "gameplay/FloorMaterial.h"
#include "graphics/animation/AnimationData.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/gl/DrawBackend.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/particles/EmitterManager.h"
#include "graphics/text/GlyphTextures.h"
#include "graphics/GraphicsClient.h"
#include "graphics/textures/MapManager.h"
#include "graphics/gl/MeshInfo.h"
#include "graphics/text/TextData.h"
#include "graphics/textures/TextureInfo.h"
#include "graphics/animation/VFXManager.h"
#include "platform/FileLocations.h"
#include "platform/Random.h"
#include "platform/audio/AudioOutput.h"
#include "scenes/SceneGame.h"
#include "ui/ToggleActions.h"
#include "ui/UIManager.h"

namespace {

// Users before what they use: a scene reaches everything, an object's modules
// release their emitters and stop their animations as they go.
void DestroySystems() {
  SceneManager::DestroyInstance();
  GameObjectManager::DestroyInstance();
  UIManager::DestroyInstance();
  EncounterManager::DestroyInstance();
  VFXManager::DestroyInstance();
  EmitterManager::DestroyInstance();
  SoundSystem::DestroyInstance();
  InputSystem::DestroyInstance();
  AnimationManager::DestroyInstance();
}

// As the game's shutdown has them, then the maps, which the game keeps.
void DestroyGraphics() {
  ShutdownGraphics();
  MapManager::DestroyInstance();
}

void ClearLists() {
  drawQueue.clear();
  DataPaths().clear();
  LevelTable().clear();
  Boundaries.clear();
  FloorMaterials.clear();
  AllMeshes.clear();
  SplashAndLoadingTextures.clear();
  AllTextures.clear();
  SplashAndLoadingAnimations.clear();
  AllAnimations.clear();
}

void ResetValues() {
  isRunning = true;
  isPaused = false;
  unscaledDt = 0.0f;
  showDebugColliders = false;
  showVelocities = false;
  ResetDifficulty();
  ResetObjectIds();
  Random::Seed(1);
  FileLocations::UseWorkingFolder();
  FileLocations::ResetNoHomeNotice();
  ResetSaveNotice();
  SetTutorialFinished(false);
  TextData::SetFontPath(TextData::kGameFontPath);
}

// The stand-ins tests put in place of the real devices and drawing.
void RestoreSources() {
  audio::SetOutputFactory(nullptr);
  SetDrawBackend(nullptr);
  SetGlyphTextures(nullptr);
}

// The seams as the test program's start connected them.
void Reconnect() {
  ObjectFactories().clear();  // a factory a test added for a type of its own goes too
  ResetToggleActions();
  ConnectLayers();
}

}  // namespace

void ResetProcessState() {
  DestroySystems();
  DestroyGraphics();
  ClearLists();
  ResetValues();
  RestoreSources();
  Reconnect();
}
