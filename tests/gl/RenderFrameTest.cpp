// One frame of a small level through the real passes, shaders and flush: map
// chunks with the shadow map over them, scenery, a character with its shadow
// and an effect, each read back where the camera puts it.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/Physics.h"
#include "core/SceneManager.h"
#include "core/Transform.h"
#include "gl/GraphicsTestSupport.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/Camera.h"
#include "graphics/gl/DrawBackend.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/GraphicsClient.h"
#include "graphics/animation/GraphicsModule.h"
#include "graphics/gl/MeshManager.h"
#include "graphics/PictureViewport.h"
#include "graphics/passes/RenderPasses.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/animation/VFXManager.h"
#include "scenes/SceneBackground.h"
#include "support/MapFixture.h"
#include "support/NamedScene.h"
#include "support/ObjectFixture.h"
#include "support/TempDir.h"
#include "support/TestImage.h"

namespace {

// A one-pixel texture of one colour that the passes take for w x h pixels.
void AddTexture(const std::string& name, int w, int h, Rgba colour) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, colour.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  TextureManager::GetInstance()->AddTextureRecord(name, Texture{id, w, h, 1, 1});
}

Rgba Pixel(int x, int y) {  // window pixels, origin bottom left
  Rgba p{};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
  return p;
}

// World (x, y) to a window pixel (origin bottom left) for a camera at (cx, cy):
// 3 world units a reference pixel, the picture placed by the viewport.
std::array<int, 2> PixelOf(float x, float y, float cx, float cy,
                           const PictureViewport& picture = FitPicture(1280, 720)) {
  const glm::vec2 reference(640.0f + (x - cx) / 3.0f, 360.0f + (y - cy) / 3.0f);
  const glm::vec2 p = glm::vec2(picture.origin) + picture.scale * reference;
  return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

void ExpectNear(Rgba actual, Rgba expected, int tolerance) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
}

constexpr Rgba kFloorBottomLeft{200, 60, 60, 255}, kFloorBottomRight{60, 200, 60, 255};
constexpr Rgba kRock{255, 0, 0, 255}, kBasmu{0, 0, 255, 255}, kSpark{255, 255, 0, 255};
constexpr Rgba kClear{0, 0, 0, 0}, kShade{0, 0, 0, 128}, kBlack{0, 0, 0, 255};
constexpr Rgba kBackdrop{255, 0, 255, 255};

