#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace audio {

// Where the mixer's time comes from when no device pulls the sound.
class AudioClock {
 public:
  virtual ~AudioClock() = default;
  virtual double Seconds() = 0;
};

// The machine's monotonic clock.
class SteadyClock : public AudioClock {
 public:
  double Seconds() override;
};

// A clock that tests move by hand.
class ManualClock : public AudioClock {
 public:
  double Seconds() override { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  double now_ = 0.0;
};

// A sink for the mixed sound: stereo float frames, pulled by the output.
class AudioOutput {
 public:
  using RenderFn = std::function<void(float* stereo, int frames)>;
  virtual ~AudioOutput() = default;
  // Starts pulling; false when there is no device to play on.
  virtual bool Open(int preferredRate, RenderFn render) = 0;
  virtual int Rate() const = 0;
  // Called once per sound update; outputs without a device render the time passed.
  virtual void Pump() {}
};

// No device: renders as much sound as the clock says has passed and discards it,
// so one-shots still end on time. Tests may keep what was rendered.
class SilentOutput : public AudioOutput {
 public:
  SilentOutput(std::shared_ptr<AudioClock> clock, int rate);
  bool Open(int preferredRate, RenderFn render) override;
  int Rate() const override { return rate_; }
  void Pump() override;

  bool capture_ = false;         // keep every rendered frame in captured_
  std::vector<float> captured_;  // interleaved stereo

 private:
  std::shared_ptr<AudioClock> clock_;
  int rate_;
  RenderFn render_;
  double start_ = 0.0;
  int64_t framesDone_ = 0;
};

// Makes the output a studio system plays through; tests install their own.
using OutputFactory = std::function<std::unique_ptr<AudioOutput>()>;
void SetOutputFactory(OutputFactory factory);  // an empty factory restores the default
std::unique_ptr<AudioOutput> CreateOutput();   // the installed factory, else the sound card
std::unique_ptr<AudioOutput> CreateSilentOutput();  // no device, real time

}  // namespace audio
