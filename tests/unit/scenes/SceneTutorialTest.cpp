/*
 * Runs the tutorial scene through its pages, its pause overlay, its key and pad prompts and its
 * hand-over to the main level. Start appends the scene and throws away the set-up log, so later
 * calls to Lines return just what happened since. Input goes in through data_ and takes effect in
 * the next Frame, while Tap covers a whole key press. Texts are checked by calling the scene's
 * Draw directly and reading the queued calls, which lets a test set page_ by hand and look at the
 * result without an update.
 */
#include <memory>
#include <string>

#include "GameSceneFixture.h"
#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "gameplay/Hitpoints.h"
#include "gameplay/PlayerObject.h"
#include "graphics/text/TextData.h"
#include "scenes/ScenePause.h"
#include "scenes/SceneTutorial.h"
#include "core/TutorialProgress.h"
#include "support/DebugKeysOn.h"

namespace {

constexpr int kSpace = 32, kCtrl = 17, kEscape = 27;

class SceneTutorialTest : public GameSceneFixture {
 protected:
  // The returned pointer is owned by the scene manager and is valid until the scene is deleted, so
  // tests that run into the level stop using it there.
  SceneTutorial* Start() {
    SceneTutorial* tutorial = Append(std::make_unique<SceneTutorial>());
    Lines();
    return tutorial;
  }
  // The texts the tutorial's draw queues, sorted: the page's lines and the prompt.
  static std::vector<std::string> DrawnTexts(SceneTutorial& tutorial) {
    tutorial.Draw();
    std::vector<std::string> texts;
    for (const DrawCall& call : TakeDrawCalls())
      if (call.type_ == kDrawText) texts.push_back(call.data_->contents_);
    // Sorting both the drawn and the expected texts makes the comparison independent of draw
    // order, while a missing, extra or doubled line still shows.
    std::sort(texts.begin(), texts.end());
    return texts;
  }
  // The prompt's draw call.
  static DrawCall DrawnPrompt(SceneTutorial& tutorial) {
    tutorial.Draw();
    // The prefix alone is not enough, because several page lines begin with "Press " too, such as
    // the dash page. The x position 850 tells the prompt from them.
    for (const DrawCall& call : TakeDrawCalls())
      if (call.type_ == kDrawText && call.data_->contents_.rfind("Press ", 0) == 0 &&
          call.data_->pos_.x == 850.0f)
        return call;
    // This function returns a value, so the fatal GoogleTest macros, which return nothing, cannot
    // be used here. The failure is recorded and the caller carries on with an empty call.
    ADD_FAILURE() << "no prompt drawn";
    return DrawCall{};
  }
  // Takes its argument by value, so a braced list can be passed and sorted in place.
  static std::vector<std::string> Sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
  }
};

// The pages as a player with the default keys reads them, whatever the message
// file holds in their place.
const char* const kDefaultPages[8][2] = {
    {"Welcome, young guardian. I am the Elder of this forest.", "Our little spirits, the Kodama, have wandered off."},
    {"Walk with W, A, S and D.", "Take a moment to get used to your feet."},
    {"Press the right mouse button to dash toward the cursor.",
     "A dash breaks through enemies, then needs a moment to recover."},
    {"Press the left mouse button to throw a seed at the cursor.", "Seeds fly far, but you can only throw so often."},
    {"Find a Kodama and walk up to it.", "It will follow you wherever you go."},
    {"Lead the Kodama back to the great tree.", "Once it reaches the tree it is safe."},
    {"Strange creatures roam the woods. When they find you,", "barriers rise; beat every wave to break them."},
    {"Press Escape to pause at any time.", "Now go, guardian. The forest is counting on you."},
};
// The stored message is "Press {Next} to continue."; the placeholder is filled in with the name of
// the bound control when the prompt is drawn.
const char* const kDefaultPrompt = "Press spacebar to continue.";