std::vector<uint8_t> Frame() {
  std::vector<uint8_t> pixels(1280 * 720 * 4);
  glReadPixels(0, 0, 1280, 720, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

class RenderFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    isPaused = false;  // the object pass only culls while the game runs
    ASSERT_NE(StartGraphics()->window_, nullptr);
    CreateQuadMesh();

    // Map 0: 2 x 2 chunks of 2048 x 1152, so 4096 x 2304 around the origin;
    // the level's shadow map: one chunk of half shade over the middle.
    AddTexture("floor1", 2048, 1152, kFloorBottomLeft);
    AddTexture("floor2", 2048, 1152, kFloorBottomRight);
    AddTexture("floor3", 2048, 1152, {60, 60, 200, 255});
    AddTexture("floor4", 2048, 1152, {200, 200, 60, 255});
    AddTexture("shadowL1", 2048, 1152, kShade);
    AddTexture("shadowT1", 2048, 1152, kClear);
    maps_ = std::make_unique<MapFixture>(2, glm::vec2(2048, 1152));

    AddTexture("rock", 1, 1, kRock);
    AddTexture("basmu", 1, 1, kBasmu);
    AddTexture("character_shadow", 400, 200, kBlack);
    AddTexture("spark", 60, 60, kSpark);
    for (const char* hud : {"ui_Minimap", "ui_MinimapBorder", "ui_MinimapPlayer", "ui_MinimapCompass",
                            "ui_MinimapKodama", "ui_MinimapEnemy", "ui_MinimapTree", "ui_MinimapBarrier",
                            "ui_PlayerCursorArrow", "ui_EnemyCursorArrow", "ui_Cursor"}) {
      AddTexture(hud, 32, 32, kClear);
    }
    AnimationManager::GetInstance()->AddAnimation({"spark", 1, 0.1f, true});
    vfxDir_.Write("spark.json", R"({"value0": {"anim_": "spark", "isometric_": false, "follows_": false,
                                    "offset_": {"x": 0, "y": 0, "z": 0, "w": 0}}})");
    VFXManager::GetInstance()->LoadVFX(vfxDir_.path());

    SceneManager::GetInstance()->AppendScene(std::make_unique<NamedScene>("Game"));
    AddObject("Rock", ObjectType::EObject, "rock", -600, 300, 90, 90);
    AddObject("Basmu", ObjectType::NPCObject, "basmu", 600, 300, 30, 60);
    VFXManager::GetInstance()->CreateVFX("spark", glm::vec4(0, -600, 0, 1), 1.0f, nullptr, false);
  }

  void AddObject(const std::string& name, ObjectType type, const std::string& texture, float x, float y,
                 float sx, float sy) {
    objects_.Define(name);
    objects_.WriteModule(name, "Graphics",
                         ObjectFixture::Record("Graphics", R"("name_": "Graphics", "textureName_": ")" + texture +
                                                               R"(", "meshName_": "square1x1", "animations_": [],
                                                               "numDirections_": 1)"));
    std::unique_ptr<GameObject> object = objects_.Build(name, static_cast<int>(type), x, y);
    object->Get<Transform>()->scale_ = glm::vec4(sx, sy, 1, 1);
    GameObjectManager::GetInstance()->AddObject(object.release());
  }

  // The graphics client's draw, up to the flush (the swap would leave the
  // back buffer undefined for the readback); the number of calls queued.
  size_t DrawFrame(float cx, float cy) {
    GraphicsClient* client = GraphicsClient::GetInstance();
    Camera::GetInstance()->position_ = glm::vec4(cx, cy, 0, 1);
    Camera::GetInstance()->Update();                 // the culling reads the last frame's rectangle
    GameObjectManager::GetInstance()->Update(0.0f);  // marks the objects on screen
    client->FitViewport();
    client->ClearFrame();
    VFXManager::GetInstance()->Draw();
    QueueRenderPasses();
    const size_t queued = drawQueue.size();
    FlushDrawCalls();
    SaveShot("render_frame_" + std::to_string(static_cast<int>(cx)) + "_" + std::to_string(client->viewport_.window.x) +
             "x" + std::to_string(client->viewport_.window.y));
    return queued;
  }

  // QUILM_SCREENSHOT_DIR set: the frame is also written there as a PNG.
  static void SaveShot(const std::string& name) {
    if (const char* dir = std::getenv("QUILM_SCREENSHOT_DIR")) ReadFrame().Save(std::string(dir) + "/" + name + ".png");
  }

  std::unique_ptr<MapFixture> maps_;
  ObjectFixture objects_;
  TempDir vfxDir_;
};

TEST_F(RenderFrame, ShowsTheLevelWhereTheCameraLooks) {
  for (float cx : {0.0f, 300.0f}) {
    SCOPED_TRACE(cx);
    DrawFrame(cx, 0.0f);
    auto at = [cx](float x, float y) { const auto p = PixelOf(x, y, cx, 0.0f); return Pixel(p[0], p[1]); };
    // Floor chunks, with the half-shade shadow map over the middle 2048 x 1152 only.
    ExpectNear(at(-1500, -800), kFloorBottomLeft, 2);
    ExpectNear(at(-500, -300), {100, 30, 30, 255}, 3);
    ExpectNear(at(1500, -800), kFloorBottomRight, 2);
    // Scenery and character over the shadow map, the effect over everything.
    ExpectNear(at(-600, 300), kRock, 0);
    ExpectNear(at(600, 300), kBasmu, 0);
    ExpectNear(at(0, -600), kSpark, 0);
    // Beside the character, its shadow (alpha 0.75) darkens the shaded floor;
    // outside the shadow's reach the shaded floor shows as it is.
    ExpectNear(at(780, 288), {25, 25, 8, 255}, 3);
    ExpectNear(at(900, 288), {100, 100, 30, 255}, 3);
  }
}

