/*
 * Drives TextureManager with a fake GL backend and real PNG files, on the calling thread and on
 * its loader thread. LoadTexture loads one picture at once; StartLoader works through the global
 * AllTextures list, finished_ turns 1 when it is done, and FinishLoading ends the loading and
 * reports what failed. Unreadable files come out as a FatalError, textures that could not be made
 * as an EngineException with code 22. Both threads write to one GlJournal, so the tests read its
 * calls after the loader has been joined.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/EngineException.h"
#include "core/FatalError.h"
#include "graphics/textures/TextureInfo.h"
#include "graphics/textures/TextureManager.h"
#include "support/TempDir.h"
#include "support/TestImage.h"

namespace {

// What the registry asked of GL, recorded from whichever thread asked.
struct GlJournal {
  // Held for calls, deleted, firstPixel and nextId, which the loader thread writes through
  // FakeBackend.
  std::mutex mutex;
  std::vector<std::string> calls;
  std::vector<GLuint> deleted;
  Rgba firstPixel{};
  // This switch, contextError and noLoaderContext are read without the lock, so a test sets them
  // before StartLoader.
  bool makeCurrentFails = false;
  std::string contextError = "the surface is busy";
  bool noLoaderContext = false;
  // Starts at 1 because 0 is GL's name for no texture.
  GLuint nextId = 1;

  void Log(const std::string& call) {
    std::lock_guard<std::mutex> lock(mutex);
    calls.push_back(call);
  }
};

// Never dereferenced, only compared, so it just has to differ from null.
SDL_GLContext const kLoaderContext = reinterpret_cast<SDL_GLContext>(0x10ad);

class FakeBackend : public TextureBackend {
 public:
  explicit FakeBackend(GlJournal& journal) : journal_(journal) {}
  GLuint CreateTexture(const unsigned char* pixels, int, int) override {
    std::lock_guard<std::mutex> lock(journal_.mutex);
    // Keeps the first four bytes of the latest upload, which shows both the channel count and
    // which row comes first. Without pixels the former value stays.
    if (pixels) journal_.firstPixel = {pixels[0], pixels[1], pixels[2], pixels[3]};
    return journal_.nextId++;
  }
  void DeleteTexture(GLuint id) override {
    std::lock_guard<std::mutex> lock(journal_.mutex);
    journal_.deleted.push_back(id);
  }
  // Null tells the registry that no second context is to be had.
  SDL_GLContext CreateLoaderContext() override { return journal_.noLoaderContext ? nullptr : kLoaderContext; }
  bool MakeCurrent(SDL_GLContext context) override {
    // A null context lets go of the current one. The call is logged even when it is set to fail.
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
    // The fake must be in place before a texture is made, or the request would go to another
    // backend.
    textures_->SetBackend(std::make_unique<FakeBackend>(gl_));
  }
  // The registry deletes its textures through gl_: before it goes.
  void TearDown() override { TextureManager::DestroyInstance(); }
  // Writes a 4 x 2 picture; a width of 4 then tells a loaded picture from a failed one, which is
  // registered at 1 x 1.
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
  // The stop FinishLoading makes for pictures that cannot be read: its text
  // and the files it blames; both empty when it does not stop the game.
  std::pair<std::string, std::string> FinishLoadingStop() {
    try {
      textures_->FinishLoading();
    } catch (const FatalError& e) {
      return {e.what(), e.file_};
    }
    return {};
  }
  // Polls instead of joining, so a test can look at the counters before FinishLoading. The
  // deadline turns a loader that hangs into a failure.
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
  // The second record is refused, so the getters below must still give the first one's values.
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
  // Names are case sensitive: "sheet" exists, "Sheet" does not. The id and the whole record give
  // code 23 with one shared text, the sizes and the grid give 38 with the getter's own name.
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
      // Reached only when the lookup returned normally, which would otherwise pass unnoticed.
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
    Rgba odd;  // one pixel; every other one is full
    int oddY;  // its row as written; the top row is the last one scanned once flipped
    bool opaque;
  };
  // Once flipped, the row written as 2 is scanned first and row 0 last. With x = 4 the odd pixel
  // is the fifth or the very last of the 15, so a scan that stops early is caught.
  const Case cases[] = {{"full", {9, 9, 9, 255}, 2, true},
                        {"one pixel nearly full", {9, 9, 9, 254}, 2, false},
                        {"one pixel clear", {0, 0, 0, 0}, 2, false},
                        {"the last pixel scanned clear", {0, 0, 0, 0}, 0, false}};
  for (const Case& c : cases) {
    const std::string path = dir_.path() + "/" + c.name + ".png";
    ASSERT_TRUE(WriteTestPng(path, 5, 3, [&](int x, int y) { return x == 4 && y == c.oddY ? c.odd : Rgba{1, 2, 3, 255}; }));
    textures_->LoadTexture(path, c.name, 1, 1);
    EXPECT_EQ(TextureGetRecord(c.name).opaque_, c.opaque) << c.name;
  }
  textures_->LoadTexture(dir_.path() + "/missing.png", "missing", 1, 1);
  EXPECT_FALSE(TextureGetRecord("missing").opaque_) << "a failed picture is never drawn as opaque";
  FinishLoadingStop();
}

TEST_F(TextureManagerTest, FailedPicturesAreRegisteredAtOneByOneAndNamedOnceAtFinishLoading) {
  const std::string good = Png("good.png");
  const std::string missing = dir_.path() + "/missing.png";
  testing::internal::CaptureStdout();
  textures_->LoadTexture(good, "good", 1, 1);
  textures_->LoadTexture(missing, "gone", 1, 1);
  // An entry without a path or without a name is passed over: no line is printed, no texture is
  // made and nothing is reported.
  textures_->LoadTexture("", "no path", 1, 1);
  textures_->LoadTexture(good, "", 1, 1);
  textures_->LoadTexture(missing, "good", 1, 1);  // the first record of a name stays
  const std::string out = testing::internal::GetCapturedStdout();

  EXPECT_EQ(out, "loading texture: good [" + good + "]\nloading texture: gone [" + missing +
                     "]\nloading texture: good [" + missing + "]\n");
  EXPECT_EQ(TextureGetID("good"), 1u);
  EXPECT_EQ(TextureGetWidth("good"), 4);
  // Ids go out in order: 1 for the good picture, 2 for the 1 x 1 texture of "gone", 3 for the
  // second "good", whose record is refused.
  EXPECT_EQ(gl_.deleted, std::vector<GLuint>{3});  // the duplicate's texture object
  EXPECT_EQ(TextureGetWidth("gone"), 1);  // still registered, at 1 x 1
  EXPECT_EQ(TextureGetHeight("gone"), 1);
  EXPECT_NE(TextureGetID("gone"), 0u);
  // Unlike a file that cannot be read, an entry without a path gets no record at all.
  EXPECT_THROW(TextureGetID("no path"), EngineException);

  // One file met twice is blamed once; each failure keeps its own line.
  const auto [text, files] = FinishLoadingStop();
  EXPECT_EQ(text, "Pictures of the game cannot be read:\n" + missing + ": Failed to read texture \"gone\"! (the file is missing or cannot be opened)\n" +
                      missing + ": Failed to read texture \"good\"! (the file is missing or cannot be opened)");
  EXPECT_EQ(files, missing);
  // Reporting clears the failures, so a second call has nothing left to throw.
  EXPECT_EQ(FinishLoadingStop().first, "");
  EXPECT_EQ(FinishLoadingText(), "");
}

// A good picture's bytes, damaged as a broken install has them.
std::string Damaged(const std::string& png, const std::string& how) {
  if (how == "empty") return "";
  if (how == "random bytes") return "\x13\x9f\xee not a picture at all \x01\x02";
  // Half the file still has its header, so it is recognised as a picture whose data ends too soon.
  if (how == "truncated") return png.substr(0, png.size() / 2);
  std::string huge = png;  // IHDR's width, 65536 pixels: more than the loader takes
  // The width begins at byte 16 of a PNG, after 8 bytes of signature, 4 of chunk length and 4 of
  // chunk type, with the high byte first: 00 01 00 00 is 65536. The length 4 is given because the
  // literal holds zero bytes, at which a plain string would end.
  huge.replace(16, 4, std::string("\x00\x01\x00\x00", 4));
  return huge;
}

TEST_F(TextureManagerTest, EveryDamagedPictureOfTheListsIsNamedInOneStopAfterTheWholeList) {
  struct Case {
    const char* how;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", "the file is empty"},
      {"random bytes", "the file is no picture the game can read"},
      {"truncated", "the file is cut short or damaged"},
      {"a size refused", "the picture's size, 65536 x 24 pixels, is beyond any the game draws"},
  };
  std::string png;
  // The height of 24 is left alone by the damage and so turns up in the text about the refused
  // size.
  ASSERT_TRUE(WriteTestPng(dir_.path() + "/source.png", 32, 24, [](int x, int y) { return Rgba{uint8_t(x * 7), uint8_t(y * 5), 3, 255}; }));
  png = dir_.Read("source.png");
  std::string expected = "Pictures of the game cannot be read:", expectedFiles;
  for (const Case& c : cases) {
    const std::string path = dir_.Write(std::string(c.how) + ".png", Damaged(png, c.how));
    AllTextures.push_back({c.how, path, 1, 1});
    // A good picture after each damaged one shows that a failure does not end the loading.
    AllTextures.push_back({std::string("fine after ") + c.how, Png("fine.png"), 1, 1});
    // The expected text grows in list order, one line for each damaged file.
    expected += "\n" + path + ": Failed to read texture \"" + c.how + "\"! (" + c.reason + ")";
    expectedFiles += (expectedFiles.empty() ? "" : "\n") + path;
  }
  testing::internal::CaptureStdout();
  textures_->StartLoader();
  WaitForLoader();
  testing::internal::GetCapturedStdout();
  // Four cases of two entries each; failed ones count as loaded too.
  EXPECT_EQ(textures_->loaded_, 8);  // the list is loaded to its end first
  EXPECT_EQ(TextureGetWidth("fine after a size refused"), 4);
  const auto [text, files] = FinishLoadingStop();
  EXPECT_EQ(text, expected);
  EXPECT_EQ(files, expectedFiles);
}

TEST_F(TextureManagerTest, TheFirstScreensPicturesStopTheGameBeforeTheLoaderStarts) {
  textures_->LoadTexture(Png("splash.png"), "Splash", 1, 1);
  // With no failure recorded the check does nothing, so it can follow pictures that loaded well.
  EXPECT_NO_THROW(textures_->StopIfUnreadable());
  const std::string gone = dir_.path() + "/FMOD.png";
  textures_->LoadTexture(gone, "FMOD", 1, 1);
  try {
    // Gives the same text as FinishLoading, but without a loader having been started.
    textures_->StopIfUnreadable();
    ADD_FAILURE() << "a missing splash picture did not stop the game";
  } catch (const FatalError& e) {
    EXPECT_EQ(std::string(e.what()), "Pictures of the game cannot be read:\n" + gone +
                                         ": Failed to read texture \"FMOD\"! (the file is missing or cannot be opened)");
    EXPECT_EQ(e.file_, gone);
  }
}

TEST_F(TextureManagerTest, LoaderThreadLoadsTheListAndReportsWithEarlierFailures) {
  const std::string good = Png("good.png");
  // Fails on the calling thread before the loader starts; it must still come first in the report
  // at the end.
  textures_->LoadTexture(dir_.path() + "/splash.png", "splash", 1, 1);
  AllTextures = {{"a", good, 1, 1}, {"", good, 1, 1}, {"b", dir_.path() + "/nope.png", 1, 1}, {"c", good, 2, 2}};
  textures_->StartLoader();
  // total_ is the length of the list, unnamed entry included, so loaded_ can reach it.
  EXPECT_EQ(textures_->total_, 4);
  WaitForLoader();
  EXPECT_EQ(textures_->loaded_, 4);  // the unnamed entry counts too

  const auto [text, files] = FinishLoadingStop();
  EXPECT_EQ(files, dir_.path() + "/splash.png\n" + dir_.path() + "/nope.png");
  EXPECT_NE(text.find("Failed to read texture \"b\"!"), std::string::npos) << text;
  EXPECT_EQ(TextureGetRows("c"), 2u);
  EXPECT_EQ(TextureGetWidth("a"), 4);
  // Uploads finish before the context is let go, and it is deleted once, after the join.
  const std::vector<std::string> tail(gl_.calls.end() - 3, gl_.calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"finish", "release", "delete loader context"}));
  // A second call must neither report again nor delete the context twice, as the last journal
  // entry confirms.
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
    // Makes 5, 18, 31, 44 and 57 the missing ones, spread over the list.
    if (i % 13 == 5) {
      path = dir_.path() + "/missing" + std::to_string(i) + ".png";
      expectedFailures += "\n" + path + ": Failed to read texture \"" + name + "\"! (the file is missing or cannot be opened)";
    } else {
      // The width 1 + i is different for each picture, so a size that ended up under another name
      // would show.
      ASSERT_TRUE(WriteSolidPng(path, 1 + i, 1 + i % 5, {10, 20, 30, 255}));
    }
    AllTextures.push_back({name, path, 1, 1});
    expectedLines += "loading texture: " + name + " [" + path + "]\n";
  }
  testing::internal::CaptureStdout();
  textures_->StartLoader();
  WaitForLoader();
  // The lines match one for one, missing files included, since each is printed before its outcome
  // is known.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), expectedLines);
  EXPECT_EQ(FinishLoadingStop().first, "Pictures of the game cannot be read:" + expectedFailures);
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
  // The files themselves can be read, so this is the code-22 error and not the stop for damaged
  // pictures.
  EXPECT_EQ(FinishLoadingText(), "Failed to read texture \"a\"!\nFailed to read texture \"b\"!\n");
  // No texture was made, hence id 0, yet the name has a record at 1 x 1 and lookups do not throw.
  EXPECT_EQ(TextureGetID("a"), 0u);
  EXPECT_EQ(TextureGetWidth("b"), 1);
}

TEST_F(TextureManagerTest, WithoutALoaderContextTheListLoadsOnTheCallingThread) {
  gl_.noLoaderContext = true;
  AllTextures = {{"a", Png("good.png"), 1, 1}};
  textures_->StartLoader();
  // No waiting here: the whole list is done by the time StartLoader returns.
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
  // Long enough that the stop arrives while entries are still left, which the loaded_ check below
  // depends on.
  AllTextures.assign(2000, TextureInfo{"same", Png("good.png"), 1, 1});
  testing::internal::CaptureStdout();
  textures_->StartLoader();
  textures_->StopLoader();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(textures_->finished_, 1);  // the thread ran to its end and was joined
  EXPECT_LT(textures_->loaded_, 2000);
  // Stopping cleans up as finishing does: the context is deleted after the thread has ended.
  EXPECT_EQ(gl_.calls.back(), "delete loader context");
}

}  // namespace
