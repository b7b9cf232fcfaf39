#include "core/GameObject.h"

#include <algorithm>

#include "core/EmitterLink.h"
#include "core/EngineException.h"
#include "core/ModuleLoader.h"
#include "core/TimerModule.h"
#include "core/Transform.h"
#include "gameplay/Physics.h"
#include "graphics/AnimationManager.h"
#include "graphics/GraphicsModule.h"

namespace {

std::int32_t lastObjectId = 0;

}  // namespace

GameObject::GameObject(const std::string& name) : id_(++lastObjectId), name_(name) {
  try {
    AddModule(new Physics());
    AddModule(LoadRequiredModule<Transform>(name, "Object's transform module was not created."));
    AddModule(LoadRequiredModule<GraphicsModule>(name, "Object's graphics module was not created."));
    AddModule(new TimerModule());
  } catch (...) {
    // No destructor runs for a half-built object: free what was made.
    ReleaseModules();
    throw;
  }
}

GameObject::~GameObject() {
  if (const GraphicsModule* graphics = Get<GraphicsModule>()) {
    AnimationManager::GetInstance()->Stop(graphics->currentAnimation_, graphics->animationId_);
  }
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
