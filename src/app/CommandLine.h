#pragma once
#include <optional>
#include <ostream>

#include <glm/vec2.hpp>

// What the options ask of this run's window. What they leave unset stays as
// Quilm.ini has it; what they set wins for this run and, like F11 or a resize,
// is kept in Quilm.ini at exit.
struct WindowOptions {
  std::optional<bool> fullscreen;          // --fullscreen or --windowed, the last given
  std::optional<glm::ivec2> windowedSize;  // --window-size WxH
};

// Answers the program's options. --version and --help (the first given of
// them) print to out and give status 0; an unknown option or a bad value
// prints the usage to err and gives status 2, whatever else is given. Else no
// status: the game starts, with the window options in `window` (a size alone
// asks for a window).
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                     WindowOptions& window);

// The version the build was made as ("1.0.0").
const char* GameVersion();
