/*
 * Sets up an emitter manager that works on test data: archetypes handed to Add, textures known
 * only by size, and a clock the test moves. The map member is built before the constructor body
 * runs, so map and textures are there when the manager is made anew. Add has to come before a
 * Create of the same name.
 */
#include "support/ParticleFixture.h"

#include "core/SquareCollider.h"
#include "graphics/particles/LinearPattern.h"
#include "graphics/textures/TextureManager.h"
#include "platform/Random.h"

ParticleFixture::ParticleFixture() : map_(1, glm::vec2(200, 100)) {
  TextureManager::GetInstance()->AddTextureRecord("dot", Texture{0, 32, 32, 1, 1});
  TextureManager::GetInstance()->AddTextureRecord("sheet", Texture{0, 65, 16, 1, 2});
  EmitterManager::DestroyInstance();
  manager_ = EmitterManager::GetInstance();
  manager_->SetTickSource(&ticks_);
  // A fixed seed gives each test the same random draws.
  Random::Seed(1);
}

// The manager ticks on the fixture's clock: it must not outlive it.
ParticleFixture::~ParticleFixture() { EmitterManager::DestroyInstance(); }

std::unique_ptr<GameObject> ParticleFixture::Target(float x, float y, float yOffset) {
  auto object = objects_.Build("Lantern", 1, x, y);
  auto* box = new SquareCollider();
  box->yOffset_ = yOffset;
  object->AddModule(box);
  return object;
}

void ParticleFixture::Add(const EmitterArchetype& archetype) {
  // Stores a copy, so later changes to the caller's archetype don't reach the manager.
  manager_->archetypes_.push_back(std::make_shared<EmitterArchetype>(archetype));
}

Emitter* ParticleFixture::Create(const std::string& name, GameObject& target) {
  manager_->CreateEmitter(name, &target);
  // Takes the newest emitter to be the last in the list, so the name must match an archetype the
  // manager has.
  return manager_->emitters_.back();
}

KeyFrame StillFrame(float duration) {
  KeyFrame kf;
  kf.minDuration_ = duration;
  return kf;
}

EmitterArchetype DotArchetype(const std::string& name, float rate, int total) {
  EmitterArchetype a;
  a.name_ = name;
  a.assets_ = {"dot"};
  a.frameData_ = {MakeFrameData(StillFrame(1.0f), std::make_shared<LinearPattern>())};
  a.minTotal_ = total;
  a.minEmission_ = rate;
  return a;
}
