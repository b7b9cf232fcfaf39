// The whole game in its window, played with a virtual pad alone: no keyboard
// or mouse event reaches it. The pad skips the splash, moves the menu focus
// with the d-pad and presses Play with A, pages through the tutorial, walks, aims, shoots and
// dashes in the level, pauses, resumes from the pause page's button, goes back
// a page and then to the game with B, answers the main-menu prompt No with B,
// shows its buttons on the controls page, and pauses the game when pulled out.
// Shots go to screenshots/gamepad in the build folder.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include <glm/geometric.hpp>

#include "FixedStepClock.h"
#include "GameView.h"
#include "Screenshots.h"
#include "app/GameRun.h"
#include "core/Engine.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/InputSystem.h"
#include "core/SceneManager.h"
#include "gameplay/PlayerBehavior.h"
#include "gameplay/ProjectileBehavior.h"
#include "gl/GraphicsTestSupport.h"
#include "platform/SdlVirtualPad.h"
#include "scenes/ScenePause.h"
#include "ui/Button.h"
#include "ui/UIManager.h"
#include "support/TempDir.h"

namespace {

const std::string kShots = std::string(QUILM_RUN_DIR) + "/../screenshots/gamepad";

class GamepadPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pad's events count while the window is not focused: no window manager runs here.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    std::filesystem::copy(QUILM_RUN_DIR, tree_.path(), std::filesystem::copy_options::recursive |
                                                          std::filesystem::copy_options::create_hard_links);
    dir_ = std::make_unique<ScopedWorkingDir>(tree_.path());
    GraphicsClient::GetInstance()->fullscreen_ = false;
    engine_ = StartEngine(clock_);
    GraphicsClient::GetInstance()->SetFullscreen(false);
    ASSERT_TRUE(pad_.Plug()) << SDL_GetError();
  }
  void TearDown() override {
    pad_.Unplug();
    StopEngine(engine_);
    dir_.reset();
  }

  void Frame() {
    clock_.Step();
    engine_->RunFrame();
  }
  // Runs frames until `done` holds; false after `seconds` of game time.
  bool Until(const std::function<bool()>& done, double seconds) {
    for (double end = clock_.Seconds() + seconds; clock_.Seconds() < end;) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // A button held over a few frames, as a thumb would.
  void Tap(SDL_GameControllerButton button) {
    pad_.SetButton(button, true);
    Frames(4);
    pad_.SetButton(button, false);
    Frames(4);
  }
  // The action of the button the menu focus is on; "" for none or another element.
  static std::string FocusedAction() {
    const FocusStop* stop = UIManager::GetInstance()->navigator_.Focused();
    const auto* button = stop ? dynamic_cast<const Button*>(stop->front()) : nullptr;
    return button ? button->action_ : "";
  }
  // Moves the focus down with the d-pad onto the button that runs `action`, then presses A.
  bool PressWithPad(const std::string& action) {
    for (int step = 0; step < 12 && FocusedAction() != action; ++step) Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    if (FocusedAction() != action) return false;
    Tap(SDL_CONTROLLER_BUTTON_A);
    return true;
  }
  static bool Live(const char* scene) { return GameView::SceneLive(scene); }
  static int PlayerShots() {
    int shots = 0;
    for (GameObject* object : GameObjectManager::GetInstance()->objects_) {
      if (object->alive_ && object->GetBehavior<ProjectileBehavior>() && object->name_ != "EnemyProjectile") ++shots;
    }
    return shots;
  }
  PlayerBehavior* Guardian() {
    GameObject* player = GameView::Player();
    return player ? player->GetBehavior<PlayerBehavior>() : nullptr;
  }
  void Shot(const std::string& name) { shots_.Take(name); }

  void IntoTheLevel() {
    ASSERT_TRUE(Until([] { return Live("Splash"); }, 10.0));
    Frames(40);
    Tap(SDL_CONTROLLER_BUTTON_A);  // skips the splash, as the space bar does
    ASSERT_TRUE(Until([] { return GameView::SceneSettled("Menu"); }, 30.0)) << "no menu";
    Shot("menu");
    EXPECT_EQ(FocusedAction(), "Play") << "the menu's focus starts on Play";
    ASSERT_TRUE(PressWithPad("Play")) << "the d-pad never reached Play";
    ASSERT_TRUE(Until([] { return GameView::SceneSettled("Tutorial"); }, 30.0)) << "Play did not start the tutorial";
    Frames(100);
    Shot("tutorial");
    ASSERT_TRUE(Until(
        [&] {
          Tap(SDL_CONTROLLER_BUTTON_A);
          Frames(20);
          return Live("Game");
        },
        90.0))
        << "A did not turn the tutorial's pages into the level";
    ASSERT_TRUE(Until([] { return GameView::SceneSettled("Game") && GameView::Player(); }, 30.0));
    Frames(60);
  }

  TempDir tree_;
  std::unique_ptr<ScopedWorkingDir> dir_;
  FixedStepClock clock_{1000.0 / 60.0};
  Engine* engine_ = nullptr;
  SdlVirtualPad pad_;
  Screenshots shots_{kShots};
};

