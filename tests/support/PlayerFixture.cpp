/*
 * Assembles what a player needs to run without the real game: module files written from the
 * tuning, a fake input source, a small sound bank, and animation and effect records. The
 * constructor puts all of it in place, AddPlayer then builds the player from it, and Step drives
 * input and player together. Because Step uses the player pointer, which is null at first,
 * AddPlayer must come before Step or Settle. Nearly all of this lives in process-wide singletons,
 * so two of these fixtures can't be used side by side.
 */
#include "support/PlayerFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/DataPaths.h"
#include "core/GameObjectManager.h"
#include "core/InputSystem.h"
#include "core/LevelLoader.h"
#include "core/SoundSystem.h"
#include "gameplay/BoundaryLine.h"
#include "gameplay/FloorMaterial.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/Camera.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/animation/VFXManager.h"
#include "platform/audio/BankFile.h"
#include "support/AudioFixture.h"
#include "support/ResetGlobals.h"

namespace {

const char* const kFacings[] = {"E", "NE", "N", "NW", "W", "SW", "S", "SE"};
const char* const kEffects[] = {"PlayerDash", "vfx_PlayerDashAttack"};

// Holds just the dash, shot, death and damage values. The movement speed goes into the controls
// file, the hitpoints into the health record and boxYOffset into the box collider.
std::string BehaviorRecord(const PlayerTuning& t) {
  std::ostringstream s;
  s << R"("Behavior": {"Module": {}, "behaviorType_": 0}, "dashTime_": )" << t.dashTime << R"(, "dashSpeed_": )"
    << t.dashSpeed << R"(, "dashCooldown_": )" << t.dashCooldown << R"(, "shootCooldown_": )" << t.shootCooldown
    << R"(, "bulletSpeed_": )" << t.bulletSpeed << R"(, "deathTime_": )" << t.deathTime << R"(, "IFramesTime_": )"
    << t.iFramesTime << R"(, "dashDamage_": )" << t.dashDamage << R"(, "bulletDamage_": )" << t.bulletDamage;
  return ObjectFixture::Record("PlayerBehavior", s.str());
}

// Current, previous and maximum all get the same value, so the player starts at full health with
// no change pending: 3 gives 3, 3 and 3, with a delta of 0.
std::string HealthRecord(int hp) {
  const std::string n = std::to_string(hp);
  return ObjectFixture::Record("Hitpoints", R"("currHP_": )" + n + R"(, "prevHP_": )" + n +
                                                R"(, "deltaHP_": 0, "minHP_": 0, "maxHP_": )" + n);
}

void RegisterPlayerAnimations() {
  AnimationManager* animations = AnimationManager::GetInstance();
  for (const char* state : {"PlayerIdle", "PlayerRun", "PlayerDash", "PlayerDeath"}) {
    // Names are the state followed by the facing, such as PlayerIdleNE, which makes 4 x 8 = 32
    // looping animations.
    for (const char* facing : kFacings) animations->AddAnimation({std::string(state) + facing, 8, 0.1f, true});
  }
  animations->AddAnimation({"PlayerRespawn", 10, 0.1f, false});
}

void RegisterDashEffects() {
  VFXManager* effects = VFXManager::GetInstance();
  // Each effect needs its definition, texture and animation under one shared name. The effect
  // PlayerDash doesn't clash with the player's own dash animations, as those carry a facing
  // (PlayerDashE).
  for (const char* name : kEffects) {
    effects->definitions_[name] = VFXData{name, true, true, glm::vec4(0.0f)};
    // The sheet is 256 pixels wide and split in 4, so a frame is 64 x 64; the animation below
    // counts the same 4 frames.
    TextureManager::GetInstance()->AddTextureRecord(name, Texture{0, 256, 64, 1, 4});
    AnimationManager::GetInstance()->AddAnimation({name, 4, 0.05f, false});
  }
}

// Just the player's events, silent, into a bank of the folder.
void InitializePlayerSound(const std::string& folder) {
  // Drops any earlier sound system first, so that the GetInstance at the end starts from an empty
  // one and loads just this bank.
  SoundSystem::DestroyInstance();
  audio::BankData bank;
  bank.buses.push_back({"bus:/", "", 1.0f});
  bank.samples.push_back(ToneSample("tone", 800, 8000));
  std::ofstream guids(folder + "/GUIDs.txt");
  guids << "{00000000-0000-0000-0000-000000000000} bus:/\n";
  for (const char* name : {"PlayerDamage", "PlayerDeath", "DashBase", "DashEmpty", "RangedThrow", "Footsteps"}) {
    const std::string path = std::string("event:/Player/") + name;
    // These two sounds loop, so they stay listed until something stops them; the others play once.
    const bool loop = std::string(name) == "Footsteps" || std::string(name) == "PlayerDeath";
    audio::BankEvent event = SimpleEvent(path, !loop, "tone", loop);
    // The parameter is declared on the event here and also needs its own line in the GUID file,
    // written after this loop.
    if (std::string(name) == "Footsteps") event.parameters.push_back({"parameter:/SurfaceMaterial", 0.0f});
    bank.events.push_back(event);
    guids << "{00000000-0000-0000-0000-000000000000} " << path << "\n";
  }
  guids << "{00000000-0000-0000-0000-000000000000} parameter:/SurfaceMaterial\n";
  // The player's death resets the encounters, which sets the music (not playing here).
  for (const char* line : {"event:/Music/Music", "parameter:/LevelStates", "parameter:/OutOfCombatSelect"}) {
    // These paths get a GUID line only; the bank holds no event or parameter for them.
    guids << "{00000000-0000-0000-0000-000000000000} " << line << "\n";
  }
  // Closing flushes the text to disk; InitializeFrom opens the same file below and must find it
  // complete.
  guids.close();
  std::filesystem::create_directories(folder + "/Banks");
  audio::WriteBankFile(folder + "/Banks/Player.bank", bank);
  SoundSystem::GetInstance()->InitializeFrom(folder + "/GUIDs.txt", folder + "/Banks");
}

}  // namespace

