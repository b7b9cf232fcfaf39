#include <gtest/gtest.h>

#include <cmath>

#include "graphics/PictureViewport.h"

namespace {

// Device coordinates, to the float noise of the mapping.
void ExpectDevice(glm::vec2 got, glm::vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-5f);
  EXPECT_NEAR(got.y, want.y, 1e-5f);
}

TEST(PictureViewport, TheSixteenByNinePictureFitsCentredWithBars) {
  struct Case {
    glm::ivec2 window;
    glm::ivec2 origin, size;  // origin from the window's lower left, as GL's viewport takes it
    float scale;
    bool bars;
    glm::vec2 onBar;  // a window point off the picture (no bars: the window's centre)
  };
  const Case cases[] = {
      {{1280, 720}, {0, 0}, {1280, 720}, 1.0f, false, {640, 360}},
      {{1920, 1080}, {0, 0}, {1920, 1080}, 1.5f, false, {960, 540}},
      {{1280, 800}, {0, 40}, {1280, 720}, 1.0f, true, {640, 20}},      // letterbox, 16:10
      {{2560, 1080}, {320, 0}, {1920, 1080}, 1.5f, true, {100, 540}},  // pillarbox, 21:9
      {{1024, 768}, {0, 96}, {1024, 576}, 0.8f, true, {512, 700}},     // letterbox, 4:3
      {{1366, 768}, {0, 0}, {1365, 768}, 768.0f / 720.0f, true, {1365.5f, 400}},  // one spare column
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.window.x << " x " << c.window.y);
    const PictureViewport p = FitPicture(c.window.x, c.window.y);
    EXPECT_EQ(p.window, c.window);
    EXPECT_EQ(p.origin, c.origin);
    EXPECT_EQ(p.size, c.size);
    EXPECT_FLOAT_EQ(p.scale, c.scale);
    EXPECT_EQ(p.HasBars(), c.bars);

    // The pointer: the picture's corners are the device corners, whatever the bars.
    const glm::vec2 topLeft(static_cast<float>(c.origin.x), p.Top());
    const glm::vec2 size(c.size);
    ExpectDevice(p.ToDevice(topLeft), {-1.0f, 1.0f});
    ExpectDevice(p.ToDevice(topLeft + glm::vec2(size.x, 0.0f)), {1.0f, 1.0f});
    ExpectDevice(p.ToDevice(topLeft + glm::vec2(0.0f, size.y)), {-1.0f, -1.0f});
    ExpectDevice(p.ToDevice(topLeft + size), {1.0f, -1.0f});
    ExpectDevice(p.ToDevice(topLeft + size / 2.0f), {0.0f, 0.0f});
    const glm::vec2 bar = p.ToDevice(c.onBar);
    EXPECT_EQ(std::fabs(bar.x) > 1.0f || std::fabs(bar.y) > 1.0f, c.bars) << bar.x << ", " << bar.y;
    const glm::vec2 back = p.ToWindow(p.ToDevice(c.onBar));
    EXPECT_NEAR(back.x, c.onBar.x, 1e-2f);
    EXPECT_NEAR(back.y, c.onBar.y, 1e-2f);
  }
}

TEST(PictureViewport, AWindowWithNoAreaStillGetsAPixel) {
  const PictureViewport p = FitPicture(0, 0);  // a minimised window may report this
  EXPECT_EQ(p.size, glm::ivec2(1, 1));
  EXPECT_TRUE(std::isfinite(p.ToDevice({0.0f, 0.0f}).x));
}

}  // namespace
