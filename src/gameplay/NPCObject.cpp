/*
 * Assembles a character or projectile from the modules loaded under its name and then updates
 * those modules in a fixed order. The constructor hands each module to the object as soon as it is
 * loaded, and PrepareBehavior then sets either the target or the timers, depending on the name.
 */
#include "gameplay/NPCObject.h"

#include <cstdint>

#include "core/CircleCollider.h"
#include "core/EngineException.h"
#include "core/GameObjectManager.h"
#include "core/LevelLoader.h"
#include "core/ModuleLoader.h"
#include "core/SquareCollider.h"
#include "core/TimerModule.h"
#include "gameplay/Behavior.h"
#include "gameplay/CollisionCategory.h"
#include "gameplay/Hitpoints.h"
#include "gameplay/ProjectileBehavior.h"

NPCObject::NPCObject(const std::string& name) : GameObject(name) {
  type_ = ObjectType::NPCObject;
  AssignCollisionCategory(*this);
  AddModule(LoadRequiredModule<SquareCollider>(name, "NPCObject's SQUAREcollider module was not created."));
  AddModule(LoadRequiredModule<CircleCollider>(name, "NPCObject's CircleCollider module was not created."));
  Behavior* behavior = LoadRequiredModule<Behavior>(name, "NPCObject's behavior module was not created.");
  AddModule(behavior);  // owned from here on, so a rejection below releases it
  PrepareBehavior(behavior);
  // Hitpoints are optional: a null result leaves the object without them and throws nothing.
  if (Hitpoints* health = LoadModuleOf<Hitpoints>(name)) AddModule(health);
}

void NPCObject::PrepareBehavior(Behavior* behavior) {
  if (!NameContains("Projectile")) {
    const GameObject* player = GameObjectManager::GetInstance()->FindObject("Player");
    // Looked up once, during construction; 0 stands for no player.
    behavior->target_ = player ? player->id_ : 0;
    return;
  }
  auto* flight = dynamic_cast<ProjectileBehavior*>(behavior);
  if (!flight) throw MissingModule("NPCObject's projectile behavior module was not created.", name_, ModuleType::Behavior);
  // Used unchecked: the timer module must already be on the object, as this constructor adds none.
  // The behaviour keeps the returned handles, not the durations.
  TimerModule* timers = Get<TimerModule>();
  flight->lifeTimer_ = timers->AddTimer(flight->lifeTime_);
  flight->fadeTimer_ = timers->AddTimer(flight->fadeTime_);
  flight->hitTimer_ = timers->AddTimer(flight->hitTime_);
}

void NPCObject::Update(float dt) {
  // Timers go first so the behaviour sees this frame's time, and physics last so it finds the
  // velocity the behaviour has just set. Kinds the object lacks are skipped.
  for (ModuleType kind : {ModuleType::TimerModule, ModuleType::GraphicsModule, ModuleType::Behavior,
                          ModuleType::Physics}) {
    if (Module* module = GetModule(kind)) module->Update(dt);
  }
}

void InstallNPCFactory() {
  // An exception from the constructor passes through to whoever asked for the object.
  SetObjectFactory(static_cast<std::int32_t>(ObjectType::NPCObject),
                   [](const std::string& name) -> GameObject* { return new NPCObject(name); });
}
