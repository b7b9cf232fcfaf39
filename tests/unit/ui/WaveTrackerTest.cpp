/*
 * Steps wave markers by hand against made-up encounter progress and checks which state each shows,
 * how it fades and when it disappears. Step only requests a state through nextState_; the Frame
 * helper applies it at the start of the following frame, so visible changes trail their cause by
 * one frame. A separate test covers how that progress is read from the encounter manager.
 */
#include <string>
#include <vector>

#include "HudFixture.h"
#include "gameplay/EncounterManager.h"
#include "graphics/animation/AnimationManager.h"
#include "ui/WaveTracker.h"

namespace {

using S = WaveTrackerState;

// Markers for waves 1 to 3 with 0.5 s start and finish animations and a 1 s
// fade, stepped as the UI manager steps them, against encounter states given
// by the test.
class WaveTrackerTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    for (const char* name : {"waiting", "start", "current", "finish", "finished"}) AddSheet(name, 1, 1);
    // Two pictures of 0.25 s make 0.5 s, the same time the markers get for states 1 and 3.
    AnimationManager::GetInstance()->AddAnimation(AnimationData{"start", 2, 0.25f, false});
    AnimationManager::GetInstance()->AddAnimation(AnimationData{"finish", 2, 0.25f, false});
    for (int wave = 1; wave <= 3; ++wave) markers_.push_back(Make(wave, {{1, 0.5f}, {3, 0.5f}, {5, 1.0f}}));
  }
  // In times, keys 1 and 3 hold the start and finish durations and key 5 the fade; a missing key 5
  // means no fade. The cast is sound because the clone has the class of the object it was made
  // from, and release passes ownership to the new pointer.
  std::unique_ptr<WaveTracker> Make(int wave, std::map<int, float> times) {
    WaveTracker file;
    file.waveNum_ = wave;
    file.layer_ = 13;
    file.textureNames_ = {{0, "waiting"}, {1, "start"}, {2, "current"}, {3, "finish"}, {4, "finished"}};
    file.animationTimes_ = std::move(times);
    std::unique_ptr<BaseUI> clone = file.Clone();
    return std::unique_ptr<WaveTracker>(static_cast<WaveTracker*>(clone.release()));
  }
  // One UI frame for one marker: the requested state is entered, then the update runs.
  static void Frame(WaveTracker& m, const WaveProgress& p, float dt = 0.25f) {
    // The exit hook runs while state_ still holds the old state, the enter hook once it holds the
    // new one.
    if (m.nextState_ != m.state_) {
      m.OnExitState();
      m.state_ = m.nextState_;
      m.OnEnterState();
    }
    m.Step(p, dt);
  }
  void Frame(const WaveProgress& p, float dt = 0.25f) {
    for (auto& m : markers_) Frame(*m, p, dt);
  }
  // An invisible marker gives -1 whatever its state_, so the tables compare what a player would
  // see.
  std::vector<int> States() const {
    std::vector<int> s;
    for (const auto& m : markers_) s.push_back(m->visible_ ? m->state_ : -1);
    return s;
  }

  // Index i holds the marker for wave i + 1.
  std::vector<std::unique_ptr<WaveTracker>> markers_;
};

const WaveProgress kNone{};
WaveProgress Fight(int waves, int spawned) { return WaveProgress{true, waves, spawned}; }

// With 0.25 s frames a 0.5 s animation fills three rows: the third finds the timer out and asks
// for the next state, which shows in the fourth. Marker 3 stays at -1 because the encounter has
// two waves.
TEST_F(WaveTrackerTest, MarkersStartCurrentAndFinishAsTheWavesComeThenFadeOut) {
  // Shown state per marker (-1 invisible) after each frame of a two-wave encounter.
  const struct {
    WaveProgress p;
    std::vector<int> shown;
  } frames[] = {
      {kNone, {-1, -1, -1}},
      {Fight(2, 1), {S::Waiting, S::Waiting, -1}},  // wave 1 released: Starting asked
      {Fight(2, 1), {S::Starting, S::Waiting, -1}},
      {Fight(2, 1), {S::Starting, S::Waiting, -1}},
      {Fight(2, 1), {S::Starting, S::Waiting, -1}},  // start timer out: Current asked
      {Fight(2, 1), {S::Current, S::Waiting, -1}},
      {Fight(2, 2), {S::Current, S::Waiting, -1}},  // wave 2: Finishing and Starting asked
      {Fight(2, 2), {S::Finishing, S::Starting, -1}},
      {Fight(2, 2), {S::Finishing, S::Starting, -1}},
      {Fight(2, 2), {S::Finishing, S::Starting, -1}},
      {Fight(2, 2), {S::Finished, S::Current, -1}},
      {kNone, {S::Finished, S::Current, -1}},  // over: the last marker finishes while all fade
      {kNone, {S::Finished, S::Finishing, -1}},
  };
  for (size_t i = 0; i < std::size(frames); ++i) {
    Frame(frames[i].p);
    EXPECT_EQ(States(), frames[i].shown) << "frame " << i;
  }
  EXPECT_TRUE(markers_[0]->fading_);
  EXPECT_FALSE(markers_[0]->reached_);
  // The count of 12 only bounds the loop, so a marker that never vanished would fail the test
  // instead of hanging it.
  for (int i = 0; i < 12 && markers_[1]->visible_; ++i) Frame(kNone);
  EXPECT_EQ(States(), (std::vector<int>{-1, -1, -1}));
  EXPECT_EQ(markers_[1]->nextState_, S::Waiting);
  // No finish animation may outlive the markers.
  EXPECT_TRUE(AnimationManager::GetInstance()->instances_["finish"].empty());
}

