#include "app/EngineSteps.h"

#include "core/DataPaths.h"
#include "core/Engine.h"
#include "core/EngineGlobals.h"
#include "core/GameObjectManager.h"
#include "core/InputSystem.h"
#include "core/LevelLoader.h"
#include "core/SceneManager.h"
#include "core/Settings.h"
#include "core/SoundSystem.h"
#include "gameplay/BoundaryLine.h"
#include "gameplay/EncounterManager.h"
#include "gameplay/FloorMaterial.h"
#include "gameplay/NPCObject.h"
#include "gameplay/ObjectRules.h"
#include "gameplay/PlayerObject.h"
#include "graphics/AnimationData.h"
#include "graphics/AnimationManager.h"
#include "graphics/ColliderOverlay.h"
#include "graphics/EmitterManager.h"
#include "graphics/GraphicsClient.h"
#include "graphics/GraphicsLinks.h"
#include "graphics/MeshInfo.h"
#include "graphics/TextureInfo.h"
#include "graphics/VFXManager.h"
#include "platform/FileLocations.h"
#include "scenes/SceneLinks.h"
#include "ui/HudPasses.h"
#include "ui/UIManager.h"

std::vector<std::function<void()>> DefaultDataSteps() {
  return {
      [] { LoadDataPaths("Data/AllPaths.json"); },
      [] { LoadMeshList("Data/AllMeshes.json"); },
      [] { LoadSplashTextureList("Data/SplashAndLoadingTextures.json"); },
      [] { LoadTextureList("Data/AllTextures.json"); },
      [] { LoadSplashAnimationList("Data/SplashAndLoadingAnimations.json"); },
      [] { LoadAnimationList("Data/AllAnimations.json"); },
      [] { LoadLevels(GetDataPath("DataFolder", "Levels")); },
      [] { LoadBoundaries("Data/Levels/Level2/boundaries.json"); },
      [] { LoadFloorMaterials("Data/Levels/Level2/floormaterial.json"); },
  };
}

std::function<void()> DefaultSoundStartup() {
  return [] { SoundSystem::GetInstance()->Initialize(); };
}

std::vector<std::function<void()>> DefaultShutdownSteps() {
  return {
      [] {
        if (const std::string path = FileLocations::WritePath("Quilm.ini"); !path.empty()) SaveSettings(path);
      },
      [] { SceneManager::DeleteAllScenes(); },
      [] { VFXManager::DestroyInstance(); },
      [] { EncounterManager::DestroyInstance(); },
      [] { SceneManager::DestroyInstance(); },
      [] { UIManager::DestroyInstance(); },
      [] { SoundSystem::DestroyInstance(); },
      [] { EmitterManager::DestroyInstance(); },
      [] { ShutdownGraphics(); },
      [] {
        GameObjectManager::DestroyInstance();
        InputSystem::DestroyInstance();
      },
  };
}

void ConnectLayers() {
  InstallObjectRules();
  InstallGraphicsLinks();
  InstallHudPasses();
  InstallSceneLinks();
}

void RegisterSystems(Engine& engine) {
  engine.AddSystem(InputSystem::GetInstance());
  InputSystem::GetInstance()->SetPlayQuery([] { return !isPaused && IsGameplaySceneActive(); });
  engine.AddSystem(GameObjectManager::GetInstance());
  InstallColliderOverlays();
  InstallPlayerFactory();
  InstallNPCFactory();
  engine.AddSystem(EmitterManager::GetInstance());
  engine.AddSystem(SceneManager::GetInstance());
  engine.AddSystem(EncounterManager::GetInstance());
  engine.AddSystem(UIManager::GetInstance());
  engine.AddSystem(VFXManager::GetInstance());
  engine.AddSystem(AnimationManager::GetInstance());
  engine.AddSystem(SoundSystem::GetInstance());
  engine.AddSystem(GraphicsClient::GetInstance());
}
