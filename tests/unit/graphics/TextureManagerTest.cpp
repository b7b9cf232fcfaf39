#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/EngineException.h"
#include "graphics/TextureInfo.h"
#include "graphics/TextureManager.h"
#include "support/TempDir.h"
#include "support/TestImage.h"

namespace {

// What the registry asked of GL, recorded from whichever thread asked.
struct GlJournal {
  std::mutex mutex;
  std::vector<std::string> calls;
  std::vector<GLuint> deleted;
  Rgba firstPixel{};
  bool makeCurrentFails = false;
  std::string contextError = "the surface is busy";
  bool noLoaderContext = false;
  GLuint nextId = 1;

  void Log(const std::string& call) {
    std::lock_guard<std::mutex> lock(mutex);
    calls.push_back(call);
  }
};

SDL_GLContext const kLoaderContext = reinterpret_cast<SDL_GLContext>(0x10ad);

class FakeBackend : public TextureBackend {
 public:
  explicit FakeBackend(GlJournal& journal) : journal_(journal) {}
  GLuint CreateTexture(const unsigned char* pixels, int, int) override {
    std::lock_guard<std::mutex> lock(journal_.mutex);
    if (pixels) journal_.firstPixel = {pixels[0], pixels[1], pixels[2], pixels[3]};
    return journal_.nextId++;
  }
  void DeleteTexture(GLuint id) override {
    std::lock_guard<std::mutex> lock(journal_.mutex);
    journal_.deleted.push_back(id);
  }
  SDL_GLContext CreateLoaderContext() override { return journal_.noLoaderContext ? nullptr : kLoaderContext; }
  bool MakeCurrent(SDL_GLContext context) override {
    journal_.Log(context ? "current" : "release");
    return !journal_.makeCurrentFails;
  }
  std::string ContextError() const override { return journal_.contextError; }
  void Finish() override { journal_.Log("finish"); }
  void DeleteContext(SDL_GLContext context) override {
    journal_.Log(context == kLoaderContext ? "delete loader context" : "delete other context");
  }

 private:
  GlJournal& journal_;
};

class TextureManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    textures_ = TextureManager::GetInstance();
    textures_->SetBackend(std::make_unique<FakeBackend>(gl_));
  }
  // The registry deletes its textures through gl_: before it goes.
  void TearDown() override { TextureManager::DestroyInstance(); }
  std::string Png(const std::string& name) {
    const std::string path = dir_.path() + "/" + name;
    EXPECT_TRUE(WriteSolidPng(path, 4, 2, {10, 20, 30, 255}));
    return path;
  }
  // The code-22 text FinishLoading throws, empty when it throws nothing.
  std::string FinishLoadingText() {
    try {
      textures_->FinishLoading();
    } catch (const EngineException& e) {
      EXPECT_EQ(e.code_, 22);
      return e.message_;
    }
    return "";
  }
  void WaitForLoader() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (textures_->finished_ != 1 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(textures_->finished_, 1);
  }

  GlJournal gl_;
  TempDir dir_;
  TextureManager* textures_ = nullptr;
};

TEST_F(TextureManagerTest, GettersReadTheFirstRecordAndNameAMissingTexture) {
  Texture sheet;
  sheet.id_ = 7;
  sheet.width_ = 64;
  sheet.height_ = 32;
  sheet.rows_ = 2;
  sheet.cols_ = 3;
  EXPECT_TRUE(textures_->AddTextureRecord("sheet", sheet));
  EXPECT_FALSE(textures_->AddTextureRecord("sheet", Texture{}));
  EXPECT_EQ(TextureGetID("sheet"), 7u);
  EXPECT_EQ(TextureGetWidth("sheet"), 64);
  EXPECT_EQ(TextureGetHeight("sheet"), 32);
  EXPECT_EQ(TextureGetRows("sheet"), 2u);
  EXPECT_EQ(TextureGetCols("sheet"), 3u);

  struct Case {
    std::function<void()> lookup;
    int code;
    std::string message;
  };
  const std::vector<Case> cases = {
      {[] { TextureGetID("Sheet"); }, 23, "[TextureGetID(string)] A texture with the name \"Sheet\" doesn't exist."},
      {[] { TextureGetRows("Sheet"); }, 38, "TextureGetRows: texture not found for name: Sheet"},
      {[] { TextureGetCols("Sheet"); }, 38, "TextureGetCols: texture not found for name: Sheet"},
      {[] { TextureGetWidth("Sheet"); }, 38, "TextureGetWidth: texture not found for name: Sheet"},
      {[] { TextureGetHeight("Sheet"); }, 38, "TextureGetHeight: texture not found for name: Sheet"},
      {[] { TextureGetRecord("Sheet"); }, 23, "[TextureGetID(string)] A texture with the name \"Sheet\" doesn't exist."},
  };
  for (const Case& c : cases) {
    try {
      c.lookup();
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const EngineException& e) {
      EXPECT_EQ(e.code_, c.code);
      EXPECT_EQ(e.message_, c.message);
    }
  }
}

