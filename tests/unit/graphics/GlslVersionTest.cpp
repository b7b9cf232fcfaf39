/*
 * Runs a table of version strings through GlslVersion::Parse and checks the numbers, the ES flag
 * and the verdict of RunsTheShaders. Rows that must not parse end at the has_value check, so their
 * remaining columns are fillers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/gl/GlslVersion.h"

namespace {

TEST(GlslVersion, ReadsWhatDriversSayAndJudgesItAgainstTheShaders) {
  struct Case {
    std::string text;
    bool readable;
    int major, minor;
    bool es, enough;
  };
  // The verdict turns between 3.29 and 3.30, and the major number weighs first, so 10.00 passes
  // with a minor of 0. Text after the number is ignored. Before it, blanks and the ES prefix are
  // accepted but "Mesa " is not. Digits are needed on both sides of the dot.
  const std::vector<Case> cases = {
      {"4.50", true, 4, 50, false, true},
      {"3.30", true, 3, 30, false, true},
      {"3.30 NVIDIA via Cg compiler", true, 3, 30, false, true},
      {"4.60 - Build 31.0.101.2111", true, 4, 60, false, true},
      {"  4.10\n", true, 4, 10, false, true},
      {"4.50.0 Mesa", true, 4, 50, false, true},
      {"10.00", true, 10, 0, false, true},
      {"1.30", true, 1, 30, false, false},
      {"1.3", true, 1, 30, false, false},  // one minor digit means tens, as in "1.30"
      {"3.3", true, 3, 30, false, true},
      {"1.50 Apple", true, 1, 50, false, false},
      {"3.29", true, 3, 29, false, false},
      {"OpenGL ES GLSL ES 3.20", true, 3, 20, true, false},
      {"OpenGL ES GLSL ES 3.30 fantasy", true, 3, 30, true, false},  // ES knows no "330 core"
      {"OpenGL ES GLSL ES 1.00", true, 1, 0, true, false},
      {"", false, 0, 0, false, false},
      {"Mesa 4.50", false, 0, 0, false, false},
      {"4", false, 0, 0, false, false},
      {"4.", false, 0, 0, false, false},
      {".50", false, 0, 0, false, false},
      {"OpenGL ES GLSL ES ", false, 0, 0, false, false},
      {"1234.5", false, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    const auto version = GlslVersion::Parse(c.text);
    ASSERT_EQ(version.has_value(), c.readable) << '"' << c.text << '"';
    if (!version) continue;
    EXPECT_EQ(version->major_, c.major) << c.text;
    EXPECT_EQ(version->minor_, c.minor) << c.text;
    EXPECT_EQ(version->es_, c.es) << c.text;
    EXPECT_EQ(version->RunsTheShaders(), c.enough) << c.text;
  }
}

}  // namespace
