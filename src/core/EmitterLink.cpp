/*
 * Forwards emitter requests through one shared link and does nothing while the function a request
 * needs is not installed.
 */
#include "core/EmitterLink.h"

#include "core/GameObject.h"

EmitterLink& Emitters() {
  static EmitterLink link;
  return link;
}

void AttachEmitter(const std::string& archetype, GameObject* owner) {
  if (Emitters().attach) Emitters().attach(archetype, owner);
}

void RemoveFirstEmitter(GameObject* owner) {
  Module* emitter = owner->GetModule(ModuleType::Emitter);
  if (emitter && Emitters().release) Emitters().release(emitter);
}
