/*
 * A thin front that passes calls on to one shared AudioEngine and wraps the ids it returns in
 * handles. The handles receive the engine pointer along with the id.
 */
#include "platform/audio/StudioSystem.h"

namespace audio {

// The requested format is ignored and reported as accepted.
Result CoreSystem::setSoftwareFormat(int, SpeakerMode, int) { return Result::Ok; }

StudioSystem::StudioSystem() : engine_(std::make_shared<AudioEngine>()) {}

StudioSystem::~StudioSystem() = default;

Result StudioSystem::create(StudioSystem** system, unsigned) {
  *system = new StudioSystem();
  return Result::Ok;
}

// The pointer leads into this object and is valid only until release.
Result StudioSystem::getCoreSystem(CoreSystem** core) {
  *core = &core_;
  return Result::Ok;
}

Result StudioSystem::initialize(int, unsigned, unsigned, void*) { return engine_->Initialize(); }

// The handle is assigned on failure too, with id 0 unless the engine wrote another.
Result StudioSystem::loadBankFile(const std::string& path, unsigned, Bank* bank) {
  uint32_t id = 0;
  const Result result = engine_->LoadBank(path, &id);
  *bank = Bank(engine_, id);
  return result;
}

Result StudioSystem::getBus(const std::string& path, Bus* bus) {
  uint32_t id = 0;
  const Result result = engine_->FindBus(path, &id);
  *bus = Bus(engine_, id);
  return result;
}

Result StudioSystem::getEvent(const std::string& path, EventDescription* event) {
  uint32_t id = 0;
  const Result result = engine_->FindEvent(path, &id);
  *event = EventDescription(engine_, id);
  return result;
}

Result StudioSystem::update() { return engine_->Update(); }

Result StudioSystem::release() {
  // Closed explicitly, since deleting this system drops just one of possibly several references to
  // the engine.
  engine_->Close();
  delete this;
  return Result::Ok;
}

void StudioSystem::failNext(AudioCall call, Result result) { engine_->FailNext(call, result); }

size_t StudioSystem::instanceCount() { return engine_->InstanceCount(); }

}  // namespace audio