TEST_F(SceneTutorialTest, SetUpLoadsTheTutorialWithItsBackgroundFirst) {
  // Set to true beforehand so that the check below proves the scene clears it.
  SceneManager::GetInstance()->levelComplete_ = true;
  SoundSystem::GetInstance()->startLoop("Music");  // playing since the splash
  Append(std::make_unique<SceneTutorial>());
  EXPECT_EQ(Lines(), "Tutorial Load\nTutorial Initialize\nBackground Load\nBackground Initialize\n");
  // The log shows the tutorial loading first and the background second, yet the background comes
  // first in the list: it is added during the tutorial's set-up but placed ahead of it, so that it
  // is drawn beneath.
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Background", "Tutorial"}));
  EXPECT_FALSE(SceneManager::GetInstance()->levelComplete_);
  EXPECT_NE(FindPlayerObject(), nullptr);
  const MessageData& prompt = TextData::GetInstance()->GetMessageData(kSpacebarPrompt);
  EXPECT_EQ(prompt.contents_, "Press {Next} to continue.");
  EXPECT_GT(prompt.size_.x, 0.0f);
  EXPECT_FLOAT_EQ(Param("Music", "GameState"), 2.0f);
  const auto sounds = PlayedSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "ElderKodama"), sounds.end());
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Forest"), sounds.end());
}

// Page 1 shows without a press, seven taps lead to page 8, and the eighth press moves on to page
// 9, which has no lines. Leaving is decided one update after that, not in the update that handles
// the press.
TEST_F(SceneTutorialTest, EightPressesTurnThePagesThenTheMainLevelFollows) {
  SceneTutorial* tutorial = Start();
  Frame();
  for (int page = 1; page <= 8; ++page) {
    if (page > 1) Tap(kSpace);
    ASSERT_EQ(tutorial->page_, page);
    EXPECT_EQ(DrawnTexts(*tutorial), Sorted({kDefaultPages[page - 1][0], kDefaultPages[page - 1][1], kDefaultPrompt}));
    EXPECT_TRUE(LayerOn(UILayerIndex::Tutorial));
  }
  EXPECT_FALSE(tutorial->exiting_);
  // Uses a bare key press and a single Frame in place of Tap, so the state between the last press
  // and the start of the exit can be inspected.
  data_->KeyDown(kSpace);
  Frame();  // the eighth press: page 9, no lines
  EXPECT_EQ(tutorial->page_, 9);
  EXPECT_FALSE(tutorial->exiting_);
  EXPECT_EQ(DrawnTexts(*tutorial), (std::vector<std::string>{kDefaultPrompt}));
  Frame();  // leaves at the next update
  EXPECT_TRUE(tutorial->exiting_);
  Frame();
  EXPECT_EQ(Lines(), "");  // the 0.5-s fade-out runs
  Frame();
  EXPECT_EQ(Lines(), "Tutorial Shutdown\nTutorial Unload\nGame Load\nGame Init\n");
  // The background outlives the tutorial and is carried over to the level.
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Background", "Game"}));
  EXPECT_FALSE(LayerOn(UILayerIndex::Tutorial));  // the layers were rebuilt
  EXPECT_TRUE(TutorialFinished());
}

// Only a tutorial that gives way to the level counts as finished.
TEST_F(SceneTutorialTest, ClosingTheGameDuringTheTutorialLeavesItUnfinished) {
  Start();
  // Cleared before the scenes are deleted, so the tutorial ends because the game closes. The
  // progress mark must then stay unset and no level may be built.
  isRunning = false;
  SceneManager::DeleteAllScenes();
  EXPECT_FALSE(TutorialFinished());
  EXPECT_TRUE(SceneNames().empty());
}

