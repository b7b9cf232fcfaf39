/*
 * Builds an object whose box collider is loaded under the object's own name, and refuses
 * construction when none loads.
 */
#include "core/IObject.h"

#include "core/EngineException.h"
#include "core/ModuleLoader.h"
#include "core/SquareCollider.h"

IObject::IObject(const std::string& name) : GameObject(name) {
  type_ = ObjectType::IObject;
  SquareCollider* box = LoadModuleOf<SquareCollider>(name);
  if (!box) throw MissingModule("IObject's SQUAREcollider module was not created.", name, ModuleType::SquareCollider);
  AddModule(box);
}
