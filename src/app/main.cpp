#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "platform/FileLocations.h"
#include "platform/TickSource.h"

namespace {

// Status of an executable that cannot find the game's data.
constexpr int kNoDataStatus = 2;

bool FindData(const char* argv0) {
  std::vector<std::string> searched;
  if (FileLocations::Settle(ExecutablePath(argv0), searched)) return true;
  std::cerr << "quilm: cannot find the game's data (" << FileLocations::kMarker << "); looked in:";
  for (const std::string& folder : searched) std::cerr << " " << folder;
  std::cerr << std::endl;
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
