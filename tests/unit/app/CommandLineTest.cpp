/*
 * Feeds argument lists to AnswerCommandLine and checks the status it returns, what it writes to
 * each stream and the GameOptions it fills. Most tests are tables of Case rows passed to Check,
 * where no status means the game should start, 0 that the question was answered and 2 that the
 * arguments were refused. The folder test cuts its text out of the help with HelpFolders instead.
 * It changes the working folder and the FileLocations mode, which belong to the whole process, so
 * it has to put both back before it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/FileLocations.h"
#include "support/TempDir.h"
#include "support/GlmPrint.h"

namespace {

// Just the start of the usage, because Check compares beginnings. Placed after an error line, it
// also shows that the usage follows the message.
const std::string kUsage = "Usage: quilm";

// Fields left out of a row keep their defaults and are still compared. So the row "--fullscreen
// --version" also says that an answered command line leaves the window options as they were.
struct Case {
  std::vector<const char*> args;
  // Empty when the game should go on and start, otherwise the exit status.
  std::optional<int> status;
  std::string out, err;  // the start of what each stream says
  WindowOptions window = {};
  bool debugKeys = false;
};

void Check(const Case& c) {
  std::string named;
  // Rows of a table share the same EXPECT lines, so the joined arguments are what tells a failing
  // row apart.
  for (const char* arg : c.args) named += std::string(arg) + " ";
  std::ostringstream out, err;
  GameOptions options;
  // The list has no null pointer after its last argument, unlike the argv of main: the count alone
  // marks the end.
  EXPECT_EQ(AnswerCommandLine(static_cast<int>(c.args.size()), c.args.data(), out, err, options), c.status) << named;
  const WindowOptions& window = options.window;
  EXPECT_EQ(out.str().substr(0, c.out.size()), c.out) << named;
  EXPECT_EQ(err.str().substr(0, c.err.size()), c.err) << named;
  // An empty text is the beginning of any text, so the comparisons above pass whatever was
  // written. These two checks catch output on a stream that should stay silent.
  EXPECT_EQ(out.str().empty(), c.out.empty()) << named;
  EXPECT_EQ(err.str().empty(), c.err.empty()) << named;
  EXPECT_EQ(window.fullscreen, c.window.fullscreen) << named;
  EXPECT_EQ(window.windowedSize, c.window.windowedSize) << named;
  EXPECT_EQ(options.debugKeys, c.debugKeys) << named;
}

// Of --version and --help the first one given answers, and an unknown argument refuses the whole
// line even after a valid --version, with nothing on the output stream.
TEST(CommandLine, AnswersItsOptionsAndRefusesOthers) {
  const std::string version = std::string("quilm ") + GameVersion() + "\n";
  for (const Case& c : {Case{{"quilm"}, std::nullopt, "", ""},
                        Case{{"quilm", "--version"}, 0, version, ""},
                        Case{{"quilm", "--help"}, 0, kUsage, ""},
                        Case{{"quilm", "-h"}, 0, kUsage, ""},
                        Case{{"quilm", "--version", "--help"}, 0, version, ""},
                        Case{{"quilm", "--help", "--version"}, 0, kUsage, ""},
                        Case{{"quilm", "--fly"}, 2, "", "quilm: unknown option '--fly'\n" + kUsage},
                        Case{{"quilm", "--version", "level2"}, 2, "", "quilm: unknown option 'level2'\n" + kUsage},
                        Case{{"quilm", ""}, 2, "", "quilm: unknown option ''\n" + kUsage}}) {
    Check(c);
  }
}

// What --help says of the folders, after the rest of the usage.
std::string HelpFolders() {
  std::ostringstream out, err;
  GameOptions options;
  const char* args[] = {"quilm", "--help"};
  AnswerCommandLine(2, args, out, err, options);
  const std::string help = out.str();
  // If the phrase is gone the whole help is returned, so the failed comparison shows what it says
  // now. The text wanted starts on the line after the phrase.
  const size_t at = help.find("over Quilm.ini for this run");
  return at == std::string::npos ? help : help.substr(help.find('\n', at) + 1);
}

// The steps build on each other: an empty folder, the same folder with a data file, then homes set
// by hand, then homes set to nothing.
TEST(CommandLine, HelpNamesTheFoldersThisRunKeepsItsFilesIn) {
  TempDir dir;
  const std::filesystem::path before = std::filesystem::current_path();
  // The first two answers depend on whether Data/AllPaths.json exists under the working folder, so
  // the test must start in an empty one.
  std::filesystem::current_path(dir.path());
  EXPECT_EQ(HelpFolders(),
            "Installed, the game keeps its settings in $XDG_CONFIG_HOME/quilm/Quilm.ini\n"
            "(by default ~/.config/quilm/) and the credits in $XDG_DATA_HOME/quilm/.\n")
      << "no data here: where an installed game would keep them";
  dir.Write("Data/AllPaths.json", "{}");
  EXPECT_EQ(HelpFolders(), "Run from a staged tree: settings are kept in " + dir.path() + "/Quilm.ini\nand the credits in " +
                               dir.path() + "/Data/AllCredits.json.\n");
  // The data file is still there, so this also shows that homes once set win over a staged tree.
  FileLocations::UseHomes("/home/p/.config/quilm", "/home/p/.local/share/quilm");
  EXPECT_EQ(HelpFolders(), "Settings are kept in /home/p/.config/quilm/Quilm.ini\n"
                           "and the credits in /home/p/.local/share/quilm/AllCredits.json.\n");
  FileLocations::UseHomes("", "");
  EXPECT_EQ(HelpFolders(), "There is no home folder (HOME is not set): settings and credits are not kept.\n");
  // Later tests in the same process would otherwise inherit the empty homes and this temporary
  // folder.
  FileLocations::UseWorkingFolder();
  std::filesystem::current_path(before);
}

// Of --fullscreen and --windowed the last one wins, as does the last of two sizes. A size is kept
// beside --fullscreen in either order. 320x180 and 16384x16384 are the smallest and largest sizes
// accepted, one step inside those refused further down.
TEST(CommandLine, WindowOptionsStartTheGameWithTheModeAndSizeGiven) {
  const glm::ivec2 size{960, 540};
  for (const Case& c : {
           Case{{"quilm", "--fullscreen"}, std::nullopt, "", "", {true, {}}},
           Case{{"quilm", "--windowed"}, std::nullopt, "", "", {false, {}}},
           Case{{"quilm", "--fullscreen", "--windowed"}, std::nullopt, "", "", {false, {}}},
           Case{{"quilm", "--window-size", "960x540"}, std::nullopt, "", "", {false, size}},
           Case{{"quilm", "--window-size=960x540"}, std::nullopt, "", "", {false, size}},
           Case{{"quilm", "--window-size", "960x540", "--fullscreen"}, std::nullopt, "", "", {true, size}},
           Case{{"quilm", "--fullscreen", "--window-size=960x540"}, std::nullopt, "", "", {true, size}},
           Case{{"quilm", "--window-size", "800x600", "--window-size", "960x540"}, std::nullopt, "", "", {false, size}},
           Case{{"quilm", "--window-size", "320x180"}, std::nullopt, "", "", {false, glm::ivec2(320, 180)}},
           Case{{"quilm", "--window-size", "16384x16384"}, std::nullopt, "", "", {false, glm::ivec2(16384)}},
           // --help and --version still answer alone, once every option has been checked.
           Case{{"quilm", "--fullscreen", "--version"}, 0, std::string("quilm ") + GameVersion(), ""},
           Case{{"quilm", "--window-size", "960x540", "--help"}, 0, kUsage, ""},
       }) {
    Check(c);
  }
}

TEST(CommandLine, DebugKeysComeWithTheirOptionOrTheVariable) {
  for (const Case& c : {
           Case{{"quilm", "--debug-keys"}, std::nullopt, "", "", {}, true},
           Case{{"quilm", "--fullscreen", "--debug-keys"}, std::nullopt, "", "", {true, {}}, true},
           Case{{"quilm", "--debug-keys", "--help"}, 0, kUsage, ""},
           Case{{"quilm", "--debug-keys=1"}, 2, "", "quilm: unknown option '--debug-keys=1'\n" + kUsage},
       }) {
    Check(c);
  }
  std::ostringstream help, none;
  GameOptions options;
  const char* const args[] = {"quilm", "--help"};
  AnswerCommandLine(2, args, help, none, options);
  EXPECT_NE(help.str().find("--debug-keys"), std::string::npos) << help.str();

  // The option is enough by itself, even against a variable of "0". Without it, the variable
  // counts unless it is unset, empty or "0", so "yes" works as well as "1".
  const struct {
    bool option;
    const char* variable;
    bool wanted;
  } asks[] = {{false, nullptr, false}, {false, "", false}, {false, "0", false}, {false, "1", true},
              {false, "yes", true},    {true, nullptr, true}, {true, "0", true}};
  for (const auto& a : asks) {
    GameOptions asked;
    asked.debugKeys = a.option;
    // A null char pointer must not be streamed, hence the word for an unset variable.
    EXPECT_EQ(WantsDebugKeys(asked, a.variable), a.wanted) << a.option << " " << (a.variable ? a.variable : "unset");
  }
}

TEST(CommandLine, ABadWindowSizeGivesTheUsageAndStatusTwo) {
  // Near misses of WxH: a missing side, text before or after, signs, a capital X, sides just
  // outside 320..16384 by 180..16384, and a number too large for 32 bits.
  for (const char* bad : {"", "960", "960x", "x540", "960x540junk", "960x540x2", " 960x540", "960x540 ", "960X540",
                          "0x540", "960x0", "-960x540", "960x-540", "+960x540", "319x180", "320x179", "16385x720",
                          "960x16385", "99999999999x540", "960.5x540", "0x960x540"}) {
    Check({{"quilm", "--window-size", bad}, 2, "", "quilm: bad window size '" + std::string(bad) + "'\n" + kUsage});
    // Case stores bare pointers, so this string has to stay alive until Check returns.
    const std::string joined = std::string("--window-size=") + bad;
    Check({{"quilm", joined.c_str()}, 2, "", "quilm: bad window size '" + std::string(bad) + "'\n" + kUsage});
  }
  // No argument after the option is a different error from an empty one, which is reported as a
  // bad size ''.
  const std::string missing = "quilm: option '--window-size' needs a size WxH\n" + kUsage;
  Check({{"quilm", "--window-size"}, 2, "", missing});
  Check({{"quilm", "--fullscreen", "--window-size"}, 2, "", missing});
  // The next option is no size either, and a bad value wins over --help.
  Check({{"quilm", "--window-size", "--fullscreen"}, 2, "", "quilm: bad window size '--fullscreen'\n" + kUsage});
  Check({{"quilm", "--help", "--window-size", "10x10"}, 2, "", "quilm: bad window size '10x10'\n" + kUsage});
  // An option that merely begins like a known one is not taken for it.
  Check({{"quilm", "--window-sizes=960x540"}, 2, "", "quilm: unknown option '--window-sizes=960x540'\n" + kUsage});
}

}  // namespace
