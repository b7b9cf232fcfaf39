/*
 * Builds the player from its module and controls files and turns key states into velocity,
 * behaviour requests and projectiles. Each Update calls HandleInput first, which leaves its
 * results in velocity_, nextState_ and lockTimer_ for the modules updated after it in the same
 * frame. The behaviour's timers, added once in the constructor, gate dashes, shots and hits, and
 * lockTimer_ holds one of their indices to mute input while it runs. A fired projectile is filled
 * in here and then handed to the GameObjectManager.
 */
#include "gameplay/PlayerObject.h"

#include <cmath>
#include <memory>

#include "core/CircleCollider.h"
#include "core/DataPaths.h"
#include "core/EngineException.h"
#include "core/GameObjectManager.h"
#include "core/InputSystem.h"
#include "core/JsonFile.h"
#include "core/LevelLoader.h"
#include "core/ModuleLoader.h"
#include "core/Physics.h"
#include "core/SoundSystem.h"
#include "core/SquareCollider.h"
#include "core/TimerModule.h"
#include "core/Transform.h"
#include "gameplay/CollisionCategory.h"
#include "gameplay/Hitpoints.h"
#include "gameplay/PlayerBehavior.h"
#include "gameplay/ProjectileBehavior.h"
#include "gameplay/Steering.h"

namespace {

constexpr const char* kName = "Player";
constexpr float kGodModeShotFactor = 5.0f;

}  // namespace

PlayerObject::PlayerObject() : GameObject(kName) {
  type_ = ObjectType::PlayerObject;
  AssignCollisionCategory(*this);
  ReadControls();
  behavior_ = LoadModuleOf<PlayerBehavior>(kName);
  if (!behavior_) throw MissingModule("PlayerObject's behavior module was not created.", kName, ModuleType::Behavior);
  AddModule(behavior_);
  // Reads the durations through behavior_, so it has to come after the null check above.
  StartTimers();
  AddModule(LoadRequiredModule<SquareCollider>(kName, "PlayerObject's SQUAREcollider module was not created."));
  AddModule(LoadRequiredModule<CircleCollider>(kName, "PlayerObject's CircleCollider module was not created."));
  AddModule(LoadRequiredModule<Hitpoints>(kName, "PlayerObject's health module was not created."));
  const KeyBindings& bindings = InputSystem::GetInstance()->keyBindings_;
  // Bindings replace the key codes that ReadControls took from the file; movementSpeed_ keeps the
  // file's value.
  if (!bindings.empty()) SetControls(bindings);
}

void PlayerObject::ReadControls() {
  PlayerControls controls;
  ReadJsonFile(GetDataPath("ObjectFolder", kName) + GetDataPath("Json", "Controls"), controls);
  SetControls({controls.up_, controls.left_, controls.down_, controls.right_, controls.dash_, controls.shoot_});
  movementSpeed_ = controls.movementSpeed_;
}

// Every timer starts running: no dash, shot or damage before its time has passed.
void PlayerObject::StartTimers() {
  TimerModule* timers = Get<TimerModule>();
  PlayerBehavior& pb = *behavior_;
  // AddTimer's result is kept as the index that HandleInput later passes to IsDone and SetTimer.
  pb.dashTimer_ = timers->AddTimer(pb.dashTime_);
  pb.dashCooldownTimer_ = timers->AddTimer(pb.dashCooldown_);
  pb.shootCooldownTimer_ = timers->AddTimer(pb.shootCooldown_);
  pb.deathTimer_ = timers->AddTimer(pb.deathTime_);
  pb.iFramesTimer_ = timers->AddTimer(pb.IFramesTime_);
}

void PlayerObject::SetControls(std::vector<int> controls) {
  if (controls.size() < 6) return;
  up_ = controls[0];
  left_ = controls[1];
  down_ = controls[2];
  right_ = controls[3];
  dash_ = controls[4];
  shoot_ = controls[5];
}

void PlayerObject::Update(float dt) {
  HandleInput();
  // Timers go first, so the behaviour sees this frame's times; physics goes last, after input and
  // behaviour have had their say on velocity_. A kind the player lacks is skipped.
  for (ModuleType kind : {ModuleType::TimerModule, ModuleType::GraphicsModule, ModuleType::Behavior,
                          ModuleType::Physics}) {
    if (Module* module = GetModule(kind)) module->Update(dt);
  }
}

