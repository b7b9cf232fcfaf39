/*
 * Loads banks into tables keyed by id, plays instances of their events and mixes them for an
 * output that pulls sound through Render. LoadBank fills the bus and event tables, CreateInstance
 * makes a silent instance, Start sets its voice going, and Render mixes it until the voice ends or
 * it is stopped. Update drives outputs without a device and erases released instances that have
 * stopped. Render may run on the output's thread, so mutex_ guards the tables, and a method that
 * locks it must not be called while it is held.
 */
#include "platform/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

namespace audio {

namespace {

constexpr int kPreferredRate = 48000;
constexpr float kMaxVolume = 2.0f;
constexpr const char* kMasterBus = "bus:/";
constexpr float kLimiterKnee = 0.75f;

// Leaves ordinary levels alone and bends peaks smoothly under full scale, so a
// busy fight saturates gently instead of clipping.
float SoftLimit(float x) {
  const float magnitude = std::fabs(x);
  if (magnitude <= kLimiterKnee) return x;
  const float room = 1.0f - kLimiterKnee;
  // The curve leaves the straight part at 0.75 with the same slope, so there is no kink. An input
  // of 1.0 gives 0.75 + 0.25 * tanh(1), about 0.94; larger peaks approach 1.0 without passing it.
  return std::copysign(kLimiterKnee + room * std::tanh((magnitude - kLimiterKnee) / room), x);
}

}  // namespace

AudioEngine::~AudioEngine() { Close(); }

Result AudioEngine::Initialize() {
  if (output_) return Result::Ok;
  std::unique_ptr<AudioOutput> output = CreateOutput();
  // The callback holds a bare this, so the output must be gone before the engine is; the
  // destructor's Close sees to that.
  auto render = [this](float* out, int frames) { Render(out, frames); };
  if (!output->Open(kPreferredRate, render)) {
    output = CreateSilentOutput();  // no device: play on in silence
    output->Open(kPreferredRate, render);
  }
  {
    // The output may already be calling Render on its own thread, and Render reads rate_ under
    // this lock. The rate can differ from the preferred one: the silent output runs at 32000.
    std::lock_guard<std::mutex> lock(mutex_);
    rate_ = output->Rate();
  }
  output_ = std::move(output);
  return Result::Ok;
}

void AudioEngine::Close() {
  // mutex_ is not held yet: Render needs it, so an output that waits for its last callback could
  // otherwise never finish closing.
  output_.reset();  // stops the output's thread before the tables go
  std::lock_guard<std::mutex> lock(mutex_);
  // lastId_ keeps counting across Close, so old ids do not match objects made after a later
  // Initialize.
  instances_.clear();
  events_.clear();
  buses_.clear();
  banks_.clear();
}

Result AudioEngine::Update() {
  // TakeFault locks mutex_ itself, and std::mutex is not recursive, so this must come before the
  // lock below. The other calls that take faults keep the same order.
  if (const Result fault = TakeFault(AudioCall::Update); fault != Result::Ok) return fault;
  if (!output_) return Result::NotInitialized;
  // Pump can call Render on this very thread, and Render takes mutex_, so the lock must come after
  // it.
  output_->Pump();
  std::lock_guard<std::mutex> lock(mutex_);
  // Render only marks finished instances Stopped; the released ones among them are erased here.
  // Unreleased ones stay and can be started again.
  for (auto it = instances_.begin(); it != instances_.end();) {
    const bool done = it->second.released && it->second.state == PlaybackState::Stopped;
    it = done ? instances_.erase(it) : std::next(it);
  }
  return Result::Ok;
}

void AudioEngine::FailNext(AudioCall call, Result result) {
  std::lock_guard<std::mutex> lock(mutex_);
  faults_[static_cast<size_t>(call)] = result;
}

// Reads and resets the armed result under one lock, so a single call fails; Result::Ok means
// nothing was armed.
Result AudioEngine::TakeFault(AudioCall call) {
  std::lock_guard<std::mutex> lock(mutex_);
  const Result fault = faults_[static_cast<size_t>(call)];
  faults_[static_cast<size_t>(call)] = Result::Ok;
  return fault;
}

Result AudioEngine::LoadBank(const std::string& path, uint32_t* bank) {
  *bank = 0;
  // The file is read and its samples converted before the lock is taken, so slow loading does not
  // hold up Render.
  BankData data;
  if (!ReadBankFile(path, data)) return Result::FileBad;
  std::vector<std::shared_ptr<const SampleData>> samples;
  std::vector<std::string> names;
  for (const BankSample& s : data.samples) {
    samples.push_back(ToSampleData(s));
    names.push_back(s.name);
  }
  std::lock_guard<std::mutex> lock(mutex_);
  const uint32_t bankId = NextId();
  // Events are built aside first, so a bad one returns with the tables untouched and the caller's
  // bank id still 0; only an id number is used up.
  std::vector<std::shared_ptr<const EventDef>> defs;
  for (const BankEvent& event : data.events) {
    auto def = std::make_shared<EventDef>();
    if (!BuildEventDef(event, samples, names, bankId, *def)) return Result::FileBad;
    defs.push_back(def);
  }
  banks_[bankId] = path;
  for (const BankBus& bus : data.buses) buses_[NextId()] = BusState{bankId, bus.path, bus.parentPath, bus.volume, false};
  for (auto& def : defs) events_[NextId()] = def;
  *bank = bankId;
  return Result::Ok;
}

Result AudioEngine::UnloadBank(uint32_t bank) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!banks_.erase(bank)) return Result::InvalidHandle;
  // All that carries this bank's id goes under one lock, so Render never meets a half-unloaded
  // bank. A playing instance is cut off without a fade.
  std::erase_if(instances_, [bank](const auto& entry) { return entry.second.event->bankId == bank; });
  std::erase_if(events_, [bank](const auto& entry) { return entry.second->bankId == bank; });
  std::erase_if(buses_, [bank](const auto& entry) { return entry.second.bankId == bank; });
  return Result::Ok;
}

