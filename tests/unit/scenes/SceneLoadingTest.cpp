/*
 * Runs the loading scene without GL or a real loader: tests set finished_, loaded_ and total_ on
 * the texture manager by hand and watch how the scene reacts. The scene is built in SetUp, after
 * the sheets and animations it needs. Drawing tests call scene_ directly, while tests of leaving,
 * errors and fades go through Frame, which hands the scene to the scene manager. From then on
 * scene_ is empty and Live() is the way to reach it.
 */
#include <memory>
#include <string>

#include "SceneFixture.h"
#include "core/EngineException.h"
#include "core/FatalError.h"
#include "graphics/animation/AnimationData.h"
#include "graphics/passes/DrawLayers.h"
#include "scenes/SceneLoading.h"
#include "support/GameDataFixture.h"
#include "support/TempDir.h"
#include "support/TestImage.h"

namespace {

const char* const kSpirits[] = {"Kodama1FollowSE", "Kodama2FollowSE", "Kodama3FollowSE",
                                "Kodama4FollowSE", "Kodama5FollowSE"};

class SceneLoadingTest : public SceneFixture {
 protected:
  // Order matters: the constructor starts an animation for each spirit, so sheets and definitions
  // go in first. Each sheet has 2 x 4 = 8 cells, matching the 8 frames of 0.1 s.
  void SetUp() override {
    SceneFixture::SetUp();
    for (const char* name : kSpirits) {
      AddSheet(name, 2, 4);
      AnimationManager::GetInstance()->AddAnimation(AnimationData{name, 8, 0.1f, true});
    }
    // Cuts the table to one entry that is not registered here, so Registered("ui_MainMenu01")
    // tells whether the scene has registered the table yet.
    AllAnimations = {AnimationData{"ui_MainMenu01", 1, 0.1f, true}};
    testing::internal::CaptureStdout();
    scene_ = std::make_unique<SceneLoading>();
    built_ = testing::internal::GetCapturedStdout();
  }

  // One update through the manager's fade rules, as the game runs it.
  void Frame(float dt) {
    SceneManager* manager = SceneManager::GetInstance();
    // The first call moves the scene into the manager. Later calls rely on the manager still
    // holding it, because scene_ is null by then.
    if (manager->scenes_.empty()) manager->AppendScene(std::move(scene_));
    manager->Update(dt);
  }
  // Works before and after the hand-over. The cast relies on the loading scene being the front one
  // in the manager's list.
  SceneLoading* Live() {
    auto& scenes = SceneManager::GetInstance()->scenes_;
    return scenes.empty() ? scene_.get() : static_cast<SceneLoading*>(scenes.front().get());
  }
  bool Registered(const std::string& name) {
    return AnimationManager::GetInstance()->definitions_.count(name) == 1;
  }

  std::unique_ptr<SceneLoading> scene_;
  std::string built_;
};

TEST_F(SceneLoadingTest, ConstructionLogsAndStartsOneAnimationPerSpirit) {
  EXPECT_EQ(built_, "Loading Load\nLoading Initialize\n");
  ASSERT_EQ(scene_->kodamaNames_.size(), 5u);
  ASSERT_EQ(scene_->kodamaAnimIds_.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(scene_->kodamaNames_[i], kSpirits[i]);
    EXPECT_EQ(AnimationManager::GetInstance()->GetFrame(kSpirits[i], scene_->kodamaAnimIds_[i]), 0u);
  }
}

TEST_F(SceneLoadingTest, LeavesOnceTheLoaderHasFinishedAndRegistersEveryAnimation) {
  Frame(0.01f);
  EXPECT_FALSE(Live()->exiting_);
  EXPECT_FALSE(Registered("ui_MainMenu01"));
  // Stands in for the loader's end. The next update both registers the table and marks the scene
  // as leaving, so the menu finds its animations ready.
  TextureManager::GetInstance()->finished_ = 1;
  Frame(0.01f);
  EXPECT_TRUE(Live()->exiting_);
  EXPECT_TRUE(Registered("ui_MainMenu01"));
}

TEST_F(SceneLoadingTest, PicturesThatCannotBeReadStopTheGameOnceTheLoaderIsDone) {
  testing::internal::CaptureStdout();
  // The missing file does not throw here. The failure is kept until an update sees finished_ set,
  // and the output is captured just to keep the test log quiet.
  TextureManager::GetInstance()->LoadTexture("no/such/image.png", "Broken", 1, 1);
  testing::internal::GetCapturedStdout();
  Frame(0.01f);  // the loader still runs: nothing is said yet
  TextureManager::GetInstance()->finished_ = 1;
  // A try block instead of a throw assertion, because both the message and file_ are compared.
  try {
    Frame(0.01f);
    FAIL() << "the damaged install did not stop the game";
  } catch (const FatalError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Pictures of the game cannot be read:\n"
              "no/such/image.png: Failed to read texture \"Broken\"! (the file is missing or cannot be opened)");
    EXPECT_EQ(e.file_, "no/such/image.png");
  }
  EXPECT_FALSE(Live()->exiting_) << "no menu follows a damaged install";
}