void PlayerObject::HandleInput() {
  if (!inputEnabled_) return;
  PlayerBehavior& pb = *behavior_;
  if (pb.nextState_ == PlayerBehavior::kDeath) return;  // a death waits to be entered
  TimerModule* timers = Get<TimerModule>();
  // Returning here leaves velocity_ and nextState_ untouched, so the keys cannot overwrite a
  // movement under way.
  if (!timers->IsDone(lockTimer_)) return;

  // Each request below replaces the one before: a dash beats a hit, a hit beats movement.
  const InputSystem* input = InputSystem::GetInstance();
  // A key has one state at a time: walking needs Held, while dash and shoot react to Pressed.
  const auto held = [input](int code) { return input->GetKeyState(code) == KeyState::Held; };
  const auto pressed = [input](int code) { return input->GetKeyState(code) == KeyState::Pressed; };
  // With opposite keys held, left wins over right and down over up.
  const glm::vec2 keys(held(left_) ? -1.0f : (held(right_) ? 1.0f : 0.0f),
                       held(down_) ? -1.0f : (held(up_) ? 1.0f : 0.0f));
  // Right and up at speed 600 give (1, 1), then about (0.707, 0.707), then (424, 424), whose
  // length is again 600.
  const glm::vec2 move = DirectionOrZero(keys) * movementSpeed_;  // diagonals as fast as straight lines
  Get<Physics>()->velocity_ = {move.x, move.y, 0.0f, 0.0f};
  pb.nextState_ = keys != glm::vec2(0.0f) ? PlayerBehavior::kRun : PlayerBehavior::kIdle;

  if (pb.pendingDamage_ != 0.0f) {
    if (timers->IsDone(pb.iFramesTimer_)) {
      pb.nextState_ = PlayerBehavior::kHurt;
    } else {
      pb.pendingDamage_ = 0.0f;  // invulnerable: the hit is dropped for good
    }
  }
  if (pressed(dash_)) {
    if (!timers->IsDone(pb.dashCooldownTimer_)) {
      SoundSystem::GetInstance()->playOneShot("DashEmpty");
    } else {
      pb.nextState_ = PlayerBehavior::kDash;
      // This copies an index, not a duration: input stays locked for as long as that timer runs.
      lockTimer_ = pb.dashTimer_;
    }
  }
  // The test reads state_, not nextState_, so a dash requested just above does not block a shot
  // pressed in the same frame.
  if (pressed(shoot_) && timers->IsDone(pb.shootCooldownTimer_) && pb.state_ != PlayerBehavior::kDash) {
    // The cooldown restarts before the projectile is built, so a shot that ShootProjectile drops
    // still costs it.
    timers->SetTimer(pb.shootCooldownTimer_, pb.shootCooldown_);
    SoundSystem::GetInstance()->playOneShot("RangedThrow");
    lockTimer_ = pb.dashTimer_;
    ShootProjectile();
  }
}

void PlayerObject::ShootProjectile() {
  // The unique_ptr deletes the object on the early return below.
  std::unique_ptr<GameObject> shot(BuildObject(static_cast<std::int32_t>(ObjectType::NPCObject), "PlayerProjectile"));
  auto* flight = shot ? shot->GetBehavior<ProjectileBehavior>() : nullptr;
  if (!flight) return;  // no projectile kind to fire (yet): the shot is dropped
  flight->target_ = id_;
  // A bulletDamage_ of 10 becomes 50 in god mode.
  flight->damage_ = behavior_->bulletDamage_ * (behavior_->godMode_ ? kGodModeShotFactor : 1.0f);
  flight->nextState_ = 0;

  const glm::vec4 p = Position();
  const glm::vec2 c = Get<SquareCollider>()->Centre();
  shot->SetStartPosition({c.x, c.y, p.z, p.w});
  const glm::vec2 mouse = InputSystem::GetInstance()->GetMouseWorldPosition();
  const glm::vec4 n = DirectionOrZero(glm::vec4(mouse.x - c.x, mouse.y - c.y, -p.z, -p.w));
  if (Transform* transform = shot->Get<Transform>()) transform->rotation_ = ShotRotation(n);
  if (Physics* physics = shot->Get<Physics>()) physics->velocity_ = n * behavior_->bulletSpeed_;
  // release() gives up ownership, so shot must not be used after this line.
  GameObjectManager::GetInstance()->AddObject(shot.release());
}

GameObject* FindPlayerObject() {
  for (GameObject* object : GameObjectManager::GetInstance()->objects_) {
    if (object->type_ == ObjectType::PlayerObject) return object;
  }
  return nullptr;
}

void InstallPlayerFactory() {
  // The record's name is ignored, because the constructor loads everything under kName.
  SetObjectFactory(static_cast<std::int32_t>(ObjectType::PlayerObject), [](const std::string&) -> GameObject* {
    auto* player = new PlayerObject();
    player->inputEnabled_ = true;
    return player;
  });
}