// The background scene's backdrop is left out where the floor covers the
// view whole, and the frame is the same as with it; where the view reaches
// past the floor's edge it is drawn, and shows there.
TEST_F(RenderFrame, BackdropIsDrawnOnlyWhereTheFloorLeavesTheViewOpen) {
  AddTexture("Background", 1, 1, kBackdrop);
  SceneBackground backdrop;
  for (float cx : {0.0f, 600.0f}) {  // the view ends at x 1920, then at 2520; the floor at 2048
    SCOPED_TRACE(cx);
    Camera::GetInstance()->position_ = glm::vec4(cx, 0, 0, 1);
    backdrop.Draw();
    EXPECT_EQ(drawQueue.size(), cx > 0.0f ? 1u : 0u);
    DrawFrame(cx, 0.0f);
    const std::vector<uint8_t> frame = Frame();
    // Drawn always, as it was: the same picture.
    Camera::GetInstance()->position_ = glm::vec4(cx, 0, 0, 1);
    glm::mat4 behind(1.0f);
    behind[3][2] = 0.9999f;
    PushDrawCall(kDrawFullScreen, "Background", behind, glm::vec2(1.0f), glm::vec2(0.0f), glm::vec4(1.0f));
    DrawFrame(cx, 0.0f);
    EXPECT_TRUE(Frame() == frame);
    // Low on the screen, left of the floor's right edge (or of the window's), and right of it.
    const int edge = std::min(PixelOf(2048, 0, cx, 0.0f)[0], 1280);
    ExpectNear(Pixel(edge - 3, 200), kFloorBottomRight, 2);
    if (cx > 0.0f) ExpectNear(Pixel(edge + 3, 200), kBackdrop, 0);
  }
  // The view is the same at every window size, and so is the choice.
  ASSERT_TRUE(ResizeAndDraw({1920, 1080}, [this] { DrawFrame(0.0f, 0.0f); }));
  for (float cx : {0.0f, 600.0f}) {
    Camera::GetInstance()->position_ = glm::vec4(cx, 0, 0, 1);
    backdrop.Draw();
    EXPECT_EQ(drawQueue.size(), cx > 0.0f ? 1u : 0u) << cx;
    drawQueue.clear();
  }
}

TEST_F(RenderFrame, VelocityLinesLieOverTheFrame) {
  GameObject* rock = GameObjectManager::GetInstance()->FindObject("Rock");
  rock->Get<Physics>()->velocity_ = glm::vec4(0, -900, 0, 0);  // from (-600, 300) down to (-600, -600)
  DrawFrame(0.0f, 0.0f);
  DrawDebugVelocities();
  // A one-pixel line: white on one of the pixels around its column.
  auto whiteAround = [](float x, float y) {
    const auto p = PixelOf(x, y, 0.0f, 0.0f);
    for (int dx = -1; dx <= 1; ++dx) {
      if (Pixel(p[0] + dx, p[1]) == Rgba{255, 255, 255, 255}) return true;
    }
    return false;
  };
  EXPECT_TRUE(whiteAround(-600, -300));  // over the floor
  EXPECT_TRUE(whiteAround(-600, 250));   // over the rock's sprite
  EXPECT_FALSE(whiteAround(-600, -800));  // past the line's end
}

// Counts the world sprites that pass the flush's culling, drawing them as the game does.
class CountingBackend : public DrawBackend {
 public:
  explicit CountingBackend(DrawBackend& gl) : gl_(gl) {}
  void FullScreen(const std::string& texture, const glm::vec4& color) override { gl_.FullScreen(texture, color); }
  void WorldSprite(const std::string& texture, const glm::mat4& model, const glm::vec2& uvScale,
                   const glm::vec2& uvTransl, const glm::vec4& color) override {
    ++worldSprites_;
    gl_.WorldSprite(texture, model, uvScale, uvTransl, color);
  }
  void ScreenSprite(const std::string& texture, const glm::mat4& model, const glm::vec2& uvScale,
                    const glm::vec2& uvTransl, const glm::vec4& color) override {
    gl_.ScreenSprite(texture, model, uvScale, uvTransl, color);
  }
  void Text(const glm::mat4& model, const MessageData& message) override { gl_.Text(model, message); }

  int worldSprites_ = 0;

 private:
  DrawBackend& gl_;
};

