// The main level in its busiest fight: the shipped level with its scenery, the
// arena whose wave is the largest of the shipped encounters released and
// fighting (enemies with embers, their shots), the guardian standing in it
// unhurt. Run it from the staged run tree (build/run). Prints ms per frame for
// the object pass, the encounter manager and the render passes (queuing only).
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>

#include "Timing.h"
#include "app/EngineSteps.h"
#include "core/DataPaths.h"
#include "core/EngineException.h"
#include "core/GameObjectManager.h"
#include "core/InputSystem.h"
#include "core/LevelLoader.h"
#include "core/SceneManager.h"
#include "core/SoundSystem.h"
#include "core/Transform.h"
#include "gameplay/Difficulty.h"
#include "gameplay/EncounterManager.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/NPCObject.h"
#include "gameplay/PlayerBehavior.h"
#include "gameplay/PlayerObject.h"
#include "graphics/animation/AnimationData.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/Camera.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/particles/EmitterManager.h"
#include "graphics/textures/MapManager.h"
#include "graphics/passes/RenderPasses.h"
#include "graphics/textures/TextureInfo.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/animation/VFXManager.h"
#include "platform/FileSystem.h"
// Header-only helpers: a scene that only carries a name, a keyboard nobody presses.
#include "../tests/support/FakeInputSource.h"
#include "../tests/support/NamedScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 600;

// Size-only records of every listed picture and map chunk, sized from the files.
void RegisterTextures() {
  LoadSplashTextureList("Data/SplashAndLoadingTextures.json");
  LoadTextureList("Data/AllTextures.json");
  for (const auto* list : {&SplashAndLoadingTextures, &AllTextures}) {
    for (const TextureInfo& t : *list) {
      int w = 64, h = 64, n = 0;
      stbi_info(t.path_.c_str(), &w, &h, &n);
      TextureManager::GetInstance()->AddTextureRecord(t.name_, Texture{0, w, h, t.rows_, t.cols_});
    }
  }
  for (const char* map : {"Overworld1", "OverworldShadow", "TutorialShadow"}) {
    for (const std::string& path : ListRegularFiles(std::string("Assets/Environment/Backgrounds/") + map)) {
      TextureManager::GetInstance()->AddTextureRecord(FileStem(path), Texture{0, 3072, 1728, 1, 1});
    }
  }
}

void StartSystems() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  LoadDataPaths("Data/AllPaths.json");
  RegisterTextures();
  LoadAnimationList("Data/AllAnimations.json");
  for (const AnimationData& data : AllAnimations) AnimationManager::GetInstance()->AddAnimation(data);
  SoundSystem::GetInstance()->Initialize();
  InputSystem::GetInstance()->SetSource(std::make_shared<FakeInputSource>());
  InputSystem::GetInstance()->Initialize();
  MapManager::GetInstance();
  EmitterManager::GetInstance()->Initialize();
  InstallPlayerFactory();
  InstallNPCFactory();
  SceneManager::GetInstance()->AppendScene(std::make_unique<NamedScene>("Game"));
  LoadLevels(GetDataPath("DataFolder", "Levels"));
  LoadLevel(2);
  LevelProgress::GetInstance()->LinkKodamas();
}

// The encounter whose largest wave is the largest of all, and that wave's number.
std::size_t BusiestEncounter(const std::vector<Encounter>& encounters, std::size_t& wave) {
  std::size_t best = 0, most = 0;
  for (std::size_t e = 0; e < encounters.size(); ++e) {
    for (std::size_t w = 0; w < encounters[e].waves_.size(); ++w) {
      if (encounters[e].waves_[w].size() <= most) continue;
      most = encounters[e].waves_[w].size();
      best = e;
      wave = w;
    }
  }
  return best;
}

void Frame() {
  InputSystem::GetInstance()->Update(kFrame);
  GameObjectManager::GetInstance()->Update(kFrame);
  EncounterManager::GetInstance()->Update(kFrame);
  EmitterManager::GetInstance()->Update(kFrame);
  AnimationManager::GetInstance()->Update(kFrame);
  VFXManager::GetInstance()->Update(kFrame);
  SoundSystem::GetInstance()->Draw();
}


}  // namespace

int main() {
  ConnectLayers();  // the game's own rules and views, as the game connects them
  // Push-backs and the encounter's start are told on stdout; keep them out of the figures.
  std::ostringstream sink;
  std::streambuf* out = std::cout.rdbuf(sink.rdbuf());
  try {
    StartSystems();
    EncounterManager* encounters = EncounterManager::GetInstance();
    encounters->Initialize();
    if (encounters->encounters_.empty()) throw EngineException(0, "no encounters: run this from build/run");
    std::size_t wave = 0;
    const Encounter& arena = encounters->encounters_[BusiestEncounter(encounters->encounters_, wave)];
    const std::string name = arena.name_;
    const glm::vec2 centre = (arena.lowerLeft_ + arena.upperRight_) * 0.5f;

    GameObject* player = FindPlayerObject();
    player->SetStartPosition({centre.x, centre.y, 0, 1});
    player->GetBehavior<PlayerBehavior>()->godMode_ = true;
    EncountersCleared = 4;  // the enemies carry the late embers
    Camera* camera = Camera::GetInstance();
    camera->autoScale_ = false;
    camera->position_ = {centre.x, centre.y, 0, 1};
    camera->Update();
    Frame();  // the encounter starts with its first wave
    for (std::size_t w = 0; w < wave; ++w) {
      encounters->KillLiveEnemies();
      Frame();
      Frame();
    }
    for (int i = 0; i < 240; ++i) Frame();  // faded in and fighting

    GameObjectManager* objects = GameObjectManager::GetInstance();
    const double objectPass = MsPerFrame(kFrames, [&] {
      objects->Update(kFrame);
      AnimationManager::GetInstance()->Update(kFrame);
      EmitterManager::GetInstance()->Update(kFrame);
      SoundSystem::GetInstance()->Draw();
    });
    const double encounterPass = MsPerFrame(kFrames, [&] { encounters->Update(kFrame); });
    std::size_t calls = 0;
    const double renderPasses = MsPerFrame(kFrames, [&] {
      QueueRenderPasses();
      calls = drawQueue.size();
      drawQueue.clear();
    });

    int enemies = 0, shots = 0, onScreen = 0;
    for (const GameObject* object : objects->objects_) {
      enemies += object->name_ == "Basmu" || object->name_ == "Fly";
      shots += object->name_ == "EnemyProjectile";
      onScreen += object->onScreen_;
    }
    std::cout.rdbuf(out);
    std::printf("encounter %s, wave %zu of %zu: %d enemies, %d shots, %zu objects (%d on screen), %llu particles\n",
                name.c_str(), wave + 1, arena.waves_.size(), enemies, shots, objects->objects_.size(), onScreen,
                static_cast<unsigned long long>(EmitterManager::GetInstance()->particleCount_));
    std::printf("object pass (objects, animations, emitters, sounds): %.3f ms per frame (goal <= 1 ms)\n", objectPass);
    std::printf("encounter manager: %.4f ms per frame\n", encounterPass);
    std::printf("render passes: %zu draw calls, %.3f ms per frame (queuing only, goal <= 0.5 ms)\n", calls,
                renderPasses);
  } catch (const EngineException& e) {
    std::cout.rdbuf(out);
    std::fprintf(stderr, "%s\n", e.message_.c_str());
    return 1;
  }
  GameObjectManager::DestroyInstance();
  EncounterManager::DestroyInstance();
  EmitterManager::DestroyInstance();
  SoundSystem::DestroyInstance();
  return 0;
}
