#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "platform/ErrorDialog.h"
#include "platform/FileLocations.h"
#include "platform/TickSource.h"

namespace {

// Status of an executable that cannot find the game's data.
constexpr int kNoDataStatus = 2;

// A damaged install, as far as the player can tell: said on the error stream
// and in a message box. Usage errors get no box: whoever typed the options
// reads the terminal.
bool FindData(const char* argv0) {
  std::vector<std::string> searched;
  if (FileLocations::Settle(ExecutablePath(argv0), searched)) return true;
  std::string said = std::string("quilm: cannot find the game's data (") + FileLocations::kMarker + "); looked in:";
  for (const std::string& folder : searched) said += " " + folder;
  std::cerr << said << std::endl;
  ErrorDialog::Show(said, FileLocations::kMarker);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  WindowOptions window;
  if (const auto status = AnswerCommandLine(argc, argv, std::cout, std::cerr, window)) return *status;
  if (!FindData(argc > 0 ? argv[0] : nullptr)) return kNoDataStatus;
  SdlTickSource ticks;
  return RunGame(ticks, window);
}