// The window at other sizes and shapes: the same picture, scaled as a whole,
// centred between black bars, with the same draw list as at 1280 x 720.
TEST_F(RenderFrame, OtherWindowSizesShowTheSamePictureBetweenBlackBars) {
  CountingBackend counter(GetDrawBackend());
  SetDrawBackend(&counter);
  const size_t referenceQueued = DrawFrame(0.0f, 0.0f);
  const int referenceSprites = counter.worldSprites_;
  ASSERT_GT(referenceSprites, 4) << "the floor chunks, the shadow map, the rock, the character";

  const glm::ivec2 sizes[] = {{1280, 800}, {2560, 1080}, {1024, 768}, {1920, 1080}};
  for (const glm::ivec2 size : sizes) {
    SCOPED_TRACE(::testing::Message() << size.x << " x " << size.y);
    size_t queued = 0;
    ASSERT_TRUE(ResizeAndDraw(size, [&] {
      counter.worldSprites_ = 0;
      queued = DrawFrame(0.0f, 0.0f);
    }));
    const PictureViewport picture = GraphicsClient::GetInstance()->viewport_;
    EXPECT_EQ(picture.origin, FitPicture(size.x, size.y).origin);
    EXPECT_EQ(queued, referenceQueued);
    EXPECT_EQ(counter.worldSprites_, referenceSprites);

    auto at = [&](float x, float y) { const auto p = PixelOf(x, y, 0.0f, 0.0f, picture); return Pixel(p[0], p[1]); };
    ExpectNear(at(-1500, -800), kFloorBottomLeft, 2);
    ExpectNear(at(1500, -800), kFloorBottomRight, 2);
    ExpectNear(at(-600, 300), kRock, 0);
    ExpectNear(at(600, 300), kBasmu, 0);
    ExpectNear(at(0, -600), kSpark, 0);
    // The picture reaches its own corners and no further: the bars are black.
    const glm::ivec2 low = picture.origin, high = picture.origin + picture.size - 1;
    for (const glm::ivec2 corner : {low, high, glm::ivec2(low.x, high.y), glm::ivec2(high.x, low.y)}) {
      EXPECT_NE(Pixel(corner.x, corner.y), kBlack) << "picture corner " << corner.x << ", " << corner.y;
    }
    const glm::ivec2 bars[] = {{size.x / 2, low.y - 1}, {size.x / 2, high.y + 1}, {low.x - 1, size.y / 2},
                               {high.x + 1, size.y / 2}, {0, 0}, {size.x - 1, size.y - 1}};
    int barPixels = 0;
    for (const glm::ivec2 bar : bars) {
      if (bar.x < 0 || bar.y < 0 || bar.x >= size.x || bar.y >= size.y) continue;
      if (bar.x >= low.x && bar.x <= high.x && bar.y >= low.y && bar.y <= high.y) continue;  // no bar there
      EXPECT_EQ(Pixel(bar.x, bar.y), kBlack) << "bar pixel " << bar.x << ", " << bar.y;
      ++barPixels;
    }
    EXPECT_EQ(barPixels > 0, picture.HasBars());
  }
}

// The velocity lines go through the same camera and viewport as the sprites
// and stay on their objects in a window of another shape.
TEST_F(RenderFrame, VelocityLinesStayOnTheirObjectsAtAnotherWindowSize) {
  GameObject* rock = GameObjectManager::GetInstance()->FindObject("Rock");
  rock->Get<Physics>()->velocity_ = glm::vec4(0, -900, 0, 0);
  ASSERT_TRUE(ResizeAndDraw({1280, 800}, [this] { DrawFrame(0.0f, 0.0f); }));
  const PictureViewport picture = GraphicsClient::GetInstance()->viewport_;
  DrawDebugVelocities();
  const auto rockPixel = PixelOf(-600, 300, 0.0f, 0.0f, picture);
  ExpectNear(Pixel(rockPixel[0], rockPixel[1]), kRock, 0);
  const auto line = PixelOf(-600, -300, 0.0f, 0.0f, picture);
  bool white = false;
  for (int dx = -1; dx <= 1; ++dx) white = white || Pixel(line[0] + dx, line[1]) == Rgba{255, 255, 255, 255};
  EXPECT_TRUE(white);
}

}  // namespace
