#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "scenes/PageHistory.h"
#include "scenes/ScenePause.h"
#include "scenes/SceneTutorial.h"
#include "support/NamedScene.h"
#include "ui/ButtonActionTable.h"
#include "ui/RemappableButton.h"

namespace {

constexpr int kEscape = 27;

// Esc (the default pause key as well) and the pad's B over the real tutorial
// and the overlays, a frame of the scene manager at a time.
class MenuBackTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    data_->input_->pad_.connected = true;
  }
  void PadB() {
    B(true);
    Frame();
    B(false);
    Frame();
  }
  void B(bool down) { data_->input_->pad_.buttons[static_cast<size_t>(PadButton::B)] = down; }
  static ScenePause* Pause() { return dynamic_cast<ScenePause*>(SceneManager::GetInstance()->FindScene("Pause")); }
  // A button of a page, as the UI pass runs it after the scenes' updates.
  static void Click(const std::string& action) {
    RunButtonAction(action);
    Frame();
  }
  SceneTutorial* PausedTutorial() {
    SceneTutorial* tutorial = Append(std::make_unique<SceneTutorial>());
    Frame();
    Tap(kEscape);
    return tutorial;
  }
};

TEST(PageHistory, BackRetracesThePagesAndAPageOpenedAgainCutsTheTrail) {
  PageHistory history;
  int page = -1;
  EXPECT_FALSE(history.Back(page));
  for (int p : {0, 1, 2}) history.Follow(p);
  ASSERT_TRUE(history.Back(page));
  EXPECT_EQ(page, 1);
  history.Follow(1);  // what the overlay shows next
  ASSERT_TRUE(history.Back(page));
  EXPECT_EQ(page, 0);
  EXPECT_FALSE(history.Back(page));

  PageHistory toggled;
  for (int p : {0, 1, 0}) toggled.Follow(p);  // the Settings button twice
  EXPECT_FALSE(toggled.Back(page)) << "back on the pause page: nothing before it";
}

// One press, one step: the tutorial's pause key (Esc) leaves the press to the
// pages while they are up, and the overlay does not take the press that opened it.
TEST_F(MenuBackTest, EachEscOrBGoesBackOnePageThenResumes) {
  SceneTutorial* tutorial = PausedTutorial();
  ASSERT_NE(Pause(), nullptr);
  EXPECT_TRUE(isPaused) << "the Esc that opened the pause page did not also close it";
  Click("Controls");
  Click("Settings");  // from the controls page's column
  EXPECT_EQ(Pause()->page_, ScenePause::kSettingsPage);
  const struct {
    bool pad;
    int pageAfter;
  } steps[] = {{false, ScenePause::kControlsPage}, {true, ScenePause::kPausePage}};
  for (const auto& s : steps) {
    s.pad ? PadB() : Tap(kEscape);
    ASSERT_NE(Pause(), nullptr);
    EXPECT_EQ(Pause()->page_, s.pageAfter);
    EXPECT_TRUE(isPaused);
  }
  Tap(kEscape);
  EXPECT_FALSE(isPaused);
  EXPECT_EQ(Pause(), nullptr);
  EXPECT_TRUE(tutorial->continueToGame_);
}

TEST_F(MenuBackTest, TheMenusSettingsPageClosesOnBackAndItsControlsPageLeadsBackToIt) {
  Append(std::make_unique<NamedScene>("Menu"));
  RunButtonAction("SettingsMainMenu");
  Frame();
  Click("Controls");
  Tap(kEscape);
  ASSERT_NE(Pause(), nullptr);
  EXPECT_EQ(Pause()->page_, ScenePause::kSettingsPage);
  PadB();
  EXPECT_FALSE(isPaused);
  EXPECT_EQ(SceneNames(), std::vector<std::string>{"Menu"});
}

TEST_F(MenuBackTest, AKeyCapWaitingForItsKeyKeepsEsc) {
  PausedTutorial();
  Click("Controls");
  RemappableButton cap;
  auto waiting = cap.Clone();
  static_cast<RemappableButton*>(waiting.get())->waitingForKey_ = true;
  UIManager::GetInstance()->layers_[UILayerIndex::Controls]->elements_.push_back(std::move(waiting));
  Tap(kEscape);
  ASSERT_NE(Pause(), nullptr);
  EXPECT_EQ(Pause()->page_, ScenePause::kControlsPage);
  EXPECT_TRUE(isPaused) << "neither the page nor the pause key took the cap's press";
}

TEST_F(MenuBackTest, EscAndBLeaveTheCredits) {
  for (const bool pad : {false, true}) {
    SCOPED_TRACE(pad ? "B" : "Esc");
    Append(std::make_unique<NamedScene>("Menu"));
    RunButtonAction("Credits");
    Frame();
    pad ? PadB() : Tap(kEscape);
    ASSERT_NE(SceneManager::GetInstance()->FindScene("Credits"), nullptr);
    EXPECT_TRUE(SceneManager::GetInstance()->FindScene("Credits")->exiting_);
    SceneManager::GetInstance()->scenes_.clear();
  }
}

}  // namespace