TEST_F(WaveTrackerTest, AFadeTakesTheOpacityFromOneToZeroOverItsTime) {
  WaveTracker& m = *markers_[0];
  Frame(m, Fight(3, 2));
  Frame(m, kNone);  // its wave never came: it only fades
  const float alphas[] = {1.0f, 0.75f, 0.5f, 0.25f};
  // The frame that starts the fade leaves the opacity at 1. Each later one takes 0.25 s / 1 s =
  // 0.25 off, so the fourth step reaches 0 and hides the marker.
  for (float a : alphas) {
    EXPECT_TRUE(m.visible_);
    EXPECT_FLOAT_EQ(m.alpha_, a);
    m.Draw();
    EXPECT_FLOAT_EQ(TakeDrawCalls().at(0).color_.a, a);
    Frame(m, kNone);
  }
  EXPECT_FALSE(m.visible_);
  EXPECT_FALSE(m.fading_);
  m.Draw();
  EXPECT_TRUE(TakeDrawCalls().empty());
}

TEST_F(WaveTrackerTest, WithoutAFadeTimeTheMarkerVanishesAtOnce) {
  auto m = Make(1, {{1, 0.5f}});
  Frame(*m, Fight(1, 0));
  EXPECT_TRUE(m->visible_);
  Frame(*m, kNone);
  EXPECT_FALSE(m->visible_);
  EXPECT_EQ(m->alpha_, 0.0f);
}

// A new encounter does not cut a fade short. The opacity goes 1, 0.75, 0.5, 0.25, 0; the marker is
// then hidden with Waiting requested, and it reappears one frame later.
TEST_F(WaveTrackerTest, ANewEncounterDuringTheFadeShowsTheMarkersAgainOnceItEnds) {
  WaveTracker& m = *markers_[1];
  Frame(m, Fight(2, 0));
  Frame(m, kNone);
  Frame(m, Fight(3, 0));  // the fade runs on
  EXPECT_TRUE(m.fading_);
  for (int i = 0; i < 3; ++i) Frame(m, Fight(3, 0));
  EXPECT_FALSE(m.visible_);
  EXPECT_EQ(m.nextState_, S::Waiting);
  Frame(m, Fight(3, 0));
  EXPECT_TRUE(m.visible_);
  EXPECT_FALSE(m.fading_);
}

TEST_F(WaveTrackerTest, OnlyMarkersUpToTheEncountersWaveCountShow) {
  // A negative wave number is below any wave count, yet must not show.
  auto negative = Make(-1, {});
  Frame(*negative, Fight(2, 0));
  EXPECT_FALSE(negative->visible_);
  Frame(Fight(2, 0));
  EXPECT_EQ(States(), (std::vector<int>{S::Waiting, S::Waiting, -1}));
}

}  // namespace

namespace {

TEST(WaveProgressTest, TheFirstActiveEncounterIsRead) {
  auto& encounters = EncounterManager::GetInstance()->encounters_;
  // Replaces whatever the shared manager held with three inactive encounters.
  encounters.assign(3, Encounter{});
  EXPECT_FALSE(ReadWaveProgress().active);
  encounters[1].active_ = true;
  encounters[1].waves_.resize(2);
  encounters[1].wavesSpawned_ = 1;
  encounters[2].active_ = true;
  encounters[2].waves_.resize(3);
  // Encounters 1 and 2 are both active. The lower index wins, so 2 waves are expected and not 3.
  const WaveProgress p = ReadWaveProgress();
  EXPECT_TRUE(p.active);
  EXPECT_EQ(p.waves, 2);
  EXPECT_EQ(p.spawned, 1);
}

}  // namespace
