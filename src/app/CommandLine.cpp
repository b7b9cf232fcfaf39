/*
 * Answers the command line before the game starts. A first pass rejects the whole line at the
 * first unknown option, so a bad argument anywhere means nothing is printed to out. Only when all
 * of them are known does the first one pick the answer.
 */
#include "app/CommandLine.h"

#include <string>

#ifndef QUILM_VERSION
#define QUILM_VERSION "0"
#endif

namespace {

constexpr int kUsageStatus = 2;

void PrintUsage(std::ostream& to) {
  to << "Usage: quilm [--help | --version]\n"
        "A 2D isometric action game: a guardian leads the lost spirits of a forest home.\n"
        "\n"
        "  --help     show this help and exit\n"
        "  --version  show the version and exit\n"
        "\n"
        "Settings are kept in $XDG_CONFIG_HOME/quilm/Quilm.ini (by default ~/.config/quilm/).\n";
}

}  // namespace

const char* GameVersion() { return QUILM_VERSION; }

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--version" || option == "--help" || option == "-h") continue;
    err << "quilm: unknown option '" << option << "'\n";
    PrintUsage(err);
    return kUsageStatus;
  }
  // An argc of 0 or 1 skips the loop and returns here, so argv[1] below is read only when it
  // exists.
  if (argc < 2) return std::nullopt;
  // The first option answers; the others were checked above.
  if (std::string(argv[1]) == "--version") {
    out << "quilm " << GameVersion() << "\n";
  } else {
    PrintUsage(out);
  }
  return 0;
}
