/*
 * Drives the level scene through whole frames and checks its effects on globals such as isPaused
 * and isRunning, on the scene list and on the logged lines. Each test appends a SceneGame, feeds
 * key presses through Tap or data_, and lets Frame carry them to the scene. Lines() hands back the
 * log since it was last read, so calls whose result is ignored only empty it. Key effects need a
 * Frame between press and check.
 */
#include <memory>
#include <string>

#include "GameSceneFixture.h"
#include "core/GameObjectManager.h"
#include "gameplay/PlayerObject.h"
#include "scenes/SceneGame.h"
#include "scenes/ScenePause.h"
#include "support/DebugKeysOn.h"
#include "support/NamedScene.h"

namespace {

constexpr int kCtrl = 17, kEscape = 27;

using SceneGameTest = GameSceneFixture;

TEST_F(SceneGameTest, AFinishedTutorialDoesNotCompleteTheMainLevel) {
  // Set before the level is built, so its first update would meet a stale flag; the level has to
  // stay running all the same.
  SceneManager::GetInstance()->levelComplete_ = true;  // the tutorial linked no spirit
  SceneGame* game = Append(std::make_unique<SceneGame>());
  EXPECT_EQ(Lines(), "Game Load\nGame Init\n");
  Frame();
  EXPECT_FALSE(game->exiting_);
  EXPECT_TRUE(LayerOn(UILayerIndex::InGame));
  EXPECT_NE(FindPlayerObject(), nullptr);
}

TEST_F(SceneGameTest, PauseKeyOpensTheOverlayAndEndsTheFadeIn) {
  SceneGame* game = Append(std::make_unique<SceneGame>());
  // The 0.125 s step is far shorter than the fade-in, which the tests below give 1 s, so fadingIn_
  // turns false because of the pause and not because time ran out.
  Tap(kEscape, 0.125f);
  EXPECT_TRUE(isPaused);
  EXPECT_FALSE(game->fadingIn_);
  auto* pause = dynamic_cast<ScenePause*>(SceneManager::GetInstance()->FindScene("Pause"));
  ASSERT_NE(pause, nullptr);
  EXPECT_FALSE(pause->fromMainMenu_);
  Tap(kEscape);
  EXPECT_FALSE(isPaused);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Game"}));
  // Not while the credits roll.
  Append(std::make_unique<NamedScene>("Credits"));
  Tap(kEscape);
  EXPECT_FALSE(isPaused);
}

TEST_F(SceneGameTest, CtrlFourEndsTheLevelAtTheNextUpdateOnlyWithTheDebugKeys) {
  Append(std::make_unique<NamedScene>("Background"));
  SceneGame* game = Append(std::make_unique<SceneGame>());
  Frame(1.0f);  // the fade-in over
  Lines();
  data_->KeyDown(kCtrl);
  Frame();
  Tap('4');
  Frame();
  EXPECT_EQ(Lines(), "");
  EXPECT_FALSE(game->exiting_) << "the debug keys are off unless asked for";
  const DebugKeysOn debugKeys;
  // Winning takes two updates: the first logs the line and leaves exiting_ false, the second
  // starts the exit and switches the layer off.
  data_->KeyDown('4');
  Frame();
  EXPECT_EQ(Lines(), "YOU WIN\n");
  EXPECT_FALSE(game->exiting_);
  Frame();
  EXPECT_TRUE(game->exiting_);
  EXPECT_FALSE(LayerOn(UILayerIndex::InGame));
  EXPECT_TRUE(SceneManager::GetInstance()->FindScene("Background")->exiting_);  // dismissed with the level
}

// Ctrl+U puts the collider overlays over the level's own objects, and takes them away.
TEST_F(SceneGameTest, CtrlUShowsAndHidesTheColliderOverlays) {
  const DebugKeysOn debugKeys;
  Append(std::make_unique<SceneGame>());
  Frame(1.0f);
  const auto overlays = [] {
    int count = 0;
    for (const GameObject* object : GameObjectManager::GetInstance()->objects_) {
      // The comparison adds 1 for a Debug object and 0 for the others.
      count += object->type_ == ObjectType::Debug;
    }
    return count;
  };
  data_->KeyDown(kCtrl);
  Frame();
  Tap('U');
  EXPECT_TRUE(showDebugColliders);
  EXPECT_GT(overlays(), 2);
  EXPECT_NE(GameObjectManager::GetInstance()->FindObject("PlayerCollider"), nullptr);
  Tap('U');
  EXPECT_FALSE(showDebugColliders);
  EXPECT_EQ(overlays(), 0);
  data_->KeyUp(kCtrl);
}

TEST_F(SceneGameTest, ACompletedLevelLeavesItsObjectsToTheEnding) {
  const struct {
    bool complete, running;
    const char* lines;
    bool objectsStay;
  } cases[] = {
      {true, true, "Game Shutdown\nEnding Load\nEnding Initialize\nGame Unload\n", true},
      {false, true, "Game Shutdown\nGame Unload\n", false},
      {true, false, "Game Shutdown\nGame Unload\n", false},  // shut down: no ending takes them
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    SceneGame* game = Append(std::make_unique<SceneGame>());
    SceneManager::GetInstance()->levelComplete_ = c.complete;
    isRunning = c.running;
    game->exiting_ = true;
    // With no fade-out time left, the single Frame below goes straight to the teardown.
    game->fadeOutTime_ = 0.0f;
    Lines();
    Frame();
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(FindPlayerObject() != nullptr, c.objectsStay);
    EXPECT_EQ(SceneManager::GetInstance()->FindScene("Ending") != nullptr, c.objectsStay);
    // Removes the ending the first case built, then the objects it kept, so that the next case
    // finds no player from this one.
    SceneManager::DestroyInstance();
    GameObjectManager::GetInstance()->Clear();
    isRunning = true;
  }
}

}  // namespace
