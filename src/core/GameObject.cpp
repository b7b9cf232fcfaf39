#include "core/GameObject.h"

#include <algorithm>

#include "core/EmitterLink.h"
#include "core/EngineException.h"
#include "core/ModuleLoader.h"
#include "core/Physics.h"
#include "core/TimerModule.h"
#include "core/Transform.h"

namespace {

std::int32_t lastObjectId = 0;

// The object's look, which the graphics layer registers; code 49 when its file
// is missing or holds another kind of module.
Module* LoadGraphicsModule(const std::string& name) {
  Module* module = LoadModule(name, ModuleType::GraphicsModule);
  if (module && module->type_ == ModuleType::GraphicsModule) return module;
  delete module;
  throw MissingModule("Object's graphics module was not created.", name, ModuleType::GraphicsModule);
}

}  // namespace

void ResetObjectIds() { lastObjectId = 0; }

GameObject::GameObject(const std::string& name) : id_(++lastObjectId), name_(name) {
  try {
    AddModule(new Physics());
    AddModule(LoadRequiredModule<Transform>(name, "Object's transform module was not created."));
    AddModule(LoadGraphicsModule(name));
    AddModule(new TimerModule());
  } catch (...) {
    // No destructor runs for a half-built object: free what was made.
    ReleaseModules();
    throw;
  }
}

GameObject::~GameObject() {
  if (Module* graphics = GetModule(ModuleType::GraphicsModule)) graphics->OwnerDestroyed();
  ReleaseModules();
}

void GameObject::ReleaseModules() {
  while (!modules_.empty()) {
    Module* module = modules_.front();
    modules_.erase(modules_.begin());
    if (module->type_ != ModuleType::Emitter) {
      delete module;
    } else if (Emitters().release) {
      // Already off our list, so the manager's own removal finds nothing to erase here.
      Emitters().release(module);
    }
  }
}

Module* GameObject::GetModule(ModuleType type) const {
  for (Module* module : modules_) {
    if (module->type_ == type) return module;
  }
  return nullptr;
}

void GameObject::AddModule(Module* module) {
  module->owner_ = this;
  modules_.push_back(module);
}

void GameObject::SetStartPosition(const glm::vec4& position) {
  if (Transform* transform = Get<Transform>()) transform->position_ = position;
  if (Physics* physics = Get<Physics>()) physics->oldTranslation_ = position;
}

glm::vec4 GameObject::Position() const {
  const Transform* transform = Get<Transform>();
  return transform ? transform->position_ : glm::vec4(0.0f);
}

void GameObject::UpdateModules(float dt) {
  // An index walk: a module update may append modules.
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->Update(dt);
}