// The pages and the prompt name the keys bound now, and the pad's controls
// once the pad was used last; the centred prompt stays centred.
TEST_F(SceneTutorialTest, ThePagesNameTheControlsThePlayerHas) {
  SceneTutorial* tutorial = Start();
  InputSystem* input = InputSystem::GetInstance();
  // The order is up, left, down, right, dash, throw, pause, as the expected page texts below show.
  input->SetKeyBindings({38, 37, 40, 39, 'E', 'F', 'P'});
  // Sets the page directly, so pages can be checked in any order and without key presses that
  // would count as input.
  const auto page = [&](int n) {
    tutorial->page_ = n;
    return DrawnTexts(*tutorial);
  };
  EXPECT_EQ(page(2), Sorted({"Walk with Up, Left, Down and Right.", kDefaultPages[1][1], kDefaultPrompt}));
  EXPECT_EQ(page(3), Sorted({"Press E to dash toward the cursor.", kDefaultPages[2][1], kDefaultPrompt}));
  EXPECT_EQ(page(4), Sorted({"Press F to throw a seed at the cursor.", kDefaultPages[3][1], kDefaultPrompt}));
  EXPECT_EQ(page(8), Sorted({"Press P to pause at any time.", kDefaultPages[7][1], kDefaultPrompt}));
  // Column 3 of the model matrix holds the translation, so this is the x at which the text starts.
  const float keyboardStart = DrawnPrompt(*tutorial).model_[3][0];

  data_->input_->pad_.connected = true;
  // X is neither the A that the prompt names for continuing nor the B that opens the pause page.
  // The Frame that follows is needed for the input system to notice the press.
  data_->input_->pad_.buttons[static_cast<size_t>(PadButton::X)] = true;
  Frame();
  ASSERT_TRUE(input->LastInputFromPad());
  EXPECT_EQ(page(3), Sorted({"Press LT to dash toward the cursor.", kDefaultPages[2][1], "Press A to continue."}));
  EXPECT_EQ(page(2), Sorted({"Walk with the left stick.", kDefaultPages[1][1], "Press A to continue."}));
  const DrawCall prompt = DrawnPrompt(*tutorial);
  // The start is moved left by half the text's width: a text 200 wide would start at 850 - 100 =
  // 750. The width depends on the control's name, so it has to be measured on the text with the
  // name filled in.
  EXPECT_FLOAT_EQ(prompt.model_[3][0], 850.0f - prompt.data_->MeasureText().x / 2.0f) << "centred on its place";
  EXPECT_GT(prompt.model_[3][0], keyboardStart) << "a shorter text starts further right";

  // Q is not among the keys bound above. The pad is still connected with X down, so the prompts
  // have to follow the latest new input and not the mere presence of a pad or a held button.
  data_->KeyDown('Q');  // any key hands the prompts back to the keyboard
  Frame();
  EXPECT_EQ(page(8), Sorted({"Press P to pause at any time.", kDefaultPages[7][1], kDefaultPrompt}));
}

TEST_F(SceneTutorialTest, CtrlTwoSkipsOnlyWithTheDebugKeysAndNotWhilePaused) {
  SceneTutorial* tutorial = Start();
  // Ctrl stays down for the rest of the test, so each later Tap('2') is the full Ctrl+2
  // combination.
  data_->KeyDown(kCtrl);
  Frame();
  Tap('2');
  EXPECT_FALSE(tutorial->done_) << "the debug keys are off unless asked for";
  const DebugKeysOn debugKeys;
  // Set by hand, without a pause scene. Neither the skip nor a page turn may get through while it
  // holds, so page_ stays at 1.
  isPaused = true;
  Tap('2');
  Tap(kSpace);
  EXPECT_FALSE(tutorial->done_);
  EXPECT_EQ(tutorial->page_, 1);
  isPaused = false;
  Tap('2');
  EXPECT_TRUE(tutorial->done_);
  EXPECT_TRUE(tutorial->exiting_);
  EXPECT_TRUE(tutorial->continueToGame_);
}