TEST_F(TextureManagerTest, DecodesRgbaBottomRowFirst) {
  // Top row red, bottom row blue, written without alpha: the upload gets four
  // channels and starts with the bottom row.
  const std::string path = dir_.path() + "/rows.png";
  ASSERT_TRUE(WriteTestPng(path, 3, 2, [](int, int y) { return y == 0 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255}; }));
  textures_->LoadTexture(path, "rows", 1, 3);
  EXPECT_EQ(gl_.firstPixel, (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(TextureGetWidth("rows"), 3);
  EXPECT_EQ(TextureGetHeight("rows"), 2);
  EXPECT_EQ(TextureGetCols("rows"), 3u);
}

TEST_F(TextureManagerTest, APictureIsOpaqueOnlyWhenEveryPixelsAlphaIsFull) {
  struct Case {
    const char* name;
    Rgba corner;  // the last pixel written; every other one is full
    bool opaque;
  };
  const Case cases[] = {{"full", {9, 9, 9, 255}, true},
                        {"one pixel nearly full", {9, 9, 9, 254}, false},
                        {"one pixel clear", {0, 0, 0, 0}, false}};
  for (const Case& c : cases) {
    const std::string path = dir_.path() + "/" + c.name + ".png";
    ASSERT_TRUE(WriteTestPng(path, 5, 3, [&](int x, int y) { return x == 4 && y == 2 ? c.corner : Rgba{1, 2, 3, 255}; }));
    textures_->LoadTexture(path, c.name, 1, 1);
    EXPECT_EQ(TextureGetRecord(c.name).opaque_, c.opaque) << c.name;
  }
  textures_->LoadTexture(dir_.path() + "/missing.png", "missing", 1, 1);
  EXPECT_FALSE(TextureGetRecord("missing").opaque_) << "a failed picture is never drawn as opaque";
  FinishLoadingText();
}

TEST_F(TextureManagerTest, FailuresAreCollectedAndReportedOnceAtFinishLoading) {
  const std::string good = Png("good.png");
  const std::string missing = dir_.path() + "/missing.png";
  const std::string notAnImage = dir_.Write("text.png", "not a png");
  testing::internal::CaptureStdout();
  textures_->LoadTexture(good, "good", 1, 1);
  textures_->LoadTexture(missing, "gone", 1, 1);
  textures_->LoadTexture("", "no path", 1, 1);
  textures_->LoadTexture(good, "", 1, 1);
  textures_->LoadTexture(notAnImage, "garbled", 1, 1);
  textures_->LoadTexture(missing, "good", 1, 1);  // the first record of a name stays
  const std::string out = testing::internal::GetCapturedStdout();

  EXPECT_EQ(out, "loading texture: good [" + good + "]\nloading texture: gone [" + missing +
                     "]\nloading texture: garbled [" + notAnImage + "]\nloading texture: good [" +
                     missing + "]\n");
  EXPECT_EQ(TextureGetID("good"), 1u);
  EXPECT_EQ(TextureGetWidth("good"), 4);
  EXPECT_EQ(gl_.deleted, std::vector<GLuint>{4});  // the duplicate's texture object
  EXPECT_EQ(TextureGetWidth("gone"), 1);  // still registered, at 1 x 1
  EXPECT_EQ(TextureGetHeight("gone"), 1);
  EXPECT_NE(TextureGetID("gone"), 0u);
  EXPECT_THROW(TextureGetID("no path"), EngineException);

  EXPECT_EQ(FinishLoadingText(),
            "Failed to read texture \"gone\"!\nFailed to read texture \"garbled\"!\n"
            "Failed to read texture \"good\"!\n");
  EXPECT_EQ(FinishLoadingText(), "");
}

TEST_F(TextureManagerTest, LoaderThreadLoadsTheListAndReportsWithEarlierFailures) {
  const std::string good = Png("good.png");
  textures_->LoadTexture(dir_.path() + "/splash.png", "splash", 1, 1);
  AllTextures = {{"a", good, 1, 1}, {"", good, 1, 1}, {"b", dir_.path() + "/nope.png", 1, 1}, {"c", good, 2, 2}};
  textures_->StartLoader();
  EXPECT_EQ(textures_->total_, 4);
  WaitForLoader();
  EXPECT_EQ(textures_->loaded_, 4);  // the unnamed entry counts too

  EXPECT_EQ(FinishLoadingText(), "Failed to read texture \"splash\"!\nFailed to read texture \"b\"!\n");
  EXPECT_EQ(TextureGetRows("c"), 2u);
  EXPECT_EQ(TextureGetWidth("a"), 4);
  // Uploads finish before the context is let go, and it is deleted once, after the join.
  const std::vector<std::string> tail(gl_.calls.end() - 3, gl_.calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"finish", "release", "delete loader context"}));
  EXPECT_EQ(FinishLoadingText(), "");
  EXPECT_EQ(gl_.calls.back(), "delete loader context");
}

