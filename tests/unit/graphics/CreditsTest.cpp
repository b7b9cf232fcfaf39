#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/JsonFile.h"
#include "scenes/CreditsList.h"
#include "graphics/text/TextData.h"
#include "platform/AtomicFile.h"
#include "support/TextFixture.h"

namespace {

const char* kCredits = "Data/AllCredits.json";

std::string Line(const std::string& contents, float y) {
  return "{\"contents_\": \"" + contents +
         "\", \"color_\": {\"x\": 1, \"y\": 1, \"z\": 1, \"w\": 1}, \"scaling_\": 1.0, \"pos_\": "
         "{\"x\": 10, \"y\": " + std::to_string(y) + ", \"z\": 0, \"w\": 1}}";
}

// A two-line credits file, so the registry's first read is told apart from a build.
const std::string kSmallFile = "{\"value0\": [" + Line("Old one", 5) + ", " + Line("Old two", 6) + "]}";

std::vector<MessageData> ReadFile() {
  std::vector<MessageData> lines;
  ReadJsonFile(kCredits, lines);
  return lines;
}

TEST(Credits, BuildLaysTheListOutDownwardFromBelowTheScreenAndWritesIt) {
  TextFixture text(kSmallFile);
  TextData* registry = TextData::GetInstance();
  ASSERT_EQ(registry->credits_.size(), 2u);
  registry->BuildCredits(BuiltInCredits());
  const std::vector<MessageData>& lines = registry->credits_;
  const std::vector<CreditsLine>& list = BuiltInCredits();
  ASSERT_EQ(lines.size(), 104u);
  EXPECT_EQ(lines.front().contents_, list.front().text);
  EXPECT_EQ(lines.back().contents_, "Thanks for playing!");
  EXPECT_FLOAT_EQ(lines.front().pos_.y, -200.0f);
  const float gap = 1.5f * lines.front().size_.y;
  ASSERT_GT(gap, 0.0f);
  for (size_t n = 1; n < lines.size(); ++n) {
    const MessageData& m = lines[n];
    // The line height is the unscaled measure, whatever the line's own scaling.
    EXPECT_FLOAT_EQ(m.size_.y, MessageData(m.contents_, m.color_, 1.0f, m.pos_).size_.y) << n;
    EXPECT_FLOAT_EQ(m.pos_.y, lines[n - 1].pos_.y - 1.5f * lines[n - 1].size_.y - list[n].gaps * gap) << n;
    EXPECT_EQ(m.scaling_, list[n].scaling) << n;
    EXPECT_EQ(m.pos_, glm::vec4(640.0f, m.pos_.y, 0.0f, 1.0f)) << n;
    EXPECT_EQ(m.color_, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)) << n;
  }
  const std::vector<MessageData> file = ReadFile();
  ASSERT_EQ(file.size(), 104u);
  for (size_t n = 0; n < file.size(); ++n) {
    EXPECT_EQ(file[n].contents_, lines[n].contents_);
    EXPECT_EQ(file[n].pos_, lines[n].pos_);
    EXPECT_EQ(file[n].scaling_, lines[n].scaling_);
  }
  const std::string written = text.dir().Read(kCredits);
  EXPECT_EQ(written.rfind("{\n    \"value0\": [\n        {\n            \"contents_\"", 0), 0u) << written.substr(0, 80);
  EXPECT_EQ(written.find("size_"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(AtomicTemporaryPath(kCredits)));
}

TEST(Credits, ReadingBackRestoresTheStartPositionsAndKeepsTheSizes) {
  TextFixture text(kSmallFile);
  TextData* registry = TextData::GetInstance();
  registry->BuildCredits(BuiltInCredits());
  const std::vector<MessageData> start = registry->credits_;
  for (MessageData& m : registry->credits_) m.pos_.y += 1234.0f;
  registry->ReadCredits();
  ASSERT_EQ(registry->credits_.size(), start.size());
  for (size_t n = 0; n < start.size(); ++n) {
    EXPECT_EQ(registry->credits_[n].pos_, start[n].pos_);
    EXPECT_EQ(registry->credits_[n].size_, start[n].size_);
  }
  // A shorter file drops the surplus; a longer one adds unmeasured lines.
  text.dir().Write(kCredits, kSmallFile);
  registry->ReadCredits();
  ASSERT_EQ(registry->credits_.size(), 2u);
  EXPECT_EQ(registry->credits_[1].contents_, "Old two");
  EXPECT_EQ(registry->credits_[1].size_, start[1].size_);
  registry->BuildCredits(BuiltInCredits());
  EXPECT_EQ(registry->credits_[1].contents_, start[1].contents_);
}

TEST(Credits, AFailedWriteLeavesTheOldFileAndShowsTheBuiltList) {
  TextFixture text(kSmallFile);
  TextData* registry = TextData::GetInstance();
  // The temporary file cannot be made: a folder stands in its place.
  std::filesystem::create_directory(AtomicTemporaryPath(kCredits));
  registry->BuildCredits(BuiltInCredits());
  EXPECT_EQ(registry->credits_.size(), 104u);
  EXPECT_EQ(text.dir().Read(kCredits), kSmallFile);
  registry->ReadCredits();
  ASSERT_EQ(registry->credits_.size(), 2u);
  EXPECT_EQ(registry->credits_[0].contents_, "Old one");
}

// The game reads the shipped file when its text registry is built and before
// the credits are first opened, so it must be the list as the game lays it out.
TEST(Credits, ShippedFileIsTheBuiltInListLaidOutWithTheGameFont) {
  std::vector<MessageData> shipped;
  ReadJsonFile(std::string(QUILM_SOURCE_DIR) + "/Data/AllCredits.json", shipped);
  TextFixture text;
  TextData::GetInstance()->BuildCredits(BuiltInCredits());
  const std::vector<MessageData> built = ReadFile();
  // After a change to the list: open the credits once in the staged game and
  // copy its build/run/Data/AllCredits.json over Data/AllCredits.json.
  ASSERT_EQ(shipped.size(), built.size()) << "Data/AllCredits.json is not the built-in list";
  for (size_t n = 0; n < built.size(); ++n) {
    EXPECT_EQ(shipped[n].contents_, built[n].contents_) << n;
    EXPECT_EQ(shipped[n].pos_, built[n].pos_) << n;
    EXPECT_EQ(shipped[n].scaling_, built[n].scaling_) << n;
    EXPECT_EQ(shipped[n].color_, built[n].color_) << n;
  }
}

}  // namespace