// A loader whose context cannot be made current: no file is to blame.
class NoContextBackend : public NullTextureBackend {
 public:
  // Refusing the context makes a shared load fail before the picture can become a texture.
  bool MakeCurrent(SDL_GLContext) override { return false; }
};

TEST_F(SceneLoadingTest, FailuresNoFileIsToBlameForAreReportedOnceThenTheSceneLeaves) {
  TextureManager* textures = TextureManager::GetInstance();
  textures->SetBackend(std::make_unique<NoContextBackend>());
  TempDir dir;
  // The picture is readable, which leaves the context as the cause: the update then throws an
  // EngineException, not the FatalError that a bad file brings.
  ASSERT_TRUE(WriteSolidPng(dir.path() + "/fine.png", 2, 2, {1, 2, 3, 255}));
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  textures->LoadTextureShared(dir.path() + "/fine.png", "Unmade", nullptr, 1, 1);
  testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  textures->finished_ = 1;
  try {
    Frame(0.01f);
    FAIL() << "the failed texture was not reported";
  } catch (const EngineException& e) {
    EXPECT_EQ(e.code_, 22);
    EXPECT_EQ(e.message_, "Failed to read texture \"Unmade\"!\n");
  }
  // The throw came before registration and before leaving. The second update does not report the
  // same failure again and completes both steps.
  EXPECT_FALSE(Live()->exiting_);
  EXPECT_FALSE(Registered("ui_MainMenu01"));
  Frame(0.01f);
  EXPECT_TRUE(Live()->exiting_);
  EXPECT_TRUE(Registered("ui_MainMenu01"));
}

TEST_F(SceneLoadingTest, SpiritHeightWalksALineWithTwoHops) {
  struct Case {
    float x, y;
  };
  // The samples fit hops peaking at -0.5 over x = -0.5 and x = 0.5, falling by 16 times the
  // squared distance. At 0.05 away that is -0.5 - 16 * 0.0025 = -0.54; at 0.125 away it is back on
  // the line at -0.75. The sample at 0.63 lies just outside the second hop.
  for (const Case c : {Case{-1.0f, -0.75f}, Case{-0.625f, -0.75f}, Case{-0.5f, -0.5f},
                       Case{-0.45f, -0.54f}, Case{0.0f, -0.75f}, Case{0.5f, -0.5f},
                       Case{0.55f, -0.54f}, Case{0.63f, -0.75f}}) {
    EXPECT_NEAR(SpiritRowHeight(c.x), c.y, 1e-5f) << "x " << c.x;
  }
}