bool AudioEngine::BankValid(uint32_t bank) {
  std::lock_guard<std::mutex> lock(mutex_);
  return banks_.count(bank) != 0;
}

Result AudioEngine::FindBus(const std::string& path, uint32_t* bus) {
  std::lock_guard<std::mutex> lock(mutex_);
  *bus = 0;
  // The map runs in id order, so when two banks hold the same path, the bus loaded first is found.
  for (const auto& [id, state] : buses_) {
    if (state.path == path) {
      *bus = id;
      return Result::Ok;
    }
  }
  return Result::BusNotFound;
}

Result AudioEngine::FindEvent(const std::string& path, uint32_t* event) {
  if (const Result fault = TakeFault(AudioCall::GetEvent); fault != Result::Ok) return fault;
  std::lock_guard<std::mutex> lock(mutex_);
  *event = 0;
  for (const auto& [id, def] : events_) {
    if (def->path == path) {
      *event = id;
      return Result::Ok;
    }
  }
  return Result::EventNotFound;
}

bool AudioEngine::BusValid(uint32_t bus) {
  std::lock_guard<std::mutex> lock(mutex_);
  return buses_.count(bus) != 0;
}

Result AudioEngine::SetBusVolume(uint32_t bus, float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = buses_.find(bus);
  if (it == buses_.end()) return Result::InvalidHandle;
  // NaN fails every comparison, so it is refused along with infinities and negatives.
  if (!(volume >= 0.0f && volume <= kMaxVolume)) return Result::InvalidParam;
  it->second.volume = volume;
  return Result::Ok;
}

Result AudioEngine::GetBusVolume(uint32_t bus, float* volume, float* finalVolume) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = buses_.find(bus);
  if (it == buses_.end()) return Result::InvalidHandle;
  // Either pointer may be null to skip that value.
  if (volume) *volume = it->second.volume;
  if (finalVolume) *finalVolume = FinalGain(it->second.path);
  return Result::Ok;
}

