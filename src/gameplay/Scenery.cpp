#include "gameplay/Scenery.h"

#include <cstdint>

#include "core/EmitterLink.h"
#include "core/LevelLoader.h"
#include "gameplay/CollisionCategory.h"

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
  for (const auto& entry : kSceneryEmitters) {
    if (object->NameContains(entry.namePart)) AttachEmitter(entry.archetype, object.get());
  }
  return object;
}

void InstallSceneryFactory() {
  SetObjectFactory(static_cast<std::int32_t>(ObjectType::IObject),
                   [](const std::string& name) -> GameObject* { return BuildScenery(name).release(); });
}
