/*
 * Drives a slider through the UI manager's own update and reads the result from the real music
 * bus, so both directions are covered: the bus volume places the knob, and dragging the knob sets
 * the volume. The fixture puts one slider into the Settings layer, and the tests move the fake
 * mouse, change the left button's state and run a frame to let the slider react. The last test
 * instead loads slider files from disk to check how bad tracks are refused.
 */
#include <string>

#include "UIFixture.h"
#include "core/EngineException.h"
#include "ui/Slider.h"

namespace {

std::string SliderJson(float start, float end) {
  return ElementJson("Slider", "{" + BaseNode(8, 17, "knob") + R"(, "audiobus_": 2, "Hwidth_": 0.05, "Hheight_": 0.1,)"
                                   R"( "startPos_": )" + std::to_string(start) + R"(, "endPos_": )" + std::to_string(end) + "}");
}

// A slider on the music bus with its track from x -0.5 to 0.5 at height 0.
class SliderTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    // The slider under test is a clone, as loaded elements are not built by hand here; slider_ is
    // taken before the move, and the layer owns the object from then on.
    Slider file;
    file.audiobus_ = 2;
    file.Hwidth_ = 0.05f;
    file.Hheight_ = 0.1f;
    file.startPos_ = -0.5f;
    file.endPos_ = 0.5f;
    auto clone = file.Clone();
    slider_ = static_cast<Slider*>(clone.get());
    // Loading must come before the push, because LoadLayers rebuilds the layers and would drop the
    // added slider.
    UIManager::GetInstance()->LoadLayers();
    UIManager::GetInstance()->layers_[UILayerIndex::Settings]->elements_.push_back(std::move(clone));
    UIManager::GetInstance()->SetLayerActive(UILayerIndex::Settings, true);
    MoveMouse(0.9f, 0.9f);
  }
  static audio::Bus& Music() { return *SoundSystem::GetInstance()->GetBus(2); }
  static float Volume() {
    // Starts at a value no test expects, so a read that fills in nothing cannot pass for a volume.
    float v = -1.0f;
    Music().getVolume(&v);
    return v;
  }
  static void Frame() { UIManager::GetInstance()->Update(0.0f); }  // works while paused too

  Slider* slider_ = nullptr;
};

TEST_F(SliderTest, KnobShowsTheBusVolume) {
  const struct {
    float volume;
    // The volume range 0 to 2 is spread over the track: x = -0.5 + volume / 2, so 0.5 gives -0.25.
    float x;
  } cases[] = {{0.0f, -0.5f}, {0.5f, -0.25f}, {1.0f, 0.0f}, {2.0f, 0.5f}};
  for (const auto& c : cases) {
    Music().setVolume(c.volume);
    Frame();
    EXPECT_FLOAT_EQ(slider_->position_.x, c.x) << c.volume;
    EXPECT_FLOAT_EQ(Volume(), c.volume);
  }
}

TEST_F(SliderTest, DraggingFollowsThePointerAndStopsAtBothEnds) {
  Music().setVolume(1.0f);
  Frame();
  // MoveMouse cuts to whole pixels, 0.09 becoming row 327, so the box is sized from the position
  // read back and not from these numbers.
  MoveMouse(0.05f, 0.09f);
  // The grab box's corner exactly where the pointer reads: edges are included.
  const glm::vec2 m = InputSystem::GetInstance()->GetMouseScreenPosition();
  slider_->Hwidth_ = m.x;
  slider_->Hheight_ = m.y;
  SetLeftButton(KeyState::Pressed);
  Frame();
  EXPECT_FALSE(slider_->dragging_) << "a fresh press does not grab";
  SetLeftButton(KeyState::Held);
  const struct {
    float mouseX, mouseY;
    // Volume is (x + 0.5) * 2 with x held to the track: 0.25 gives 1.5 and 3.0 stops at 2.0. The
    // heights 0.8 and -0.9 lie off the knob, so a drag goes on without the pointer over it. One
    // pixel is worth about 0.003 of volume, well within the 0.01 tolerance.
    float volume;
  } path[] = {{0.05f, 0.09f, 1.1f}, {0.25f, 0.8f, 1.5f}, {3.0f, 0.0f, 2.0f}, {-0.25f, -0.9f, 0.5f}, {-3.0f, 0.0f, 0.0f}};
  for (const auto& p : path) {
    MoveMouse(p.mouseX, p.mouseY);
    Frame();
    EXPECT_NEAR(Volume(), p.volume, 0.01f) << p.mouseX;
    EXPECT_GE(slider_->position_.x, -0.5f);
    EXPECT_LE(slider_->position_.x, 0.5f);
  }
  SetLeftButton(KeyState::Released);
  MoveMouse(0.0f, 0.0f);
  Frame();
  EXPECT_NEAR(Volume(), 1.0f, 0.01f) << "the release frame still drags";
  SetLeftButton(KeyState::Up);
  // A drag still running would set the volume to 1.8 here.
  MoveMouse(0.4f, 0.0f);
  Frame();
  EXPECT_FALSE(slider_->dragging_);
  EXPECT_NEAR(Volume(), 1.0f, 0.01f);
}

TEST_F(SliderTest, AHeldPressThatStartsOffTheKnobGrabsItWhenPassingOver) {
  Music().setVolume(1.0f);
  MoveMouse(-0.3f, 0.0f);
  SetLeftButton(KeyState::Held);
  Frame();
  EXPECT_FLOAT_EQ(Volume(), 1.0f);
  MoveMouse(0.0f, 0.0f);
  // This frame is needed for the grab: the slider has to see the held button while the pointer is
  // on the knob before the next move can drag it to (0.3 + 0.5) * 2 = 1.6.
  Frame();
  MoveMouse(0.3f, 0.0f);
  Frame();
  EXPECT_NEAR(Volume(), 1.6f, 0.01f);
}

TEST_F(SliderTest, ATrackWithoutLengthIsRefusedNamingTheFile) {
  // An empty track and a reversed one are both refused. Each pass overwrites the same file, and
  // ADD_FAILURE lets the second case run even if the first was accepted.
  for (auto [start, end] : {std::pair{0.5f, 0.5f}, std::pair{0.5f, -0.5f}}) {
    const std::string path = WriteElement("Settings", "MusicSlider.json", SliderJson(start, end));
    try {
      UIManager::GetInstance()->LoadLayers();
      ADD_FAILURE() << "accepted " << start << ".." << end;
    } catch (const EngineException& e) {
      EXPECT_NE(e.message_.find(path), std::string::npos) << e.message_;
    }
  }
  WriteElement("Settings", "MusicSlider.json", SliderJson(-0.5f, 0.5f));
  UIManager::GetInstance()->LoadLayers();
  // One element means the file's slider alone: the one SetUp pushed went away with the rebuild, so
  // slider_ must not be used after it.
  EXPECT_EQ(UIManager::GetInstance()->layers_[UILayerIndex::Settings]->elements_.size(), 1u);
}

}  // namespace