PlayerFixture::PlayerFixture(const PlayerTuning& tuning) {
  // The data_ member has already emptied the registry and added the module kinds, so this row has
  // to be added after it. It makes Controls.json one more file of the player's folder.
  DataPaths().push_back({"Json", "Controls", "Controls.json"});
  // Only the box follows the tuning: at the default offset of -150 it sits 110 units from the
  // circle's -40.
  data_.Define("Player", {{"Behavior", BehaviorRecord(tuning)},
                          {"SquareCollider", ObjectFixture::Box(true, 70, 70, false, 0, tuning.boxYOffset)},
                          {"CircleCollider", ObjectFixture::Circle(60, 0, -40)},
                          {"HealthModule", HealthRecord(tuning.hitpoints)}});
  std::ostringstream controls;
  // The key codes must stay equal to kUp, kLeft, kDown, kRight, kDash and kShoot in the header, or
  // KeyDown would press keys the player isn't bound to.
  controls << R"({"value0": {"up_": 87, "left_": 65, "down_": 83, "right_": 68, "dash_": 2, "shoot_": 1, )"
           << R"("movementSpeed_": )" << tuning.movementSpeed << "}}";
  data_.dir().Write("Player/Controls.json", controls.str());

  InputSystem* input = InputSystem::GetInstance();
  // The fake source goes in before Initialize, so that the input system starts on it and not on a
  // real device.
  input->SetSource(input_);
  input->Initialize();
  input->keyBindings_.clear();
  InitializePlayerSound(sound_.path());
  RegisterPlayerAnimations();
  RegisterDashEffects();
  InstallPlayerFactory();
  // Without the game's characters: a shot is built only in a test that gives
  // its own projectile kind.
  SetObjectFactory(3, nullptr);
  Boundaries.clear();
  FloorMaterials.clear();
  drawQueue.clear();
}

// Tests make one per case, so what it set up goes with it.
PlayerFixture::~PlayerFixture() { ResetProcessState(); }

PlayerObject& PlayerFixture::AddPlayer(float x, float y) {
  // Kind 0 must come from the factory installed in the constructor, since the cast below is
  // unchecked and relies on getting a PlayerObject. A second call points player_ and behavior_ at
  // the newer player.
  GameObject* built = BuildObject(0, "Player");
  Place(*built, x, y);
  GameObjectManager::GetInstance()->AddObject(built);
  player_ = static_cast<PlayerObject*>(built);
  behavior_ = player_->GetBehavior<PlayerBehavior>();
  return *player_;
}

void PlayerFixture::Step(float dt) {
  // Input goes first, so a key pressed just before a step already counts in that step.
  InputSystem::GetInstance()->Update(dt);
  player_->Update(dt);
}

void PlayerFixture::Settle() {
  // Three seconds in all, against a longest default timer of one second. A tuning with timers
  // beyond that may need more steps.
  for (int i = 0; i < 3; ++i) Step(1.0f);
  drawQueue.clear();
}

// Moves the camera and keeps the mouse at the window's centre, so no conversion from world to
// screen is needed. For (300, 50) the camera goes to (300, 50) and the mouse to (640, 360). A test
// that depends on the camera's place has to allow for this.
void PlayerFixture::AimAt(glm::vec2 point) {
  Camera* camera = Camera::GetInstance();
  camera->position_.x = point.x;
  camera->position_.y = point.y;
  input_->mouseX_ = 640;  // the middle of the 1280 x 720 window sees the camera's position
  input_->mouseY_ = 360;
}

int PlayerFixture::Listed(const std::string& event) {
  int count = 0;
  // The comparison adds 1 for a match and 0 otherwise; the name has to match exactly.
  for (const ActiveSound& sound : SoundSystem::GetInstance()->activeSounds_) count += sound.name_ == event;
  return count;
}
