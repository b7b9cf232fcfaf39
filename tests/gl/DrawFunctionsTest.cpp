/*
 * Checks the draw queue by reading pixels back from a real window. Each test registers small
 * textures or takes a font's glyph, pushes draw calls, flushes them and compares single pixels
 * with colours worked out by hand. The expected positions rest on a 1280 x 720 window, with screen
 * sprites placed in -1..1 coordinates and text in pixels.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "graphics/Camera.h"
#include "graphics/passes/DrawQueue.h"
#include "gl/GraphicsTestSupport.h"
#include "graphics/GraphicsClient.h"
#include "graphics/gl/MeshManager.h"
#include "graphics/text/MessageData.h"
#include "graphics/text/TextData.h"
#include "graphics/textures/TextureManager.h"

namespace {

using Rgba = std::array<uint8_t, 4>;

// The real window with the game's shaders and quad; textures made here.
class DrawInWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here also keeps the test body from running without a window.
    ASSERT_NE(StartGraphics()->window_, nullptr);
    CreateQuadMesh();
    Camera::GetInstance()->Update();
    // Black ground: the text test relies on it when it expects no red beside the glyphs.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  // Registers a texture of w x h pixels, rows listed from the bottom up.
  static void AddTexture(const std::string& name, int w, int h, const std::vector<Rgba>& pixels,
                         uint32_t rows = 1, uint32_t cols = 1) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // The default minifying filter needs mipmaps, and this texture has none, so it would be
    // incomplete. Nearest sampling also keeps neighbouring cells from mixing, so colours can be
    // compared exactly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    Texture record;
    record.id_ = id;
    record.width_ = w;
    record.height_ = h;
    record.rows_ = rows;
    record.cols_ = cols;
    // One pixel below full alpha makes the whole texture non-opaque; the blending test depends on
    // this flag.
    record.opaque_ = std::all_of(pixels.begin(), pixels.end(), [](const Rgba& p) { return p[3] == 255; });
    TextureManager::GetInstance()->AddTextureRecord(name, record);
  }
  static Rgba Pixel(int x, int y) {  // window pixels, origin bottom left
    Rgba p{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    return p;
  }
  static glm::mat4 At(float x, float y, float depth, float sx, float sy) {
    // The scale applies first and the translation after it, so x and y are not scaled. sx and sy
    // are half sizes.
    return glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(x, y, depth)),
                      glm::vec3(sx, sy, 1.0f));
  }
};

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

TEST_F(DrawInWindow, SpritesLandOnTheirPixelsWithTheirCellsTintsAndOrder) {
  AddTexture("white", 1, 1, {kWhite});
  // Rows run from the bottom up: red and green below, blue and white above.
  AddTexture("quads", 2, 2, {kRed, kGreen, kBlue, kWhite}, 2, 2);
  const glm::vec2 whole(1.0f), none(0.0f);

  PushDrawCall(kDrawFullScreen, "white", At(0, 0, 0.9f, 1, 1), whole, none, {0, 0, 1, 1});
  // World (300, 0), half size 150: with the view 3840 units across, pixels 690..790 x 310..410.
  PushDrawCall(kDrawWorldSprite, "quads", At(300, 0, 0.5f, 150, 150), whole, none, {1, 1, 1, 1});
  // Frame 3 of the 2 x 2 sheet is its bottom-right cell.
  glm::vec2 cellScale, cellOffset;
  GetFrameUV(cellScale, cellOffset, 3, "quads");
  // Centre -0.5 lands on pixel (320, 180): half of 640 across and half of 360 up.
  PushDrawCall(kDrawScreenSprite, "quads", At(-0.5f, -0.5f, 0.2f, 0.1f, 0.1f), cellScale,
               cellOffset, {1, 1, 1, 1});
  // Pushed first but nearer: drawn last, over the farther one.
  PushDrawCall(kDrawScreenSprite, "white", At(0.5f, -0.5f, -0.9f, 0.1f, 0.1f), whole, none,
               {1, 0, 0, 1});
  // Both sprites are centred on pixel (960, 180). Red at depth -0.9 must cover green at 0.1
  // although green was pushed later, which tells sorting by depth from plain push order.
  PushDrawCall(kDrawScreenSprite, "white", At(0.5f, -0.5f, 0.1f, 0.1f, 0.1f), whole, none,
               {0, 1, 0, 1});
  FlushDrawCalls();
  EXPECT_TRUE(drawQueue.empty());

  EXPECT_EQ(Pixel(100, 600), kBlue) << "full-screen quad";
  // The four samples lie 25 pixels from the sprite's centre (740, 360), in the middle of each
  // coloured quarter.
  EXPECT_EQ(Pixel(715, 335), kRed) << "world sprite, bottom left";
  EXPECT_EQ(Pixel(765, 335), kGreen) << "world sprite, bottom right";
  EXPECT_EQ(Pixel(715, 385), kBlue) << "world sprite, top left";
  EXPECT_EQ(Pixel(765, 385), kWhite) << "world sprite, top right";
  // 685 and 795 are 5 pixels outside the edges at 690 and 790, so a sprite drawn too wide shows up
  // here.
  EXPECT_EQ(Pixel(685, 360), kBlue) << "just left of the world sprite";
  EXPECT_EQ(Pixel(795, 360), kBlue) << "just right of the world sprite";
  EXPECT_EQ(Pixel(320, 180), kGreen) << "sheet cell";
  EXPECT_EQ(Pixel(960, 180), kRed) << "nearer sprite on top";
}

TEST_F(DrawInWindow, OnlyAnOpaquePictureAtFullAlphaIsDrawnWithoutBlending) {
  AddTexture("white", 1, 1, {kWhite});
  AddTexture("solid", 1, 1, {{40, 80, 120, 255}});
  AddTexture("clear", 1, 1, {{40, 80, 120, 0}});
  struct Case {
    const char* texture;
    float alpha;
    bool blends;
    Rgba seen;  // over the red ground
  };
  // At half alpha each channel is the mean of sprite and red ground: (40 + 255) / 2 = 147.5, 80 /
  // 2 = 40 and 120 / 2 = 60.
  const Case cases[] = {{"solid", 1.0f, false, {40, 80, 120, 255}},
                        {"solid", 0.5f, true, {148, 40, 60, 255}},
                        {"clear", 1.0f, true, kRed}};
  for (const Case& c : cases) {
    PushDrawCall(kDrawFullScreen, "white", At(0, 0, 0.9f, 1, 1), glm::vec2(1.0f), glm::vec2(0.0f), {1, 0, 0, 1});
    PushDrawCall(kDrawWorldSprite, c.texture, At(0, 0, 0.5f, 300, 300), glm::vec2(1.0f), glm::vec2(0.0f),
                 {1, 1, 1, c.alpha});
    FlushDrawCalls();
    // The flush leaves the blend switch as its last draw set it. That is the sprite at 0.5, nearer
    // than the ground at 0.9.
    EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, c.blends) << c.texture << " at alpha " << c.alpha;
    const Rgba seen = Pixel(640, 360);
    // Compares red, green and blue only, with a tolerance of 1 for rounding.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], c.seen[i], 1) << c.texture << " at alpha " << c.alpha;
  }
  // An opaque draw alone leaves blending off, so finding it on after the text below shows that the
  // text switched it on.
  PushDrawCall(kDrawFullScreen, "white", At(0, 0, 0.9f, 1, 1), glm::vec2(1.0f), glm::vec2(0.0f), {1, 1, 1, 1});
  FlushDrawCalls();
  EXPECT_EQ(glIsEnabled(GL_BLEND), GL_FALSE) << "the opaque white ground";
  const MessageData message("x", glm::vec4(1, 0, 0, 1), 1.0f, glm::vec4(0.0f));
  PushDrawCall(kDrawText, "", At(400, 300, 0, 1, 1), glm::vec2(0.0f), glm::vec2(0.0f), glm::vec4(0.0f), &message);
  FlushDrawCalls();
  EXPECT_EQ(glIsEnabled(GL_BLEND), GL_TRUE) << "glyphs always blend";
}

TEST_F(DrawInWindow, TextGlyphsSitAtPenAndBaselineInTheMessageColour) {
  TextData::SetFontPath("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  // The expected positions come from the font's own metrics. A bar suits this: it is a solid
  // upright stroke with empty space on both sides.
  const Character& bar = TextData::GetInstance()->GetCharacter('|');
  const MessageData message("||", glm::vec4(1, 0, 0, 1), 1.0f, glm::vec4(0.0f));
  // Only the scale of 2 and the pen position (400, 300) are filled in; the baseline is therefore
  // at y = 300.
  glm::mat4 model(0.0f);
  model[0][0] = 2.0f;
  model[1][1] = 2.0f;
  model[3] = glm::vec4(400.0f, 300.0f, 0.0f, 1.0f);
  PushDrawCall(kDrawText, "", model, glm::vec2(0.0f), glm::vec2(0.0f), glm::vec4(0.0f), &message);
  FlushDrawCalls();

  ASSERT_GT(bar.rows_, bar.top_) << "the bar reaches below the baseline";
  // Window pixels per glyph pixel: the model's 2 times the text scale 0.7, so 1.4.
  const float k = 2.0f * 0.7f;
  // Middle of the bar: from the baseline down by the part below it, then up by half the height.
  // With 30 rows and a top of 24 that is 300 - 8.4 + 21 = 312.6.
  const float y = 300.0f - (bar.rows_ - bar.top_) * k + bar.rows_ * k / 2.0f;
  const float first = 400.0f + bar.left_ * k + bar.width_ * k / 2.0f;
  // advance_ is in 64ths of a pixel, as FreeType gives it: 1024 >> 6 is 16 pixels, or 22.4 in the
  // window.
  const float second = first + (bar.advance_ >> 6) * k;
  const Rgba left = Pixel(static_cast<int>(first), static_cast<int>(y));
  const Rgba right = Pixel(static_cast<int>(second), static_cast<int>(y));
  // Not exactly 255, since smoothed glyph edges may cover a pixel only in part.
  EXPECT_GT(left[0], 200);
  EXPECT_EQ(left[1], 0);
  EXPECT_GT(right[0], 200);
  EXPECT_EQ(Pixel(static_cast<int>((first + second) / 2.0f), static_cast<int>(y))[0], 0)
      << "between the glyphs";
  // One full height above the bar's middle is half a height past its top, so a stretched or raised
  // glyph would be noticed.
  EXPECT_EQ(Pixel(static_cast<int>(first), static_cast<int>(y + bar.rows_ * k))[0], 0)
      << "above the glyph";
}

}  // namespace