Result AudioEngine::SetBusMute(uint32_t bus, bool mute) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = buses_.find(bus);
  if (it == buses_.end()) return Result::InvalidHandle;
  // The volume is left alone, so unmuting brings back the earlier level.
  it->second.mute = mute;
  return Result::Ok;
}

Result AudioEngine::GetBusMute(uint32_t bus, bool* mute) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = buses_.find(bus);
  if (it == buses_.end()) return Result::InvalidHandle;
  *mute = it->second.mute;
  return Result::Ok;
}

// Product of the volumes from the bus up to the master; 0 when one of them is muted.
float AudioEngine::FinalGain(const std::string& busPath) const {
  float gain = 1.0f;
  std::string path = busPath;
  // Buses at 0.5 and 0.8 under a master at 1.0 give 0.4. The limit of 16 steps ends the walk if
  // parent paths form a loop; an empty starting path gives 1.
  for (int depth = 0; depth < 16 && !path.empty(); ++depth) {
    auto it = std::find_if(buses_.begin(), buses_.end(), [&](const auto& e) { return e.second.path == path; });
    if (it == buses_.end()) {
      // With no master bus in the table, the master counts as full volume.
      if (path == kMasterBus) break;
      path = kMasterBus;  // an unknown bus plays straight into the master
      continue;
    }
    if (it->second.mute) return 0.0f;
    gain *= it->second.volume;
    if (path == kMasterBus) break;
    path = it->second.parentPath.empty() ? kMasterBus : it->second.parentPath;
  }
  return gain;
}

}  // namespace audio

namespace audio {

bool AudioEngine::EventValid(uint32_t event) {
  std::lock_guard<std::mutex> lock(mutex_);
  return events_.count(event) != 0;
}

Result AudioEngine::IsOneshot(uint32_t event, bool* oneShot) {
  if (const Result fault = TakeFault(AudioCall::IsOneshot); fault != Result::Ok) return fault;
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = events_.find(event);
  if (it == events_.end()) return Result::InvalidHandle;
  *oneShot = it->second->oneShot;
  return Result::Ok;
}

Result AudioEngine::CreateInstance(uint32_t event, uint32_t* instance) {
  *instance = 0;
  if (const Result fault = TakeFault(AudioCall::CreateInstance); fault != Result::Ok) return fault;
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = events_.find(event);
  if (it == events_.end()) return Result::InvalidHandle;
  const uint32_t id = NextId();
  // The instance shares ownership of the event definition but gets its own copy of the parameters,
  // so setting one leaves other instances alone.
  instances_.emplace(id, InstanceState{it->second, PlaybackState::Stopped, false, false,
                                       it->second->parameterInitial, Voice(it->second)});
  *instance = id;
  return Result::Ok;
}

bool AudioEngine::InstanceValid(uint32_t instance) {
  std::lock_guard<std::mutex> lock(mutex_);
  return instances_.count(instance) != 0;
}

Result AudioEngine::Start(uint32_t instance) {
  if (const Result fault = TakeFault(AudioCall::Start); fault != Result::Ok) return fault;
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = instances_.find(instance);
  if (it == instances_.end()) return Result::InvalidHandle;
  // The paused flag is not cleared here: a paused instance reads Playing, but Render skips it
  // until SetPaused(false).
  it->second.voice.Start(it->second.params);
  it->second.state = PlaybackState::Playing;
  return Result::Ok;
}

Result AudioEngine::Stop(uint32_t instance, StopMode mode) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = instances_.find(instance);
  if (it == instances_.end()) return Result::InvalidHandle;
  InstanceState& state = it->second;
  if (state.state == PlaybackState::Stopped) return Result::Ok;
  // A paused sound cannot fade (it does not advance), so it stops at once.
  if (mode == StopMode::Immediate || state.paused) {
    state.state = PlaybackState::Stopped;
  } else {
    // The instance reads Stopping until Mix returns false in Render, which then marks it Stopped.
    state.state = PlaybackState::Stopping;
    state.voice.FadeOut(rate_);
  }
  // This may erase the instance, so neither state nor it may be used afterwards.
  ReleaseNowIfDone(instance);
  return Result::Ok;
}

