// The settings and controls pages' widgets in the game's window, driven by the
// real pointer and keyboard (xdotool): a dragged slider sets its bus and the
// settings file, a clicked key row takes the next key. Until a menu opens these
// pages, the test switches their layers on itself and draws the page labels as
// the pause overlay does. Shots go to screenshots/settings_layers in the build folder.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "core/DataPaths.h"
#include "core/EngineGlobals.h"
#include "core/InputSystem.h"
#include "core/SoundSystem.h"
#include "gl/GraphicsTestSupport.h"
#include "graphics/gl/DrawFunctions.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/PictureViewport.h"
#include "graphics/text/TextData.h"
#include "scenes/SceneDraw.h"
#include "scenes/ScenePause.h"
#include "support/AudioFixture.h"
#include "support/TempDir.h"
#include "support/TestImage.h"
#include "ui/RemappableButton.h"
#include "ui/UIManager.h"

namespace {

const std::string kShots = std::string(QUILM_RUN_DIR) + "/../screenshots/settings_layers";

class SettingsLayers : public ::testing::Test {
 protected:
  void SetUp() override {
    isPaused = true;  // as on the pause pages: the widgets need no dt
    ASSERT_NE(StartGraphics()->window_, nullptr);
    CreateQuadMesh();
    LoadShippedUiTextures();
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
    for (const std::string& label : labels) DrawSceneMessage(label, kPageContentLayer);
    DrawFullScreenQuad("ui_Pause01", kFrontPictureLayer, 1.0f);
    FlushDrawCalls();
  }
  void Frames(const std::vector<std::string>& labels, int n = 4) {
    for (int i = 0; i < n; ++i) Frame(labels);
  }
  static void Shot(const std::string& name) { ReadFrame().Save(kShots + "/" + name + ".png"); }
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
                                                  "SettingsMenuText5", "SettingsMenuText6", "SettingsMenuText7",
                                                  "SettingsMenuText8"};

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
                                           "ControlsMenuText8", "ControlsMenuText9"};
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

// A window rectangle, origin top left.
struct Box {
  float left, top, right, bottom;
  bool Holds(const Box& b) const { return left <= b.left && top <= b.top && b.right <= right && b.bottom <= bottom; }
  bool Meets(const Box& b, float gap) const {
    return left - gap < b.right && b.left < right + gap && top - gap < b.bottom && b.top < bottom + gap;
  }
};

// The key cap picture (160 x 112) holds its face at 128 x 80 and its rim at
// 144 x 96, both centred; in the window's pixels where the picture puts it.
Box CapPart(const BaseUI& cap, float partW, float partH, const PictureViewport& picture = FitPicture(1280, 720)) {
  const glm::vec2 c = picture.ToWindow(cap.position_);
  const float hw = cap.scale_.x / 3.0f * partW / 160.0f * picture.scale;
  const float hh = cap.scale_.y / 3.0f * partH / 112.0f * picture.scale;
  return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

// Relative luminance of an sRGB colour, 0..1 channels.
float Luminance(float r, float g, float b) {
  auto linear = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}
float Contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

// What the frame shows on one cap: where its label's ink lies, and the
// contrast of the label's colour with the brightest of the face around it.
struct CapReading {
  Box ink{1e9f, 1e9f, -1e9f, -1e9f};
  int inkPixels = 0;
  float contrast = 0.0f;
};

CapReading ReadCap(const FramePixels& frame, const Box& face, glm::vec3 label, float scale) {
  auto colour = [&](int x, int y) {
    const uint8_t* p = frame.At(x, y);
    return glm::vec3(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
  };
  // The face less its rounded edge.
  const int edge = static_cast<int>(std::ceil(3.0f * scale));
  const int left = static_cast<int>(face.left) + edge, right = static_cast<int>(face.right) - edge;
  const int top = static_cast<int>(face.top) + edge, bottom = static_cast<int>(face.bottom) - edge;
  CapReading reading;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (glm::length(colour(x, y) - label) >= 0.25f) continue;  // not a glyph's own pixel
      reading.ink = {std::min(reading.ink.left, static_cast<float>(x)), std::min(reading.ink.top, static_cast<float>(y)),
                     std::max(reading.ink.right, x + 1.0f), std::max(reading.ink.bottom, y + 1.0f)};
      ++reading.inkPixels;
    }
  }
  // The face beside the label, clear of the glyphs' soft edges.
  const float soft = 3.0f * scale;
  const Box clear{reading.ink.left - soft, reading.ink.top - soft, reading.ink.right + soft, reading.ink.bottom + soft};
  std::vector<float> faceLuminance;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (clear.Holds({static_cast<float>(x), static_cast<float>(y), x + 1.0f, y + 1.0f})) continue;
      const glm::vec3 c = colour(x, y);
      faceLuminance.push_back(Luminance(c.r, c.g, c.b));
    }
  }
  if (faceLuminance.empty()) return reading;
  std::sort(faceLuminance.begin(), faceLuminance.end());
  const float face95 = faceLuminance[faceLuminance.size() * 95 / 100];  // its lighter part, to be safe
  reading.contrast = Contrast(Luminance(label.r, label.g, label.b), face95);
  return reading;
}

