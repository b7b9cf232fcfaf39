/*
 * Turns the program's arguments into either an exit status or a filled set of options.
 * AnswerCommandLine gathers what it reads in locals and copies them out only once the whole line
 * is accepted, so after help, version or a refusal the caller's options are as they were. The help
 * text asks FileLocations for this run's folders, which is why main settles those before calling
 * here.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <string>
#include <string_view>

#include "core/WindowedSize.h"
#include "platform/EnvironmentFlag.h"
#include "platform/FileLocations.h"

#ifndef QUILM_VERSION
// Used when the build defines no version; --version then prints "quilm 0".
#define QUILM_VERSION "0"
#endif

namespace {

constexpr int kUsageStatus = 2;
constexpr std::string_view kSizeOption = "--window-size";

// The folders this run keeps its settings and credits in: a staged tree's
// working folder, or an installed game's XDG folders as they are set now.
void PrintFolders(std::ostream& to) {
  const std::string settings = FileLocations::ShownWritePath("Quilm.ini");
  const std::string credits = FileLocations::ShownWritePath("Data/AllCredits.json");
  // In this order the empty path is tested only for an installed game. The middle case prints the
  // variables by name, not the paths fetched above.
  if (FileLocations::Staged()) {
    to << "Run from a staged tree: settings are kept in " << settings << "\nand the credits in " << credits << ".\n";
  } else if (!FileLocations::Installed()) {
    to << "Installed, the game keeps its settings in $XDG_CONFIG_HOME/quilm/Quilm.ini\n"
          "(by default ~/.config/quilm/) and the credits in $XDG_DATA_HOME/quilm/.\n";
  } else if (settings.empty()) {
    to << "There is no home folder (HOME is not set): settings and credits are not kept.\n";
  } else {
    to << "Settings are kept in " << settings << "\nand the credits in " << credits << ".\n";
  }
}

void PrintUsage(std::ostream& to) {
  to << "Usage: quilm [--help | --version] [--fullscreen | --windowed] [--window-size WxH]\n"
        "             [--debug-keys]\n"
        "A 2D isometric action game: a guardian leads the lost spirits of a forest home.\n"
        "\n"
        "  --help             show this help and exit\n"
        "  --version          show the version and exit\n"
        "  --fullscreen       play on the whole screen, at the desktop's own resolution\n"
        "  --windowed         play in a window\n"
        "  --window-size WxH  the window's size in pixels, from "
     << kMinWindowedWidth << "x" << kMinWindowedHeight << " to " << kMaxWindowedSide << "x" << kMaxWindowedSide
     << ";\n"
        "                     the game starts in a window unless --fullscreen is given\n"
        "  --debug-keys       turn on the developer's keys (as QUILM_DEBUG_KEYS=1 does):\n"
        "                     F2, O, and Ctrl with U, 1, 2, 3, 4 or 5\n"
        "\n"
        "F11 switches between the window and the whole screen. The window options win\n"
        "over Quilm.ini for this run and are kept in it at exit, as F11 and resizing are.\n";
  PrintFolders(to);
}

// One side of a size: decimal digits only, within the side's bounds.
bool ReadSide(std::string_view text, int& side) {
  // Unsigned, so from_chars refuses a minus sign; it takes no plus sign and skips no leading
  // spaces either.
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses trailing characters: "800px" parses as 800 but stops at the p.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
  // Compared before the cast, so a number too big for int, such as 4000000000, is refused instead
  // of turning negative. The lower bounds are left to IsWindowedSize.
  if (value > static_cast<unsigned>(kMaxWindowedSide)) return false;
  side = static_cast<int>(value);
  return true;
}

// "WxH" exactly, both sides within the windowed bounds.
std::optional<glm::ivec2> ReadWindowSize(std::string_view text) {
  const size_t x = text.find('x');
  glm::ivec2 size;
  // The npos test must come first, since x + 1 would then wrap to 0. "1280x720" gives 1280 and
  // 720; in "1x2x3" the second side is "2x3", which ReadSide refuses. Both sides of size are set
  // only when both reads succeed.
  if (x == std::string_view::npos || !ReadSide(text.substr(0, x), size.x) || !ReadSide(text.substr(x + 1), size.y)) {
    return std::nullopt;
  }
  if (!IsWindowedSize(size)) return std::nullopt;
  return size;
}

int Refuse(std::ostream& err, const std::string& why) {
  err << "quilm: " << why << "\n";
  PrintUsage(err);
  return kUsageStatus;
}

// Reads --window-size's value, given as the next argument or after "=";
// a status when it is missing or bad.
std::optional<int> ReadSizeOption(int argc, const char* const* argv, int& i, WindowOptions& read, std::ostream& err) {
  const std::string_view option = argv[i];
  std::string value;
  // The caller lets through only the bare name or the name followed by "=", so in a longer option
  // the value starts after the "=", at index 14. "--window-size=" gives an empty value, which is
  // refused; the next argument is not tried.
  if (option.size() > kSizeOption.size()) {
    value = option.substr(kSizeOption.size() + 1);
  } else if (i + 1 < argc) {
    // Moves the caller's loop index too, or the value would be read again as an option. Whatever
    // follows is taken: "--window-size --fullscreen" is refused as a bad size.
    value = argv[++i];
  } else {
    return Refuse(err, "option '--window-size' needs a size WxH");
  }
  read.windowedSize = ReadWindowSize(value);
  if (!read.windowedSize) return Refuse(err, "bad window size '" + value + "'");
  return std::nullopt;
}

}  // namespace

const char* GameVersion() { return QUILM_VERSION; }

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                     GameOptions& options) {
  std::string answer;  // the first of --help and --version
  WindowOptions read;
  bool debugKeys = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // Only noted here, because a later bad option must still win: "--help --bogus" gives status 2,
    // not 0.
    if (option == "--version" || option == "--help" || option == "-h") {
      if (answer.empty()) answer = option;
    } else if (option == "--fullscreen" || option == "--windowed") {
      read.fullscreen = option == "--fullscreen";
    } else if (option == kSizeOption || option.starts_with(std::string(kSizeOption) + "=")) {
      if (const auto status = ReadSizeOption(argc, argv, i, read, err)) return status;
    } else if (option == "--debug-keys") {
      debugKeys = true;
    } else {
      return Refuse(err, "unknown option '" + option + "'");
    }
  }
  if (answer == "--version") {
    out << "quilm " << GameVersion() << "\n";
    return 0;
  }
  if (!answer.empty()) {
    PrintUsage(out);
    return 0;
  }
  // A size alone asks for a window of that size.
  if (read.windowedSize && !read.fullscreen) read.fullscreen = false;
  options.window = read;
  options.debugKeys = debugKeys;
  return std::nullopt;
}

// The second parameter is the environment variable's value, as main reads it, not its name. Either
// source is enough, so the variable cannot turn off what --debug-keys turned on.
bool WantsDebugKeys(const GameOptions& options, const char* variable) {
  return options.debugKeys || FlagIsOn(variable);
}