TEST_F(TextureManagerTest, PicturesDecodedAheadStillLoadInListOrderEachWithItsOwnSize) {
  // Many pictures of different sizes with failures among them: whatever order
  // the decoding finishes in, the lines, the uploads and the failures follow the list.
  std::string expectedLines, expectedFailures;
  for (int i = 0; i < 60; ++i) {
    const std::string name = "t" + std::to_string(i);
    std::string path = dir_.path() + "/" + name + ".png";
    if (i % 13 == 5) {
      path = dir_.path() + "/missing" + std::to_string(i) + ".png";
      expectedFailures += "Failed to read texture \"" + name + "\"!\n";
    } else {
      ASSERT_TRUE(WriteSolidPng(path, 1 + i, 1 + i % 5, {10, 20, 30, 255}));
    }
    AllTextures.push_back({name, path, 1, 1});
    expectedLines += "loading texture: " + name + " [" + path + "]\n";
  }
  testing::internal::CaptureStdout();
  textures_->StartLoader();
  WaitForLoader();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), expectedLines);
  EXPECT_EQ(FinishLoadingText(), expectedFailures);
  for (int i = 0; i < 60; ++i) {
    const std::string name = "t" + std::to_string(i);
    EXPECT_EQ(TextureGetWidth(name), i % 13 == 5 ? 1 : 1 + i) << name;
    EXPECT_EQ(TextureGetHeight(name), i % 13 == 5 ? 1 : 1 + i % 5) << name;
  }
  // The loader's context is made current for every texture, on the loader thread.
  EXPECT_EQ(std::count(gl_.calls.begin(), gl_.calls.end(), "current"), 60);
}

TEST_F(TextureManagerTest, LoaderWithoutItsContextReportsEveryTextureItCouldNotMake) {
  gl_.makeCurrentFails = true;
  const std::string good = Png("good.png");
  AllTextures = {{"a", good, 1, 1}, {"b", good, 1, 1}};
  testing::internal::CaptureStderr();
  textures_->StartLoader();
  WaitForLoader();
  // The reason is said once for the loading, not once for every texture.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Texture loader: cannot make its OpenGL context current: the surface is busy\n");
  EXPECT_EQ(FinishLoadingText(), "Failed to read texture \"a\"!\nFailed to read texture \"b\"!\n");
  EXPECT_EQ(TextureGetID("a"), 0u);
  EXPECT_EQ(TextureGetWidth("b"), 1);
}

TEST_F(TextureManagerTest, WithoutALoaderContextTheListLoadsOnTheCallingThread) {
  gl_.noLoaderContext = true;
  AllTextures = {{"a", Png("good.png"), 1, 1}};
  textures_->StartLoader();
  EXPECT_EQ(textures_->finished_, 1);
  EXPECT_EQ(textures_->loaded_, 1);
  EXPECT_EQ(TextureGetWidth("a"), 4);
  EXPECT_EQ(FinishLoadingText(), "");
}

TEST_F(TextureManagerTest, AnEmptyListFinishesAtOnce) {
  textures_->StartLoader();
  WaitForLoader();
  EXPECT_EQ(textures_->total_, 0);
  EXPECT_EQ(FinishLoadingText(), "");
}

TEST_F(TextureManagerTest, StoppingTheLoaderJoinsItBeforeItsListIsDone) {
  AllTextures.assign(2000, TextureInfo{"same", Png("good.png"), 1, 1});
  testing::internal::CaptureStdout();
  textures_->StartLoader();
  textures_->StopLoader();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(textures_->finished_, 1);  // the thread ran to its end and was joined
  EXPECT_LT(textures_->loaded_, 2000);
  EXPECT_EQ(gl_.calls.back(), "delete loader context");
}

}  // namespace