// A page text's ink as the text pass draws it, in window pixels.
Box MessageInk(const std::string& name) {
  const glm::mat4 m = TextData::GetInstance()->GetMessageTransform(name);
  const glm::vec4 ink = TextInkBox(TextData::GetInstance()->GetMessageData(name).contents_, m[0][0], m[1][1]);
  return {m[3][0] + ink.x, 720.0f - (m[3][1] + ink.w), m[3][0] + ink.z, 720.0f - (m[3][1] + ink.y)};
}

// The controls page as the pause overlay shows it, in windows of several
// sizes and shapes: every key's name, the Pause row's ESC among them, and a
// waiting row's "?" sit inside their caps and centred, and read on them at 4.5:1 or
// better; the page's texts keep off the caps and its title stays inside the frame.
TEST_F(SettingsLayers, KeyCapsReadAndHoldTheirLabelsCentredAtEverySize) {
  ScenePause page;
  page.page_ = ScenePause::kControlsPage;
  auto frame = [&] {
    InputSystem::GetInstance()->Update(0.0f);
    GraphicsClient::GetInstance()->Update(0.0f);
    isPaused = true;  // the window's focus events unpause outside a level; the page stays open
    page.Update(0.0f);
    UIManager::GetInstance()->Update(0.0f);
    UIManager::GetInstance()->Draw();
    page.Draw();
    FlushDrawCalls();
  };
  std::vector<BaseUI*> caps;
  RemappableButton* dash = nullptr;
  for (const auto& element : UIManager::GetInstance()->layers_[UILayerIndex::Controls]->elements_) {
    if (auto* key = dynamic_cast<RemappableButton*>(element.get())) {
      caps.push_back(key);
      if (key->key_ == 4) dash = key;
    }
  }
  ASSERT_EQ(caps.size(), 7u) << "a key row for each action";
  ASSERT_NE(dash, nullptr);
  Pointer(40, 700);  // off every cap (or on a bar), so none is grown by a hover
  // Sizes the screen of the test's X server may be smaller than: X lets a window be larger.
  for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080), glm::ivec2(2560, 1080)}) {
    const std::string named = std::to_string(size.x) + "x" + std::to_string(size.y);
    SCOPED_TRACE(named);
    ASSERT_TRUE(ResizeAndDraw(size, frame));
    const PictureViewport picture = GraphicsClient::GetInstance()->WindowPicture();
    const float s = picture.scale;
    for (const bool waiting : {false, true}) {
      SCOPED_TRACE(waiting ? "the Dash row waiting" : "the bound keys");
      dash->waitingForKey_ = waiting;
      for (int i = 0; i < 3; ++i) frame();
      const FramePixels pixels = ReadFrame();
      pixels.Save(kShots + "/" + (waiting ? "controls_page_waiting_" : "controls_page_") + named + ".png");
      for (BaseUI* cap : caps) {
        const bool asks = waiting && cap == dash;
        if (waiting && !asks) continue;
        const Box face = CapPart(*cap, 128, 80, picture);
        const CapReading r = ReadCap(pixels, face, asks ? glm::vec3(0.2f, 1.0f, 0.5f) : glm::vec3(1.0f), s);
        const std::string where = "cap at " + std::to_string(cap->position_.x) + ", " + std::to_string(cap->position_.y);
        std::cout << named << " " << where << (asks ? " (?)" : "") << ": contrast " << r.contrast << ":1, label ink "
                  << r.ink.left << ".." << r.ink.right << " x " << r.ink.top << ".." << r.ink.bottom << "\n";
        ASSERT_GT(r.inkPixels, 20) << where << ": no label on the cap";
        EXPECT_GE(r.contrast, 4.5f) << where;
        EXPECT_TRUE(face.Holds({r.ink.left - 2 * s, r.ink.top - 2 * s, r.ink.right + 2 * s, r.ink.bottom + 2 * s}))
            << where;
        EXPECT_NEAR(0.5f * (r.ink.left + r.ink.right), 0.5f * (face.left + face.right), 3.0f * s) << where;
        EXPECT_NEAR(0.5f * (r.ink.top + r.ink.bottom), 0.5f * (face.top + face.bottom), 3.0f * s) << where;
      }
    }
  }
  for (int i = 2; i <= 9; ++i) {
    const std::string text = "ControlsMenuText" + std::to_string(i);
    for (BaseUI* cap : caps) EXPECT_FALSE(MessageInk(text).Meets(CapPart(*cap, 144, 96), 8.0f)) << text;
  }
  // The backdrop's frame: a panel of 1200 x 620 centred at (640, 370), its gold
  // line some 18 pixels in from the edge; a title keeps 10 pixels clear of it.
  const Box inside{70.0f, 90.0f, 1210.0f, 650.0f};
  for (const char* title : {"ControlsMenuText1", "SettingsMenuText1", "PauseMenuText1"})
    EXPECT_TRUE(inside.Holds(MessageInk(title))) << title << " leaves the frame";
}

