/*
 * Turns a Piece into a loop of music by mixing notes into one growing float buffer. Composer goes
 * bar by bar through chord, bass, accompaniment and drums, then lays the melody over the whole
 * length; notes come from instruments as fresh buffers and are placed by time in seconds. The mix
 * then gets reverb, a folded tail, offset removal and scaling, in that order. The parts share one
 * random generator, so adding, dropping or moving a draw changes the sounds drawn after it.
 */
#include "Music.h"

#include <algorithm>
#include <cmath>

#include "Instruments.h"

namespace music {

namespace {

using synth::Buffer;
using synth::Frames;

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
// Seconds kept past the loop's end for ringing notes and reverb; Render() cuts off whatever
// reaches further.
constexpr float kTail = 3.0f;

// Rhythms of one bar in eighth notes; a negative length is a rest.
const std::vector<std::vector<int>> kRhythms = {
    {2, 2, 2, 2}, {3, 1, 2, 2}, {2, 1, 1, 4}, {4, 2, 2}, {1, 1, 2, 4}, {2, 2, 4}, {2, -1, 1, 2, 2}, {3, 1, 4},
};

// Takes out any constant offset; a filter would break the seamless loop.
void RemoveOffset(Buffer& buffer) {
  double sum = 0.0;
  for (float v : buffer) sum += v;
  const auto mean = static_cast<float>(sum / static_cast<double>(std::max<size_t>(1, buffer.size())));
  for (float& v : buffer) v -= mean;
}

// Holds the piece by reference, so the piece must outlive it. The progression needs at least one
// degree, because bar numbers are taken modulo its size.
class Composer {
 public:
  explicit Composer(const Piece& piece) : p_(piece), rng_(piece.seed), beat_(60.0f / piece.bpm) {}

  Buffer Render() {
    for (int bar = 0; bar < p_.bars; ++bar) {
      const int degree = p_.progression[static_cast<size_t>(bar) % p_.progression.size()];
      Harmony(bar, degree);
      Rhythm(bar);
    }
    Melody();
    // The reverb adds no frames of its own, so its room is made here: at 90 bpm, 8 bars last 32
    // beats or about 21.3 s, and the buffer becomes about 24.3 s long.
    out_.resize(static_cast<size_t>(Frames(LoopSeconds() + kTail)), 0.0f);
    synth::Reverb(out_, Wet(), Room());
    synth::WrapTail(out_, Frames(LoopSeconds()));
    RemoveOffset(out_);
    // Comes after RemoveOffset(), since subtracting the mean later would move the peak away from
    // 0.85.
    synth::Normalize(out_, 0.85f);
    return out_;
  }

 private:
  float LoopSeconds() const { return static_cast<float>(p_.bars) * 4.0f * beat_; }
  float BarStart(int bar) const { return static_cast<float>(bar) * 4.0f * beat_; }
  bool Fighting() const { return p_.mood == Mood::Battle || p_.mood == Mood::Epic; }
  float Wet() const { return Fighting() ? 0.18f : 0.32f; }
  float Room() const { return Fighting() ? 0.5f : 0.8f; }

  // MIDI note of a scale step counted from the tonic (steps may leave the octave).
  float Note(int step, int octave) const {
    const int* scale = p_.minor ? kMinor : kMajor;
    // A C++ remainder keeps the sign of the dividend, so 7 is added to wrap negative steps upward:
    // step -1 gives wrapped 6 and octaves -1, the seventh just below the tonic.
    const int wrapped = ((step % 7) + 7) % 7;
    const int octaves = (step - wrapped) / 7;
    int semis = scale[wrapped];
    if (p_.minor && wrapped == 6 && raiseSeventh_) semis = 11;  // the leading tone of a dominant chord
    return static_cast<float>(p_.root + 12 * (octave + octaves) + semis);
  }
  float Hz(int step, int octave) const { return synth::MidiToHz(Note(step, octave)); }

