#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "SceneFixture.h"
#include "core/DataPaths.h"
#include "core/EngineException.h"
#include "core/GameObjectManager.h"
#include "core/InputSystem.h"
#include "core/JsonFile.h"
#include "core/LevelLoader.h"
#include "core/SoundSystem.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/NPCObject.h"
#include "gameplay/PlayerObject.h"
#include "graphics/animation/AnimationData.h"
#include "graphics/particles/EmitterManager.h"
#include "graphics/text/TextData.h"
#include "graphics/textures/TextureInfo.h"
#include "graphics/animation/VFXManager.h"
#include "support/AudioFixture.h"
#include "support/ObjectFixture.h"
#include "support/TextFixture.h"
#include "ui/UIManager.h"

// The staged game's own data as the main level leaves it (the level's objects
// and spirits, particle archetypes, effects, UI layers, sounds, textures by
// size only, animations), read from the run-time tree, with the text registry
// built in a scratch folder. Extra objects come from `extra_`.
class ShippedLevelFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    text_ = std::make_unique<TextFixture>();
    TextData::GetInstance();
    std::filesystem::current_path(QUILM_RUN_DIR);
    audio_ = std::make_unique<ManualAudio>();
    InitializeGameSound();
    SoundSystem::GetInstance()->startLoop("Music");
    InputSystem::GetInstance()->Initialize();
    LoadDataPaths("Data/AllPaths.json");
    RegisterTextures();
    LoadAnimationList("Data/AllAnimations.json");
    for (const AnimationData& data : AllAnimations) AnimationManager::GetInstance()->AddAnimation(data);
    EmitterManager::GetInstance()->Initialize();
    UIManager::GetInstance()->LoadLayers();
    InstallPlayerFactory();
    InstallNPCFactory();
    LoadLevels(GetDataPath("DataFolder", "Levels"));
    LoadLevel(2);
    LevelProgress::GetInstance()->LinkKodamas();
    SceneManager::GetInstance()->levelComplete_ = true;
  }

  // Every listed texture, 64 pixels to a cell.
  static void RegisterTextures() {
    for (const char* list : {"Data/SplashAndLoadingTextures.json", "Data/AllTextures.json"}) {
      std::vector<TextureInfo> textures;
      ReadJsonFile(list, textures);
      for (const TextureInfo& info : textures) {
        Texture record;
        record.rows_ = info.rows_;
        record.cols_ = info.cols_;
        record.width_ = static_cast<int32_t>(64 * info.cols_);
        record.height_ = static_cast<int32_t>(64 * info.rows_);
        TextureManager::GetInstance()->AddTextureRecord(info.name_, record);
      }
    }
  }
  // Adds an object of any kind, made from module files of its own.
  GameObject* Add(const std::string& name, ObjectType type, float x = 0, float y = 0) {
    GameObject* object = extra_.Build(name, static_cast<int>(type), x, y).release();
    GameObjectManager::GetInstance()->AddObject(object);
    return object;
  }
  static int Started(const std::string& name) {
    int count = 0;
    for (const ActiveSound& s : SoundSystem::GetInstance()->activeSounds_) count += s.name_ == name;
    return count;
  }
  static void Press(int key, KeyState state) { InputSystem::GetInstance()->keyStates_[key] = state; }
  // One frame of the scenes: their update, then their draw, whose error the
  // engine would report (its code is kept).
  void Frame(float dt) {
    drawQueue.clear();
    SceneManager::GetInstance()->Update(dt);
    drawError_ = 0;
    try {
      SceneManager::GetInstance()->Draw();
    } catch (const EngineException& e) {
      drawError_ = e.code_;
    }
  }

  ObjectFixture extra_;  // before the registry is read: it empties the registry
  std::unique_ptr<TextFixture> text_;
  std::unique_ptr<ManualAudio> audio_;
  int drawError_ = 0;
};
