#pragma once
#include <functional>
#include <string>

class GameObject;
class Module;

// How objects reach the particle emitters without owning them. The emitter
// manager installs these while it exists; with none installed, objects get no
// emitters and release nothing (during shutdown the manager is gone first).
struct EmitterLink {
  std::function<void(const std::string& archetype, GameObject* owner)> attach;
  std::function<void(Module* emitter)> release;  // takes it off its owner and destroys it
};

// The process-wide link.
EmitterLink& Emitters();

// Attaches the named particle emitter to owner when a manager is linked.
void AttachEmitter(const std::string& archetype, GameObject* owner);

// Releases the object's first emitter; an object without one is left alone.
void RemoveFirstEmitter(GameObject* owner);
