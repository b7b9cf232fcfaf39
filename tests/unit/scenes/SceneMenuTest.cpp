/*
 * Follows the main menu from set-up to teardown. Set-up waits until no other scene is left, then
 * creates the lights' holder and resets the camera; updates pulse the lighting and switch the UI
 * layer; teardown resets the run's counters and, if startGame_ is set while the game runs, builds
 * the next scenes. The tests share the fixture's singletons and globals, so several plant stale
 * values first to make a reset visible.
 */
#include <memory>
#include <string>

#include "GameSceneFixture.h"
#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "gameplay/Difficulty.h"
#include "gameplay/EncounterManager.h"
#include "graphics/particles/Emitter.h"
#include "graphics/particles/EmitterManager.h"
#include "scenes/SceneMenu.h"
#include "support/NamedScene.h"

namespace {

using SceneMenuTest = GameSceneFixture;

TEST_F(SceneMenuTest, SetUpHangsTheLightsOnAnInvisibleObjectAtTheOrigin) {
  Camera::GetInstance()->position_ = glm::vec4(900.0f, -400.0f, 0.0f, 1.0f);  // where the player was
  Append(std::make_unique<SceneMenu>());
  EXPECT_EQ(Lines(), "Menu Load\nMenu Initialize\n");
  GameObject* holder = GameObjectManager::GetInstance()->FindObject(kMenuLightsHolder);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->type_, ObjectType::IObject);
  EXPECT_EQ(holder->Position(), glm::vec4(0.0f, 0.0f, LayerDepth(kFrontPictureLayer), 1.0f));
  const auto& emitters = EmitterManager::GetInstance()->emitters_;
  ASSERT_EQ(emitters.size(), 1u);
  EXPECT_EQ(emitters.front()->owner_, holder);
  EXPECT_EQ(Camera::GetInstance()->position_, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_FLOAT_EQ(Param("Music", "GameState"), 1.0f);
}

TEST_F(SceneMenuTest, SetUpWaitsUntilTheMenuIsTheOnlyScene) {
  SceneManager* manager = SceneManager::GetInstance();
  // A second scene in the list lets the menu load but holds back its initialization, which is why
  // just the first log line appears.
  manager->AppendScene(std::make_unique<NamedScene>("Tutorial", 0.5f));
  Append(std::make_unique<SceneMenu>());
  EXPECT_EQ(Lines(), "Menu Load\n");
  // The menu does nothing to hurry the other scene. Two updates are not enough for its fade-out;
  // after two more it is gone and the menu sets itself up.
  manager->scenes_.front()->exiting_ = true;
  Frame();
  Frame();
  EXPECT_TRUE(EmitterManager::GetInstance()->emitters_.empty());  // the bystander is still fading out
  Frame();
  Frame();
  EXPECT_EQ(Lines(), "Menu Initialize\n");
  EXPECT_EQ(EmitterManager::GetInstance()->emitters_.size(), 1u);
}

TEST_F(SceneMenuTest, LayerShowsWhileNeitherLeavingNorPaused) {
  SceneMenu* menu = Append(std::make_unique<SceneMenu>());
  Frame();
  EXPECT_TRUE(LayerOn(UILayerIndex::MainMenu));
  // Pausing hides the layer without the menu leaving, so clearing the flag is enough to bring it
  // back.
  isPaused = true;  // the settings page opened over the menu
  Frame();
  EXPECT_FALSE(LayerOn(UILayerIndex::MainMenu));
  isPaused = false;
  Frame();
  EXPECT_TRUE(LayerOn(UILayerIndex::MainMenu));
  menu->exiting_ = true;
  Frame();
  EXPECT_FALSE(LayerOn(UILayerIndex::MainMenu));
}

TEST_F(SceneMenuTest, LightingPulsesBetweenHalfAndFull) {
  SceneMenu* menu = Append(std::make_unique<SceneMenu>());
  // 0.3 per second: down for 5/3 s, one update turning round, up again.
  const struct {
    float dt;
    float alpha;
    bool rising;
  } steps[] = {{0.5f, 0.85f, false}, {1.0f, 0.55f, false}, {0.25f, 0.475f, false},
               {0.25f, 0.475f, true}, {1.0f, 0.775f, true},  {1.0f, 1.075f, true},
               {0.25f, 1.075f, false}, {0.25f, 1.0f, false}};
  // The limits are tested before the step is taken, so alpha may overshoot. From 1.0, 0.5 s takes
  // off 0.15, and so on down to 0.475; the next update only flips the direction. Going up it
  // reaches 1.075, flips again, and the last 0.25 s takes off 0.075 to end on 1.0, the value drawn
  // below.
  for (const auto& step : steps) {
    Frame(step.dt);
    EXPECT_NEAR(menu->lightAlpha_, step.alpha, 1e-5f);
    EXPECT_EQ(menu->lightRising_, step.rising);
  }
  menu->Draw();
  const auto calls = TakeDrawCalls();
  const auto lighting = CallsOf(calls, "vfx_MainMenuCharacterLighting");
  ASSERT_EQ(lighting.size(), 1u);
  EXPECT_FLOAT_EQ(lighting[0].color_.a, 1.0f);
  EXPECT_FLOAT_EQ(lighting[0].Depth(), LayerDepth(kHighlightLayer));
  ASSERT_EQ(CallsOf(calls, "ui_MainMenu01").size(), 1u);
  EXPECT_FLOAT_EQ(CallsOf(calls, "ui_MainMenu01")[0].Depth(), LayerDepth(kMenuPictureLayer));
}

TEST_F(SceneMenuTest, PictureUnderTheFadeInThenTheFadeOutWins) {
  SceneMenu* menu = Append(std::make_unique<SceneMenu>());
  menu->fadeInTime_ = 0.25f;
  menu->Draw();
  auto calls = TakeDrawCalls();
  ASSERT_EQ(CallsOf(calls, "FadeBG").size(), 1u);
  // The fade-in's alpha is its remaining time, here 0.25 s.
  EXPECT_FLOAT_EQ(CallsOf(calls, "FadeBG")[0].color_.a, 0.25f);
  menu->exiting_ = true;
  menu->fadeOutTime_ = 0.5f;
  menu->Draw();
  calls = TakeDrawCalls();
  ASSERT_EQ(CallsOf(calls, "FadeBG").size(), 1u);
  // fadeInTime_ is still 0.25, yet one quad is queued: the fade-out replaces the fade-in. With 0.5
  // of 2 s left, alpha is 1.5 / 2 = 0.75.
  EXPECT_FLOAT_EQ(CallsOf(calls, "FadeBG")[0].color_.a, 0.75f);
}

TEST_F(SceneMenuTest, LeavingResetsTheRunAndPlayBuildsTheTutorial) {
  // The case without Play goes first because it leaves no scene behind. Those Play builds would
  // keep a following menu from being the only scene, and so from setting up.
  for (const bool play : {false, true}) {
    SceneMenu* menu = Append(std::make_unique<SceneMenu>());
    EncounterManager* encounters = EncounterManager::GetInstance();
    encounters->encounters_.clear();  // every encounter of the last run cleared
    // Leftovers of a finished run: live enemies, a raised maximum and a count of cleared
    // encounters. Without them the resets checked below would prove nothing.
    encounters->liveEnemies_ = {7, 8};
    PlayerMaxHP = 6;
    EncountersCleared = 3;
    menu->startGame_ = play;
    menu->exiting_ = true;
    Lines();
    for (int i = 0; i < 9; ++i) Frame();  // the 2-s fade-out, then the teardown
    const std::string lines = Lines();
    // A prefix check, since with Play the log goes on with the lines of the scenes built next.
    EXPECT_EQ(lines.rfind("Menu Shutdown\nMenu Unload\n", 0), 0u) << lines;
    EXPECT_FALSE(encounters->encounters_.empty());  // read again from the level's file
    EXPECT_TRUE(encounters->liveEnemies_.empty());
    EXPECT_EQ(PlayerMaxHP, 3);
    EXPECT_EQ(EncountersCleared, 0);
    if (play) {
      EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Background", "Tutorial"}));
      EXPECT_EQ(GameObjectManager::GetInstance()->FindObject(kMenuLightsHolder), nullptr);
    } else {
      EXPECT_TRUE(SceneNames().empty());
      EXPECT_TRUE(GameObjectManager::GetInstance()->objects_.empty());
      EXPECT_TRUE(EmitterManager::GetInstance()->emitters_.empty());
    }
  }
}

// Once the tutorial was finished, Play builds what the tutorial would have left:
// the background, then the level.
TEST_F(SceneMenuTest, PlayGoesStraightToTheLevelOnceTheTutorialIsFinished) {
  // Must be set before the teardown, where the choice between tutorial and level is made.
  SetTutorialFinished(true);
  SceneMenu* menu = Append(std::make_unique<SceneMenu>());
  menu->startGame_ = true;
  menu->exiting_ = true;
  Lines();
  for (int i = 0; i < 9; ++i) Frame();
  EXPECT_EQ(Lines(), "Menu Shutdown\nMenu Unload\nBackground Load\nBackground Initialize\nGame Load\nGame Init\n");
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Background", "Game"}));
  EXPECT_FLOAT_EQ(Param("Music", "GameState"), 2.0f);
}

TEST_F(SceneMenuTest, QuittingFromTheMenuBuildsNoTutorial) {
  SceneMenu* menu = Append(std::make_unique<SceneMenu>());
  menu->startGame_ = true;
  // Teardown builds the next scene only while the game runs, so the flag has to fall before the
  // scenes are deleted, even though Play was chosen.
  isRunning = false;
  Lines();
  SceneManager::DeleteAllScenes();
  EXPECT_EQ(Lines(), "Menu Shutdown\nMenu Unload\n");
  EXPECT_TRUE(SceneNames().empty());
}

}  // namespace