// The settings page in a 16:9 window of two sizes: each volume's value stands
// between its row's label and its track, clear of both and of the knob at 0,
// centred on the track, and longer values take more room to the left.
TEST_F(SettingsLayers, EachVolumeShowsItsValueBetweenItsLabelAndItsTrack) {
  UIManager* ui = UIManager::GetInstance();
  ui->SetLayerActive(UILayerIndex::Settings, true);
  const struct {
    const char* label;
    int bus;
    float volume;  // 0: the knob at the track's left end, nearest the value
  } rows[] = {{"SettingsMenuText2", 0, 1.0f}, {"SettingsMenuText3", 2, 0.0f}, {"SettingsMenuText4", 4, 2.0f}};
  for (const auto& row : rows) SoundSystem::GetInstance()->GetBus(row.bus)->setVolume(row.volume);
  SoundSystem::GetInstance()->GetBus(10)->setVolume(2.0f);
  // A track's left end, in reference pixels from the left.
  auto trackLeft = [ui](float y) {
    for (const auto& element : ui->layers_[UILayerIndex::Settings]->elements_) {
      if (element->textureName_ == "ui_SliderTrack" && std::fabs(element->position_.y - y) < 1e-3f) {
        return (element->position_.x + 1.0f) * 640.0f - element->scale_.x / 3.0f;
      }
    }
    return -1.0f;
  };
  auto frame = [this] {
    isPaused = true;
    Frame(kSettingsLabels);
  };
  Pointer(40, 700);
  for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080)}) {
    const std::string named = std::to_string(size.x) + "x" + std::to_string(size.y);
    SCOPED_TRACE(named);
    ASSERT_TRUE(ResizeAndDraw(size, frame));
    for (int i = 0; i < 3; ++i) frame();
    const FramePixels pixels = ReadFrame();
    pixels.Save(kShots + "/settings_page_" + named + ".png");
    const float s = GraphicsClient::GetInstance()->WindowPicture().scale;
    float widest = 0.0f, narrowest = 1e9f;
    for (const auto& row : rows) {
      SCOPED_TRACE(row.label);
      const float y = 1.0f - (MessageInk(row.label).top + MessageInk(row.label).bottom) / 720.0f;  // device
      const float track = trackLeft(y);
      ASSERT_GT(track, 0.0f) << "no track on the row";
      const Box label = MessageInk(row.label);
      // White ink right of the label and left of the track, in the row's band.
      Box ink{1e9f, 1e9f, -1e9f, -1e9f};
      const int top = static_cast<int>((label.top - 10.0f) * s), bottom = static_cast<int>((label.bottom + 10.0f) * s);
      for (int py = top; py < bottom; ++py) {
        for (int px = static_cast<int>((label.right + 1.0f) * s); px < static_cast<int>(track * s); ++px) {
          const uint8_t* p = pixels.At(px, py);
          if (p[0] < 200 || p[1] < 200 || p[2] < 200) continue;
          ink = {std::min(ink.left, px / s), std::min(ink.top, py / s), std::max(ink.right, (px + 1) / s),
                 std::max(ink.bottom, (py + 1) / s)};
        }
      }
      ASSERT_LT(ink.left, ink.right) << "no value shown";
      std::cout << named << " " << row.label << ": value ink " << ink.left << ".." << ink.right << ", label ends "
                << label.right << ", track starts " << track << "\n";
      EXPECT_GE(ink.left - label.right, 20.0f) << "too close to its label";
      EXPECT_GE(track - ink.right, 15.0f) << "too close to its track";
      EXPECT_NEAR(0.5f * (ink.top + ink.bottom), 0.5f * (label.top + label.bottom), 4.0f);
      widest = std::max(widest, ink.right - ink.left);
      narrowest = std::min(narrowest, ink.right - ink.left);
    }
    EXPECT_GT(widest, narrowest + 5.0f) << "\"0%\" takes less room than \"200%\"";
  }
}

}  // namespace
