/*
 * Drives the splash scene through its timed logo sequence, a skip, a shutdown and a start without
 * sounds, and checks state, draw calls and log lines. SetUp writes a small sound bank to a
 * temporary directory, starts the sound and input systems on it and appends the scene. Frame then
 * stands in for the game loop: it updates and draws the scenes, leaving that frame's calls in
 * drawQueue and adding the printed text to lines_. Tests look the scene up again through Splash(),
 * because the scene manager owns it and deletes it when its fade-out is over.
 */
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "core/InputSystem.h"
#include "core/SoundSystem.h"
#include "graphics/animation/AnimationData.h"
#include "graphics/passes/DrawLayers.h"
#include "platform/audio/BankFile.h"
#include "scenes/SceneSplash.h"
#include "support/TempDir.h"

namespace {

// A sound bank with the splash's events: the music loop and the three logo sounds.
void WriteSplashSounds(const TempDir& dir) {
  std::string guids;
  int n = 0;
  // Numbers the paths in call order, so each gets its own GUID: the first call gives
  // {00000000-0000-0000-0000-000000000001} event:/Music. The GUID takes 38 characters plus the
  // terminator, which fits the 40-byte buffer.
  auto line = [&](const std::string& path) {
    char guid[40];
    std::snprintf(guid, sizeof guid, "{00000000-0000-0000-0000-%012d}", ++n);
    guids += std::string(guid) + " " + path + "\n";
  };
  audio::BankData bank;
  bank.buses.push_back({"bus:/", "", 1.0f});
  bank.samples.push_back({"tone", 32000, 1, std::vector<int16_t>(320, 1000)});
  audio::BankEvent music;
  music.path = "event:/Music";
  music.oneShot = false;
  music.parameters.push_back({"parameter:/GameState", 0.0f});
  music.clips.push_back({"tone", true, 1.0f, {}, {}});
  bank.events.push_back(music);
  line(music.path);
  line("parameter:/GameState");
  for (const char* logo : {"Logo1", "Logo2", "Logo3"}) {
    audio::BankEvent event;
    event.path = std::string("event:/") + logo;
    event.clips.push_back({"tone", false, 1.0f, {}, {}});
    bank.events.push_back(event);
    line(event.path);
  }
  line("bus:/");
  dir.Write("GUIDs.txt", guids);
  std::filesystem::create_directories(dir.path() + "/Desktop");
  // ASSERT_TRUE returns from the enclosing function on failure, which is why this helper has to
  // return void. The Desktop directory must exist before the bank is written into it.
  ASSERT_TRUE(audio::WriteBankFile(dir.path() + "/Desktop/Splash.bank", bank));
}

// Keeps the temporary sound directory, the text printed while the scene was built (built_) and the
// text of all later frames (lines_) apart, so a test can check set-up and running separately.
class SceneSplashTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    WriteSplashSounds(sounds_);
    // The GUID list and the bank have to be on disk by now, and the sound system has to know the
    // events before the scene is appended below, since the scene starts its music while it is
    // built.
    SoundSystem::GetInstance()->InitializeFrom(sounds_.path() + "/GUIDs.txt", sounds_.path() + "/Desktop");
    InputSystem::GetInstance()->Initialize();
    for (const char* name : {"Kodama1FollowSE", "Kodama2FollowSE", "Kodama3FollowSE",
                             "Kodama4FollowSE", "Kodama5FollowSE"}) {
      AddSheet(name, 1, 1);
      AnimationManager::GetInstance()->AddAnimation(AnimationData{name, 1, 0.1f, true});
    }
    testing::internal::CaptureStdout();
    SceneManager::GetInstance()->AppendScene(std::make_unique<SceneSplash>());
    built_ = testing::internal::GetCapturedStdout();
  }

  // Gives null once the manager has dropped the scene, which the tests use to detect the end of
  // the splash. The static_cast is unchecked and relies on the name "Splash" belonging to a
  // SceneSplash.
  SceneSplash* Splash() {
    IScene* scene = SceneManager::GetInstance()->FindScene("Splash");
    return static_cast<SceneSplash*>(scene);
  }
  // One frame as the game runs it: the scenes' update, then their draw.
  void Frame(float dt) {
    drawQueue.clear();
    // GoogleTest allows one stdout capture at a time, so Frame must not be called while a test
    // holds a capture of its own.
    testing::internal::CaptureStdout();
    SceneManager::GetInstance()->Update(dt);
    SceneManager::GetInstance()->Draw();
    lines_ += testing::internal::GetCapturedStdout();
  }
  // The started instances of an event.
  static int Started(const std::string& name) {
    int count = 0;
    // Each match adds 1. Names are compared without the "event:/" prefix that the bank uses. The
    // timing test expects a count of 1 long after a logo sound began, so it relies on instances
    // staying listed.
    for (const ActiveSound& sound : SoundSystem::GetInstance()->activeSounds_) count += sound.name_ == name;
    return count;
  }
  // Writes the key state directly. Frame makes no call to the input system itself, so a test that
  // wants a key to go from Pressed to Held has to write both states.
  static void Press(int key, KeyState state) { InputSystem::GetInstance()->keyStates_[key] = state; }

  TempDir sounds_;
  std::string built_;
  std::string lines_;
};