TEST_F(SceneLoadingTest, SpiritsAreScreenSpritesSpacedBehindTheLeaderWithTheirFrames) {
  AnimationManager::GetInstance()->Update(0.35f);  // every spirit on frame 3 of its 2 x 4 sheet
  scene_->rowX_ = -0.35f;
  scene_->Draw();
  const auto calls = TakeDrawCalls();
  // 150 pixels turned into screen units, where the view's whole width counts as 2.
  const float halfSize = 150.0f * 2.0f / Camera::GetInstance()->viewWidth_;
  for (size_t i = 0; i < 5; ++i) {
    const auto spirit = CallsOf(calls, kSpirits[i]);
    ASSERT_EQ(spirit.size(), 1u) << kSpirits[i];
    // Each spirit trails the one before by 0.15. From -0.35 the second one stands at -0.5, the top
    // of a hop, so the heights are checked on the hop as well as on the line.
    const float x = -0.35f - 0.15f * static_cast<float>(i);
    const glm::vec4 centre = Corner(spirit[0], 0.0f, 0.0f);
    EXPECT_EQ(spirit[0].type_, kDrawScreenSprite);
    EXPECT_NEAR(centre.x, x, 1e-5f);
    EXPECT_NEAR(centre.y, SpiritRowHeight(x), 1e-5f);
    EXPECT_FLOAT_EQ(spirit[0].Depth(), LayerDepth(kPageContentLayer));
    EXPECT_NEAR(Corner(spirit[0], 1.0f, 0.0f).x - centre.x, halfSize, 1e-5f);
    // One cell is 1/4 wide and 1/2 high. Frame 3 is the last column of the first row: u offset 3 *
    // 0.25 = 0.75, and that row starts at v 0.5.
    EXPECT_EQ(spirit[0].uvScale_, glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(spirit[0].uvTransl_, glm::vec2(0.75f, 0.5f));
  }
  EXPECT_FLOAT_EQ(scene_->rowX_, -0.35f);  // no update yet: the first draw does not move the row
}

TEST_F(SceneLoadingTest, RowMovesByTheLastUpdatesStepAndStartsAgainPastTheRightEdge) {
  // Update stores the step and Draw applies it, starting from -1. The same step serves the second
  // Draw, which would take 1.74 to about 1.782; the row goes back to exactly -1, without a step
  // added.
  scene_->Update(0.1f);
  scene_->Draw();
  EXPECT_NEAR(scene_->rowX_, -1.0f + 0.04207277f, 1e-6f);
  scene_->rowX_ = 1.74f;
  scene_->Draw();
  EXPECT_FLOAT_EQ(scene_->rowX_, -1.0f);
}

TEST_F(SceneLoadingTest, BarSpansTheLoadedShareOfTheBottomEdge) {
  TextureManager* textures = TextureManager::GetInstance();
  textures->total_ = 4;
  textures->loaded_ = 3;
  scene_->Draw();
  const auto bar = CallsOf(TakeDrawCalls(), "ui_CooldownBar");
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_EQ(bar[0].type_, kDrawScreenSprite);
  // The quad runs from -1 to 1 in its own space. With 3 of 4 loaded, the bar covers 2 * 0.75 = 1.5
  // units from the left edge, ending at 0.5.
  EXPECT_NEAR(Corner(bar[0], -1.0f, 0.0f).x, -1.0f, 1e-5f);
  EXPECT_NEAR(Corner(bar[0], 1.0f, 0.0f).x, 0.5f, 1e-5f);
  EXPECT_NEAR(Corner(bar[0], 0.0f, 0.0f).y, -0.99f, 1e-5f);
  // With nothing to load there is no share to compute, and no bar is queued.
  textures->total_ = 0;
  scene_->Draw();
  EXPECT_TRUE(CallsOf(TakeDrawCalls(), "ui_CooldownBar").empty());
}

TEST_F(SceneLoadingTest, FadeQuads) {
  // Drawn every frame: the veil over everything and the backdrop behind it.
  scene_->Draw();
  auto calls = TakeDrawCalls();
  ASSERT_EQ(CallsOf(calls, "loadingscreen").size(), 1u);
  EXPECT_FLOAT_EQ(CallsOf(calls, "loadingscreen")[0].Depth(), LayerDepth(kBackPictureLayer));
  auto black = CallsOf(calls, "FadeBlack");
  ASSERT_EQ(black.size(), 2u);  // fade-in at 1 and the 0.1 veil
  // The sum covers both quads without depending on which one comes first in depth order.
  EXPECT_FLOAT_EQ(black[0].color_.a + black[1].color_.a, 1.1f);

  // A loader done before the fade-in ends: the fade-in quad stays at its alpha.
  Frame(0.25f);
  TextureManager::GetInstance()->finished_ = 1;
  Frame(0.25f);
  Frame(0.25f);
  Live()->Draw();
  calls = TakeDrawCalls();
  black = CallsOf(calls, "FadeBlack");
  ASSERT_EQ(black.size(), 2u);
  // The larger alpha is the fade-in's, the other being the 0.1 veil. Three updates of 0.25 s ran,
  // but just the first shortened the fade-in, from 1 to 0.75, as the scene was leaving from the
  // second on.
  EXPECT_FLOAT_EQ(std::max(black[0].color_.a, black[1].color_.a), 0.75f);
  EXPECT_TRUE(CallsOf(calls, "FadeBG").empty());

  // Once the fade-in is over the fade-out takes its place, rising over 2 s.
  Live()->fadingIn_ = false;
  Live()->Draw();
  const auto bg = CallsOf(TakeDrawCalls(), "FadeBG");
  ASSERT_EQ(bg.size(), 1u);
  // The fade-out has run since the second update: two steps of 0.25 s leave 1.5 of its 2 s, giving
  // alpha 0.25.
  EXPECT_FLOAT_EQ(bg[0].color_.a, (2.0f - 1.5f) / 2.0f);
  EXPECT_FLOAT_EQ(bg[0].Depth(), LayerDepth(kFadeLayer));
}

TEST_F(SceneLoadingTest, TheMenuFollowsOnlyWhileTheGameRuns) {
  GameDataFixture data;  // the menu sets up over the game's data
  for (const bool running : {true, false}) {
    isRunning = running;
    auto scene = std::make_unique<SceneLoading>();
    testing::internal::CaptureStdout();
    // Called by hand on a scene the manager does not hold, so whatever is in the manager's list
    // afterwards was put there by the teardown. The menu is built before the loading scene logs
    // its own shutdown.
    scene->Teardown();
    const std::string lines = testing::internal::GetCapturedStdout();
    SceneManager* manager = SceneManager::GetInstance();
    if (running) {
      EXPECT_EQ(lines, "Menu Load\nMenu Initialize\nLoading Shutdown\nLoading Unload\n");
      ASSERT_EQ(manager->scenes_.size(), 1u);
      EXPECT_EQ(manager->scenes_.front()->name_, "Menu");
    } else {
      EXPECT_EQ(lines, "Loading Shutdown\nLoading Unload\n");
      EXPECT_TRUE(manager->scenes_.empty());
    }
    // Drops the menu, so that the second case can expect an empty list.
    manager->scenes_.clear();
  }
}

}  // namespace
