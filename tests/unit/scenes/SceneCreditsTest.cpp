/*
 * Drives the credits from the button action that opens them to the scene they return to. Each test
 * puts a NamedScene below, runs the "Credits" action and steps the scene manager by fixed times,
 * then reads the scene's timers, the recorded draw calls, the line positions and the music's
 * GameState. The lines live in the TextData singleton and move there as they rise, so they outlast
 * the scene.
 */
#include <memory>
#include <string>

#include "../ui/UIFixture.h"
#include "graphics/passes/DrawLayers.h"
#include "graphics/text/TextData.h"
#include "scenes/SceneCredits.h"
#include "support/NamedScene.h"
#include "support/TextFixture.h"
#include "ui/ButtonActionTable.h"

namespace {

class SceneCreditsTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    text_ = std::make_unique<TextFixture>();
    AddImage("ui_Credits01", 768, 768);
    AddImage("ui_Credits02", 800, 80);
    AddImage("FadeBG", 4, 4);
    SoundSystem::GetInstance()->startLoop("Music");
  }
  static float GameState() { return MusicParameter("GameState"); }
  // Gives null once the scene is gone, which the loops below use as their end condition.
  static SceneCredits* Credits() {
    return static_cast<SceneCredits*>(SceneManager::GetInstance()->FindScene("Credits"));
  }
  // The manager owns the scene; the returned pointer is only good for as long as the manager keeps
  // it.
  static IScene* Append(const std::string& name) {
    auto scene = std::make_unique<NamedScene>(name);
    IScene* raw = scene.get();
    SceneManager::GetInstance()->AppendScene(std::move(scene));
    return raw;
  }
  static void Frame(float dt) {
    // Drops what earlier frames queued, so a count such as the 104 text calls stands for one
    // frame.
    drawQueue.clear();
    unscaledDt = dt;  // what the scenes get while paused
    SceneManager::GetInstance()->Update(dt);
    SceneManager::GetInstance()->Draw();
  }
  // Writes the state directly, and Frame samples no input, so a key stays Pressed over several
  // frames until a test sets it to Up.
  static void Press(int key, KeyState state) { InputSystem::GetInstance()->keyStates_[key] = state; }

  std::unique_ptr<TextFixture> text_;
};

