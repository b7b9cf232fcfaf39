/*
 * Tests the audio layer from bank file to mixed samples, without a sound device. The fixture
 * writes a bank built in memory, loads it into a studio system and starts events from it. Time
 * moves when a test calls Run, which advances a manual clock and updates the system, so frame
 * counts are exact and the captured output can be compared sample by sample. Handles are checked
 * along the way, as they must turn invalid once their instance, bank or system is gone. The last
 * two tests build their own system, one to release it midway and one to run with an output that
 * fails to open.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <limits>

#include "platform/audio/StudioSystem.h"
#include "support/AudioFixture.h"
#include "support/TempDir.h"

using audio::Result;

namespace {

// Output frames per second. Frame counts below convert through it: 800 frames are 0.1 s.
constexpr int kRate = 8000;

// A studio system over one bank written from `bank`, silent, on a hand-moved clock.
class AudioLayerTest : public ::testing::Test {
 protected:
  // A failed ASSERT here leaves Load and not the calling test, which then runs on with whatever
  // was set up.
  void Load(const audio::BankData& bank) {
    ASSERT_TRUE(audio::WriteBankFile(dir_.path() + "/Test.bank", bank));
    audio::StudioSystem::create(&studio_);
    studio_->initialize(1024, audio::STUDIO_INIT_NORMAL, audio::INIT_NORMAL, nullptr);
    ASSERT_EQ(studio_->loadBankFile(dir_.path() + "/Test.bank", audio::LOAD_BANK_NORMAL, &bank_), Result::Ok);
  }
  // Runs before the fixture's members are destroyed, so the system is released while audio_ still
  // exists. The check covers a Load that stopped before creating the system.
  void TearDown() override {
    if (studio_) studio_->release();
  }

  // Returns a started instance that is not yet released, so it keeps counting as live after it
  // stops until the test releases it or its bank goes.
  audio::EventInstance Play(const std::string& path) {
    audio::EventDescription description;
    EXPECT_EQ(studio_->getEvent(path, &description), Result::Ok);
    audio::EventInstance instance;
    EXPECT_EQ(description.createInstance(&instance), Result::Ok);
    EXPECT_EQ(instance.start(), Result::Ok);
    return instance;
  }

  // Moves the clock by `frames` output frames and updates: they are mixed.
  void Run(int frames) {
    audio_.Advance(static_cast<double>(frames) / kRate);
    studio_->update();
  }

  // Covers everything captured since the last ClearCaptured, so a test clears first when earlier
  // sound must not count.
  float Peak() {
    float peak = 0.0f;
    for (float v : audio_.Captured()) peak = std::max(peak, std::fabs(v));
    return peak;
  }

  // One event playing a tone of `frames` frames, in a bank with a master and one child bus.
  void LoadTone(const std::string& path, bool oneShot, bool loop, int frames) {
    audio::BankData bank = OneBus();
    bank.samples.push_back(ToneSample("tone", frames, kRate));
    bank.events.push_back(SimpleEvent(path, oneShot, "tone", loop));
    Load(bank);
  }

  // A bus is given as path, parent path and volume; the root has an empty parent.
  static audio::BankData OneBus(const std::string& child = "bus:/Music") {
    audio::BankData bank;
    bank.buses = {{"bus:/", "", 1.0f}, {child, "bus:/", 1.0f}};
    return bank;
  }

  ManualAudio audio_{kRate, true};
  TempDir dir_;
  audio::StudioSystem* studio_ = nullptr;
  audio::Bank bank_;
};

TEST_F(AudioLayerTest, ALoopWrapsSampleExactlyAndNeverEnds) {
  audio::BankData bank = OneBus();
  // At 250 Hz a period is 32 frames, so 1000 frames hold 31.25 periods. The loop point falls
  // inside a period, and output that repeats after exactly 1000 frames must come from wrapping the
  // sample, not from a tone that simply runs on.
  bank.samples.push_back(ToneSample("tone", 1000, kRate, 0.5f, 250.0f));
  bank.events.push_back(SimpleEvent("event:/Loop", false, "tone", true, "bus:/Music"));
  Load(bank);
  audio::EventInstance loop = Play("event:/Loop");
  Run(3500);
  const std::vector<float>& out = audio_.Captured();
  // Left and right samples are interleaved, so 3500 frames give 7000 values and frame i starts at
  // 2 * i.
  ASSERT_EQ(out.size(), 7000u);
  for (int i = 0; i < 2500; i += 7) {
    ASSERT_EQ(out[2 * i], out[2 * (i + 1000)]) << "frame " << i;
    ASSERT_EQ(out[2 * i + 1], out[2 * i]) << "mono plays on both sides";
  }
  EXPECT_GT(Peak(), 0.4f);
  audio::PlaybackState state;
  ASSERT_EQ(loop.getPlaybackState(&state), Result::Ok);
  EXPECT_EQ(state, audio::PlaybackState::Playing);
}

TEST_F(AudioLayerTest, AOneShotPlaysReadsPlayingAtOnceThenEndsAndAReleasedOneIsFreed) {
  LoadTone("event:/Blip", true, false, 400);
  audio::EventInstance shot = Play("event:/Blip");
  audio::PlaybackState state;
  shot.getPlaybackState(&state);
  // start() itself has to set this state, since a caller may ask before the next update.
  EXPECT_EQ(state, audio::PlaybackState::Playing);  // before any mixing
  Run(300);
  shot.getPlaybackState(&state);
  EXPECT_EQ(state, audio::PlaybackState::Playing);
  // Brings the total to 500 frames, past the 400 the sample has.
  Run(200);
  shot.getPlaybackState(&state);
  EXPECT_EQ(state, audio::PlaybackState::Stopped);
  EXPECT_GT(Peak(), 0.3f);
  const std::vector<float>& out = audio_.Captured();
  // Starts at the left sample of frame 400, the first one after the tone.
  for (size_t i = 2 * 400; i < out.size(); ++i) ASSERT_EQ(out[i], 0.0f) << "silence after the end";
  EXPECT_EQ(shot.release(), Result::Ok);
  EXPECT_FALSE(shot.isValid());
  EXPECT_EQ(studio_->instanceCount(), 0u);
}

TEST_F(AudioLayerTest, AMutedBusOrAMutedParentIsSilentAndVolumesMultiplyAlongTheTree) {
  audio::BankData bank = OneBus("bus:/Music");
  bank.buses.push_back({"bus:/Music/Inner", "bus:/Music", 1.0f});
  bank.samples.push_back(ToneSample("tone", 800, kRate, 0.5f, 200.0f));
  // Played two levels below the root, so muting "bus:/Music" can silence it only through the
  // parent chain.
  bank.events.push_back(SimpleEvent("event:/Loop", false, "tone", true, "bus:/Music/Inner"));
  Load(bank);
  audio::Bus master, music, inner;
  ASSERT_EQ(studio_->getBus("bus:/", &master), Result::Ok);
  ASSERT_EQ(studio_->getBus("bus:/Music", &music), Result::Ok);
  ASSERT_EQ(studio_->getBus("bus:/Music/Inner", &inner), Result::Ok);
  Play("event:/Loop");
  Run(1600);
  const float full = Peak();
  EXPECT_GT(full, 0.4f);

  music.setMute(true);
  Run(800);  // the gain ramps down inside the first block
  // Drops the frames that hold the ramp; the check after it wants exact zero.
  audio_.ClearCaptured();
  Run(1600);
  EXPECT_EQ(Peak(), 0.0f);

  music.setMute(false);
  music.setVolume(0.5f);
  inner.setVolume(0.5f);
  float volume = 0.0f, final = 0.0f;
  // The second result is the volume with all parents applied: 0.5 * 0.5 * 1 = 0.25.
  inner.getVolume(&volume, &final);
  EXPECT_FLOAT_EQ(volume, 0.5f);
  EXPECT_FLOAT_EQ(final, 0.25f);
  Run(800);
  audio_.ClearCaptured();
  Run(1600);
  EXPECT_NEAR(Peak(), full * 0.25f, 0.01f);
}

TEST_F(AudioLayerTest, ALoudMixIsBentUnderFullScaleNotClipped) {
  audio::BankData bank = OneBus();
  bank.samples.push_back(ToneSample("loud", 800, kRate, 0.9f, 200.0f));
  bank.events.push_back(SimpleEvent("event:/Loud", false, "loud", true));
  Load(bank);
  // Both start before the same mix and run in phase, so their peaks add up to 0.9 + 0.9 = 1.8. A
  // hard clip would then reach exactly 1.0, which the upper bound excludes.
  Play("event:/Loud");
  Play("event:/Loud");
  Run(1600);
  EXPECT_GT(Peak(), 0.95f);
  EXPECT_LT(Peak(), 1.0f);
}

TEST_F(AudioLayerTest, BusVolumeAcceptsZeroToTwoAndRefusesTheRestKeepingTheOldValue) {
  Load(OneBus());
  audio::Bus bus;
  ASSERT_EQ(studio_->getBus("bus:/Music", &bus), Result::Ok);
  // NaN needs its own case because it compares false with both limits, so a test for "below 0 or
  // above 2" would let it through.
  const float refused[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(), -0.25f, 2.5f};
  // Differs from the bus's initial 1, so a refused call that reset the volume would be noticed.
  ASSERT_EQ(bus.setVolume(0.75f), Result::Ok);
  for (float value : refused) {
    EXPECT_EQ(bus.setVolume(value), Result::InvalidParam) << value;
    float volume = 0.0f;
    bus.getVolume(&volume);
    EXPECT_EQ(volume, 0.75f) << value;
  }
  for (float value : {0.0f, 2.0f}) {
    EXPECT_EQ(bus.setVolume(value), Result::Ok);
    // Starts outside the accepted range, so a getVolume that wrote nothing could not pass for 0.
    float volume = -1.0f;
    bus.getVolume(&volume);
    EXPECT_EQ(volume, value);
  }
}

TEST_F(AudioLayerTest, PausingHoldsTheSoundAndReleasingAPausedInstanceFreesIt) {
  LoadTone("event:/Loop", false, true, 500);
  audio::EventInstance loop = Play("event:/Loop");
  Run(500);
  loop.setPaused(true);
  audio_.ClearCaptured();
  Run(1000);
  // Nothing is discarded after the pause, so silence has to begin with the first paused frame.
  EXPECT_EQ(Peak(), 0.0f);
  audio::PlaybackState state;
  loop.getPlaybackState(&state);
  // A paused instance still counts as running, yet the release below frees it at once, without an
  // update.
  EXPECT_NE(state, audio::PlaybackState::Stopped);
  EXPECT_EQ(loop.release(), Result::Ok);
  EXPECT_FALSE(loop.isValid());
  EXPECT_EQ(studio_->instanceCount(), 0u);
}

TEST_F(AudioLayerTest, StopsFadeOutOrCutAndAReleasedPlayingInstanceGoesOnceStopped) {
  audio::BankData bank = OneBus();
  bank.samples.push_back(ToneSample("tone", 500, kRate));
  audio::BankEvent event = SimpleEvent("event:/Loop", false, "tone", true);
  event.fadeOut = 0.1f;  // 800 frames
  bank.events.push_back(event);
  Load(bank);
  audio::EventInstance fading = Play("event:/Loop");
  // Comes from the same event, so the stop mode alone makes the difference: Immediate ends it at
  // once although the event has a fade.
  audio::EventInstance cut = Play("event:/Loop");
  Run(200);
  fading.stop(audio::StopMode::AllowFadeOut);
  cut.stop(audio::StopMode::Immediate);
  // Releasing during the fade must not cut it short; the instance is freed when the fade is over.
  fading.release();
  audio::PlaybackState state;
  cut.getPlaybackState(&state);
  EXPECT_EQ(state, audio::PlaybackState::Stopped);
  fading.getPlaybackState(&state);
  EXPECT_EQ(state, audio::PlaybackState::Stopping);
  // Half of the 800 fade frames, so the instance is still alive. The 600 after it bring the total
  // to 1000, past the end.
  Run(400);
  EXPECT_TRUE(fading.isValid());
  Run(600);
  EXPECT_FALSE(fading.isValid()) << "released and faded out";
  EXPECT_TRUE(cut.isValid()) << "stopped but not released";
}

TEST_F(AudioLayerTest, ParametersChooseClipsAndShapeGainAndUnknownOnesAreRefused) {
  audio::BankData bank = OneBus();
  bank.samples.push_back(ToneSample("low", 400, kRate, 0.5f, 100.0f));
  bank.samples.push_back(ToneSample("high", 400, kRate, 0.5f, 1000.0f));
  audio::BankEvent event;
  event.path = "event:/Steps";
  event.oneShot = false;
  // No crossfade, so a change of clip is complete in the next mixed frame and the sample check
  // below can be exact.
  event.crossfade = 0.0f;
  event.parameters = {{"parameter:/Surface", 0.0f}, {"parameter:/Distance", 0.0f}};
  // Plays while Surface lies between -0.5 and 0.5. Its gain falls in a line from 1 at Distance 0
  // to 0 at Distance 100.
  audio::BankClip low{"low", true, 1.0f, {{"Surface", -0.5f, 0.5f}}, {"Distance", 0.0f, 1.0f, 100.0f, 0.0f}};
  audio::BankClip high{"high", true, 1.0f, {{"Surface", 0.5f, 1.5f}}, {}};
  event.clips = {low, high};
  bank.events.push_back(event);
  Load(bank);
  audio::EventInstance steps = Play("event:/Steps");
  Run(400);
  const std::vector<float> lowOut = audio_.Captured();

  ASSERT_EQ(steps.setParameterByName("parameter:/Surface", 1.0f), Result::Ok);
  audio_.ClearCaptured();
  Run(400);
  const std::vector<float> highOut = audio_.Captured();
  EXPECT_NE(lowOut, highOut);
  // At 1000 Hz a period is 8 frames, so frame 2 is its quarter point and the value is 0.5. That
  // holds only if the new clip starts from its beginning when it is chosen.
  EXPECT_NEAR(highOut[2 * 2], 0.5f * std::sin(2.0f * 3.14159265f * 1000.0f * 2.0f / kRate), 0.01f);

  steps.setParameterByName("Surface", 0.0f);  // a last path component names it too
  steps.setParameterByName("parameter:/Distance", 50.0f);
  // Lets the changes of clip and gain settle before the measured stretch; the peak is then 0.5 *
  // 0.5 = 0.25.
  Run(400);
  audio_.ClearCaptured();
  Run(400);
  EXPECT_NEAR(Peak(), 0.25f, 0.01f);  // half way along the distance curve

  EXPECT_EQ(steps.setParameterByName("parameter:/Nothing", 1.0f), Result::ParameterNotFound);
  float value = 0.0f;
  steps.getParameterByName("Distance", &value);
  EXPECT_EQ(value, 50.0f);
}

TEST_F(AudioLayerTest, ADamagedBankIsRefusedWithAnInvalidHandleAndUnloadingEndsItsInstances) {
  audio::BankData bank = OneBus();
  bank.samples.push_back(ToneSample("tone", 100, kRate));
  bank.events.push_back(SimpleEvent("event:/Loop", false, "tone", true));
  Load(bank);
  const std::string good = audio::EncodeBank(bank);
  // Empty, wrong header, one byte short, one byte too many, and a clip record with no event before
  // it.
  const std::string damaged[] = {"", "not a bank\n", good.substr(0, good.size() - 1), good + "x",
                                 "QUILMBANK\t1\nclip\ttone\t1\t1\t-\t0\t1\t1\t1\ndata\n"};
  for (const std::string& contents : damaged) {
    const std::string path = dir_.Write("Bad.bank", contents);
    audio::Bank bad;
    EXPECT_EQ(studio_->loadBankFile(path, audio::LOAD_BANK_NORMAL, &bad), Result::FileBad);
    EXPECT_FALSE(bad.isValid());
  }
  // The good bank still plays after the refused loads, which must leave it untouched.
  audio::EventInstance loop = Play("event:/Loop");
  // Unloading takes the instance along even though it is playing and was never released.
  EXPECT_EQ(bank_.unload(), Result::Ok);
  EXPECT_FALSE(loop.isValid());
  EXPECT_FALSE(bank_.isValid());
  audio::EventDescription gone;
  EXPECT_EQ(studio_->getEvent("event:/Loop", &gone), Result::EventNotFound);
  EXPECT_FALSE(gone.isValid());
}

TEST(AudioHandles, DefaultHandlesAndHandlesOfAReleasedSystemAreInvalidAndFailSafely) {
  ManualAudio audio;
  audio::Bus bus;
  audio::EventInstance instance;
  EXPECT_FALSE(bus.isValid());
  // A call on an empty handle reports an error instead of reaching for a system behind it.
  EXPECT_EQ(bus.setVolume(1.0f), Result::InvalidHandle);
  EXPECT_EQ(instance.start(), Result::InvalidHandle);
  TempDir dir;
  audio::BankData bank;
  bank.buses = {{"bus:/", "", 1.0f}};
  audio::WriteBankFile(dir.path() + "/Master.bank", bank);
  audio::StudioSystem* studio = nullptr;
  audio::StudioSystem::create(&studio);
  studio->initialize(1024, 0, 0, nullptr);
  audio::Bank master;
  studio->loadBankFile(dir.path() + "/Master.bank", 0, &master);
  studio->getBus("bus:/", &bus);
  EXPECT_TRUE(bus.isValid());
  studio->release();
  // The handle outlives the system it points into and has to detect that by itself; the test still
  // calls it afterwards.
  EXPECT_FALSE(bus.isValid());
  EXPECT_EQ(bus.setMute(true), Result::InvalidHandle);
}

}  // namespace

namespace {

// An output whose device never opens.
class NoDevice : public audio::AudioOutput {
 public:
  // The render callback is ignored, so this output never asks for samples and the system has to
  // move time on by other means.
  bool Open(int, RenderFn) override { return false; }
  int Rate() const override { return 0; }
};

TEST(AudioWithoutDevice, InitializeSucceedsAndSoundsStillEndInSilence) {
  audio::SetOutputFactory([] { return std::make_unique<NoDevice>(); });
  TempDir dir;
  audio::BankData bank;
  bank.buses = {{"bus:/", "", 1.0f}};
  // 64 frames at 32000 per second last 2 ms, so the sound is over soon after it starts.
  bank.samples.push_back(ToneSample("blip", 64, 32000));
  bank.events.push_back(SimpleEvent("event:/Blip", true, "blip", false));
  audio::WriteBankFile(dir.path() + "/Test.bank", bank);
  audio::StudioSystem* studio = nullptr;
  audio::StudioSystem::create(&studio);
  EXPECT_EQ(studio->initialize(1024, 0, 0, nullptr), Result::Ok);
  audio::Bank loaded;
  studio->loadBankFile(dir.path() + "/Test.bank", 0, &loaded);
  audio::EventDescription description;
  ASSERT_EQ(studio->getEvent("event:/Blip", &description), Result::Ok);
  audio::EventInstance blip;
  description.createInstance(&blip);
  blip.start();
  audio::PlaybackState state = audio::PlaybackState::Playing;
  // Bounds the wait at 200 rounds of at least 5 ms, about a second, so a sound that never ends
  // fails the test instead of hanging it.
  for (int tries = 0; tries < 200 && state != audio::PlaybackState::Stopped; ++tries) {
    SDL_Delay(5);  // the silent output keeps real time
    EXPECT_EQ(studio->update(), Result::Ok);
    blip.getPlaybackState(&state);
  }
  EXPECT_EQ(state, audio::PlaybackState::Stopped);
  studio->release();
}

}  // namespace
