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
#include "support/DebugKeysOn.h"

namespace {

constexpr int kSpace = 32, kCtrl = 17, kEscape = 27;

class SceneTutorialTest : public GameSceneFixture {
 protected:
  SceneTutorial* Start() {
    SceneTutorial* tutorial = Append(std::make_unique<SceneTutorial>());
    Lines();
    return tutorial;
  }
  // The page lines the tutorial's draw queues, in order.
  static std::vector<std::string> DrawnLines(SceneTutorial& tutorial) {
    tutorial.Draw();
    std::vector<std::string> names;
    for (const DrawCall& call : TakeDrawCalls()) {
      if (call.type_ != kDrawText) continue;
      for (const auto& [name, message] : TextData::GetInstance()->messages_)
        if (&message == call.data_ && name != kSpacebarPrompt) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(SceneTutorialTest, SetUpLoadsTheTutorialWithItsBackgroundFirst) {
  SceneManager::GetInstance()->levelComplete_ = true;
  SoundSystem::GetInstance()->startLoop("Music");  // playing since the splash
  Append(std::make_unique<SceneTutorial>());
  EXPECT_EQ(Lines(), "Tutorial Load\nTutorial Initialize\nBackground Load\nBackground Initialize\n");
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Background", "Tutorial"}));
  EXPECT_FALSE(SceneManager::GetInstance()->levelComplete_);
  EXPECT_NE(FindPlayerObject(), nullptr);
  const MessageData& prompt = TextData::GetInstance()->GetMessageData(kSpacebarPrompt);
  EXPECT_EQ(prompt.contents_, "Press spacebar to continue.");
  EXPECT_GT(prompt.size_.x, 0.0f);
  EXPECT_FLOAT_EQ(Param("Music", "GameState"), 2.0f);
  const auto sounds = PlayedSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "ElderKodama"), sounds.end());
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Forest"), sounds.end());
}

TEST_F(SceneTutorialTest, EightPressesTurnThePagesThenTheMainLevelFollows) {
  SceneTutorial* tutorial = Start();
  EXPECT_EQ(DrawnLines(*tutorial), (std::vector<std::string>{"TutorialMessage01Line1", "TutorialMessage01Line2"}));
  for (int page = 2; page <= 8; ++page) {
    Tap(kSpace);
    ASSERT_EQ(tutorial->page_, page);
    const std::string stem = "TutorialMessage0" + std::to_string(page);
    EXPECT_EQ(DrawnLines(*tutorial), (std::vector<std::string>{stem + "Line1", stem + "Line2"}));
    EXPECT_TRUE(LayerOn(UILayerIndex::Tutorial));
  }
  EXPECT_FALSE(tutorial->exiting_);
  data_->KeyDown(kSpace);
  Frame();  // the eighth press: page 9, no lines
  EXPECT_EQ(tutorial->page_, 9);
  EXPECT_FALSE(tutorial->exiting_);
  EXPECT_TRUE(DrawnLines(*tutorial).empty());
  Frame();  // leaves at the next update
  EXPECT_TRUE(tutorial->exiting_);
  Frame();
  EXPECT_EQ(Lines(), "");  // the 0.5-s fade-out runs
  Frame();
  EXPECT_EQ(Lines(), "Tutorial Shutdown\nTutorial Unload\nGame Load\nGame Init\n");
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Background", "Game"}));
  EXPECT_FALSE(LayerOn(UILayerIndex::Tutorial));  // the layers were rebuilt
}

TEST_F(SceneTutorialTest, CtrlTwoSkipsOnlyWithTheDebugKeysAndNotWhilePaused) {
  SceneTutorial* tutorial = Start();
  data_->KeyDown(kCtrl);
  Frame();
  Tap('2');
  EXPECT_FALSE(tutorial->done_) << "the debug keys are off unless asked for";
  const DebugKeysOn debugKeys;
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
  Tap(kEscape, 0.125f);
  EXPECT_TRUE(isPaused);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Background", "Tutorial", "Pause"}));
  EXPECT_FALSE(tutorial->continueToGame_);
  EXPECT_FALSE(tutorial->fadingIn_);  // the fade-in ended at once
  auto* pause = dynamic_cast<ScenePause*>(SceneManager::GetInstance()->FindScene("Pause"));
  ASSERT_NE(pause, nullptr);
  EXPECT_FALSE(pause->fromMainMenu_);
  Tap(kEscape);
  EXPECT_FALSE(isPaused);
  EXPECT_TRUE(tutorial->continueToGame_);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Background", "Tutorial"}));
}

TEST_F(SceneTutorialTest, PlayerIsHealedAndTheElderFloatsBesideIt) {
  SceneTutorial* tutorial = Start();
  GameObject* player = FindPlayerObject();
  Hitpoints* hp = player->Get<Hitpoints>();
  hp->currHP_ = hp->maxHP_ - 1;
  Frame(0.5f);
  EXPECT_EQ(hp->currHP_, hp->maxHP_);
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
  EXPECT_FLOAT_EQ(shadow[0].color_.a, 0.75f * tutorial->elderAlpha_);
}

}  // namespace
