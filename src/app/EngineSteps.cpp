/*
 * Supplies the game's concrete parts to the generic engine: the work for start-up, for after each
 * update and for shutdown, the links between layers, and the systems themselves. The Default
 * functions only build callables, which StartEngine hands to the engine to run later, while
 * ConnectLayers and RegisterSystems act at once. StartEngine connects the layers first, registers
 * the systems next and only then initialises the engine.
 */
#include "app/EngineSteps.h"

#include "app/Settings.h"
#include "core/DataPaths.h"
#include "core/Engine.h"
#include "core/GameObjectManager.h"
#include "core/InputSystem.h"
#include "core/LevelLoader.h"
#include "core/SceneManager.h"
#include "core/SoundSystem.h"
#include "gameplay/BoundaryLine.h"
#include "gameplay/EncounterManager.h"
#include "gameplay/FloorMaterial.h"
#include "gameplay/NPCObject.h"
#include "gameplay/ObjectRules.h"
#include "gameplay/PlayerObject.h"
#include "graphics/animation/AnimationData.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/particles/EmitterManager.h"
#include "graphics/GraphicsClient.h"
#include "graphics/GraphicsLinks.h"
#include "graphics/gl/MeshInfo.h"
#include "graphics/textures/TextureInfo.h"
#include "graphics/animation/VFXManager.h"
#include "platform/FileLocations.h"
#include "scenes/SceneLinks.h"
#include "scenes/WorldMaps.h"
#include "scenes/WindowPause.h"
#include "ui/HudPasses.h"
#include "ui/UIManager.h"

std::vector<std::function<void()>> DefaultDataSteps() {
  // The levels step calls GetDataPath inside its lambda, so the lookup waits until that step runs,
  // after LoadDataPaths, and does not happen while the list is being built.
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
  // Saving comes first because SaveSettings reads the volumes, the window's state and the key
  // bindings from the live sound, graphics and input systems, which later steps take down. Scenes
  // are deleted while the managers destroyed below still exist.
  return {
      [] {
        // The path is asked for at shutdown; an empty one means there is nowhere to write, and the
        // save is skipped.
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

// Returns the function itself without calling it; StartEngine passes it to SetAfterUpdate.
std::function<void()> DefaultAfterUpdate() { return PauseForWindow; }

// StartEngine calls RequireSeams right after this and before it builds the engine, so a new seam
// has to be filled here.
void ConnectLayers() {
  // gameplay: Collisions, ObjectPass, ObjectFactories (scenery, player, characters)
  InstallObjectRules();
  InstallPlayerFactory();
  InstallNPCFactory();
  InstallGraphicsLinks();  // graphics: View
  InstallHudPasses();      // ui: HudPassList
  InstallSceneLinks();     // scenes: OpeningScene, ButtonActionTable
  InstallWorldMaps();      // scenes: the maps MapManager loads
}

// This order is separate from the teardown list: input is first here and destroyed last there. A
// system added here gets no shutdown step by itself.
void RegisterSystems(Engine& engine) {
  engine.AddSystem(InputSystem::GetInstance());
  engine.AddSystem(GameObjectManager::GetInstance());
  engine.AddSystem(EmitterManager::GetInstance());
  engine.AddSystem(SceneManager::GetInstance());
  engine.AddSystem(EncounterManager::GetInstance());
  engine.AddSystem(UIManager::GetInstance());
  engine.AddSystem(VFXManager::GetInstance());
  engine.AddSystem(AnimationManager::GetInstance());
  engine.AddSystem(SoundSystem::GetInstance());
  engine.AddSystem(GraphicsClient::GetInstance());
}
