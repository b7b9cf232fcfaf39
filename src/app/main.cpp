#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "core/DebugKeys.h"
#include "platform/ErrorDialog.h"
#include "platform/FileLocations.h"
#include "platform/TickSource.h"

namespace {

// Status of an executable that cannot find the game's data.
constexpr int kNoDataStatus = 2;

// A damaged install, as far as the player can tell: said on the error stream
// and in a message box. Usage errors get no box: whoever typed the options
// reads the terminal.
void SayNoData(const std::vector<std::string>& searched) {
  std::string said = std::string("quilm: cannot find the game's data (") + FileLocations::kMarker + "); looked in:";
  for (const std::string& folder : searched) said += " " + folder;
  std::cerr << said << std::endl;
  ErrorDialog::Show(said, FileLocations::kMarker);
}

}  // namespace

int main(int argc, char** argv) {
  // Settled first, so that --help names the folders this run would use.
  std::vector<std::string> searched;
  const bool found = FileLocations::Settle(ExecutablePath(argc > 0 ? argv[0] : nullptr), searched);
  GameOptions options;
  if (const auto status = AnswerCommandLine(argc, argv, std::cout, std::cerr, options)) return *status;
  if (!found) {
    SayNoData(searched);
    return kNoDataStatus;
  }
  EnableDebugKeys(WantsDebugKeys(options, std::getenv("QUILM_DEBUG_KEYS")));
  SdlTickSource ticks;
  return RunGame(ticks, options.window);
}