TEST_F(SceneSplashTest, ConstructionStartsTheMusicAndLogs) {
  EXPECT_EQ(built_, "Splash Load\nSplash Initialize\n");
  EXPECT_EQ(Started("Music"), 1);
  // Logo1 belongs to the first update, not to construction.
  EXPECT_EQ(Started("Logo1"), 0);
}

TEST_F(SceneSplashTest, UntouchedTheLogosSoundsAndFadesFollowTheTimer) {
  // dt 1/8 s keeps every threshold exact. The fade-in ends with update 9, the
  // timer runs from update 10, t reaches -1 at 34, -5 at 66 and -8 at 90.
  std::map<std::string, int> firstSeen;
  int deletedIn = 0;
  // With t = (26 - update) / 8 the timer starts at 2 in update 10 and reaches -8 in update 90; the
  // one-second fade-out takes 8 more updates, hence the deletion in 98. The bound of 120 ends the
  // loop if the scene is never deleted.
  for (int update = 1; update <= 120 && deletedIn == 0; ++update) {
    for (const char* logo : {"Logo1", "Logo2", "Logo3"}) {
      // Looks before this round's Frame, so a sound found now was started by the previous update.
      // Logo2 therefore counts as 35, one update after its picture changed in 34.
      if (Started(logo) > 0 && !firstSeen.count(logo)) firstSeen[logo] = update - 1;
    }
    Frame(0.125f);
    // Has to come before the texture check, which dereferences the scene.
    if (!Splash()) {
      deletedIn = update;
      break;
    }
    if (!firstSeen.count(Splash()->logoTexture_)) firstSeen[Splash()->logoTexture_] = update;
  }
  EXPECT_EQ(firstSeen["Logo1"], 1);
  EXPECT_EQ(firstSeen["FMOD"], 34);
  EXPECT_EQ(firstSeen["Logo2"], 35);
  EXPECT_EQ(firstSeen["VORK"], 66);
  EXPECT_EQ(firstSeen["Logo3"], 67);
  EXPECT_EQ(deletedIn, 98);
  for (const char* logo : {"Logo1", "Logo2", "Logo3"}) EXPECT_EQ(Started(logo), 1) << logo;
  EXPECT_NE(lines_.find("Loading Load\nLoading Initialize\nSplash Shutdown\nSplash Unload\n"),
            std::string::npos);
}

// Each phase lasts 8 updates of 1/8 s. The overlay climbs from 0 to 1 in the first second and
// falls back in the next, so update 30, four updates in, gives 4 / 8 = 0.5.
TEST_F(SceneSplashTest, CrossFadeOverlayRisesThenFalls) {
  struct Sample {
    int update;
    bool on;
    float alpha;
  };
  // Phase 1 starts at update 26 (t = 0), phase 2 at 34, phase 3 at 42.
  const std::vector<Sample> samples = {{25, false, 0.0f}, {26, true, 0.0f},  {30, true, 0.5f},
                                       {34, true, 1.0f},  {38, true, 0.5f}, {42, false, 0.0f}};
  size_t next = 0;
  for (int update = 1; next < samples.size(); ++update) {
    Frame(0.125f);
    // Samples must be in ascending order of update: the counter only rises, so a sample already
    // passed would never match and the loop would not end.
    if (update != samples[next].update) continue;
    EXPECT_EQ(Splash()->overlayOn_, samples[next].on) << "update " << update;
    if (samples[next].on) {
      EXPECT_FLOAT_EQ(Splash()->overlayAlpha_, samples[next].alpha) << "update " << update;
    }
    auto calls = TakeDrawCalls();
    EXPECT_EQ(CallsOf(calls, "FadeBlack").size(), samples[next].on ? 1u : 0u) << "update " << update;
    ++next;
  }
}

