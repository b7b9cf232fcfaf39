/*
 * Builds the text registry from two small JSON files and a real font, with a fake in place of the
 * glyph textures, and checks its lookups, measuring and failures. The fixture writes the files,
 * enters their directory and sets the texture maker and the font path; the registry itself is
 * built by the first GetInstance, so a test can still spoil an input before that call. The test at
 * the end leaves the fixture aside and reads the shipped tables directly.
 */
#include <gtest/gtest.h>


#include <cereal/types/map.hpp>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "core/EngineException.h"
#include "graphics/passes/DrawLayers.h"
#include "graphics/text/GlyphTextures.h"
#include "core/JsonFile.h"
#include "graphics/text/TextData.h"
#include "support/ExpectEngineError.h"
#include "support/TextFixture.h"
#include "support/TempDir.h"

namespace {

// An absolute path, since the tests change the working directory. The font must be installed here,
// or the registry cannot be built.
constexpr const char* kTestFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The contents go in unescaped, so they must hold no quotes or backslashes. The depth is fixed at
// 0.25, which lets a test tell a message from the file from one moved to the run-time layer.
std::string Message(const std::string& contents, float x, float y, float scaling = 1.0f) {
  return "{\"contents_\": \"" + contents +
         "\", \"color_\": {\"x\": 1, \"y\": 0.5, \"z\": 0, \"w\": 1}, \"scaling_\": " +
         std::to_string(scaling) + ", \"pos_\": {\"x\": " + std::to_string(x) +
         ", \"y\": " + std::to_string(y) + ", \"z\": 0.25, \"w\": 1}}";
}

// One element of the array of key and value pairs that cereal reads a map from.
std::string Entry(const std::string& key, const std::string& message) {
  return "{\"key\": \"" + key + "\", \"value\": " + message + "}";
}

// Runs each test in a scratch working directory holding the two text files.
class TextDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = std::filesystem::current_path();
    std::filesystem::create_directory(dir_.path() + "/Data");
    WriteMessages("{\"value0\": [" + Entry("Title", Message("Paused", 560, 500)) + ", " +
                  Entry("Hint", Message("AB", 100, 50, 2.0f)) + ", " +
                  Entry("Title", Message("Second", 0, 0)) + "]}");
    WriteCredits("{\"value0\": [" + Message("Quilm team", 640, -200) + ", " +
                 Message("Thanks for playing!", 640, -300) + "]}");
    std::filesystem::current_path(dir_.path());
    // Needed before the first GetInstance, which makes the glyph textures.
    SetGlyphTextures(&textures_);
    TextData::SetFontPath(kTestFont);
  }
  // The registry deletes its glyphs through textures_: before it goes.
  void TearDown() override {
    TextData::DestroyInstance();
    // Leaves the scratch directory before dir_ is destroyed.
    std::filesystem::current_path(oldDir_);
    SetGlyphTextures(nullptr);
  }
  void WriteMessages(const std::string& json) { dir_.Write("Data/AllMessages.json", json); }
  void WriteCredits(const std::string& json) { dir_.Write("Data/AllCredits.json", json); }

  TempDir dir_;
  std::filesystem::path oldDir_;
  FakeGlyphTextures textures_;
};

TEST_F(TextDataTest, BuildsAGlyphForEveryAsciiCode) {
  TextData* text = TextData::GetInstance();
  EXPECT_EQ(text->characters_.size(), 128u);
  EXPECT_EQ(textures_.live_.size(), 128u);
  const Character& a = text->GetCharacter('A');
  EXPECT_GT(a.width_, 0);
  EXPECT_GT(a.rows_, 20);
  // The advance counts 64ths of a pixel, so the shift gives whole pixels.
  EXPECT_GT(a.advance_ >> 6, 20);
  TextData::DestroyInstance();
  EXPECT_TRUE(textures_.live_.empty());
}

TEST_F(TextDataTest, MessageTableKeepsTheFirstOfTwoEntriesAndStartsUnmeasured) {
  TextData* text = TextData::GetInstance();
  ASSERT_EQ(text->messages_.size(), 2u);
  const MessageData& title = text->GetMessageData("Title");
  EXPECT_EQ(title.contents_, "Paused");
  EXPECT_EQ(title.color_, glm::vec4(1.0f, 0.5f, 0.0f, 1.0f));
  // The file carries no size, and zero stands for not measured yet.
  EXPECT_EQ(title.size_, glm::vec2(0.0f));
  ASSERT_EQ(text->credits_.size(), 2u);
  EXPECT_EQ(text->credits_[1].contents_, "Thanks for playing!");
}