  void Add(const Buffer& note, float seconds, float gain) { synth::MixInto(out_, note, Frames(seconds), gain); }
  // A played note: a few milliseconds early or late, a little softer or louder.
  void Play(const Buffer& note, float seconds, float gain) {
    // Shifts by up to 6 ms either way and scales by 0.9 to 1.1. The bound at zero matters for
    // notes at the loop's very start, which could otherwise begin before it.
    Add(note, std::max(0.0f, seconds + 0.006f * rng_.Signed()), gain * (0.9f + 0.2f * rng_.Uniform()));
  }

  void Harmony(int bar, int degree) {
    // Must be set before the bar's first Hz() call, since the pad, Bass() and Accompaniment() read
    // it through Note(). In minor it makes the third of the chord on degree 4 (step 6) major.
    raiseSeventh_ = degree == 4;
    const float start = BarStart(bar);
    const float barLength = 4.0f * beat_;
    const std::vector<float> chord = {Hz(degree, 0), Hz(degree + 2, 0), Hz(degree + 4, 0)};
    const float padCutoff = Fighting() ? 1400.0f : (p_.mood == Mood::Dawn ? 1100.0f : 1800.0f);
    const float padGain = p_.mood == Mood::Dawn ? 0.5f : (Fighting() ? 0.22f : 0.3f);
    Add(instruments::Pad(chord, barLength, p_.mood == Mood::Dawn ? 1.2f : 0.4f, padCutoff, rng_), start, padGain);
    Bass(bar, degree, start);
    Accompaniment(degree, start);
  }

  void Bass(int, int degree, float start) {
    const float hz = Hz(degree, -1);
    if (p_.mood == Mood::Dawn) {
      Add(instruments::Bass(hz, 4.0f * beat_), start, 0.35f);
    } else if (Fighting()) {
      for (int e = 0; e < 8; ++e) {
        const float accent = e % 2 == 0 ? 0.5f : 0.35f;
        Add(instruments::Bass(e == 7 ? Hz(degree + 4, -1) : hz, beat_ * 0.45f), start + e * beat_ * 0.5f, accent);
      }
    } else {
      Add(instruments::Bass(hz, 1.8f * beat_), start, 0.45f);
      Add(instruments::Bass(Hz(degree + (p_.mood == Mood::Triumph ? 0 : 4), -1), 1.8f * beat_), start + 2 * beat_,
          0.4f);
    }
  }

