/*
 * Plays the game's own sound banks through SoundSystem on a hand-driven audio output and judges
 * the result by the samples captured. Run moves the audio forward and then lets SoundSystem do its
 * frame work; Level builds on it to measure the loudness of a stretch of output and leaves those
 * samples behind for comparison. The tests check that named events start in the mode the game
 * uses, that parameters exist on the events that set them, and that changing a parameter changes
 * what is heard. They step time themselves, so each wait for a fade or an ending is written out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/EngineException.h"
#include "core/SoundSystem.h"
#include "support/AudioFixture.h"

namespace {

constexpr int kRate = 8000;

// The game's own banks and GUID list, as the build staged them.
class SoundContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    audio_ = new ManualAudio(kRate, true);
    InitializeGameSound();
  }
  void TearDown() override {
    // A loop does not end with time, so it has to be stopped by name. stopLoop ignores a listed
    // loop that is not playing, which lets one list serve tests that started only some of them.
    for (const char* loop : {"Music", "Forest", "Footsteps", "BasmuSteps", "BaccuFlight"}) Sound()->stopLoop(loop);
    Run(5.0);  // every one-shot ends
    delete audio_;
    audio_ = nullptr;
  }
  static SoundSystem* Sound() { return SoundSystem::GetInstance(); }
  static void Run(double seconds) {
    // The order matters: Draw drops the sounds that have ended, so it must see the state after the
    // time has passed.
    audio_->Advance(seconds);
    Sound()->Draw();
  }
  // Root mean square of the next `seconds` of output.
  static double Level(double seconds) {
    // Clearing first means that Captured() afterwards holds just this stretch, which callers use
    // to compare two sounds sample by sample.
    audio_->ClearCaptured();
    Run(seconds);
    double sum = 0.0;
    for (float v : audio_->Captured()) sum += static_cast<double>(v) * v;
    // The divisor is at least 1, so an empty capture gives 0 and not a division by zero. Samples
    // of 0.5 and -0.5 give 0.5.
    return std::sqrt(sum / std::max<size_t>(1, audio_->Captured().size()));
  }
  static bool Throws(const std::function<void()>& action) {
    try {
      action();
    } catch (const EngineException& e) {
      // Records the code and text here, since the caller's EXPECT_FALSE sees only true or false.
      ADD_FAILURE() << e.code_ << " " << e.message_;
      return true;
    }
    return false;
  }
  // Static so that the static helpers can reach it; SetUp and TearDown give each test its own
  // object.
  static ManualAudio* audio_;
};

ManualAudio* SoundContentTest::audio_ = nullptr;

TEST_F(SoundContentTest, EveryEventPlaysInItsModeAndTheBusesSitWhereTheSettingsLookForThem) {
  const char* loops[] = {"Music", "Forest", "Footsteps", "BasmuSteps", "BaccuFlight"};
  const char* oneShots[] = {"Hover", "StartGame", "BarrierUp", "BarrierDown", "WaveComplete", "KodamaRescued",
                            "FoundKodama", "RangedHit", "BaccuSpitHit", "RangedFizzle", "BasmuAttack", "BasmuDeath",
                            "BaccuSpit", "SwordHit", "BaccuDeath", "BasmuHurt", "BaccuDamage", "PlayerDamage",
                            "DashBase", "RangedThrow", "DashEmpty", "Logo1", "Logo2", "Logo3", "ElderKodama",
                            "WinningZoomOut", "PauseGame", "UnpauseGame"};
  for (const char* name : loops) EXPECT_FALSE(Throws([&] { Sound()->startLoop(name); })) << name;
  for (const char* name : oneShots) {
    EXPECT_FALSE(Throws([&] { Sound()->playOneShot(name); })) << name;
    EXPECT_GT(Level(0.2), 0.001) << name << " is heard";
  }
  EXPECT_FALSE(Throws([&] { Sound()->playOnce("PlayerDeath"); })) << "a loop that ends by itself";
  EXPECT_GT(Level(0.2), 0.001) << "PlayerDeath is heard";
  Run(10.0);
  EXPECT_EQ(Sound()->activeSounds_.size(), 5u) << "every one-shot, PlayerDeath too, has ended; the loops play on";
  for (int position = 0; position <= 10; ++position) EXPECT_NE(Sound()->GetBus(position), nullptr) << position;
  // The 34 are the 5 loops, the 28 one-shots and PlayerDeath.
  EXPECT_EQ(Sound()->eventPaths_.size(), 44u) << "34 events and 10 parameters";
  for (const auto& [name, path] : Sound()->eventPaths_) {
    // Events and parameters share one map; rfind with position 0 tests only the start of the path.
    if (path.rfind("parameter:/", 0) == 0) continue;
    EXPECT_EQ(path.rfind("event:/", 0), 0u) << name;
  }
}

TEST_F(SoundContentTest, EveryParameterIsDeclaredOnTheEventsThatSetIt) {
  const std::pair<const char*, const char*> uses[] = {
      {"Music", "GameState"},           {"Music", "PauseState"},         {"Music", "LevelStates"},
      {"Music", "LargeBattleSelection"}, {"Music", "SmallBattleSelect"}, {"Music", "OutOfCombatSelect"},
      {"Music", "LargeBattleWaves"},    {"Music", "GoodEvil"},           {"Footsteps", "SurfaceMaterial"},
      {"BasmuSteps", "Enemy Proximity"}, {"BasmuAttack", "Enemy Proximity"}, {"BasmuDeath", "Enemy Proximity"},
  };
  // The start has to come first, because setParam quietly does nothing for an event that is not
  // playing and the check would then prove nothing. The repeated Music rows all act on one
  // instance, as a second startLoop only resumes it.
  for (const auto& [event, parameter] : uses) {
    const std::string name = event;
    if (name == "BasmuAttack" || name == "BasmuDeath") {
      Sound()->playOneShot(name);
    } else {
      Sound()->startLoop(name);
    }
    EXPECT_FALSE(Throws([&] { Sound()->setParam(event, parameter, 1.0f); })) << event << " " << parameter;
  }
}

TEST_F(SoundContentTest, MusicParametersChooseTheMusicAndPausingMufflesIt) {
  Sound()->startLoop("Music");
  struct State {
    const char* what;
    std::vector<std::pair<const char*, float>> params;
  };
  // Values stay set on the one Music instance from state to state, so each entry names just the
  // parameters that select it.
  std::vector<State> states = {{"splash", {{"GameState", 0}}},
                               {"menu", {{"GameState", 1}}},
                               {"level start", {{"GameState", 2}, {"LevelStates", 0}}},
                               {"win", {{"GameState", 4}, {"GoodEvil", 0}}},
                               {"dark win", {{"GameState", 4}, {"GoodEvil", 1}}},
                               {"credits", {{"GameState", 5}}}};
  for (int i = 0; i < 4; ++i) {
    states.push_back({"out of combat", {{"GameState", 2}, {"LevelStates", 1}, {"OutOfCombatSelect", float(i)}}});
    states.push_back({"small battle", {{"GameState", 2}, {"LevelStates", 2}, {"SmallBattleSelect", float(i)}}});
  }
  // Brings the list to 21 states: 6 fixed, 4 pairs and these 7.
  for (int i = 0; i < 7; ++i) {
    states.push_back({"large battle", {{"GameState", 2}, {"LevelStates", 3}, {"LargeBattleSelection", float(i)}}});
  }
  std::vector<std::vector<float>> heard;
  for (const State& state : states) {
    for (const auto& [parameter, value] : state.params) Sound()->setParam("Music", parameter, value);
    Run(2.5);  // past the crossfade
    EXPECT_GT(Level(0.5), 0.02) << state.what;
    // Stores a copy, because the next Level call clears the capture.
    heard.push_back(audio_->Captured());
  }
  // Each pair must differ in at least one sample; two equal captures would mean that two settings
  // select the same music.
  for (size_t a = 0; a < heard.size(); ++a) {
    for (size_t b = a + 1; b < heard.size(); ++b) EXPECT_NE(heard[a], heard[b]) << a << " and " << b;
  }
  Sound()->setParam("Music", "GameState", 1);
  Run(2.5);
  // The unpaused level of the same menu music is the yardstick for the paused one below.
  const double open = Level(2.0);
  Sound()->setParam("Music", "PauseState", 1);
  Run(1.0);
  EXPECT_LT(Level(2.0), open * 0.6);
}

TEST_F(SoundContentTest, TheFloorChoosesTheStepsAndDistanceQuietsTheCreature) {
  Sound()->startLoop("Footsteps");
  Run(0.5);
  // Called for the samples it captures; the loudness it returns is not needed.
  Level(1.36);
  const std::vector<float> grass = audio_->Captured();
  Sound()->setParam("Footsteps", "SurfaceMaterial", 1);
  Run(0.5);
  Level(1.36);
  EXPECT_NE(audio_->Captured(), grass);
  // Silences the player's steps, which would otherwise be part of both levels measured below.
  Sound()->stopLoop("Footsteps");

  Sound()->startLoop("BasmuSteps");
  Sound()->setParam("BasmuSteps", "Enemy Proximity", 100.0f);
  Run(1.0);
  const double near = Level(1.12);
  // A larger value means farther away: at 3000 the steps must have less than half the level they
  // have at 100.
  Sound()->setParam("BasmuSteps", "Enemy Proximity", 3000.0f);
  Run(1.0);
  const double far = Level(1.12);
  EXPECT_GT(near, 0.01);
  EXPECT_LT(far, near * 0.5);
}

}  // namespace