Result AudioEngine::SetPaused(uint32_t instance, bool paused) {
  if (const Result fault = TakeFault(AudioCall::SetPaused); fault != Result::Ok) return fault;
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = instances_.find(instance);
  if (it == instances_.end()) return Result::InvalidHandle;
  it->second.paused = paused;
  return Result::Ok;
}

Result AudioEngine::GetPaused(uint32_t instance, bool* paused) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = instances_.find(instance);
  if (it == instances_.end()) return Result::InvalidHandle;
  *paused = it->second.paused;
  return Result::Ok;
}

Result AudioEngine::Release(uint32_t instance) {
  if (const Result fault = TakeFault(AudioCall::Release); fault != Result::Ok) return fault;
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = instances_.find(instance);
  if (it == instances_.end()) return Result::InvalidHandle;
  // A sounding instance plays on; Update erases it once it has stopped.
  it->second.released = true;
  ReleaseNowIfDone(instance);
  return Result::Ok;
}

// A released instance goes as soon as it can never be heard again: once it has
// stopped, or at once while it is paused (nothing would ever resume it).
void AudioEngine::ReleaseNowIfDone(uint32_t id) {
  auto it = instances_.find(id);
  if (it == instances_.end() || !it->second.released) return;
  if (it->second.paused || it->second.state == PlaybackState::Stopped) instances_.erase(it);
}

Result AudioEngine::GetPlaybackState(uint32_t instance, PlaybackState* state) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = instances_.find(instance);
  if (it == instances_.end()) return Result::InvalidHandle;
  *state = it->second.state;
  return Result::Ok;
}

Result AudioEngine::SetParameter(uint32_t instance, const std::string& name, float value) {
  if (const Result fault = TakeFault(AudioCall::SetParameter); fault != Result::Ok) return fault;
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = instances_.find(instance);
  if (it == instances_.end()) return Result::InvalidHandle;
  // The same index serves the event's parameter list and this instance's params, which began as a
  // copy of parameterInitial.
  const int index = it->second.event->FindParameter(name);
  if (index < 0) return Result::ParameterNotFound;
  // Only NaN is refused; infinities pass, and nothing is clamped here.
  if (std::isnan(value)) return Result::InvalidParam;
  it->second.params[static_cast<size_t>(index)] = value;
  return Result::Ok;
}

Result AudioEngine::GetParameter(uint32_t instance, const std::string& name, float* value) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = instances_.find(instance);
  if (it == instances_.end()) return Result::InvalidHandle;
  const int index = it->second.event->FindParameter(name);
  if (index < 0) return Result::ParameterNotFound;
  *value = it->second.params[static_cast<size_t>(index)];
  return Result::Ok;
}

size_t AudioEngine::InstanceCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  return instances_.size();
}

// Works on interleaved stereo, frames * 2 floats. The buffer is not cleared here, so it must
// arrive zeroed, as SilentOutput::Pump provides it.
void AudioEngine::Render(float* out, int frames) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& [id, instance] : instances_) {
    if (instance.paused || instance.state == PlaybackState::Stopped) continue;
    // The gain is worked out once per block, so a volume or mute change is heard from the next
    // block on.
    const float busGain = FinalGain(instance.event->busPath);
    if (!instance.voice.Mix(out, frames, rate_, instance.params, busGain)) {
      // Erasing is left to Update, because this loop is walking the map.
      instance.state = PlaybackState::Stopped;
    }
  }
  // Limiting the finished sum also catches peaks that several voices make together.
  for (int i = 0; i < frames * 2; ++i) out[i] = SoftLimit(out[i]);
}

}  // namespace audio
