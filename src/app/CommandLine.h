#pragma once
#include <optional>
#include <ostream>

// Answers the program's options: --version and --help print to out and give
// status 0; anything else prints the usage to err and gives status 2. No
// arguments give no status: the game starts.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// The version the build was made as ("1.0.0").
const char* GameVersion();
