/*
 * Forwards handle calls to the engine by id. Each call holds a shared pointer while it runs, so
 * the engine cannot be destroyed halfway through, and reports failure when the engine is gone or
 * the id is 0. Whether the object itself still exists is settled by the engine, which looks the id
 * up in its tables.
 */
#include "platform/audio/AudioHandles.h"

#include "platform/audio/AudioEngine.h"

namespace audio {

// Declares a local and returns, so it must be the last thing in a function returning Result. expr
// is pasted after e->, so its arguments are evaluated only when the engine exists.
#define QUILM_AUDIO_CALL(expr)                       \
  const std::shared_ptr<AudioEngine> e = Engine();   \
  if (!e) return Result::InvalidHandle;              \
  return e->expr

bool Bus::isValid() const {
  const std::shared_ptr<AudioEngine> e = Engine();
  return e && e->BusValid(id_);
}
Result Bus::setVolume(float volume) { QUILM_AUDIO_CALL(SetBusVolume(id_, volume)); }
Result Bus::getVolume(float* volume, float* finalVolume) const {
  QUILM_AUDIO_CALL(GetBusVolume(id_, volume, finalVolume));
}
Result Bus::setMute(bool mute) { QUILM_AUDIO_CALL(SetBusMute(id_, mute)); }
Result Bus::getMute(bool* mute) const { QUILM_AUDIO_CALL(GetBusMute(id_, mute)); }

bool EventInstance::isValid() const {
  const std::shared_ptr<AudioEngine> e = Engine();
  return e && e->InstanceValid(id_);
}
Result EventInstance::start() { QUILM_AUDIO_CALL(Start(id_)); }
Result EventInstance::stop(StopMode mode) { QUILM_AUDIO_CALL(Stop(id_, mode)); }
Result EventInstance::setPaused(bool paused) { QUILM_AUDIO_CALL(SetPaused(id_, paused)); }
Result EventInstance::getPaused(bool* paused) const { QUILM_AUDIO_CALL(GetPaused(id_, paused)); }
Result EventInstance::release() { QUILM_AUDIO_CALL(Release(id_)); }
Result EventInstance::getPlaybackState(PlaybackState* state) const { QUILM_AUDIO_CALL(GetPlaybackState(id_, state)); }
Result EventInstance::setParameterByName(const std::string& name, float value, bool) {
  QUILM_AUDIO_CALL(SetParameter(id_, name, value));
}
Result EventInstance::getParameterByName(const std::string& name, float* value) const {
  QUILM_AUDIO_CALL(GetParameter(id_, name, value));
}

bool EventDescription::isValid() const {
  const std::shared_ptr<AudioEngine> e = Engine();
  return e && e->EventValid(id_);
}
Result EventDescription::isOneshot(bool* oneShot) const { QUILM_AUDIO_CALL(IsOneshot(id_, oneShot)); }
Result EventDescription::createInstance(EventInstance* instance) const {
  const std::shared_ptr<AudioEngine> e = Engine();
  if (!e) return Result::InvalidHandle;
  uint32_t id = 0;
  const Result result = e->CreateInstance(id_, &id);
  *instance = EventInstance(engine_, id);
  return result;
}

bool Bank::isValid() const {
  const std::shared_ptr<AudioEngine> e = Engine();
  return e && e->BankValid(id_);
}
// The handle keeps its id, but isValid turns false because the bank has left the table.
Result Bank::unload() { QUILM_AUDIO_CALL(UnloadBank(id_)); }

#undef QUILM_AUDIO_CALL

}  // namespace audio