TEST_F(SceneCreditsTest, ActionBuildsTheListAndOpensTheCreditsOverTheMenu) {
  IScene* menu = Append("Menu");
  UIManager::GetInstance()->LoadLayers();
  UIManager::GetInstance()->SetLayerActive(UILayerIndex::MainMenu, true);
  // Moved off the origin so that the reset by the action can be seen.
  Camera::GetInstance()->position_ = glm::vec4(500.0f, 300.0f, 0.0f, 1.0f);
  RunButtonAction("Credits");
  ASSERT_NE(Credits(), nullptr);
  EXPECT_TRUE(Credits()->fadingIn_);
  EXPECT_FALSE(Credits()->returnToPause_);
  EXPECT_EQ(TextData::GetInstance()->credits_.size(), 104u);
  EXPECT_FLOAT_EQ(GameState(), 5.0f);
  EXPECT_EQ(Camera::GetInstance()->position_, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_FALSE(UIManager::GetInstance()->layers_[UILayerIndex::MainMenu]->active_);
  EXPECT_FALSE(menu->exiting_);
}

// At normal speed: 0.5 s fade-in, 1 s while the scroll fades in, 1.5 s while it
// opens, then the lines rise at 80 a second.
TEST_F(SceneCreditsTest, TimelineAtFixedSteps) {
  Append("Menu");
  RunButtonAction("Credits");
  // Heights are compared with these starting values because opening does not fix them at zero. By
  // the last step the first line should be 80 * 2.05 = 164 units higher, give or take 4.1: one
  // 0.05 s frame moves it 4 units.
  const float firstY = TextData::GetInstance()->credits_.front().pos_.y;
  const float lastY = TextData::GetInstance()->credits_.back().pos_.y;
  const float roller = LayerDepth(kCreditsRollerLayer);
  struct Step {
    float until;          // seconds since opening
    float fadeTimer, openTimer;
    bool lines;           // the lines are drawn
  };
  // The phases add up: 0.5 s, then 0.5 + 1 = 1.5 s, then 1.5 + 1.5 = 3 s. The open timer is
  // expected at 1.6 both at 3.1 s and at 5.1 s, since it stops once the scroll is open.
  const Step steps[] = {{0.5f, 0.0f, 0.0f, false}, {1.5f, 1.0f, 0.0f, false}, {3.0f, 1.0f, 1.5f, false},
                        {3.1f, 1.0f, 1.6f, true}, {5.1f, 1.0f, 1.6f, true}};
  float t = 0.0f;
  for (const Step& s : steps) {
    // The small margin keeps rounding in the summed steps from adding a frame; the 0.051
    // tolerances below allow for one frame of 0.05 s.
    while (t < s.until - 1e-4f) {
      Frame(0.05f);
      t += 0.05f;
    }
    EXPECT_NEAR(Credits()->fadeTimer_, s.fadeTimer, 0.051f) << t;
    EXPECT_NEAR(Credits()->openTimer_, s.openTimer, 0.051f) << t;
    std::vector<DrawCall> calls = TakeDrawCalls();
    int text = 0;
    for (const DrawCall& c : calls) text += c.type_ == kDrawText;
    EXPECT_EQ(text, s.lines ? 104 : 0) << t;
    const auto rollers = CallsOf(calls, "ui_Credits02");
    ASSERT_EQ(rollers.size(), 2u);
    EXPECT_FLOAT_EQ(rollers[0].model_[3][2], roller);
    // Each roller travels 1200 units per 1.5 s of opening, so a timer of 1.55 puts them 1240 from
    // the middle. They mirror each other, hence the sum of zero below.
    const float travel = std::min(Credits()->openTimer_, 1.6f) / 1.5f * 1200.0f;
    EXPECT_NEAR(std::abs(rollers[0].model_[3][1]), travel, 0.01f) << t;
    EXPECT_NEAR(rollers[0].model_[3][1] + rollers[1].model_[3][1], 0.0f, 0.01f) << t;
  }
  // Two seconds of rising after the 0.1 s opening's end (the first frame past 1.5 opens).
  EXPECT_NEAR(TextData::GetInstance()->credits_.front().pos_.y - firstY, 80.0f * 2.05f, 4.1f);
  EXPECT_GT(TextData::GetInstance()->credits_.back().pos_.y, lastY);

  // Holding the right button runs five times as fast.
  const float before = TextData::GetInstance()->credits_.front().pos_.y;
  // 0.02 s at five times 80 units a second is a rise of 8 units.
  Press(2, KeyState::Held);
  Frame(0.02f);
  EXPECT_NEAR(TextData::GetInstance()->credits_.front().pos_.y - before, 0.02f * 5 * 80, 1e-3f);
}

TEST_F(SceneCreditsTest, ClickClosesThemTheMenuFadesBackInAndTheLinesReturn) {
  IScene* menu = Append("Menu");
  RunButtonAction("Credits");
  for (int i = 0; i < 80; ++i) Frame(0.05f);  // 4 s: the lines have started rising
  const float start = -200.0f;
  ASSERT_GT(TextData::GetInstance()->credits_.front().pos_.y, start);
  Press(1, KeyState::Pressed);
  Frame(0.05f);
  Press(1, KeyState::Up);
  ASSERT_TRUE(Credits()->exiting_);
  // The music stays on the credits' value while they fade out and changes only when they are gone.
  EXPECT_FLOAT_EQ(GameState(), 5.0f);
  // Eleven frames give the fade-out up to 0.55 s, and the loop stops at the frame that removes the
  // scene, so the menu's fade-in is read within a frame of its start.
  for (int i = 0; i < 11 && Credits(); ++i) Frame(0.05f);
  EXPECT_EQ(Credits(), nullptr);
  EXPECT_TRUE(menu->fadingIn_);
  EXPECT_NEAR(menu->fadeInTime_, 1.0f, 0.051f);
  EXPECT_FLOAT_EQ(GameState(), 1.0f);
  EXPECT_FLOAT_EQ(TextData::GetInstance()->credits_.front().pos_.y, start);
}

TEST_F(SceneCreditsTest, EscapeDuringTheFadeInFreezesItAndNothingStarts) {
  Append("Menu");
  RunButtonAction("Credits");
  Frame(0.2f);
  Press(27, KeyState::Pressed);
  Frame(0.1f);
  Press(27, KeyState::Up);
  // Taken after the frame that saw Esc; the later frames must leave it alone even though the scene
  // is still updated while it leaves.
  const float frozen = Credits()->fadeInTime_;
  Frame(0.2f);
  TakeDrawCalls();
  Frame(0.1f);
  ASSERT_NE(Credits(), nullptr);
  EXPECT_FLOAT_EQ(Credits()->fadeInTime_, frozen);
  EXPECT_EQ(Credits()->fadeTimer_, 0.0f);
  const auto fades = CallsOf(TakeDrawCalls(), "FadeBG");
  ASSERT_EQ(fades.size(), 2u);  // the fade-in quad and the backdrop, no fade-out quad
  for (int i = 0; i < 3; ++i) Frame(0.1f);
  EXPECT_EQ(Credits(), nullptr);
}

TEST_F(SceneCreditsTest, TheRollEndsOnceTheLastLineHasPassedTheTop) {
  Append("Menu");
  RunButtonAction("Credits");
  for (int i = 0; i < 70; ++i) Frame(0.05f);
  ASSERT_GT(Credits()->openTimer_, 1.5f);
  MessageData& last = TextData::GetInstance()->credits_.back();
  // Puts the last line at 999 and keeps the spacing. The frame of length zero tests that height as
  // it is; the next adds 80 * 0.05 = 4 and reaches 1003.
  const float shift = 999.0f - last.pos_.y;
  for (MessageData& m : TextData::GetInstance()->credits_) m.pos_.y += shift;
  Frame(0.0f);
  EXPECT_FALSE(Credits()->exiting_);
  Frame(0.05f);  // 4 units more: past 1000
  EXPECT_TRUE(Credits()->exiting_);
}

TEST_F(SceneCreditsTest, FromThePauseOverlayTheGameStaysPausedAndTheMusicStaysOnTheCredits) {
  IScene* game = Append("Game");
  IScene* pause = Append("Pause");
  isPaused = true;
  RunButtonAction("Credits");
  // Read before the next frame, which removes the overlay and leaves this pointer dangling.
  EXPECT_TRUE(pause->exiting_);
  EXPECT_TRUE(Credits()->returnToPause_);
  Frame(0.05f);  // the pause overlay leaves
  Press(27, KeyState::Pressed);
  // Updates only: the pause overlay they reopen draws the game's own page texts.
  for (int i = 0; i < 12 && Credits(); ++i) SceneManager::GetInstance()->Update(0.05f);
  EXPECT_EQ(Credits(), nullptr);
  EXPECT_NE(SceneManager::GetInstance()->FindScene("Pause"), nullptr);
  EXPECT_TRUE(isPaused);
  EXPECT_TRUE(game->fadingIn_);
  // Unlike the return to the menu, which sets 1, the return to the pause page keeps 5.
  EXPECT_FLOAT_EQ(GameState(), 5.0f);
}

TEST_F(SceneCreditsTest, TutorialGetsHalfASecondOfFadeIn) {
  IScene* tutorial = Append("Tutorial");
  RunButtonAction("Credits");
  Press(1, KeyState::Pressed);
  for (int i = 0; i < 12 && Credits(); ++i) Frame(0.05f);
  EXPECT_EQ(Credits(), nullptr);
  // The menu gets 1 s in the same place, so the length depends on the scene below.
  EXPECT_NEAR(tutorial->fadeInTime_, 0.5f, 0.051f);
}

// Over a scene they cannot return to, the credits would draw nothing and never end.
TEST_F(SceneCreditsTest, OverNoSceneToReturnToTheyCloseAtOnce) {
  for (const char* below : {"Ending", "Menu"}) {
    // Both rounds share the manager, so the first round's scene has to go before the second
    // begins.
    SceneManager::GetInstance()->scenes_.clear();
    IScene* scene = Append(below);
    if (std::string(below) == "Menu") scene->exiting_ = true;  // leaving counts as gone
    RunButtonAction("Credits");
    Frame(0.05f);
    EXPECT_EQ(Credits(), nullptr) << below;
    EXPECT_TRUE(CallsOf(TakeDrawCalls(), "ui_Credits01").empty()) << below;
    EXPECT_FLOAT_EQ(GameState(), 1.0f) << below;
  }
}

}  // namespace
