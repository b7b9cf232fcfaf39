/*
 * Runs the ending over the shipped level: its set-up of the healed forest, its wait for the level
 * to leave, its numbered stages and its hand-over to the win screen. Build creates the scene and
 * appends it; Frame and RunUntilStage then advance it while the tests read its stage, the level's
 * objects, emitters, effects, texts and sounds. The ending works on objects that the level left in
 * the shared managers and clears them when it is destroyed, so the order in which scenes come and
 * go matters throughout.
 */
#include <cmath>
#include <memory>
#include <string>

#include "ShippedLevelFixture.h"
#include "core/Transform.h"
#include "gameplay/Behavior.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/PlayerObject.h"
#include "graphics/particles/Emitter.h"
#include "graphics/animation/GraphicsModule.h"
#include "scenes/SceneEnding.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneWin.h"
#include "support/NamedScene.h"

namespace {

class SceneEndingTest : public ShippedLevelFixture {
 protected:
  // Captures only what the constructor prints, so built_ shows whether set-up ran at once or was
  // put off. gtest allows one stdout capture at a time, so no caller may have one open here.
  SceneEnding* Build() {
    testing::internal::CaptureStdout();
    auto ending = std::make_unique<SceneEnding>();
    built_ = testing::internal::GetCapturedStdout();
    SceneEnding* raw = ending.get();
    SceneManager::GetInstance()->AppendScene(std::move(ending));
    return raw;
  }
  // Null once the ending has gone, so callers check it before reading the scene.
  static SceneEnding* Ending() {
    return static_cast<SceneEnding*>(SceneManager::GetInstance()->FindScene("Ending"));
  }
  static int EmittersOn(const GameObject* object) {
    int count = 0;
    for (const Emitter* e : EmitterManager::GetInstance()->emitters_) count += e->owner_ == object;
    return count;
  }
  static int EmittersNamed(const std::string& name) {
    int count = 0;
    for (const Emitter* e : EmitterManager::GetInstance()->emitters_) count += e->archetype_->name_ == name;
    return count;
  }
  static bool TutorialLayerOn() { return UIManager::GetInstance()->layers_[UILayerIndex::Tutorial]->active_; }
  static int TextCalls(const std::vector<DrawCall>& calls) {
    int count = 0;
    for (const DrawCall& c : calls) count += c.type_ == kDrawText;
    return count;
  }
  // Runs frames of dt until the scene's stage is `stage` (at most `limit` seconds).
  float RunUntilStage(int stage, float dt, float limit) {
    // Returns the time stepped, not whether the stage was reached: it also stops at the limit or
    // when the scene has gone. Callers compare the time or the stage afterwards.
    float t = 0.0f;
    while (Ending() && Ending()->stage_ != stage && t < limit) {
      Frame(dt);
      t += dt;
    }
    return t;
  }
  std::string built_;
};

TEST_F(SceneEndingTest, SetUpHealsTheForestAndStandsEveryoneInTheTableau) {
  GameObject* tree = Add("emberTree1", ObjectType::IObject);
  GameObject* tall = Add("emberTree2Tall", ObjectType::IObject);
  GameObject* moss = Add("embermossRock2", ObjectType::IObject);
  GameObject* rock = Add("emberRock1", ObjectType::IObject);
  GameObject* unburnt = Add("eStump", ObjectType::IObject);
  GameObject* flat = Add("emberTree3", ObjectType::EObject);
  // Three objects burn, yet only the two trees are expected to lose their emitter; the mossy rock
  // keeps its one.
  for (GameObject* burning : {tree, tall, moss}) EmitterManager::GetInstance()->CreateEmitter("Embers", burning);
  GameObject* basmu = Add("Basmu", ObjectType::NPCObject);
  GameObject* fly = Add("Fly", ObjectType::NPCObject);
  GameObject* bystander = Add("Bramble", ObjectType::IObject);  // a B, but not a character
  GameObjectManager* objects = GameObjectManager::GetInstance();
  LevelProgress* progress = LevelProgress::GetInstance();
  ASSERT_EQ(progress->kodamas_.size(), 5u);
  // Made invisible first, so the alpha of 1 checked below must come from the ending.
  for (GameObject* spirit : progress->kodamas_) spirit->Get<GraphicsModule>()->color_.a = 0.0f;

  Build();
  EXPECT_EQ(built_, "Ending Load\nEnding Initialize\n");
  // Expected textures: emberTree1 becomes normTree1, while embermossRock2 just drops its prefix
  // and becomes mossRock2. Names without the prefix stay as they are, and so does emberTree3,
  // which has the prefix but is an EObject.
  const struct {
    GameObject* object;
    std::string texture;
    int emitters;
  } scenery[] = {{tree, "normTree1", 0},     {tall, "normTree2Tall", 0}, {moss, "mossRock2", 1},
                 {rock, "normRock1", 0},     {unburnt, "eStump", 0},     {flat, "emberTree3", 0},
                 {bystander, "Bramble", 0}};
  for (const auto& s : scenery) {
    EXPECT_EQ(s.object->Get<GraphicsModule>()->textureName_, s.texture) << s.object->name_;
    EXPECT_EQ(EmittersOn(s.object), s.emitters) << s.object->name_;
  }
  EXPECT_FALSE(basmu->alive_);
  EXPECT_FALSE(fly->alive_);
  EXPECT_TRUE(bystander->alive_);

  GameObject* player = objects->FindObject("Player");
  EXPECT_EQ(player->Position(), glm::vec4(-300.0f, -150.0f, 0.0f, 1.0f));
  EXPECT_FALSE(static_cast<PlayerObject*>(player)->inputEnabled_);
  EXPECT_EQ(player->Get<Behavior>()->state_, -1);
  EXPECT_EQ(player->Get<Behavior>()->nextState_, 0);
  Camera* camera = Camera::GetInstance();
  // With following and automatic scaling both off, the camera can stay at its fixed place instead
  // of moving to the player.
  EXPECT_FALSE(camera->followPlayer_);
  EXPECT_FALSE(camera->autoScale_);
  EXPECT_EQ(camera->position_, glm::vec4(0.0f, 50.0f, 0.0f, 1.0f));

  const glm::vec4 tableau[] = {{-600, 0, 0, 1}, {300, 0, 0, 1}, {600, -50, 0, 1}, {-800, -50, 0, 1}, {-875, -150, 0, 1}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(progress->kodamas_[i]->Position(), tableau[i]) << i;
    EXPECT_EQ(progress->kodamas_[i]->Get<GraphicsModule>()->color_.a, 1.0f) << i;
    EXPECT_EQ(EmittersOn(progress->kodamas_[i]), 0) << i;
  }
  GameObject* lights = objects->FindObject("InvisibleCollider");
  ASSERT_NE(lights, nullptr);
  // A hundredth above the foreground layer's depth, at the same x and y as the player.
  EXPECT_FLOAT_EQ(lights->Position().z, LayerDepth(kForegroundLayer) + 0.01f);
  EXPECT_EQ(glm::vec2(lights->Position()), glm::vec2(-300.0f, -150.0f));
  EXPECT_EQ(EmittersOn(lights), 1);
  EXPECT_EQ(EmittersNamed("MenuLights"), 1);
  GameObject* spiritTree = objects->FindObject("KodamaTree");
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(EmittersNamed("KodamaHouseLit0" + std::to_string(i)), 1) << i;
  EXPECT_EQ(EmittersOn(spiritTree), 5);
  ASSERT_EQ(VFXManager::GetInstance()->active_.size(), 5u);
  EXPECT_EQ(VFXManager::GetInstance()->active_.front().anim_, "vfx_KodamaHouse01");
  EXPECT_EQ(VFXManager::GetInstance()->active_.back().anim_, "vfx_KodamaHouse05");
  TextData* text = TextData::GetInstance();
  EXPECT_EQ(text->GetMessageData("EndingLine03").contents_, "Now, I can finally rest.");
  // Text positions carry a w of 0, where the object positions above carry 1; the comparison covers
  // all four components.
  EXPECT_EQ(text->GetMessageData("EndingLine02").pos_, glm::vec4(650.0f, 90.0f, LayerDepth(kMessageLayer), 0.0f));
  // A width above zero shows that the line has been measured, not just stored.
  EXPECT_GT(text->GetMessageData("EndingLine01").size_.x, 0.0f);
  ASSERT_EQ(Ending()->clouds_.size(), 1u);
  EXPECT_FLOAT_EQ(MusicParameter("GameState"), 0.0f);
  EXPECT_EQ(Started("Forest"), 1);

  // The spirits are held in place whatever moves them.
  progress->kodamas_[0]->Get<Transform>()->position_ = glm::vec4(5.0f);
  Frame(0.01f);
  EXPECT_EQ(progress->kodamas_[0]->Position(), tableau[0]);
}

TEST_F(SceneEndingTest, ACompletedLevelHandsItsObjectsToTheEnding) {
  testing::internal::CaptureStdout();
  SceneManager::GetInstance()->AppendScene(std::make_unique<SceneGame>());
  SceneManager::GetInstance()->levelComplete_ = true;
  // 14 frames of 0.05 s give the level 0.7 s to fade out and be replaced.
  for (int i = 0; i < 14; ++i) Frame(0.05f);
  const std::string lines = testing::internal::GetCapturedStdout();
  // The ending is built between the level's Shutdown and Unload. That order lets it find the
  // player and the rest of the level still in the managers.
  const std::string handOver = "Game Shutdown\nEnding Load\nEnding Initialize\nGame Unload\n";
  EXPECT_NE(lines.find(handOver), std::string::npos) << lines;
  ASSERT_NE(Ending(), nullptr);
  EXPECT_EQ(SceneManager::GetInstance()->FindScene("Game"), nullptr);
  GameObject* player = GameObjectManager::GetInstance()->FindObject("Player");
  ASSERT_NE(player, nullptr);  // the level's objects stayed
  EXPECT_EQ(player->Position(), glm::vec4(-300.0f, -150.0f, 0.0f, 1.0f));
}

TEST_F(SceneEndingTest, SetUpWaitsForTheLevelToGoAndDrawsNothingMeanwhile) {
  SceneManager::GetInstance()->AppendScene(std::make_unique<NamedScene>("Game", 0.5f));
  Build();
  EXPECT_EQ(built_, "Ending Load\n");
  EXPECT_FALSE(Ending()->initialised_);
  Frame(0.2f);
  // The fade-in time is reset on each waiting update, so it reads 1.3 after a 0.2 s frame and
  // cannot run out before the ending is visible.
  EXPECT_FLOAT_EQ(Ending()->fadeInTime_, 1.5f - 0.2f);  // set back before the countdown
  EXPECT_TRUE(TakeDrawCalls().empty());
  // The level was appended first, so it is at the front. Two frames of 0.3 s make 0.6 s, more than
  // the 0.5 given to it above.
  SceneManager::GetInstance()->scenes_.front()->exiting_ = true;
  testing::internal::CaptureStdout();
  Frame(0.3f);  // the level fades out
  Frame(0.3f);
  Frame(0.05f);  // and goes
  Frame(0.05f);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Ending Initialize\n");
  EXPECT_TRUE(Ending()->initialised_);
  EXPECT_FALSE(TakeDrawCalls().empty());
}

// The whole sequence at 20 updates a second.
TEST_F(SceneEndingTest, TimelineAtFixedStepsEndsInTheWinScreen) {
  Build();
  Press(32, KeyState::Pressed);  // ignored while waiting
  float t = RunUntilStage(1, 0.05f, 10.0f);
  EXPECT_NEAR(t, 3.05f, 0.051f);
  EXPECT_FALSE(Ending()->fadingIn_);
  EXPECT_EQ(Ending()->stage_, 1);
  // Stage 1 reacts to the space bar, so the key must be up before the next frame or the page would
  // be left at once.
  Press(32, KeyState::Up);
  Frame(0.05f);
  EXPECT_TRUE(TutorialLayerOn());
  EXPECT_EQ(Started("ElderKodama"), 1);
  // Lines 1 and 2 and the prompt, which the ending adds when no tutorial did.
  EXPECT_EQ(TextCalls(TakeDrawCalls()), 3);
  EXPECT_EQ(drawError_, 0);
  // Five seconds without a key: this stage has no time limit of its own.
  for (int i = 0; i < 100; ++i) Frame(0.05f);  // no key: it waits, bobbing
  EXPECT_EQ(Ending()->stage_, 1);
  isPaused = true;  // the space bar then presses the pause page's button, not the Elder's page
  Press(32, KeyState::Pressed);
  Frame(0.05f);
  EXPECT_EQ(Ending()->stage_, 1);
  isPaused = false;

  Press(32, KeyState::Pressed);
  Frame(0.05f);
  EXPECT_EQ(Ending()->stage_, 2);  // one stage per update, however long the key stays Pressed
  Frame(0.05f);
  EXPECT_EQ(Ending()->stage_, 3);
  EXPECT_FALSE(TutorialLayerOn());
  Press(32, KeyState::Up);
  // The fade of the Elder takes about a second and a half, and the next stage starts with the
  // alpha at zero.
  t = RunUntilStage(4, 0.05f, 5.0f);
  EXPECT_NEAR(t, 1.55f, 0.051f);
  EXPECT_FLOAT_EQ(Ending()->elderAlpha_, 0.0f);

  int updates = 0;
  testing::internal::CaptureStdout();
  // Ends when the scene removes itself; the cap of 100 updates keeps a stuck sequence from hanging
  // the test.
  while (Ending() && updates < 100) {
    Frame(0.05f);
    ++updates;
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Win Load\nWin Initialize\n");
  // 2 s of zooming (40 updates, one more should the sum of steps fall short), then the hand-over.
  EXPECT_NEAR(updates, 41, 1);
  EXPECT_EQ(Started("WinningZoomOut"), 1);
  auto* win = static_cast<SceneWin*>(SceneManager::GetInstance()->FindScene("Win"));
  ASSERT_NE(win, nullptr);
  // Each zooming update multiplies the scale by 1.005, and the last update hands over without
  // doing so. With 41 updates that is 1.005 to the power 40, about 1.221.
  EXPECT_NEAR(win->cloudScale_, std::pow(1.005f, updates - 1.0f), 1e-4f);
  // The win screen ran in the same pass: its clouds fell once more, the zoom is undone.
  ASSERT_EQ(win->clouds_.size(), 1u);
  // The clouds fall 5000 * 0.05 = 250 units an update, and here every update counts, the last one
  // being the win screen's own: 41 updates take them from 8000 to -2250.
  EXPECT_NEAR(win->clouds_[0].y, 8000.0f - 5000.0f * 0.05f * updates, 0.5f);
  EXPECT_FLOAT_EQ(Camera::GetInstance()->viewWidth_, 3840.0f);
  EXPECT_FLOAT_EQ(MusicParameter("GameState"), 4.0f);
  // The ending's teardown cleared the level.
  EXPECT_TRUE(GameObjectManager::GetInstance()->objects_.empty());
  EXPECT_TRUE(EmitterManager::GetInstance()->emitters_.empty());
  EXPECT_TRUE(VFXManager::GetInstance()->active_.empty());
  EXPECT_EQ(Started("Forest"), 0);
}

TEST_F(SceneEndingTest, ZoomCloudsDrawAtTheZoomedSizeOnTheFadeLayer) {
  Build();
  // Goes straight to the zoom with 2 s on the timer, so a single frame makes one zoom step and
  // does not reach the hand-over.
  Ending()->stage_ = 4;
  Ending()->timer_ = 2.0f;
  Frame(0.05f);
  const auto clouds = CallsOf(TakeDrawCalls(), "cloud_1");
  ASSERT_EQ(clouds.size(), 1u);
  EXPECT_EQ(clouds[0].type_, kDrawScreenSprite);
  EXPECT_FLOAT_EQ(clouds[0].model_[3][2], LayerDepth(kFadeLayer));
  // The expected matrix is written column by column: the scale after one step on the diagonal,
  // then the position, 250 units below the start at 8000. In the checks, [3][1] is therefore the
  // vertical position.
  const glm::mat4 expected = Camera::GetInstance()->GetWorldToNDC() *
                             glm::mat4(glm::vec4(1.005f * 64, 0, 0, 0), glm::vec4(0, 1.005f * 64, 0, 0),
                                       glm::vec4(0, 0, 1, 0), glm::vec4(-600, 8000 - 250, 0, 1));
  EXPECT_NEAR(clouds[0].model_[0][0], expected[0][0], 1e-6f);
  EXPECT_NEAR(clouds[0].model_[3][1], expected[3][1], 1e-5f);
}

TEST_F(SceneEndingTest, ClosingTheGameDuringTheEndingBuildsNoWinScreen) {
  Build();
  // Cleared before the scenes are deleted, because the ending's destruction is also the point
  // where the win screen would otherwise be built. The empty output shows that it was not, while
  // the level is still cleared.
  isRunning = false;
  testing::internal::CaptureStdout();
  SceneManager::DeleteAllScenes();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(SceneManager::GetInstance()->scenes_.empty());
  EXPECT_TRUE(GameObjectManager::GetInstance()->objects_.empty());
  EXPECT_TRUE(EmitterManager::GetInstance()->emitters_.empty());
  EXPECT_EQ(Started("Forest"), 0);
}

TEST_F(SceneEndingTest, ASecondEndingKeepsTheFirstLines) {
  Build();
  // Changed by hand so that a second set-up writing the line again would show.
  TextData::GetInstance()->GetMessageData("EndingLine01").contents_ = "kept";
  SceneManager::GetInstance()->scenes_.clear();
  // Destroying the first ending emptied the level, so its objects must be loaded again before
  // another ending can arrange them.
  LoadLevel(2);
  Build();
  EXPECT_EQ(TextData::GetInstance()->GetMessageData("EndingLine01").contents_, "kept");
}

}  // namespace
