// The pad test hook's file reader: what it reads of regular files appended
// over polls, and that nothing else it may be pointed at blocks or slows it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/PadScript.h"
#include "platform/PadScriptReader.h"
#include "support/TempDir.h"

namespace {

constexpr long long kPoll = static_cast<long long>(PadScriptReader::kPollBytes);

// What is appended before a poll, the lines that poll gives, and the bytes
// read so far after it (-1: not checked).
struct Step {
  std::string append;
  std::vector<std::string> lines;
  long long bytesRead = -1;
};

enum class Target { Regular, Absent, Fifo, Device };

struct Case {
  const char* name;
  Target target;
  std::vector<Step> steps;
  bool refused;
  const char* said;  // on the error stream, once; "" for nothing said
};

const std::string kMiB(1 << 20, 'x');

const Case kCases[] = {
    {"lines appended over polls", Target::Regular,
     {{"plug\n", {"plug"}, 5}, {"", {}, 5}, {"button a 1\naxis leftx -0.5\n", {"button a 1", "axis leftx -0.5"}}},
     false, ""},
    {"a partial last line waits for its newline", Target::Regular,
     {{"butt", {}}, {"on a 1\r\nax", {"button a 1"}}, {"is leftx 1\n", {"axis leftx 1"}}}, false, ""},
    {"a file made after the start is read once there", Target::Absent,
     {{"", {}}, {"plug\n", {"plug"}}}, false, ""},
    {"a FIFO with no writer is refused, never opened", Target::Fifo, {{"", {}, 0}, {"", {}, 0}}, true,
     "is not a regular file"},
    {"a device is refused", Target::Device, {{"", {}, 0}}, true, "is not a regular file"},
    {"a MiB with no newline is read a bounded piece a poll, then skipped", Target::Regular,
     {{kMiB, {}, kPoll}, {"", {}, 2 * kPoll}}, false, "holds a line longer than 4096 bytes"},
};

class PadScriptReaderTest : public testing::TestWithParam<Case> {};

TEST_P(PadScriptReaderTest, ReadsWhatIsAppendedAndRefusesTheRest) {
  const Case& c = GetParam();
  SCOPED_TRACE(c.name);
  TempDir dir;
  std::string path = dir.path() + "/pad.txt";
  if (c.target == Target::Regular) std::ofstream(path).flush();
  if (c.target == Target::Fifo) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  }
  if (c.target == Target::Device) path = "/dev/zero";
  std::ostringstream errors;
  PadScriptReader reader(path, errors);
  for (size_t i = 0; i < c.steps.size(); ++i) {
    const Step& step = c.steps[i];
    if (!step.append.empty()) std::ofstream(path, std::ios::app | std::ios::binary) << step.append;
    EXPECT_EQ(reader.Poll(), step.lines) << "poll " << i;
    if (step.bytesRead >= 0) {
      EXPECT_EQ(reader.BytesRead(), step.bytesRead) << "poll " << i;
    }
  }
  EXPECT_EQ(reader.Refused(), c.refused);
  const std::string said = errors.str();
  if (*c.said) {
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "said more than once: " << said;
  } else {
    EXPECT_EQ(said, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Files, PadScriptReaderTest, testing::ValuesIn(kCases));

// A long line's rest is skipped to its newline, and the lines after it are read.
TEST(PadScriptReaderLongLine, TheLinesAfterASkippedOneAreRead) {
  TempDir dir;
  const std::string path = dir.Write("pad.txt", kMiB + "\nplug\n" + std::string(5000, 'y') + "\nunplug\n");
  std::ostringstream errors;
  PadScriptReader reader(path, errors);
  std::vector<std::string> lines;
  for (int i = 0; i < 20; ++i) {
    for (std::string& line : reader.Poll()) lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"plug", "unplug"}));
  EXPECT_EQ(errors.str().find('\n'), errors.str().size() - 1) << "the long lines said more than once";
}

// The hook says that it is on, and each line it cannot read once, however often the line comes.
TEST(PadScriptTest, SaysItIsOnAndEachUnreadableLineOnce) {
  TempDir dir;
  const std::string path = dir.Write("pad.txt", "jump\nbutton nosuch 1\njump\n");
  std::ostringstream out, errors;
  PadScript script(path, out, errors);
  script.Poll();
  std::ofstream(path, std::ios::app) << "jump\naxis leftx\n";
  script.Poll();
  EXPECT_EQ(out.str(), "pad script: following \"" + path + "\" (QUILM_TEST_PAD)\n");
  EXPECT_EQ(errors.str(),
            "pad script: cannot read \"jump\"\n"
            "pad script: cannot read \"button nosuch 1\"\n"
            "pad script: cannot read \"axis leftx\"\n");
}

}  // namespace
