/*
 * Exercises the pause overlay and the confirm prompt above it. Button actions and keys change
 * page_ or isPaused; the overlay's next update switches the UI layers to match, and closes the
 * overlay if the game is no longer paused. Draw picks its words by the layers last switched, so
 * most tests run a Frame between a change and its check. Once the game is resumed the overlay may
 * be destroyed, and pointers to it must not be read.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "GameSceneFixture.h"
#include "graphics/text/TextData.h"
#include "scenes/SceneConfirm.h"
#include "scenes/ScenePause.h"
#include "scenes/SceneTutorial.h"
#include "support/NamedScene.h"
#include "ui/ButtonActionTable.h"
#include "ui/RemappableButton.h"

namespace {

class ScenePauseTest : public GameSceneFixture {
 protected:
  // Append comes first, then the fields the first update reads. isPaused has to be true before
  // that update, or the overlay would take it as a resume and close. The returned pointer belongs
  // to the scene manager.
  ScenePause* Open(bool fromMainMenu = false, int page = ScenePause::kPausePage) {
    ScenePause* pause = Append(std::make_unique<ScenePause>());
    pause->fromMainMenu_ = fromMainMenu;
    pause->page_ = page;
    isPaused = true;
    return pause;
  }
  // The names of the messages a scene's draw queues.
  static std::set<std::string> DrawnMessages(IScene& scene) {
    // Draws and drains the queue, so two calls in a row do not mix their words.
    scene.Draw();
    std::set<std::string> names;
    for (const DrawCall& call : TakeDrawCalls()) {
      if (call.type_ != kDrawText) continue;
      // A text call carries a pointer to its message, so the name is found by comparing addresses
      // with the table's entries. Text from outside the table yields no name, and a message drawn
      // twice counts once.
      for (const auto& [name, message] : TextData::GetInstance()->messages_)
        if (&message == call.data_) names.insert(name);
    }
    return names;
  }
  static int Count(const std::string& sound) {
    const auto sounds = PlayedSounds();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
  }
};

TEST_F(ScenePauseTest, PagesSwitchTheirLayersAndCloseOnceSomeoneElseUnpauses) {
  ScenePause* pause = Open();
  const struct {
    int page;
    bool settings, controls;
  } pages[] = {{1, true, false}, {2, false, true}, {0, false, false}};
  for (const auto& p : pages) {
    pause->page_ = p.page;
    Frame();
    EXPECT_TRUE(LayerOn(UILayerIndex::PauseMenu)) << p.page;
    EXPECT_FALSE(LayerOn(UILayerIndex::PauseMenuMainMenu)) << p.page;
    EXPECT_EQ(LayerOn(UILayerIndex::Settings), p.settings) << p.page;
    EXPECT_EQ(LayerOn(UILayerIndex::Controls), p.controls) << p.page;
  }
  // Closes from the controls page, so that an extra layer is on when the overlay goes and its
  // switching off is really tested.
  pause->page_ = 2;
  Frame();
  // The action only clears the pause; the overlay notices at the following Frame, leaves the list
  // and takes its layers along.
  RunButtonAction("Resume");  // the UI pass, after the scenes
  Frame();
  EXPECT_TRUE(SceneNames().empty());
  for (int layer : {UILayerIndex::PauseMenu, UILayerIndex::Settings, UILayerIndex::Controls})
    EXPECT_FALSE(LayerOn(layer)) << layer;
}

TEST_F(ScenePauseTest, ThePadsBIsEveryPagesBack) {
  struct Case {
    const char* what;
    int page;
    bool fromMainMenu;
    bool stillPaused;
    int pageAfter;
  };
  const Case cases[] = {
      {"the level's pause page resumes", ScenePause::kPausePage, false, false, ScenePause::kPausePage},
      {"the level's settings lead back to the pause page", ScenePause::kSettingsPage, false, true, ScenePause::kPausePage},
      {"the level's controls lead back to the pause page", ScenePause::kControlsPage, false, true, ScenePause::kPausePage},
      {"the menu's settings close", ScenePause::kSettingsPage, true, false, ScenePause::kSettingsPage},
  };
  PadState& pad = data_->input_->pad_;
  pad.connected = true;
  for (const Case& c : cases) {
    ScenePause* pause = Open(c.fromMainMenu, c.page);
    // One update with B up, so that the page's layers are set and the press below is a new one.
    Frame();
    pad.buttons[static_cast<size_t>(PadButton::B)] = true;
    Frame();
    EXPECT_EQ(isPaused, c.stillPaused) << c.what;
    // A page that resumes or closes leaves the scene list, and the overlay is gone with it.
    const auto& scenes = SceneManager::GetInstance()->scenes_;
    // Compares addresses without reading through pause, which may already have been freed. Its
    // page_ is read only if the overlay is still listed.
    const bool live = std::any_of(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == pause; });
    if (live) {
      EXPECT_EQ(pause->page_, c.pageAfter) << c.what;
    } else {
      EXPECT_FALSE(c.stillPaused) << c.what << ": the overlay left while the game stayed paused";
    }
    // Lets B go and runs a frame, so the next case does not begin with the button held.
    pad.buttons[static_cast<size_t>(PadButton::B)] = false;
    Frame();
    SceneManager::GetInstance()->scenes_.clear();
    isPaused = false;
  }
}

TEST_F(ScenePauseTest, OpeningAndClosingMuteTheMusicAndStopTheForestOnlyFromTheGame) {
  SoundSystem* sound = SoundSystem::GetInstance();
  sound->startLoop("Music");
  for (const bool fromMainMenu : {false, true}) {
    SCOPED_TRACE(fromMainMenu);
    // Started anew in each pass, so that a count of 0 after opening shows the overlay stopped it.
    sound->startLoop("Forest");
    // Kept for comparison because the test looks for a change on opening and a return on closing,
    // whatever the state was before.
    const bool mutedBefore = MusicMuted();
    Open(fromMainMenu);
    EXPECT_NE(MusicMuted(), mutedBefore);
    EXPECT_EQ(Count("Forest"), 0);
    EXPECT_EQ(Count("PauseGame"), 1);
    EXPECT_FLOAT_EQ(Param("Music", "PauseState"), 1.0f);
    isPaused = false;
    Frame();
    EXPECT_EQ(MusicMuted(), mutedBefore);
    EXPECT_FLOAT_EQ(Param("Music", "PauseState"), 0.0f);
    // Closing over the main menu still restores the mute and PauseState, but plays no unpause
    // sound and does not start the forest.
    EXPECT_EQ(Count("UnpauseGame"), fromMainMenu ? 0 : 1);
    EXPECT_EQ(Count("Forest"), fromMainMenu ? 0 : 1);
    sound->stopLoop("Forest");
    // Clears the open and close sounds, which would otherwise add to the next pass's counts. Music
    // keeps playing across both passes.
    for (ActiveSound& s : sound->activeSounds_)
      if (s.name_ != "Music") s.instance_.stop(audio::StopMode::Immediate);
    sound->Draw();  // drops the stopped one-shots
  }
}

TEST_F(ScenePauseTest, EachPageDrawsItsWordsAndTheMainMenuHidesTwoLabels) {
  ScenePause* pause = Open();
  const std::set<std::string> labels = {"SettingsButton1", "SettingsButton2", "SettingsButton3", "SettingsButton4",
                                        "SettingsButton5"};
  std::set<std::string> expected = labels;
  expected.insert("PauseMenuText1");
  // Needed before drawing, since no words appear until an update has switched the layers on.
  Frame();
  EXPECT_EQ(DrawnMessages(*pause), expected);
  pause->page_ = ScenePause::kSettingsPage;
  pause->fromMainMenu_ = true;
  // Over the main menu, labels 1 and 5 are gone and the three others remain; the settings page
  // adds its own eight texts.
  expected = {"SettingsButton2", "SettingsButton3", "SettingsButton4"};
  for (int i = 1; i <= 8; ++i) expected.insert("SettingsMenuText" + std::to_string(i));
  Frame();
  EXPECT_EQ(DrawnMessages(*pause), expected);

  // The controls page's words; its key caps, the Pause one too, label themselves.
  pause->page_ = ScenePause::kControlsPage;
  expected = {"SettingsButton2", "SettingsButton3", "SettingsButton4"};
  for (int i = 1; i <= 9; ++i) expected.insert("ControlsMenuText" + std::to_string(i));
  Frame();
  EXPECT_EQ(DrawnMessages(*pause), expected);
  // The queue was drained while collecting the names, so the page is drawn again to look at its
  // picture.
  pause->Draw();
  const auto calls = TakeDrawCalls();
  ASSERT_EQ(CallsOf(calls, "ui_Pause01").size(), 1u);
  EXPECT_FLOAT_EQ(CallsOf(calls, "ui_Pause01")[0].Depth(), LayerDepth(kFrontPictureLayer));
}

// "Skip tutorial" is offered over the tutorial only, never over the main menu
// or the level, and goes with the overlay.
TEST_F(ScenePauseTest, TheSkipShowsOnlyOverTheTutorial) {
  const struct {
    const char* under;
    bool fromMainMenu, offered;
  } cases[] = {{"Tutorial", false, true}, {"Game", false, false}, {"Tutorial", true, false}};
  // The third case has the tutorial in the list as well, so fromMainMenu_ alone is what withholds
  // the offer.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.under) + (c.fromMainMenu ? " from the main menu" : ""));
    Append(std::make_unique<NamedScene>(c.under));
    ScenePause* pause = Open(c.fromMainMenu);
    Frame();
    EXPECT_EQ(LayerOn(UILayerIndex::PauseMenuTutorial), c.offered);
    EXPECT_EQ(DrawnMessages(*pause).count("SettingsButton6"), c.offered ? 1u : 0u);
    isPaused = false;
    Frame();
    EXPECT_FALSE(LayerOn(UILayerIndex::PauseMenuTutorial));
    // Drops the scene underneath too, or a tutorial from the first case would still be found in
    // the second.
    SceneManager::DestroyInstance();
  }
}

// A page button runs in the UI pass, after the overlay switched the layers for
// the frame: until its next update the words stay those of the widgets shown.
TEST_F(ScenePauseTest, TheWordsFollowThePageTheLayersShow) {
  ScenePause* pause = Open(false, ScenePause::kSettingsPage);
  EXPECT_TRUE(DrawnMessages(*pause).empty()) << "nothing before the first update has switched a layer on";
  Frame();
  RunButtonAction("Controls");
  std::set<std::string> drawn = DrawnMessages(*pause);
  EXPECT_TRUE(drawn.count("SettingsMenuText1"));
  EXPECT_FALSE(drawn.count("ControlsMenuText1"));
  Frame();
  EXPECT_TRUE(LayerOn(UILayerIndex::Controls));
  drawn = DrawnMessages(*pause);
  EXPECT_TRUE(drawn.count("ControlsMenuText1"));
  EXPECT_FALSE(drawn.count("SettingsMenuText1"));
}

// While a key cap waits, Esc and B are its, not the pause key's or the page's.
// Done waiting, Esc steps back to the pause page and B then resumes.
TEST_F(ScenePauseTest, AWaitingKeyCapHoldsBackThePauseKeyAndB) {
  ScenePause* pause = Open(false, ScenePause::kControlsPage);
  Frame();
  auto& caps = UIManager::GetInstance()->layers_[UILayerIndex::Controls]->elements_;
  ASSERT_FALSE(caps.empty());
  // The cast both checks that the layer's first element is a key cap and gives access to its
  // waiting flag.
  auto* cap = dynamic_cast<RemappableButton*>(caps.front().get());
  ASSERT_NE(cap, nullptr);
  const auto escape = [&] {
    data_->KeyDown(27);
    Frame();
    // Read while the key is still down, in the frame that saw the press; after the release below
    // the answer would be about another frame.
    const bool pauseKey = PauseKeyPressed();
    data_->KeyUp(27);
    Frame();
    return pauseKey;
  };
  const auto padB = [&] {
    data_->input_->pad_.connected = true;
    data_->input_->pad_.buttons[static_cast<size_t>(PadButton::B)] = true;
    Frame();
    // Resets the whole pad, its connection included. No frame follows here, so the release is
    // first seen by the caller's next Frame.
    data_->input_->pad_ = PadState{};
  };
  // Both inputs must leave the page and the pause alone while the flag is set: the pause key
  // reports nothing for Esc, and B does not go back.
  cap->waitingForKey_ = true;
  EXPECT_FALSE(escape());
  padB();
  EXPECT_EQ(pause->page_, ScenePause::kControlsPage);
  EXPECT_TRUE(isPaused);
  Frame();

  cap->waitingForKey_ = false;
  // The same key now counts as the pause key again, but on the controls page it goes back one page
  // instead of resuming. The B press after it finds the pause page and resumes.
  EXPECT_TRUE(escape());
  EXPECT_EQ(pause->page_, ScenePause::kPausePage);
  padB();
  // Resumed: the overlay leaves the scene list, so it is not read again.
  EXPECT_FALSE(isPaused);
}

TEST_F(ScenePauseTest, FocusLostInPlayOpensThePausePageOnly) {
  // Called directly, without Open, so page_ and fromMainMenu_ hold what the overlay gets by itself
  // and not what a test assigned.
  OpenPauseOverlay();
  auto* pause = dynamic_cast<ScenePause*>(SceneManager::GetInstance()->FindScene("Pause"));
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->page_, ScenePause::kPausePage);
  EXPECT_FALSE(pause->fromMainMenu_);
}

TEST_F(ScenePauseTest, APromptHidesThePauseLayersAndNoBringsThemBack) {
  Append(std::make_unique<NamedScene>("Game"));
  Open();
  Frame();
  for (const bool toMainMenu : {true, false}) {
    SCOPED_TRACE(toMainMenu);
    RunButtonAction(toMainMenu ? "MainMenuPrompt" : "QuitPrompt");
    // The prompt is in the list as soon as the action returns, but the layers change only with the
    // Frame below.
    auto* prompt = dynamic_cast<SceneConfirm*>(SceneManager::GetInstance()->FindScene("Confirm"));
    ASSERT_NE(prompt, nullptr);
    Frame();
    EXPECT_FALSE(LayerOn(UILayerIndex::PauseMenu));
    EXPECT_TRUE(LayerOn(UILayerIndex::Confirm));
    // Two messages are common to both prompts; the third names where the answer leads.
    const std::set<std::string> question = {"quit", "notsaved", toMainMenu ? "toMenu" : "out"};
    EXPECT_EQ(DrawnMessages(*prompt), question);
    EXPECT_EQ(TextData::GetInstance()->GetMessageData(toMainMenu ? "toMenu" : "out").contents_,
              toMainMenu ? "return to the main menu?" : "quit the game?");
    RunButtonAction("PromptNo");
    Frame();  // the prompt goes
    Frame();  // the overlay below switches its layers on again
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Game", "Pause"}));
    EXPECT_TRUE(LayerOn(UILayerIndex::PauseMenu));
    EXPECT_FALSE(LayerOn(UILayerIndex::Confirm));
    EXPECT_TRUE(isPaused);
  }
}

// The prompt is answered No by Esc and the pad's B alike; neither the pause
// overlay under it nor the tutorial's pause key (Esc as well) resumes the game.
TEST_F(ScenePauseTest, BAndEscOnAPromptAnswerNoAndNeverResume) {
  // A real tutorial scene instead of a NamedScene, because its own handling of Esc is part of what
  // must stay quiet. It also brings the background seen in the list below.
  Append(std::make_unique<SceneTutorial>());
  Frame();
  Tap(27);
  ASSERT_TRUE(isPaused);
  data_->input_->pad_.connected = true;
  auto& b = data_->input_->pad_.buttons[static_cast<size_t>(PadButton::B)];
  for (const bool pad : {true, false}) {
    SCOPED_TRACE(pad ? "B" : "Esc");
    RunButtonAction("MainMenuPrompt");
    Frame();
    ASSERT_NE(SceneManager::GetInstance()->FindScene("Confirm"), nullptr);
    if (pad) {
      // Press and release each get a frame, so the button is up again when the Esc round begins.
      b = true;
      Frame();
      b = false;
      Frame();
    } else {
      Tap(27);
    }
    EXPECT_TRUE(isPaused);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Background", "Tutorial", "Pause"}));
    // The overlay needs an update without the prompt above it before its layers come back.
    Frame();
    EXPECT_TRUE(LayerOn(UILayerIndex::PauseMenu));
  }
}

TEST_F(ScenePauseTest, TheQuestionIsMadeOnceAndATableEntryWins) {
  MessageData own("Really leave?", glm::vec4(1.0f), 1.0f, glm::vec4(640.0f, 460.0f, 0.0f, 1.0f));
  // Entered before the first Draw, so the prompt finds an entry under that key and must keep it.
  TextData::GetInstance()->messages_["quit"] = own;
  // Both prompts are drawn directly and never reach the scene manager; what links them is the
  // message table they share.
  SceneConfirm first;
  first.Draw();
  TakeDrawCalls();
  EXPECT_EQ(TextData::GetInstance()->GetMessageData("quit").contents_, "Really leave?");
  MessageData& notSaved = TextData::GetInstance()->GetMessageData("notsaved");
  EXPECT_EQ(notSaved.contents_, "Your progress will not be saved.");
  // A marker: if the second prompt made its messages again, the original sentence would replace
  // it. toMainMenu_ differs between the two, but this message is used by both.
  notSaved.contents_ = "changed";
  SceneConfirm second;
  second.toMainMenu_ = true;
  second.Draw();
  TakeDrawCalls();
  EXPECT_EQ(TextData::GetInstance()->GetMessageData("notsaved").contents_, "changed");  // not made again
}

}  // namespace
