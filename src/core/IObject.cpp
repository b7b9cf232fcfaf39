#include "core/IObject.h"

#include "core/EmitterLink.h"
#include "core/EngineException.h"
#include "core/ModuleLoader.h"
#include "gameplay/SquareCollider.h"

IObject::IObject(const std::string& name) : GameObject(name) {
  type_ = ObjectType::IObject;
  SquareCollider* box = LoadModuleOf<SquareCollider>(name);
  if (!box) throw EngineException(49, "IObject's SQUAREcollider module was not created.");
  AddModule(box);
  if (NameContains("emberTree")) AttachEmitter("Embers", this);
}
