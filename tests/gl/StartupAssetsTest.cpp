/*
 * Starts the graphics client in a window and checks its quads, splash art, textures loaded in the
 * background and the errors raised for missing files. The global asset lists are filled first,
 * because startup reads them; after that the tests follow the loader through the texture manager's
 * finished_, loaded_ and total_. Loading goes on while the test's own thread draws, so finished_
 * must be 1 before the loaded pictures are judged.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <glm/mat4x4.hpp>
#include <string>
#include <vector>

#include "core/EngineException.h"
#include "core/FatalError.h"
#include "gl/GraphicsTestSupport.h"
#include "graphics/animation/AnimationData.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/gl/MeshInfo.h"
#include "graphics/gl/MeshManager.h"
#include "graphics/gl/ShaderData.h"
#include "graphics/textures/TextureInfo.h"
#include "graphics/textures/TextureManager.h"
#include "support/TempDir.h"
#include "support/TestImage.h"

namespace {

const Rgba kRed{255, 0, 0, 255};
const Rgba kBlue{0, 0, 255, 255};
const Rgba kGreen{0, 255, 0, 255};

class StartupAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name square1x1 comes twice with different sizes, so startup meets a duplicate; the name
    // must still resolve to one quad of six indices.
    AllMeshes = {{"square1x1", 1.0f, 1.0f}, {"wide", 4.0f, 1.0f}, {"square1x1", 9.0f, 9.0f}};
    // Top half red, bottom half blue: shows both the decode flip and the quad's UVs.
    halves_ = dir_.path() + "/halves.png";
    // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs without its
    // pictures.
    ASSERT_TRUE(WriteTestPng(halves_, 16, 16, [](int, int y) { return y < 8 ? kRed : kBlue; }));
    green_ = dir_.path() + "/green.png";
    ASSERT_TRUE(WriteSolidPng(green_, 8, 4, kGreen));
  }
  // A list long enough that loading it takes many frames.
  void AddSlowImages(int count) {
    const std::string noise = dir_.path() + "/noise.png";
    ASSERT_TRUE(WriteTestPng(noise, 512, 512, [](int x, int y) {
      // Unsigned multiplication wraps by definition, which scatters the bits; such noise barely
      // compresses, so each picture stays costly to read and decode.
      const unsigned v = static_cast<unsigned>(x * 7919 + y * 104729) * 2654435761u;
      return Rgba{uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), 255};
    }));
    for (int i = 0; i < count; ++i) AllTextures.push_back({"noise" + std::to_string(i), noise, 1, 1});
  }
  static std::string FinishLoadingText() {
    try {
      TextureManager::GetInstance()->FinishLoading();
    } catch (const EngineException& e) {
      EXPECT_EQ(e.code_, 22);
      return e.message_;
    }
    return "";
  }

  TempDir dir_;
  std::string halves_;
  std::string green_;
};

// Draws texture over the whole window with one of the quad programs; returns
// the colours at the top and the bottom of the window.
std::pair<Rgba, Rgba> DrawWhole(int type, const std::string& texture, float uvScaleY, float uvTranslY) {
  ShaderData* shaders = ShaderData::GetInstance();
  // Black is none of the test colours, so a draw that leaves the window empty cannot pass for a
  // right one.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(shaders->GetProgram(type));
  if (type == ObjectShader) {
    const glm::mat4 identity(1.0f);
    glUniformMatrix4fv(shaders->GetUniform(type, "Transform"), 1, GL_FALSE, &identity[0][0]);
    glUniform2f(shaders->GetUniform(type, "uvScale"), 1.0f, uvScaleY);
    glUniform2f(shaders->GetUniform(type, "uvTransl"), 0.0f, uvTranslY);
  }
  glUniform4f(shaders->GetUniform(type, "colorModifier"), 1, 1, 1, 1);
  glBindTexture(GL_TEXTURE_2D, TextureGetID(texture));
  glBindVertexArray(shaders->GetVAO(type));
  // The null pointer means offset 0 in the index buffer that the vertex array carries, so the
  // array must be bound first.
  glDrawElements(GL_TRIANGLES, GetVertCount("square1x1"), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  glUseProgram(0);
  Rgba top{}, bottom{};
  // GL counts rows from the bottom, so y 650 is the upper sample and y 70 the lower. Both are read
  // before the caller swaps, while the drawn picture is still defined.
  glReadPixels(640, 650, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, top.data());
  glReadPixels(640, 70, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bottom.data());
  return {top, bottom};
}

TEST_F(StartupAssetsTest, MeshesAreUnitQuadsByNameAndMissingOnesAreNamed) {
  StartGraphics();
  EXPECT_EQ(GetVertCount("square1x1"), 6);
  EXPECT_EQ(GetVertCount("UI_Slider"), 6);
  EXPECT_NE(FindMesh("wide").positionBuffer_, FindMesh("square1x1").positionBuffer_);
  for (const char* function : {"FindMesh", "GetVertCount"}) {
    try {
      // Both arms are cast to void because a conditional needs one common type and the two calls
      // return different things.
      std::string(function) == "FindMesh" ? (void)FindMesh("circle") : (void)GetVertCount("circle");
      ADD_FAILURE() << function;
    } catch (const EngineException& e) {
      EXPECT_EQ(e.code_, 44);
      EXPECT_EQ(e.message_, std::string(function) + ": mesh not found with name: circle");
    }
  }
}

TEST_F(StartupAssetsTest, LoaderFillsTheRegistryWhileTheMainThreadKeepsDrawing) {
  SplashAndLoadingTextures = {{"splash", green_, 1, 1}};
  AddSlowImages(40);
  AllTextures.push_back({"halves", halves_, 2, 1});
  // This file was never written. Its failure must not end the loader: loaded_ still reaches 42 and
  // the error waits for FinishLoading.
  AllTextures.push_back({"lost", dir_.path() + "/lost.png", 1, 1});
  GraphicsClient* client = StartGraphics();
  TextureManager* textures = TextureManager::GetInstance();
  EXPECT_EQ(SDL_GL_GetCurrentContext(), client->context_);
  EXPECT_EQ(TextureGetWidth("splash"), 8);  // at once, before the first frame
  // 40 noise pictures plus halves and lost make 42; the splash picture is not counted.
  EXPECT_EQ(textures->total_, 42);

  int framesWhileLoading = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (textures->finished_ != 1 && std::chrono::steady_clock::now() < deadline) {
    client->Update(0.0f);
    EXPECT_EQ(DrawWhole(ObjectShader, "splash", 1, 0).first, kGreen);
    SDL_GL_SwapWindow(client->window_);
    // Counted after the swap, so a frame scores only if loading was still going on once it had
    // been shown.
    if (textures->loaded_ < textures->total_) ++framesWhileLoading;
  }
  ASSERT_EQ(textures->finished_, 1);
  EXPECT_GT(framesWhileLoading, 0);
  EXPECT_EQ(textures->loaded_, 42);

  try {
    textures->FinishLoading();
    ADD_FAILURE() << "a missing picture did not stop the game";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.file_, dir_.path() + "/lost.png");
  }
  EXPECT_EQ(TextureGetWidth("lost"), 1);
  EXPECT_EQ(TextureGetWidth("noise39"), 512);

  // The loader's textures are complete and shared with the main context.
  struct Case {
    int type;
    float uvScaleY, uvTranslY;
    Rgba top, bottom;
  };
  // The sampled v is v * uvScaleY + uvTranslY. With 0.5 and 0.5 the range 0 to 1 becomes 0.5 to 1,
  // the red half; with 0.5 and 0 it becomes 0 to 0.5, the blue half. FullScreenShader gets no UV
  // uniforms.
  const std::vector<Case> cases = {
      {FullScreenShader, 1, 0, kRed, kBlue},
      {ObjectShader, 1, 0, kRed, kBlue},
      {ObjectShader, 0.5f, 0.5f, kRed, kRed},  // the sheet's upper cell
      {ObjectShader, 0.5f, 0, kBlue, kBlue},   // its lower cell
  };
  for (const Case& c : cases) {
    const auto [top, bottom] = DrawWhole(c.type, "halves", c.uvScaleY, c.uvTranslY);
    EXPECT_EQ(top, c.top) << c.type << " " << c.uvScaleY << " " << c.uvTranslY;
    EXPECT_EQ(bottom, c.bottom) << c.type << " " << c.uvScaleY << " " << c.uvTranslY;
  }
  // GL keeps an error recorded until it is read, so one check here covers the draws above.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(StartupAssetsTest, ASplashPictureThatCannotBeReadStopsTheGameBeforeTheLoaderStarts) {
  const std::string gone = dir_.path() + "/FMOD.png";
  SplashAndLoadingTextures = {{"Splash", green_, 1, 1}, {"FMOD", gone, 1, 1}};
  AllTextures = {{"halves", halves_, 2, 1}};
  GraphicsClient* client = GraphicsClient::GetInstance();
  client->fullscreen_ = false;
  try {
    client->Initialize();
    ADD_FAILURE() << "the splash went on without its picture";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.file_, gone);
    EXPECT_NE(std::string(e.what()).find(gone + ": Failed to read texture \"FMOD\"!"), std::string::npos) << e.what();
  }
  EXPECT_EQ(TextureManager::GetInstance()->total_, 0) << "the loader was started";
}

TEST_F(StartupAssetsTest, ClosingTheWindowStopsTheLoaderFirst) {
  AddSlowImages(400);
  GraphicsClient* client = StartGraphics();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  try {
    client->Update(0.0f);
    ADD_FAILURE() << "no quit";
  } catch (const EngineException& e) {
    EXPECT_EQ(e.code_, 73);
  }
  TextureManager* textures = TextureManager::GetInstance();
  EXPECT_EQ(textures->finished_, 1);  // joined before the window went
  // finished_ at 1 with fewer than 400 loaded means the loader broke off early instead of working
  // through the list.
  EXPECT_LT(textures->loaded_, 400);
}

TEST_F(StartupAssetsTest, AShaderFailureStopsTheGameYetLeavesTheLoadingScreenItsArtAndItsLoader) {
  TempDir scratch;
  CopyGameShaders(scratch.path());
  std::filesystem::remove(std::filesystem::path(scratch.path()) / "Assets/Shaders/ObjectShader.vert");
  // Declared after scratch, so it is destroyed first and the working folder is restored before the
  // temporary one goes.
  ScopedWorkingDir inside(scratch.path());
  SplashAndLoadingTextures = {{"splash", green_, 1, 1}};
  SplashAndLoadingAnimations = {{"splash", 2, 0.1f, true}};
  AllTextures = {{"halves", halves_, 2, 1}};
  GraphicsClient* client = GraphicsClient::GetInstance();
  client->fullscreen_ = false;
  try {
    client->Initialize();
    ADD_FAILURE() << "the shaders built";
  } catch (const FatalError& e) {  // nothing could be drawn: the game stops, naming the shader
    EXPECT_NE(std::string(e.what()).find("shader named ObjectShader.vert"), std::string::npos) << e.what();
  }
  EXPECT_EQ(SDL_GL_GetCurrentContext(), client->context_);
  EXPECT_EQ(TextureGetWidth("splash"), 8);
  EXPECT_NO_THROW(AnimationManager::GetInstance()->Play("splash", 0));
  TextureManager* textures = TextureManager::GetInstance();
  // No frames are drawn here, so the loop just sleeps; the deadline turns a loader that never ends
  // into a failed check instead of a hang.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (textures->finished_ != 1 && std::chrono::steady_clock::now() < deadline) SDL_Delay(5);
  EXPECT_EQ(textures->finished_, 1);
  EXPECT_EQ(FinishLoadingText(), "");
  EXPECT_EQ(TextureGetHeight("halves"), 16);
}

}  // namespace
