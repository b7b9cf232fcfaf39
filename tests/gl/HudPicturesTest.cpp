// The heads-up display's own pictures drawn in the game's window from the
// shipped InGame layer: a three-wave row with one marker of each kind, and the
// cooldown bars with their icons. Shots go to screenshots/hud_pictures in the
// build folder.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/DataPaths.h"
#include "gl/GraphicsTestSupport.h"
#include "graphics/passes/DrawQueue.h"
#include "support/TestImage.h"
#include "ui/Static.h"
#include "ui/UIManager.h"
#include "ui/WaveTracker.h"

namespace {

const std::string kShots = std::string(QUILM_RUN_DIR) + "/../screenshots/hud_pictures";

// The mean colour (0..255) of a square of the frame around a window pixel (origin top left).
struct Patch {
  float r = 0, g = 0, b = 0;
  float greenShare = 0;  // pixels where green clearly leads
};
Patch Around(const std::vector<uint8_t>& frame, int cx, int cy, int half) {
  Patch p;
  int n = 0, green = 0;
  for (int y = cy - half; y <= cy + half; ++y) {
    for (int x = cx - half; x <= cx + half; ++x) {
      const uint8_t* c = &frame[(static_cast<size_t>(719 - y) * 1280 + x) * 4];
      p.r += c[0];
      p.g += c[1];
      p.b += c[2];
      green += c[1] > c[0] + 40 && c[1] > c[2] + 40;
      ++n;
    }
  }
  p.r /= n;
  p.g /= n;
  p.b /= n;
  p.greenShare = static_cast<float>(green) / n;
  return p;
}

class HudPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(StartGraphics()->window_, nullptr);
    CreateQuadMesh();
    LoadShippedUiTextures();
    UIManager::GetInstance()->LoadLayers();
    std::filesystem::create_directories(kShots);
  }
  static std::vector<uint8_t> Frame() {
    FlushDrawCalls();
    std::vector<uint8_t> pixels(1280 * 720 * 4);  // rows from the bottom, as GL reads them
    glReadPixels(0, 0, 1280, 720, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
  static void Shot(const std::vector<uint8_t>& pixels, const std::string& name) {
    std::vector<uint8_t> flipped(pixels.size());
    for (int y = 0; y < 720; ++y) {
      std::copy_n(&pixels[static_cast<size_t>(719 - y) * 1280 * 4], 1280 * 4, &flipped[static_cast<size_t>(y) * 1280 * 4]);
    }
    WritePngPixels(kShots + "/" + name + ".png", 1280, 720, flipped.data());
  }
  static std::vector<BaseUI*> InGame() {
    std::vector<BaseUI*> elements;
    for (const auto& e : UIManager::GetInstance()->layers_[UILayerIndex::InGame]->elements_) elements.push_back(e.get());
    return elements;
  }
};

// Wave 1 fought, wave 2 under way, wave 3 to come: three markers a player
// tells apart at a glance, none of them a cross.
TEST_F(HudPictures, TheWaveRowShowsDoneNowAndToCome) {
  const int states[] = {4, 2, 0};  // Finished, Current, Waiting
  std::vector<WaveTracker*> markers(3, nullptr);
  for (BaseUI* e : InGame()) {
    auto* marker = dynamic_cast<WaveTracker*>(e);
    if (marker && marker->waveNum_ >= 1 && marker->waveNum_ <= 3) markers[marker->waveNum_ - 1] = marker;
  }
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(markers[i], nullptr) << "marker " << i + 1;
    markers[i]->visible_ = true;
    markers[i]->state_ = markers[i]->nextState_ = states[i];
    markers[i]->Draw();
  }
  const std::vector<uint8_t> frame = Frame();
  Shot(frame, "wave_markers");
  Patch at[3];
  for (int i = 0; i < 3; ++i) {
    const BaseUI& m = *markers[i];
    at[i] = Around(frame, static_cast<int>((m.position_.x + 1) * 640), static_cast<int>((1 - m.position_.y) * 360), 16);
  }
  const Patch &done = at[0], &now = at[1], &toCome = at[2];
  EXPECT_GT(done.greenShare, 0.08f) << "a done wave carries its green tick";
  EXPECT_LT(now.greenShare, 0.01f);
  EXPECT_LT(toCome.greenShare, 0.01f);
  // The wave under way glows warm and bright; the one to come stays dim.
  EXPECT_GT(now.r, toCome.r + 40);
  EXPECT_GT(now.r, now.g + 40);
  EXPECT_LT(toCome.r + toCome.g + toCome.b, now.r + now.g + now.b - 90);
}

// Each cooldown bar has its own icon beside it, in its bar's colour family.
TEST_F(HudPictures, TheDashAndShotBarsCarryTheirIcons) {
  const Static* icons[2] = {nullptr, nullptr};
  for (BaseUI* e : InGame()) {
    auto* s = dynamic_cast<Static*>(e);
    if (!s) continue;
    if (s->textureName_ == "ui_DashIcon") icons[0] = s;
    if (s->textureName_ == "ui_ShotIcon") icons[1] = s;
    s->Draw();  // beds, frames and icons
  }
  ASSERT_NE(icons[0], nullptr);
  ASSERT_NE(icons[1], nullptr);
  EXPECT_GT(icons[0]->position_.y, icons[1]->position_.y) << "the dash bar's icon on the upper bar";
  const std::vector<uint8_t> frame = Frame();
  Shot(frame, "bar_icons");
  const Patch dash = Around(frame, static_cast<int>((icons[0]->position_.x + 1) * 640),
                            static_cast<int>((1 - icons[0]->position_.y) * 360), 14);
  const Patch shot = Around(frame, static_cast<int>((icons[1]->position_.x + 1) * 640),
                            static_cast<int>((1 - icons[1]->position_.y) * 360), 14);
  EXPECT_GT(dash.g + dash.b, 2 * dash.r) << "the dash's teal";
  EXPECT_GT(shot.r, shot.b + 30) << "the shot's gold";
}

}  // namespace