  void Accompaniment(int degree, float start) {
    static const int kArp[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    switch (p_.mood) {
      case Mood::Dawn:
        for (int i = 0; i < 4; ++i) {
          Add(instruments::Bell(Hz(degree + 2 * (i % 3), 1), 2.5f), start + i * beat_ + 0.02f * i, 0.12f);
        }
        break;
      case Mood::Calm:
      case Mood::Bright:
      case Mood::Dark:
        for (int e = 0; e < 8; ++e) {
          const int tone = kArp[e];
          // Tones 0 to 2 are root, third and fifth, and 3 and 4 repeat the first two an octave up:
          // tone 4 gives 1 * 2 + 1 * 7 = 9, so the bar runs 0, 2, 4, 7, 9, 7, 4, 2 above the root.
          const int step = degree + (tone % 3) * 2 + (tone / 3) * 7;
          Play(instruments::Pluck(Hz(step, 1), 1.2f, 0.3f, rng_), start + e * beat_ * 0.5f, 0.3f);
        }
        break;
      case Mood::Battle:
      case Mood::Epic:
        for (int s = 0; s < 8; ++s) {
          const int step = degree + (s % 4 == 3 ? 4 : 0);
          Add(instruments::Strings(Hz(step, 0), beat_ * 0.35f, 2200.0f), start + s * beat_ * 0.5f, 0.22f);
        }
        break;
      case Mood::Triumph:
        for (int q = 0; q < 4; ++q) {
          Add(instruments::Strings(Hz(degree + 2 * (q % 3), 1), beat_ * 0.9f, 2600.0f), start + q * beat_, 0.18f);
        }
        break;
    }
  }

  void Rhythm(int bar) {
    const float start = BarStart(bar);
    const bool lastBar = bar == p_.bars - 1;
    switch (p_.mood) {
      case Mood::Dawn:
        break;
      case Mood::Calm:
      case Mood::Dark:
        for (int e = 0; e < 8; ++e) Add(instruments::Shaker(rng_), start + e * beat_ * 0.5f, e % 2 ? 0.05f : 0.09f);
        break;
      case Mood::Bright:
        Add(instruments::Kick(0.8f), start, 0.35f);
        Add(instruments::Kick(0.8f), start + 2 * beat_, 0.3f);
        for (int e = 0; e < 8; ++e) Add(instruments::Shaker(rng_), start + e * beat_ * 0.5f, e % 2 ? 0.06f : 0.1f);
        break;
      case Mood::Triumph:
        for (int q = 0; q < 4; ++q) Add(q % 2 ? instruments::Snare(rng_) : instruments::Kick(), start + q * beat_, 0.35f);
        break;
      case Mood::Battle:
      case Mood::Epic:
        BattleDrums(start, lastBar);
        break;
    }
  }

  void BattleDrums(float start, bool fill) {
    Add(instruments::Kick(), start, 0.55f);
    Add(instruments::Kick(), start + 1.5f * beat_, 0.45f);
    Add(instruments::Kick(), start + 2.0f * beat_, 0.5f);
    Add(instruments::Snare(rng_), start + beat_, 0.4f);
    Add(instruments::Snare(rng_), start + 3 * beat_, 0.4f);
    for (int e = 0; e < 8; ++e) Play(instruments::HiHat(rng_), start + e * beat_ * 0.5f, e % 2 ? 0.08f : 0.13f);
    if (p_.mood == Mood::Epic) {
      Add(instruments::Taiko(rng_), start, 0.6f);
      Add(instruments::Taiko(rng_), start + 2.5f * beat_, 0.45f);
    }
    if (fill) {
      // Four sixteenths on the bar's last beat, falling through 140, 120, 100 and 80 Hz, so the
      // fill runs into the loop's first downbeat.
      for (int s = 0; s < 4; ++s) Add(instruments::Tom(140.0f - 20.0f * s, rng_), start + (3.0f + 0.25f * s) * beat_, 0.4f);
    }
  }

  Buffer LeadNote(float hz, float seconds) {
    switch (p_.lead) {
      case Lead::Flute: return instruments::Flute(hz, seconds, rng_);
      case Lead::Bell: return instruments::Bell(hz, std::max(1.0f, seconds * 2.0f));
      case Lead::Pluck: return instruments::Pluck(hz, seconds + 0.8f, 0.5f, rng_);
      case Lead::Strings: return instruments::Strings(hz, seconds, 3000.0f);
      case Lead::Brass: return instruments::Brass(hz, seconds);
    }
    return {};
  }

  float LeadGain() const {
    switch (p_.lead) {
      case Lead::Flute: return 0.3f;
      case Lead::Bell: return 0.22f;
      case Lead::Pluck: return 0.4f;
      case Lead::Strings: return 0.3f;
      case Lead::Brass: return 0.28f;
    }
    return 0.3f;
  }

  // A two-bar motif (rhythm and steps relative to the chord root), stated,
  // answered, restated and brought home to the tonic.
  void Melody() {
    if (p_.mood == Mood::Dawn) return;
    // Both motifs are drawn before either is played. Eight bars give a, b, a, a, the last with the
    // cadence; a piece of six bars or fewer never reaches it.
    const Motif a = MakeMotif(), b = MakeMotif();
    for (int bar = 0; bar < p_.bars; bar += 2) {
      const int section = (bar / 2) % 4;
      const Motif& motif = section == 1 ? b : a;
      const bool cadence = section == 3;
      PlayMotif(motif, bar, cadence);
    }
  }

  struct Motif {
    std::vector<int> rhythm;  // eighths over two bars, negative = rest
    std::vector<int> steps;   // scale steps above the bar's chord root
  };

  Motif MakeMotif() {
    Motif m;
    for (int half = 0; half < 2; ++half) {
      const std::vector<int>& r = kRhythms[static_cast<size_t>(rng_.Below(static_cast<int>(kRhythms.size())))];
      // Each entry of kRhythms adds up to eight eighths when rests count by their size, so two
      // entries fill two bars. A new entry must do the same, or the melody drifts off the harmony.
      m.rhythm.insert(m.rhythm.end(), r.begin(), r.end());
    }
    int step = 2 * rng_.Below(3);  // a chord tone to begin
    for (size_t i = 0; i < m.rhythm.size(); ++i) {
      // Rests get a step as well, which keeps both lists the same length for PlayMotif().
      m.steps.push_back(step);
      const int move = rng_.Below(5) - 2;
      // A move of 0 becomes 1, so only the clamp can repeat a step: 6 + 2 is held at 7, and
      // another rise stays there.
      step = std::clamp(step + (move == 0 ? 1 : move), -2, 7);
    }
    return m;
  }

  void PlayMotif(const Motif& motif, int firstBar, bool cadence) {
    float t = BarStart(firstBar);
    for (size_t i = 0; i < motif.rhythm.size(); ++i) {
      const int length = motif.rhythm[i];
      const float seconds = static_cast<float>(std::abs(length)) * beat_ * 0.5f;
      // The chord can change halfway through the motif, so the bar is found from the current time.
      // The min keeps the last bar's chord if an odd bar count cuts the motif short.
      const int bar = std::min(p_.bars - 1, firstBar + static_cast<int>((t - BarStart(firstBar)) / (4.0f * beat_)));
      const int degree = p_.progression[static_cast<size_t>(bar) % p_.progression.size()];
      // Harmony() has already run for the whole piece and left its last bar's value here, so the
      // flag is set again for each note.
      raiseSeventh_ = degree == 4;
      int step = degree + motif.steps[i];
      const bool last = i + 1 == motif.rhythm.size();
      if (cadence && last) step = 7;  // home: the tonic an octave up
      if (length > 0) Play(LeadNote(Hz(step, 1), seconds * 0.92f), t, LeadGain());
      t += seconds;
    }
  }

  const Piece& p_;
  synth::Rng rng_;
  float beat_;
  bool raiseSeventh_ = false;
  Buffer out_;
};

}  // namespace

Buffer Compose(const Piece& piece) { return Composer(piece).Render(); }

Buffer DrumLayer(float bpm, int bars, uint32_t seed) {
  synth::Rng rng(seed);
  const float beat = 60.0f / bpm;
  // Same length formula as in Composer, so equal bpm and bars give equal frame counts and the
  // layer stays aligned with the piece.
  const float loop = static_cast<float>(bars) * 4.0f * beat;
  Buffer out(static_cast<size_t>(Frames(loop + 1.0f)), 0.0f);
  for (int bar = 0; bar < bars; ++bar) {
    const float start = static_cast<float>(bar) * 4.0f * beat;
    for (int s = 0; s < 16; ++s) {
      const float t = start + s * beat * 0.25f;
      if (s % 4 == 0) synth::MixInto(out, instruments::Taiko(rng), Frames(t), 0.7f);
      // Toms fall on sixteenths 2, 6, 10, 14 and 15 at 170, 110, 140, 170 and 110 Hz.
      if (s % 4 == 2 || s == 15) synth::MixInto(out, instruments::Tom(110.0f + 30.0f * (s % 3), rng), Frames(t), 0.35f);
      synth::MixInto(out, instruments::HiHat(rng, 0.03f), Frames(t), s % 2 ? 0.06f : 0.1f);
    }
  }
  synth::Reverb(out, 0.15f, 0.4f);
  synth::WrapTail(out, Frames(loop));
  RemoveOffset(out);
  synth::Normalize(out, 0.8f);
  return out;
}

}  // namespace music