TEST_F(TextDataTest, TransformStartsAtThePositionUntilASizeIsStored) {
  TextData* text = TextData::GetInstance();
  glm::mat4 m = text->GetMessageTransform("Hint");
  EXPECT_EQ(m[0], glm::vec4(2.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(m[1], glm::vec4(0.0f, 2.0f, 0.0f, 0.0f));
  // Text is flat: the z column is zero, and depth comes from the translation alone.
  EXPECT_EQ(m[2], glm::vec4(0.0f));
  EXPECT_EQ(m[3], glm::vec4(100.0f, 50.0f, 0.25f, 1.0f));
  // GetMessageData hands out a reference into the table, so the next transform sees this size and
  // centres the text on its position: 100 - 40 / 2 = 80 and 50 - 20 / 2 = 40.
  text->GetMessageData("Hint").size_ = glm::vec2(40.0f, 20.0f);
  m = text->GetMessageTransform("Hint");
  EXPECT_EQ(m[3], glm::vec4(80.0f, 40.0f, 0.25f, 1.0f));
}

TEST_F(TextDataTest, UnknownMessageNamesGiveCode69) {
  TextData* text = TextData::GetInstance();
  ExpectEngineError([&] { text->GetMessageData("Nope"); }, 69,
                    "GetMessageData, line 831: could not find inputted message: Nope");
  ExpectEngineError([&] { text->GetMessageTransform("Nope"); }, 69,
                    "GetMessageTransform, line 855: could not find inputted message: Nope");
}

TEST_F(TextDataTest, AddMessagePutsTheCallerOnTheRunTimeLayerAndNeverReplaces) {
  TextData* text = TextData::GetInstance();
  float layer16 = 0.0f;
  // Fetches the layer's depth into layer16, so the test does not repeat the number.
  SetLayerZ(kMessageLayer, layer16);
  MessageData added("quit", glm::vec4(1.0f), 1.0f, glm::vec4(640.0f, 360.0f, 0.5f, 1.0f));
  text->AddMessage("quit", added);
  // AddMessage changes the caller's object as well as the stored entry.
  EXPECT_EQ(added.pos_.z, layer16);
  EXPECT_EQ(text->GetMessageData("quit").contents_, "quit");
  EXPECT_EQ(text->GetMessageData("quit").pos_.z, layer16);

  MessageData clash("Other", glm::vec4(1.0f), 1.0f, glm::vec4(0.0f, 0.0f, 0.5f, 1.0f));
  text->AddMessage("Title", clash);
  // Even when the name is taken, the caller's depth is moved; the entry in the table keeps its
  // text and its depth.
  EXPECT_EQ(clash.pos_.z, layer16);
  EXPECT_EQ(text->GetMessageData("Title").contents_, "Paused");
  EXPECT_EQ(text->GetMessageData("Title").pos_.z, 0.25f);
}

TEST_F(TextDataTest, MeasureScalesTheWidthOnlyAndRefusesBytesWithoutGlyph) {
  const TextData* text = TextData::GetInstance();
  const Character& a = text->GetCharacter('A');
  const Character& b = text->GetCharacter('B');
  // Each advance is shifted before adding, which can differ from shifting the sum: two advances of
  // 100 give 1 + 1 = 2 pixels, while 200 >> 6 is 3.
  const float advances = static_cast<float>((a.advance_ >> 6) + (b.advance_ >> 6));
  const float tallest = static_cast<float>(std::max(a.rows_, b.rows_));

  MessageData one("AB", glm::vec4(1.0f), 1.0f, glm::vec4(0.0f));
  MessageData two("AB", glm::vec4(1.0f), 2.0f, glm::vec4(0.0f));
  EXPECT_FLOAT_EQ(one.size_.x, 0.7f * advances);
  // Scaling 2 doubles the width factor from 0.7 to 1.4, while the height below keeps 0.7.
  EXPECT_FLOAT_EQ(two.size_.x, 1.4f * advances);
  EXPECT_FLOAT_EQ(one.size_.y, 0.7f * tallest);
  EXPECT_FLOAT_EQ(two.size_.y, one.size_.y);
  EXPECT_EQ(MessageData("", glm::vec4(1.0f), 3.0f, glm::vec4(0.0f)).size_, glm::vec2(0.0f));

  // The first byte of the two-byte character stops the measuring: 0xc3 is 195, which as a signed
  // char is 195 - 256 = -61.
  ExpectEngineError([] { MessageData("caf\xc3\xa9", glm::vec4(1.0f), 1.0f, glm::vec4(0.0f)); },
                    68, "GetCharacter, line 808: could not find inputted char: -61");
}

TEST_F(TextDataTest, ReadingCreditsAgainKeepsMeasuredSizesAndFollowsTheFileLength) {
  TextData* text = TextData::GetInstance();
  // Values the file does not have: the size must survive the second reading, while the position
  // must return to the file's -200.
  text->credits_[0].size_ = glm::vec2(7.0f, 3.0f);
  text->credits_[0].pos_.y = 900.0f;
  WriteCredits("{\"value0\": [" + Message("Quilm team", 640, -200) + "]}");
  text->ReadCredits();
  ASSERT_EQ(text->credits_.size(), 1u);
  EXPECT_EQ(text->credits_[0].pos_.y, -200.0f);
  EXPECT_EQ(text->credits_[0].size_, glm::vec2(7.0f, 3.0f));
}

TEST_F(TextDataTest, FailedBuildLeavesNoRegistryNoTexturesAndIsRetried) {
  struct Case {
    const char* what;
    const char* missing;  // file removed before the build, or null
    const char* font;
    int code;
    std::string message;
  };
  const Case cases[] = {
      {"messages", "Data/AllMessages.json", kTestFont, 67,
       "TextData, line 114: failed to deserialize font colors."},
      {"credits", "Data/AllCredits.json", kTestFont, 67,
       "ReadCredits, line 743: failed to deserialize font colors."},
      {"font", nullptr, "no/such/font.ttf", 63,
       "TextData, line 52: failed to load font; error code was 1 (no/such/font.ttf)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The contents are kept so that the same fixture can build a working registry after the
    // failure.
    const std::string kept = c.missing ? dir_.Read(c.missing) : "";
    if (c.missing) std::filesystem::remove(dir_.path() + "/" + c.missing);
    TextData::SetFontPath(c.font);
    ExpectEngineError([] { TextData::GetInstance(); }, c.code, c.message);
    // Existing only looks, where GetInstance would try to build again.
    EXPECT_EQ(TextData::Existing(), nullptr);
    // Glyph textures made before the failure must have been deleted again.
    EXPECT_TRUE(textures_.live_.empty());

    // Both inputs are put back before the retry; the next case also needs the files whole.
    if (c.missing) dir_.Write(c.missing, kept);
    TextData::SetFontPath(kTestFont);
    EXPECT_EQ(TextData::GetInstance()->GetMessageData("Title").contents_, "Paused");
    // Without this the next case would get the finished registry back and never meet its failure.
    TextData::DestroyInstance();
  }
}

}  // namespace

namespace {

// The shipped tables parse, hold every message the scenes draw by name, and
// use only bytes the font has glyphs for.
TEST(ShippedTextFilesTest, MessagesAndCreditsAreCompleteAndAscii) {
  std::map<std::string, MessageData> messages;
  ReadJsonFile(std::string(QUILM_SOURCE_DIR) + "/Data/AllMessages.json", messages);
  std::vector<std::string> wanted = {"PauseMenuText1"};
  for (int i = 1; i <= 8; ++i) {
    // Tutorial names take two digits, so 1 becomes "01"; the controls names below use the plain
    // number.
    const std::string page = (i < 10 ? "0" : "") + std::to_string(i);
    wanted.push_back("TutorialMessage" + page + "Line1");
    wanted.push_back("TutorialMessage" + page + "Line2");
    wanted.push_back("ControlsMenuText" + std::to_string(i));
  }
  for (int i = 1; i <= 7; ++i) wanted.push_back("SettingsMenuText" + std::to_string(i));
  for (int i = 1; i <= 5; ++i) wanted.push_back("SettingsButton" + std::to_string(i));
  for (const std::string& name : wanted) EXPECT_EQ(messages.count(name), 1u) << name;

  std::vector<MessageData> credits;
  ReadJsonFile(std::string(QUILM_SOURCE_DIR) + "/Data/AllCredits.json", credits);
  EXPECT_FALSE(credits.empty());
  // The pointers lead into messages and credits, which must not change while this list is in use.
  std::vector<const MessageData*> all;
  for (const auto& [name, m] : messages) all.push_back(&m);
  for (const MessageData& m : credits) all.push_back(&m);
  for (const MessageData* m : all) {
    // Whether plain char is signed depends on the platform. The cast makes bytes from 0x80 up
    // negative everywhere, so one comparison finds them.
    for (char c : m->contents_) EXPECT_GE(static_cast<signed char>(c), 0) << m->contents_;
  }
}

}  // namespace
