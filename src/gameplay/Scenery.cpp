/*
 * Builds the two scenery kinds by name and registers a level factory for each. Both get their look
 * here, but only the IObject kind gets collision categories and emitters.
 */
#include "gameplay/Scenery.h"

#include <cstdint>

#include "core/LevelLoader.h"
#include "gameplay/CollisionCategory.h"
#include "gameplay/ObjectLooks.h"
#include "graphics/particles/EmitterManager.h"

namespace {

// Names that carry an emitter (a case-sensitive part of the name) and its archetype.
const struct {
  const char* namePart;
  const char* archetype;
} kSceneryEmitters[] = {{"emberTree", "Embers"}};

}  // namespace

std::unique_ptr<IObject> BuildScenery(const std::string& name) {
  auto object = std::make_unique<IObject>(name);
  AssignCollisionCategory(*object);
  AssignObjectLook(*object);
  for (const auto& entry : kSceneryEmitters) {
    // The loop does not stop at a match, so a name holding several parts gets an emitter for each;
    // "emberTree2" matches the entry above, "EmberTree" does not.
    if (object->NameContains(entry.namePart)) AttachEmitter(entry.archetype, object.get());
  }
  return object;
}

std::unique_ptr<EObject> BuildPlainScenery(const std::string& name) {
  auto object = std::make_unique<EObject>(name);
  AssignObjectLook(*object);
  return object;
}

void InstallSceneryFactory() {
  // The factory returns a raw pointer, so release() passes ownership to whoever called it.
  SetObjectFactory(static_cast<std::int32_t>(ObjectType::IObject),
                   [](const std::string& name) -> GameObject* { return BuildScenery(name).release(); });
  SetObjectFactory(static_cast<std::int32_t>(ObjectType::EObject),
                   [](const std::string& name) -> GameObject* { return BuildPlainScenery(name).release(); });
}