TEST_F(SceneTutorialTest, PauseKeyOpensTheOverlayAndHoldsBackTheGameUntilItCloses) {
  SceneTutorial* tutorial = Start();
  // The frame time is shorter than the fade-in would need, so fadingIn_ being false below comes
  // from the pause and not from elapsed time.
  Tap(kEscape, 0.125f);
  EXPECT_TRUE(isPaused);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Background", "Tutorial", "Pause"}));
  EXPECT_FALSE(tutorial->continueToGame_);
  EXPECT_FALSE(tutorial->fadingIn_);  // the fade-in ended at once
  // The cast gives null both when no such scene exists and when it has another type, and the
  // assertion covers either before the pointer is used.
  auto* pause = dynamic_cast<ScenePause*>(SceneManager::GetInstance()->FindScene("Pause"));
  ASSERT_NE(pause, nullptr);
  EXPECT_FALSE(pause->fromMainMenu_);
  Tap(kEscape);
  EXPECT_FALSE(isPaused);
  EXPECT_TRUE(tutorial->continueToGame_);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Background", "Tutorial"}));
}

// On a page the pad's B opens the pause page, as Esc does; there B is Back and resumes.
TEST_F(SceneTutorialTest, ThePadsBOpensThePausePageAndClosesItAgain) {
  SceneTutorial* tutorial = Start();
  PadState& pad = data_->input_->pad_;
  pad.connected = true;
  // The loop value is the state expected after each press: the first press pauses, the second
  // resumes. The release and its Frame in between are needed, since a button left down would not
  // be a second press.
  for (const bool paused : {true, false}) {
    pad.buttons[static_cast<size_t>(PadButton::B)] = true;
    Frame();
    EXPECT_EQ(isPaused, paused);
    EXPECT_EQ(SceneManager::GetInstance()->FindScene("Pause") != nullptr, paused);
    pad.buttons[static_cast<size_t>(PadButton::B)] = false;
    Frame();
  }
  EXPECT_TRUE(tutorial->continueToGame_);
}

TEST_F(SceneTutorialTest, PlayerIsHealedAndTheElderFloatsBesideIt) {
  SceneTutorial* tutorial = Start();
  GameObject* player = FindPlayerObject();
  Hitpoints* hp = player->Get<Hitpoints>();
  // One point below the maximum is enough to show healing, and a single update has to restore it.
  hp->currHP_ = hp->maxHP_ - 1;
  Frame(0.5f);
  EXPECT_EQ(hp->currHP_, hp->maxHP_);
  // The elder's clock starts at 0, so one 0.5-s frame gives sin(0.5), about 0.479. The bob is then
  // about 0.24 and the alpha about 0.6 + 0.072 = 0.672; the height adds the bob to the fixed
  // offset of 80.
  const float s = std::sin(0.5f);
  EXPECT_FLOAT_EQ(tutorial->elderBob_, 0.5f * s);
  EXPECT_FLOAT_EQ(tutorial->elderAlpha_, 0.6f + 0.15f * s);
  const glm::vec4 at = player->Position();
  EXPECT_FLOAT_EQ(tutorial->elderPosition_.x, at.x + 300.0f);
  EXPECT_FLOAT_EQ(tutorial->elderPosition_.y, at.y + 80.0f + 0.5f * s);
  tutorial->Draw();
  const auto calls = TakeDrawCalls();
  const auto elder = CallsOf(calls, "ElderKodama02");
  const auto shadow = CallsOf(calls, "character_shadow");
  ASSERT_EQ(elder.size(), 1u);
  ASSERT_EQ(shadow.size(), 1u);
  EXPECT_EQ(elder[0].type_, kDrawWorldSprite);
  EXPECT_FLOAT_EQ(elder[0].Depth(), LayerDepth(kForegroundLayer));
  EXPECT_FLOAT_EQ(elder[0].model_[3][0], at.x + 300.0f);
  EXPECT_FLOAT_EQ(shadow[0].Depth(), LayerDepth(kCharacterShadowLayer));
  // The shadow follows the elder's pulse at three quarters of its alpha, about 0.504 here.
  EXPECT_FLOAT_EQ(shadow[0].color_.a, 0.75f * tutorial->elderAlpha_);
}

}  // namespace
