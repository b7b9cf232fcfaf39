// The settings and controls pages' widgets in the game's window, driven by the
// real pointer and keyboard (xdotool): a dragged slider sets its bus and the
// settings file, a clicked key row takes the next key. Until a menu opens these
// pages, the test switches their layers on itself and draws the page labels as
// the pause overlay does. Shots go to screenshots/settings_layers in the build folder.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/DataPaths.h"
#include "core/EngineGlobals.h"
#include "core/InputSystem.h"
#include "core/Settings.h"
#include "core/SoundSystem.h"
#include "gl/GraphicsTestSupport.h"
#include "graphics/DrawQueue.h"
#include "graphics/SceneDraw.h"
#include "graphics/TextData.h"
#include "graphics/TextureInfo.h"
#include "graphics/TextureManager.h"
#include "support/AudioFixture.h"
#include "support/TempDir.h"
#include "support/TestImage.h"
#include "ui/UIManager.h"

namespace {

const std::string kShots = std::string(QUILM_RUN_DIR) + "/../screenshots/settings_layers";

class SettingsLayers : public ::testing::Test {
 protected:
  void SetUp() override {
    isPaused = true;  // as on the pause pages: the widgets need no dt
    ASSERT_NE(StartGraphics()->window_, nullptr);
    CreateQuadMesh();
    LoadDataPaths("Data/AllPaths.json");
    LoadTextureList("Data/AllTextures.json");
    for (const TextureInfo& t : AllTextures) {
      if (t.name_.rfind("ui_", 0) == 0) TextureManager::GetInstance()->LoadTexture(t.path_, t.name_, t.rows_, t.cols_);
    }
    InitializeGameSound();
    InputSystem* input = InputSystem::GetInstance();
    input->SetSource(nullptr);
    input->Initialize();
    std::vector<int> bindings;
    DefaultControls(bindings);
    input->SetKeyBindings(bindings);
    UIManager::GetInstance()->LoadLayers();
    std::filesystem::create_directories(kShots);
    FindWindow();
  }
  void TearDown() override {
    UIManager::DestroyInstance();
    SoundSystem::DestroyInstance();
    TextData::DestroyInstance();
    InputSystem::GetInstance()->keyBindings_.clear();
    DataPaths().clear();
    ShutdownGraphics();
    isPaused = false;
  }