TEST_F(SceneSplashTest, DrawsTheLogoUnderTheFadeIn) {
  Frame(0.25f);
  const auto calls = TakeDrawCalls();
  const auto fade = CallsOf(calls, "FadeBG");
  ASSERT_EQ(fade.size(), 1u);
  // The fade-in lasts one second, so after 0.25 s the cover is still at 1 - 0.25 = 0.75. The logo
  // timer waits for it, as the last check shows.
  EXPECT_FLOAT_EQ(fade[0].color_.a, 0.75f);
  EXPECT_FLOAT_EQ(fade[0].Depth(), LayerDepth(kFadeLayer));
  const auto logo = CallsOf(calls, "Splash");
  ASSERT_EQ(logo.size(), 1u);
  EXPECT_EQ(logo[0].type_, kDrawFullScreen);
  EXPECT_FLOAT_EQ(logo[0].Depth(), LayerDepth(kFrontPictureLayer));
  EXPECT_FALSE(Splash()->timerRunning_);
}

TEST_F(SceneSplashTest, OnlyAFreshPressOfASkipKeyEndsTheSplash) {
  struct Case {
    int key;
    KeyState state;
    bool skips;
  };
  for (const Case c : {Case{32, KeyState::Pressed, true}, Case{1, KeyState::Pressed, true},
                       Case{2, KeyState::Pressed, true}, Case{13, KeyState::Pressed, true},
                       Case{27, KeyState::Pressed, true}, Case{32, KeyState::Held, false},
                       Case{65, KeyState::Pressed, false}}) {
    InputSystem::GetInstance()->keyStates_.clear();
    // Undoes the previous case's skip so each case starts from a running scene. Seven frames of
    // 0.01 s add up to 0.07 s, far less than the one-second fade-out, so the scene still exists
    // for every case.
    Splash()->exiting_ = false;
    Press(c.key, c.state);
    Frame(0.01f);
    EXPECT_EQ(Splash()->exiting_, c.skips) << "key " << c.key;
  }
  EXPECT_EQ(Started("Logo1"), 1);  // the first update played it before the skip
}

TEST_F(SceneSplashTest, SkipFadesToBlackForOneSecondThenTheLoadingSceneFollows) {
  Press(32, KeyState::Pressed);
  Frame(0.25f);
  // Later frames then see a key kept down and not a new press each time.
  Press(32, KeyState::Held);
  const auto fade = CallsOf(TakeDrawCalls(), "FadeBlack");
  ASSERT_EQ(fade.size(), 1u);
  EXPECT_FLOAT_EQ(fade[0].color_.a, 0.25f);
  for (int i = 0; i < 4; ++i) Frame(0.25f);
  EXPECT_EQ(Splash(), nullptr);
  ASSERT_EQ(SceneManager::GetInstance()->scenes_.size(), 1u);
  EXPECT_EQ(SceneManager::GetInstance()->scenes_.front()->name_, "Loading");
}

TEST_F(SceneSplashTest, ClosingTheGameBuildsNoLoadingScene) {
  // Must be cleared before the scenes are deleted: that is what keeps the splash from building its
  // successor, and the log below accordingly has no Loading lines.
  isRunning = false;
  testing::internal::CaptureStdout();
  SceneManager::DeleteAllScenes();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Splash Shutdown\nSplash Unload\n");
  EXPECT_TRUE(SceneManager::GetInstance()->scenes_.empty());
}

TEST_F(SceneSplashTest, ASoundTheGuidListLacksIsReportedAndTheSplashIsBuiltAllTheSame) {
  // Removes the splash from SetUp while its sound system still exists; the new one is then built
  // against an empty system.
  SceneManager::GetInstance()->scenes_.clear();
  SoundSystem::DestroyInstance();  // a sound system that knows no event at all
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  SceneManager::GetInstance()->AppendScene(std::make_unique<SceneSplash>());
  const std::string said = testing::internal::GetCapturedStderr();
  // The text is not needed, but the call ends the capture, so that later output and failure
  // messages reach the console.
  testing::internal::GetCapturedStdout();
  ASSERT_NE(Splash(), nullptr) << "without its scene the game would show an empty window for good";
  EXPECT_NE(said.find("startLoop"), std::string::npos) << said;
}

}  // namespace
