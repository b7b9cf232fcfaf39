/*
 * Checks that a slider and the volume of its sound bus follow each other. The fixture puts one
 * slider into the Settings layer; tests set the volume or the mouse state, run a manager frame,
 * and read the other side back. Track and volume are linked by volume = 2 * (x + 0.5) for the
 * track used here, from 0 at the left end to 2 at the right. Further tests cover the percent text,
 * where it is drawn, and the refusal of a track without length.
 */
#include <string>

#include "UIFixture.h"
#include "core/EngineException.h"
#include "graphics/gl/DrawFunctions.h"
#include "graphics/text/TextData.h"
#include "support/TextFixture.h"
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
    Slider file;
    file.audiobus_ = 2;
    file.Hwidth_ = 0.05f;
    file.Hheight_ = 0.1f;
    file.startPos_ = -0.5f;
    file.endPos_ = 0.5f;
    auto clone = file.Clone();
    slider_ = static_cast<Slider*>(clone.get());
    // Must come before the slider is added, since loading replaces the elements of the layers. The
    // raw pointer above stays good because the layer takes over the clone itself.
    UIManager::GetInstance()->LoadLayers();
    UIManager::GetInstance()->layers_[UILayerIndex::Settings]->elements_.push_back(std::move(clone));
    UIManager::GetInstance()->SetLayerActive(UILayerIndex::Settings, true);
    // Off the knob, so no test starts with the pointer on it.
    MoveMouse(0.9f, 0.9f);
  }
  static audio::Bus& Music() { return *SoundSystem::GetInstance()->GetBus(2); }
  static float Volume() {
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
    float x;
  } cases[] = {{0.0f, -0.5f}, {0.5f, -0.25f}, {1.0f, 0.0f}, {2.0f, 0.5f}};
  for (const auto& c : cases) {
    Music().setVolume(c.volume);
    Frame();
    EXPECT_FLOAT_EQ(slider_->position_.x, c.x) << c.volume;
    // Placing the knob must not write a rounded volume back to the bus.
    EXPECT_FLOAT_EQ(Volume(), c.volume);
  }
}

TEST_F(SliderTest, DraggingFollowsThePointerAndStopsAtBothEnds) {
  Music().setVolume(1.0f);
  Frame();
  MoveMouse(0.05f, 0.09f);
  // The grab box's corner exactly where the pointer reads: edges are included.
  const glm::vec2 m = InputSystem::GetInstance()->GetMouseScreenPosition();
  // At volume 1 the knob sits at (0, 0), so half sizes equal to the pointer's reading put the
  // pointer on the corner of the box.
  slider_->Hwidth_ = m.x;
  slider_->Hheight_ = m.y;
  SetLeftButton(KeyState::Pressed);
  Frame();
  EXPECT_FALSE(slider_->dragging_) << "a fresh press does not grab";
  SetLeftButton(KeyState::Held);
  const struct {
    float mouseX, mouseY;
    float volume;
  } path[] = {{0.05f, 0.09f, 1.1f}, {0.25f, 0.8f, 1.5f}, {3.0f, 0.0f, 2.0f}, {-0.25f, -0.9f, 0.5f}, {-3.0f, 0.0f, 0.0f}};
  // The first point grabs the knob. After that the height no longer matters (0.25 at height 0.8
  // gives 1.5), and a pointer beyond the track is held at its ends: 3.0 gives 2.0.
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
  // A drag that went on would set the volume to 1.8 here.
  MoveMouse(0.4f, 0.0f);
  Frame();
  EXPECT_FALSE(slider_->dragging_);
  EXPECT_NEAR(Volume(), 1.0f, 0.01f);
}

TEST_F(SliderTest, AHeldPressThatStartsOffTheKnobGrabsItWhenPassingOver) {
  Music().setVolume(1.0f);
  // The knob is at 0 and reaches 0.05 to each side, so the pointer starts well off it.
  MoveMouse(-0.3f, 0.0f);
  SetLeftButton(KeyState::Held);
  Frame();
  EXPECT_FLOAT_EQ(Volume(), 1.0f);
  MoveMouse(0.0f, 0.0f);
  Frame();
  // The frame before grabbed the knob at 0, so it now follows to 0.3: 2 * 0.8 = 1.6.
  MoveMouse(0.3f, 0.0f);
  Frame();
  EXPECT_NEAR(Volume(), 1.6f, 0.01f);
}

