/*
 * Loads the game's real registry, animations and sounds into the process-wide systems, so that
 * players and characters can be built from the shipped files. The constructor first moves the
 * working directory to the source tree, because the data paths are relative, and the destructor
 * moves it back. Objects go into the object manager as they are added, and the music helpers read
 * the sound system's list of active sounds.
 */
#include "support/ShippedWorld.h"

#include <algorithm>

#include "core/DataPaths.h"
#include "core/GameObjectManager.h"
#include "core/InputSystem.h"
#include "core/SoundSystem.h"
#include "gameplay/Difficulty.h"
#include "gameplay/NPCObject.h"
#include "gameplay/PlayerObject.h"
#include "graphics/animation/AnimationData.h"
#include "graphics/animation/AnimationManager.h"
#include "platform/Random.h"
#include "support/AudioFixture.h"
#include "support/ResetGlobals.h"

ShippedWorld::ShippedWorld() : before_(std::filesystem::current_path()) {
  std::filesystem::current_path(QUILM_SOURCE_DIR);
  LoadDataPaths("Data/AllPaths.json");
  LoadAnimationList("Data/AllAnimations.json");
  // Loading fills only the AllAnimations list; the manager has to be given each entry separately.
  for (const AnimationData& data : AllAnimations) AnimationManager::GetInstance()->AddAnimation(data);
  InitializeGameSound();
  // No key state from earlier use may steer the player, as nothing samples input here.
  InputSystem::GetInstance()->keyStates_.clear();
  ResetDifficulty();
  Random::Seed(1);
}

// Tests make one per case, so what it set up goes with it.
ShippedWorld::~ShippedWorld() {
  // The reset runs while the working directory is still the source tree, and the old directory
  // returns last.
  ResetProcessState();
  std::filesystem::current_path(before_);
}

GameObject& ShippedWorld::AddPlayer(float x, float y) {
  auto* player = new PlayerObject();
  player->SetStartPosition({x, y, 0.0f, 1.0f});
  GameObjectManager::GetInstance()->AddObject(player);
  return *player;
}

GameObject& ShippedWorld::AddCharacter(const std::string& name, float x, float y) {
  auto* character = new NPCObject(name);
  character->SetStartPosition({x, y, 0.0f, 1.0f});
  GameObjectManager::GetInstance()->AddObject(character);
  return *character;
}

void ShippedWorld::Delete(GameObject& object) {
  // The pointer leaves the list before the object is freed, so the manager never holds a dangling
  // entry. The caller's reference is dead afterwards.
  std::erase(GameObjectManager::GetInstance()->objects_, &object);
  delete &object;
}

int ShippedWorld::Listed(const std::string& name) {
  const auto& sounds = SoundSystem::GetInstance()->activeSounds_;
  return static_cast<int>(
      std::count_if(sounds.begin(), sounds.end(), [&](const ActiveSound& s) { return s.name_ == name; }));
}

void ShippedWorld::StartMusic() { SoundSystem::GetInstance()->startLoop("Music"); }

float ShippedWorld::Music(const std::string& parameter) {
  for (const ActiveSound& sound : SoundSystem::GetInstance()->activeSounds_) {
    if (sound.name_ != "Music") continue;
    // Starts at -1, so a lookup that writes nothing gives the same answer as music that isn't
    // playing. Only the first Music entry is asked.
    float value = -1.0f;
    sound.instance_.getParameterByName("parameter:/" + parameter, &value);
    return value;
  }
  return -1.0f;
}