TEST_F(GamepadPlay, WalksAimsShootsDashesAndPausesWithThePadAlone) {
  IntoTheLevel();
  Shot("level");

  const glm::vec2 start = GameView::BoxCentre(*GameView::Player());
  pad_.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 1.0f);  // walk right
  Frames(40);
  pad_.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.0f);
  Frames(5);
  const glm::vec2 walked = GameView::BoxCentre(*GameView::Player()) - start;
  EXPECT_GT(walked.x, 50.0f) << "the stick did not walk the guardian right";
  EXPECT_LT(std::abs(walked.y), 0.2f * walked.x);
  Shot("walked");

  pad_.SetAxis(SDL_CONTROLLER_AXIS_RIGHTY, -1.0f);  // aim up
  Frames(3);
  pad_.SetAxis(SDL_CONTROLLER_AXIS_RIGHTY, 0.0f);
  Frames(3);
  const glm::vec2 aim = glm::normalize(InputSystem::GetInstance()->GetMouseWorldPosition() -
                                       GameView::BoxCentre(*GameView::Player()));
  EXPECT_GT(aim.y, 0.9f) << "aim (" << aim.x << ", " << aim.y << ") does not point up";

  const int before = PlayerShots();
  pad_.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
  Frames(3);
  EXPECT_EQ(PlayerShots(), before + 1) << "the right trigger shot nothing";
  pad_.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0f);
  Frames(2);
  Shot("shot");
  Frames(60);  // the shot's lock and cooldown pass

  const glm::vec2 beforeDash = GameView::BoxCentre(*GameView::Player());
  pad_.SetButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
  EXPECT_TRUE(Until([&] { return Guardian() && Guardian()->state_ == PlayerBehavior::kDash; }, 0.5))
      << "the left shoulder did not dash";
  pad_.SetButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
  Frames(10);
  const glm::vec2 dashed = GameView::BoxCentre(*GameView::Player()) - beforeDash;
  EXPECT_GT(dashed.y, 20.0f) << "the dash did not follow the aim up";

  Tap(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(Until([] { return isPaused && Live("Pause"); }, 2.0)) << "Start did not pause";
  Frames(10);
  Shot("paused");
  ASSERT_TRUE(PressWithPad("Resume"));
  EXPECT_TRUE(Until([] { return !isPaused && !Live("Pause"); }, 2.0)) << "A on Resume did not resume";

  Tap(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(Until([] { return isPaused; }, 2.0));
  ASSERT_TRUE(PressWithPad("Controls"));
  Frames(20);
  Shot("controls_with_pad");
  Tap(SDL_CONTROLLER_BUTTON_B);
  Frames(5);
  ASSERT_TRUE(Live("Pause")) << "B on the controls page left the pause menu";
  const auto* pause = dynamic_cast<const ScenePause*>(SceneManager::GetInstance()->FindScene("Pause"));
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->page_, ScenePause::kPausePage) << "B did not go back to the pause page";
  Tap(SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(Until([] { return !isPaused && !Live("Pause"); }, 2.0)) << "B on the pause page did not resume";

  // The main-menu prompt by the d-pad: B answers No and leaves the game paused.
  Tap(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(Until([] { return isPaused && Live("Pause"); }, 2.0));
  Frames(5);
  ASSERT_TRUE(PressWithPad("MainMenuPrompt"));
  ASSERT_TRUE(Until([] { return Live("Confirm"); }, 2.0)) << "A on Main Menu opened no prompt";
  Frames(5);
  EXPECT_EQ(FocusedAction(), "PromptNo") << "the prompt starts on No";
  for (const auto& element : UIManager::GetInstance()->layers_[UILayerIndex::Confirm]->elements_) {
    const auto* button = dynamic_cast<const Button*>(element.get());
    ASSERT_NE(button, nullptr);
    const bool hovered = button->state_ == ButtonState::HoverStart || button->state_ == ButtonState::Hovered;
    EXPECT_EQ(hovered, button->action_ == "PromptNo") << button->action_ << " in state " << button->state_;
  }
  Shot("prompt");
  Tap(SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(Until([] { return !Live("Confirm"); }, 2.0)) << "B did not answer the prompt";
  Frames(5);
  EXPECT_TRUE(isPaused && Live("Pause")) << "B on the prompt resumed the game";
  Tap(SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(Until([] { return !isPaused && !Live("Pause"); }, 2.0));

  pad_.Unplug();
  EXPECT_TRUE(Until([] { return isPaused && Live("Pause"); }, 2.0)) << "pulling the pad out did not pause";
  Frames(10);
  Shot("unplugged");
}

}  // namespace