TEST(SliderPercent, TheVolumeReadsFromNoughtToTwoHundredPercent) {
  const std::pair<float, const char*> cases[] = {{0.0f, "0%"},     {0.004f, "0%"},   {0.006f, "1%"}, {0.5f, "50%"},
                                                 {1.0f, "100%"},   {1.737f, "174%"}, {2.0f, "200%"}, {2.5f, "200%"},
                                                 {-0.5f, "0%"}};
  // Rounded to the nearest whole percent and held between 0 and 200: 0.006 is 0.6 percent and
  // shows 1%, while 2.5 shows 200%.
  for (const auto& [volume, text] : cases) EXPECT_EQ(Slider::PercentText(volume), text) << volume;
}

// The value's text in front of the knob, right of the row's label and left of
// the knob at 0 (its grab box's left edge at x -0.55: pixel 288), centred on
// the track; it follows the volume as the knob moves.
TEST_F(SliderTest, TheValueShowsLeftOfTheTrackAndFollowsTheVolume) {
  AddSheet("knob", 1, 1);
  slider_->textureName_ = "knob";
  slider_->layer_ = 17;
  TextFixture text;
  float rightEdge = 0.0f;
  for (const auto& [volume, shown] : {std::pair{1.0f, "100%"}, std::pair{0.3f, "30%"}, std::pair{2.0f, "200%"}}) {
    Music().setVolume(volume);
    Frame();
    slider_->Draw();
    const auto calls = TakeDrawCalls();
    ASSERT_EQ(calls.size(), 2u) << shown;
    EXPECT_EQ(calls[0].texture_, "knob");
    const DrawCall& value = calls[1];
    ASSERT_EQ(value.type_, kDrawText);
    EXPECT_EQ(value.data_->contents_, shown);
    EXPECT_LT(value.Depth(), calls[0].Depth()) << "nearer than the knob";
    const glm::mat4& m = value.model_;
    // The ink box is relative to the pen, so the model's translation is added to both of its
    // corners.
    const glm::vec4 ink = TextInkBox(shown, m[0][0], m[1][1]) + glm::vec4(m[3][0], m[3][1], m[3][0], m[3][1]);
    EXPECT_LT(ink.z, 288.0f) << shown;
    EXPECT_GT(ink.z, 270.0f) << shown;
    EXPECT_NEAR(0.5f * (ink.y + ink.w), 360.0f, 0.5f) << shown;
    // Zero means there is no earlier text to compare with, as in the first round.
    if (rightEdge != 0.0f) {
      EXPECT_NEAR(ink.z, rightEdge, 0.5f) << "right-aligned: " << shown;
    }
    rightEdge = ink.z;
  }
  // Drawing the text nearer than the knob must leave the slider's own layer as it was.
  EXPECT_EQ(slider_->layer_, 17);
  // The second effects bus's knob lies on the effects row, whose own slider
  // shows the value; a bus the sound system lacks has none to show.
  for (int bus : {10, 99}) {
    slider_->audiobus_ = bus;
    slider_->Draw();
    EXPECT_EQ(TakeDrawCalls().size(), 1u) << bus;
  }
}

TEST_F(SliderTest, ATrackWithoutLengthIsRefusedNamingTheFile) {
  // Both an empty track and one that runs backwards are refused.
  for (auto [start, end] : {std::pair{0.5f, 0.5f}, std::pair{0.5f, -0.5f}}) {
    const std::string path = WriteElement("Settings", "MusicSlider.json", SliderJson(start, end));
    try {
      UIManager::GetInstance()->LoadLayers();
      ADD_FAILURE() << "accepted " << start << ".." << end;
    } catch (const EngineException& e) {
      EXPECT_NE(e.message_.find(path), std::string::npos) << e.message_;
    }
  }
  // Writes over the refused file under the same name, so the folder holds one valid slider.
  WriteElement("Settings", "MusicSlider.json", SliderJson(-0.5f, 0.5f));
  UIManager::GetInstance()->LoadLayers();
  EXPECT_EQ(UIManager::GetInstance()->layers_[UILayerIndex::Settings]->elements_.size(), 1u);
}

}  // namespace
