#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "graphics/particles/EmitterArchetype.h"

class Emitter;
class GameObject;
class Module;
class TickSource;

// The "Emitter Manager" engine system: the particle archetypes read at start-up
// and every live emitter, which it owns.
class EmitterManager : public ISystem {
 public:
  static EmitterManager* GetInstance();  // created on first use
  static void DestroyInstance();          // removes every emitter, then deletes it
  static bool Exists();                   // without creating it

  ~EmitterManager() override;

  // Reads every archetype file of "Data/Particles"; code 55 for a file that
  // cannot be opened or describes an archetype the emitter cannot run.
  void Initialize() override;
  void Update(float dt) override;
  void Draw() override {}

  // Reads the archetypes of one folder in place of the current ones.
  void LoadArchetypes(const std::string& folder);

  // Builds the named archetype's emitter onto obj (code 54 for no object, 52
  // for an unknown name) and reseeds the generator from the tick count.
  void CreateEmitter(const std::string& name, GameObject* obj);
  // Takes a listed emitter off its owner and destroys it; anything else is ignored.
  void RemoveEmitter(Emitter* emitter);
  // Takes a listed emitter off the list and its owner without destroying it.
  // False when it was not listed.
  bool Detach(Emitter* emitter);
  // Takes an emitter module off its owner and destroys it, listed or not (a
  // copy); a module that is no Emitter is left alone.
  void ReleaseFromObject(Module* module);

  // Where CreateEmitter reads the time (SDL's ticks unless a test substitutes one).
  void SetTickSource(TickSource* ticks);

  std::vector<std::shared_ptr<EmitterArchetype>> archetypes_;  // folder order
  std::list<Emitter*> emitters_;                               // owned, creation order
  std::uint64_t particleCount_ = 0;                            // live particles of all emitters

 private:
  EmitterManager();
  std::shared_ptr<const EmitterArchetype> Find(const std::string& name) const;  // the first of that name

  TickSource* ticks_;
  static EmitterManager* instance_;
};

// Attaches the named archetype's emitter to owner while a manager exists
// (none during shutdown, nor in a test that makes none): CreateEmitter's codes.
void AttachEmitter(const std::string& archetype, GameObject* owner);

// Releases the object's first emitter while a manager exists; an object
// without one is left alone.
void RemoveFirstEmitter(GameObject* owner);
