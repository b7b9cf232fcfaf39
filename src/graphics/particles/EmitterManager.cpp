/*
 * Loads the particle archetypes and owns the emitters built from them. CreateEmitter draws a rate
 * and a total, then lists the emitter both here and in its object's modules. Detach undoes both
 * listings and returns the live particles to the shared count, so removal goes through it before
 * the delete. Update drops finished emitters and runs the rest.
 */
#include "graphics/particles/EmitterManager.h"

#include <algorithm>

#include "core/EngineException.h"
#include "core/GameObject.h"
#include "graphics/particles/Emitter.h"
#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "platform/TickSource.h"

EmitterManager* EmitterManager::instance_ = nullptr;

namespace {

constexpr int kParticleLimitCode = 56;

SdlTickSource& SdlTicks() {
  static SdlTickSource ticks;
  return ticks;
}

}  // namespace

EmitterManager::EmitterManager() : ISystem("Emitter Manager"), ticks_(&SdlTicks()) {}

// Each removal takes the front entry off the list, which is what ends the loop.
EmitterManager::~EmitterManager() {
  while (!emitters_.empty()) RemoveEmitter(emitters_.front());
}

EmitterManager* EmitterManager::GetInstance() {
  if (!instance_) instance_ = new EmitterManager();
  return instance_;
}

void EmitterManager::DestroyInstance() {
  // The pointer stays set while the emitters go, so their destructors find
  // the manager they are already removed from.
  delete instance_;
  instance_ = nullptr;
}

bool EmitterManager::Exists() { return instance_ != nullptr; }

void EmitterManager::SetTickSource(TickSource* ticks) { ticks_ = ticks ? ticks : &SdlTicks(); }

void EmitterManager::Initialize() { LoadArchetypes("Data/Particles"); }

void EmitterManager::LoadArchetypes(const std::string& folder) {
  // Emitters already running hold their archetype by shared pointer, so it outlives this clear.
  archetypes_.clear();
  for (const std::string& path : ListRegularFiles(folder)) archetypes_.push_back(ReadArchetype(path));
}

std::shared_ptr<const EmitterArchetype> EmitterManager::Find(const std::string& name) const {
  for (const auto& archetype : archetypes_) {
    if (archetype->name_ == name) return archetype;
  }
  return nullptr;
}

void EmitterManager::CreateEmitter(const std::string& name, GameObject* obj) {
  if (!obj) throw EngineException(54, "CreateEmitter: passed in obj pointer was null.");
  const std::shared_ptr<const EmitterArchetype> found = Find(name);
  if (!found) throw EngineException(52, "CreateEmitter: emitter archetype not found.");
  const EmitterArchetype& archetype = *found;
  const float rate =
      static_cast<float>(Random::Next()) * archetype.rangeEmission_ / static_cast<float>(Random::kMax) +
      archetype.minEmission_;
  // A minimum of 5 and a range of 3 give 5, 6 or 7. The zero test avoids a remainder by zero.
  const std::int32_t total =
      archetype.rangeTotal_ != 0 ? archetype.minTotal_ + Random::Next() % archetype.rangeTotal_ : archetype.minTotal_;
  // Every creation restarts the generator all random choices share.
  Random::Seed(static_cast<unsigned>(ticks_->Ticks()));
  auto* emitter = new Emitter(found, obj, rate, total);
  // Listed before Init, so an emitter whose burst throws still has an owner.
  emitters_.push_back(emitter);
  obj->AddModule(emitter);
  emitter->Init();
}

bool EmitterManager::Detach(Emitter* emitter) {
  const auto listed = std::find(emitters_.begin(), emitters_.end(), emitter);
  if (listed == emitters_.end()) return false;
  const auto live = static_cast<std::uint64_t>(std::max(emitter->live_, 0));
  // Capped at the current count, because the unsigned subtraction would otherwise wrap.
  particleCount_ -= std::min(particleCount_, live);
  if (GameObject* owner = emitter->owner_) {
    const auto entry = std::find(owner->modules_.begin(), owner->modules_.end(), emitter);
    if (entry != owner->modules_.end()) owner->modules_.erase(entry);
  }
  emitters_.erase(listed);
  return true;
}

void EmitterManager::RemoveEmitter(Emitter* emitter) {
  // Detaching first makes the destructor's own Detach find nothing.
  if (emitter && Detach(emitter)) delete emitter;
}

void EmitterManager::ReleaseFromObject(Module* module) {
  auto* emitter = dynamic_cast<Emitter*>(module);
  if (!emitter) return;
  if (Detach(emitter)) {
    delete emitter;
    return;
  }
  // A copy nobody listed: its object was its only holder.
  if (GameObject* owner = emitter->owner_) std::erase(owner->modules_, module);
  delete emitter;
}

void EmitterManager::Update(float dt) {
  for (auto it = emitters_.begin(); it != emitters_.end();) {
    // The iterator moves on before the emitter can be removed; erasing from a std::list leaves
    // iterators to other entries valid.
    Emitter* emitter = *it++;
    if (emitter->IsFinished()) {
      RemoveEmitter(emitter);
      continue;
    }
    try {
      emitter->Update(dt);
    } catch (const EngineException& error) {
      if (error.code_ == kParticleLimitCode) RemoveEmitter(emitter);
      // Passing the exception on ends this pass, so later emitters are not updated until the next
      // call.
      throw;
    }
  }
}

void AttachEmitter(const std::string& archetype, GameObject* owner) {
  if (EmitterManager::Exists()) EmitterManager::GetInstance()->CreateEmitter(archetype, owner);
}

void RemoveFirstEmitter(GameObject* owner) {
  Module* emitter = owner->GetModule(ModuleType::Emitter);
  if (emitter && EmitterManager::Exists()) EmitterManager::GetInstance()->ReleaseFromObject(emitter);
}