  void FindWindow() {
    const std::string id = Run("xdotool search --name '^Quilm$' | head -n 1");
    ASSERT_FALSE(id.empty());
    window_ = id;
    Run("xdotool windowfocus --sync " + window_);
  }
  static std::string Run(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
      char buf[256];
      while (fgets(buf, sizeof buf, p)) out += buf;
      pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
  }
  // xdotool on the game window (pointer places in window pixels, origin top left).
  void Xdo(const std::string& args) { Run("xdotool " + args + " >/dev/null 2>&1"); }
  void Pointer(int x, int y) { Xdo("mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y)); }

  // One frame of the game's order: input, UI update, the page as drawn, the flush.
  void Frame(const std::vector<std::string>& labels) {
    InputSystem::GetInstance()->Update(0.0f);
    GraphicsClient::GetInstance()->Update(0.0f);  // pumps the window's events
    UIManager::GetInstance()->Update(0.0f);
    UIManager::GetInstance()->Draw();
    for (const std::string& label : labels) DrawSceneMessage(label, 15);
    DrawFullScreenQuad("ui_Pause01", 14, 1.0f);
    FlushDrawCalls();
  }
  void Frames(const std::vector<std::string>& labels, int n = 4) {
    for (int i = 0; i < n; ++i) Frame(labels);
  }
  static void Shot(const std::string& name) {
    std::vector<uint8_t> pixels(1280 * 720 * 4), flipped(pixels.size());
    glReadPixels(0, 0, 1280, 720, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int y = 0; y < 720; ++y) {
      std::copy_n(&pixels[static_cast<size_t>(719 - y) * 1280 * 4], 1280 * 4, &flipped[static_cast<size_t>(y) * 1280 * 4]);
    }
    WritePngPixels(kShots + "/" + name + ".png", 1280, 720, flipped.data());
  }
  static float Volume(int bus) {
    float v = -1.0f;
    SoundSystem::GetInstance()->GetBus(bus)->getVolume(&v);
    return v;
  }

  std::string window_;
};

// Whether the window pixel (origin top left) shows the fullscreen box's green tick.
bool Ticked(int x, int y) {
  uint8_t p[4] = {};
  glReadPixels(x, 719 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return p[1] > p[0] + 30 && p[1] > p[2] + 20;
}

const std::vector<std::string> kSettingsLabels = {"SettingsMenuText2", "SettingsMenuText3", "SettingsMenuText4",
                                                  "SettingsMenuText5", "SettingsMenuText6", "SettingsMenuText7"};

TEST_F(SettingsLayers, ADraggedSliderSetsItsBusAndTheSettingsFile) {
  UIManager::GetInstance()->SetLayerActive(UILayerIndex::Settings, true);
  SoundSystem::GetInstance()->GetBus(2)->setVolume(1.0f);
  Frames(kSettingsLabels);
  Shot("settings");

  // The music knob sits mid-track at (980, 258); drag it most of the way to the right end.
  Pointer(980, 258);
  Frames(kSettingsLabels, 2);
  Xdo("mousedown 1");
  Frames(kSettingsLabels, 3);
  for (int x = 1000; x <= 1120; x += 40) {
    Pointer(x, 262);
    Frames(kSettingsLabels, 2);
  }
  Xdo("mouseup 1");
  Frames(kSettingsLabels);
  Shot("settings_music_dragged");
  const float music = Volume(2);
  EXPECT_NEAR(music, 1.0f + 140.0f / 190.0f, 0.03f);
  EXPECT_NEAR(Volume(0), 1.0f, 1e-6f) << "the master knob stayed";

  TempDir dir;
  SaveSettings(dir.path() + "/Quilm.ini");
  std::ifstream ini(dir.path() + "/Quilm.ini");
  std::stringstream text;
  text << ini.rdbuf();
  EXPECT_NE(text.str().find("MusicVolume=" + std::to_string(music).substr(0, 4)), std::string::npos) << text.str();
}

TEST_F(SettingsLayers, TheFullscreenBoxFollowsItsClickAndF11) {
  GraphicsClient* graphics = GraphicsClient::GetInstance();
  UIManager::GetInstance()->SetLayerActive(UILayerIndex::Settings, true);
  Frames(kSettingsLabels);
  EXPECT_FALSE(Ticked(806, 404)) << "windowed at the start";
  Pointer(812, 398);
  Frames(kSettingsLabels, 3);
  Xdo("mousedown 1");
  Frames(kSettingsLabels, 3);
  Xdo("mouseup 1");
  Frames(kSettingsLabels, 4);
  EXPECT_TRUE(graphics->fullscreen_);
  EXPECT_TRUE(Ticked(806, 404));
  Shot("settings_fullscreen");
  Xdo("keydown F11");
  Frames(kSettingsLabels, 2);
  Xdo("keyup F11");
  Frames(kSettingsLabels, 3);
  EXPECT_FALSE(graphics->fullscreen_);
  EXPECT_FALSE(Ticked(806, 404));
}

TEST_F(SettingsLayers, AClickedKeyRowTakesTheNextKeyPressed) {
  const std::vector<std::string> labels = {"ControlsMenuText2", "ControlsMenuText3", "ControlsMenuText4",
                                           "ControlsMenuText5", "ControlsMenuText6", "ControlsMenuText7",
                                           "ControlsMenuText8"};
  UIManager::GetInstance()->SetLayerActive(UILayerIndex::Controls, true);
  Frames(labels);
  Shot("controls");
  Pointer(896, 304);  // the Dash row
  Frames(labels, 3);
  Xdo("mousedown 1");
  Frames(labels, 3);
  Xdo("mouseup 1");
  Frames(labels, 4);
  Shot("controls_waiting");
  Xdo("keydown e");  // held over a frame, as a player's press is
  Frames(labels, 3);
  Xdo("keyup e");
  Frames(labels, 2);
  Shot("controls_dash_on_e");
  EXPECT_EQ(InputSystem::GetInstance()->keyBindings_[4], 69);
}

}  // namespace
