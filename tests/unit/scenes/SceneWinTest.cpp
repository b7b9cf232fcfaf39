/*
 * Checks the win screen: its camera reset, its buttons, its falling clouds and the ways out to the
 * menu and the credits. AppendWin first puts the camera and the level flag into the state the
 * ending leaves, then builds the scene and hands it to the scene manager. Frame updates and draws
 * all scenes, and the tests read the queued draw calls or press a button through RunButtonAction.
 * The music loop and the UI layers are set up beforehand, since the tests read the music's
 * parameters and the Win layer's state.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../ui/UIFixture.h"
#include "graphics/particles/EmitterManager.h"
#include "scenes/SceneCredits.h"
#include "scenes/SceneMenu.h"
#include "scenes/SceneWin.h"
#include "support/NamedScene.h"
#include "support/ObjectFixture.h"
#include "support/ParticleFixture.h"
#include "support/TextFixture.h"
#include "ui/ButtonActionTable.h"

namespace {

// Builds on UIFixture and adds the pictures the win screen, menu and credits draw, plus loaded
// texts for the button labels.
class SceneWinTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    // Held by pointer so that it can be built after UIFixture::SetUp; a plain member would be
    // constructed before any SetUp runs.
    text_ = std::make_unique<TextFixture>();
    for (const char* cloud : {"cloud_1", "cloud_2", "cloud_3"}) AddImage(cloud, 512, 256);
    for (const char* picture : {"WinScreen", "FadeBG", "ui_Credits01", "ui_Credits02"}) AddImage(picture, 8, 8);
    SoundSystem::GetInstance()->startLoop("Music");
    UIManager::GetInstance()->LoadLayers();
  }
  // The win screen as the ending leaves it: the camera zoomed and frozen.
  SceneWin* AppendWin(std::vector<glm::vec4> clouds, float zoom = 1.8f) {
    Camera* camera = Camera::GetInstance();
    camera->followPlayer_ = false;
    camera->autoScale_ = false;
    // A width of 3840 becomes 6912 at the default zoom of 1.8. The scene is given the same factor,
    // which it needs to undo the change.
    camera->viewWidth_ *= zoom;
    SceneManager::GetInstance()->levelComplete_ = true;
    testing::internal::CaptureStdout();
    // The capture spans construction alone, so lines_ shows that the constructor itself loads and
    // initializes the scene, before the manager has it.
    auto win = std::make_unique<SceneWin>(std::move(clouds), zoom);
    lines_ = testing::internal::GetCapturedStdout();
    // Taken before the move, which leaves win empty. The manager owns the scene, so the pointer is
    // good until the scene is deleted or the list is cleared.
    SceneWin* raw = win.get();
    SceneManager::GetInstance()->AppendScene(std::move(win));
    return raw;
  }
  // Does not capture stdout, so a test may hold one capture across many frames.
  static void Frame(float dt) {
    drawQueue.clear();
    SceneManager::GetInstance()->Update(dt);
    SceneManager::GetInstance()->Draw();
  }
  static bool WinLayerOn() { return UIManager::GetInstance()->layers_[UILayerIndex::Win]->active_; }
  static std::vector<DrawCall> TextCallsOf(const std::vector<DrawCall>& calls) {
    std::vector<DrawCall> text;
    for (const DrawCall& c : calls)
      if (c.type_ == kDrawText) text.push_back(c);
    return text;
  }

  std::unique_ptr<TextFixture> text_;
  std::string lines_;
};

TEST_F(SceneWinTest, ShowsAtOnceThenFadesOutAndGivesTheCameraBack) {
  AppendWin({{0.0f, 100.0f, 0.0f, 1.0f}});
  EXPECT_EQ(lines_, "Win Load\nWin Initialize\n");
  EXPECT_FLOAT_EQ(MusicParameter("GameState"), 4.0f);
  EXPECT_FLOAT_EQ(MusicParameter("GoodEvil"), 0.0f);
  Frame(0.02f);
  EXPECT_FLOAT_EQ(Camera::GetInstance()->viewWidth_, 3840.0f);  // the zoom is undone at once
  EXPECT_TRUE(WinLayerOn());
  auto calls = TakeDrawCalls();
  // No cover is drawn in the first frame: the win screen has no fade-in.
  EXPECT_TRUE(CallsOf(calls, "FadeBG").empty());
  ASSERT_EQ(CallsOf(calls, "WinScreen").size(), 1u);
  EXPECT_FLOAT_EQ(CallsOf(calls, "WinScreen")[0].model_[3][2], LayerDepth(kBackPictureLayer));
  const auto labels = TextCallsOf(calls);
  ASSERT_EQ(labels.size(), 2u);
  for (const DrawCall& label : labels) {
    EXPECT_FLOAT_EQ(label.model_[0][0], 0.8f);
    EXPECT_FLOAT_EQ(label.model_[3][2], LayerDepth(kMessageLayer));
    EXPECT_EQ(label.data_->color_, glm::vec4(1.0f));
    const bool menu = label.data_->contents_ == "Main Menu";
    EXPECT_TRUE(menu || label.data_->contents_ == "Quit Game");
    // The two labels are told apart by their text, so the order in which they are drawn does not
    // matter.
    EXPECT_EQ(glm::vec2(label.model_[3]), menu ? glm::vec2(45, 145) : glm::vec2(50, 45));
  }

  // A prompt over it switches the layer off; the win screen switches it on again.
  UIManager::GetInstance()->SetLayerActive(UILayerIndex::Win, false);
  Frame(0.02f);
  EXPECT_TRUE(WinLayerOn());

  testing::internal::CaptureStdout();
  RunButtonAction("MainMenu");
  Frame(0.1f);
  calls = TakeDrawCalls();
  // Stored now and checked after the capture has ended: later frames change the layer, and a
  // failure message printed meanwhile would end up in the captured text.
  const bool layerOn = WinLayerOn();
  // Together with the frame above this makes 0.7 s, enough for the 0.5-s fade-out to finish and
  // the scene to be deleted.
  for (int i = 0; i < 6; ++i) Frame(0.1f);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Win Unload\n"), std::string::npos);
  EXPECT_FALSE(layerOn);
  EXPECT_TRUE(TextCallsOf(calls).empty());
  // Its fade-out quad rises (the new menu below fades in under its own).
  bool fading = false;
  // After 0.1 s of a 0.5-s fade the alpha is 0.1 / 0.5 = 0.2. More than one scene may draw this
  // picture, so one match among the quads is enough.
  for (const DrawCall& fade : CallsOf(calls, "FadeBG")) fading |= std::abs(fade.color_.a - 0.2f) < 1e-5f;
  EXPECT_TRUE(fading);
  EXPECT_EQ(SceneManager::GetInstance()->FindScene("Win"), nullptr);
  EXPECT_FALSE(SceneManager::GetInstance()->levelComplete_);
  EXPECT_TRUE(Camera::GetInstance()->followPlayer_);
  EXPECT_TRUE(Camera::GetInstance()->autoScale_);
}

TEST_F(SceneWinTest, CloudsCycleTheirPicturesEachLaterOneNearerAndFall) {
  // Covers no clouds, a single one and a wrap-around: with three pictures, the fourth cloud (index
  // 3) starts again at cloud_1.
  const struct {
    size_t clouds;
    std::vector<std::string> textures;
  } cases[] = {{0, {}}, {1, {"cloud_1"}}, {4, {"cloud_1", "cloud_2", "cloud_3", "cloud_1"}}};
  for (const auto& c : cases) {
    // Drops the previous case's win screen, whose clouds would otherwise be counted too.
    SceneManager::GetInstance()->scenes_.clear();
    std::vector<glm::vec4> clouds;
    for (size_t i = 0; i < c.clouds; ++i) clouds.push_back({100.0f * i, 1000.0f, 0.0f, 1.0f});
    SceneWin* win = AppendWin(clouds, 2.0f);
    Frame(0.1f);
    std::vector<DrawCall> sprites;
    for (const DrawCall& call : TakeDrawCalls())
      if (call.type_ == kDrawScreenSprite) sprites.push_back(call);
    ASSERT_EQ(sprites.size(), c.clouds);
    // Farthest first: cloud 0 lies deepest.
    for (size_t i = 0; i < c.clouds; ++i) {
      EXPECT_EQ(sprites[i].texture_, c.textures[i]) << c.clouds << " " << i;
      // Smaller depth is nearer, so each cloud lies 0.01 in front of the one before; the fourth is
      // at the fade layer's depth minus 0.03.
      EXPECT_NEAR(sprites[i].model_[3][2], LayerDepth(kFadeLayer) - 0.01f * i, 1e-6f);
    }
    // One 0.1-s frame takes every cloud from 1000 down to 500, whatever its index.
    for (size_t i = 0; i < c.clouds; ++i) EXPECT_FLOAT_EQ(win->clouds_[i].y, 1000.0f - 500.0f);
    if (c.clouds) {
      // glm takes the matrix column by column. The 512 x 256 picture is scaled by the zoom of 2 to
      // 1024 x 512, and the last column places cloud 0 at x 0 and its fallen height of 500.
      const glm::mat4 expected = Camera::GetInstance()->GetWorldToNDC() *
                                 glm::mat4(glm::vec4(2.0f * 512, 0, 0, 0), glm::vec4(0, 2.0f * 256, 0, 0),
                                           glm::vec4(0, 0, 1, 0), glm::vec4(0, 500, 0, 1));
      EXPECT_NEAR(sprites[0].model_[1][1], expected[1][1], 1e-6f);
      EXPECT_NEAR(sprites[0].model_[3][1], expected[3][1], 1e-6f);
    }
  }
}

// The credits need a scene to return to: from the win screen they roll over a
// fresh main menu, which sets itself up once they have closed.
TEST_F(SceneWinTest, CreditsFromTheWinScreenRollOverAFreshMenu) {
  // What the fresh menu's set-up needs: its lights' holder and archetype.
  const std::vector<PathEntry> paths = DataPaths();
  ObjectFixture objects;
  DataPaths().insert(DataPaths().end(), paths.begin(), paths.end());
  objects.Define(kMenuLightsHolder, {{"SquareCollider", ObjectFixture::Box(false, 0, 0)}});
  EmitterManager::GetInstance()->archetypes_.push_back(
      std::make_shared<EmitterArchetype>(DotArchetype("MenuLights", 1, 1)));
  AppendWin({});
  Frame(0.05f);
  testing::internal::CaptureStdout();
  RunButtonAction("Credits");
  SceneManager* scenes = SceneManager::GetInstance();
  // Checked before any Frame: the button action itself adds both scenes. The menu sits below the
  // credits, and the win screen is still present but already leaving.
  ASSERT_EQ(scenes->scenes_.size(), 3u);
  EXPECT_TRUE(scenes->scenes_[0]->exiting_);
  EXPECT_EQ(scenes->scenes_[1]->name_, "Menu");
  EXPECT_EQ(scenes->scenes_[2]->name_, "Credits");
  // Twenty frames of 0.05 s make one second, in which the win screen fades out and is deleted
  // while the credits keep rolling.
  for (int i = 0; i < 20; ++i) Frame(0.05f);
  const bool rolling = scenes->FindScene("Credits") != nullptr;  // not closed at once
  const bool winGone = scenes->FindScene("Win") == nullptr;
  // Escape closes the credits; rolling had to be read before this. The 0.6 s that follow let them
  // fade out and the menu set itself up.
  InputSystem::GetInstance()->keyStates_[27] = KeyState::Pressed;
  for (int i = 0; i < 12; ++i) Frame(0.05f);
  const std::string lines = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(rolling);
  EXPECT_TRUE(winGone);
  EXPECT_FALSE(SceneManager::GetInstance()->levelComplete_);
  EXPECT_EQ(scenes->FindScene("Credits"), nullptr);
  ASSERT_EQ(scenes->scenes_.size(), 1u);
  // The menu is still fading in, which shows that its set-up waited for the credits to close and
  // did not run when it was added over a second earlier.
  EXPECT_TRUE(scenes->scenes_[0]->fadingIn_);
  EXPECT_NE(lines.find("Win Unload\n"), std::string::npos);
  EXPECT_NE(lines.find("Menu Initialize\n"), std::string::npos);
  EXPECT_FLOAT_EQ(MusicParameter("GameState"), 1.0f);
}

}  // namespace
