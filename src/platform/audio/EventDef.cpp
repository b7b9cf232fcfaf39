/*
 * Converts what the bank file describes into what the mixer plays. ToSampleData turns PCM into
 * shared float samples, and BuildEventDef links an event's clips to them and replaces parameter
 * names by indices through FindParameter. Voices can then look parameters up by index, without
 * comparing strings while mixing.
 */
#include "platform/audio/EventDef.h"

namespace audio {

namespace {

std::string LastComponent(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Only last components need to agree, so "GameState" finds "parameter:/GameState". The first match
// wins.
int EventDef::FindParameter(const std::string& name) const {
  for (size_t i = 0; i < parameterPaths.size(); ++i) {
    if (parameterPaths[i] == name || LastComponent(parameterPaths[i]) == LastComponent(name)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// samples and sampleNames run in parallel, index for index. Pass a fresh def, since its lists are
// appended to, and discard it on false because it may be partly filled.
bool BuildEventDef(const BankEvent& event, const std::vector<std::shared_ptr<const SampleData>>& samples,
                   const std::vector<std::string>& sampleNames, uint32_t bankId, EventDef& def) {
  def.bankId = bankId;
  def.path = event.path;
  def.busPath = event.busPath;
  def.oneShot = event.oneShot;
  def.fadeOut = event.fadeOut;
  def.crossfade = event.crossfade;
  // Parameters go in first: the clips and modifiers below are resolved against this list.
  for (const BankParameter& p : event.parameters) {
    def.parameterPaths.push_back(p.path);
    def.parameterInitial.push_back(p.initial);
  }
  for (const BankClip& clip : event.clips) {
    ClipDef c;
    for (size_t i = 0; i < sampleNames.size(); ++i) {
      // The search runs on after a hit, so of two samples with the same name the later one is
      // used.
      if (sampleNames[i] == clip.sample) c.sample = samples[i];
    }
    if (!c.sample) return false;
    c.loop = clip.loop;
    c.gain = clip.gain;
    def.loops = def.loops || clip.loop;
    for (const BankCondition& condition : clip.conditions) {
      const int index = def.FindParameter(condition.parameter);
      if (index < 0) return false;
      c.conditions.push_back({index, condition.min, condition.max});
    }
    if (!clip.curve.parameter.empty()) {
      c.curveParameter = def.FindParameter(clip.curve.parameter);
      if (c.curveParameter < 0) return false;
      c.x0 = clip.curve.x0;
      c.g0 = clip.curve.g0;
      c.x1 = clip.curve.x1;
      c.g1 = clip.curve.g1;
    }
    def.clips.push_back(std::move(c));
  }
  for (const BankModifier& m : event.modifiers) {
    const int index = def.FindParameter(m.parameter);
    if (index < 0) return false;
    def.modifiers.push_back({index, m.min, m.max, m.gain, m.lowpassHz});
  }
  return true;
}

std::shared_ptr<const SampleData> ToSampleData(const BankSample& sample) {
  auto data = std::make_shared<SampleData>();
  data->rate = sample.rate;
  data->channels = sample.channels;
  data->frames = sample.pcm.size() / static_cast<size_t>(sample.channels);
  data->data.reserve(sample.pcm.size());
  // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
  for (int16_t value : sample.pcm) data->data.push_back(static_cast<float>(value) / 32768.0f);
  return data;
}

}  // namespace audio
