#include "platform/ErrorDialog.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <sstream>
#include <string_view>

#include "platform/EnvironmentFlag.h"
#include "platform/FileLocations.h"

namespace {

// SDL's box on X11 does not wrap its text: one long line would widen it past the screen.
constexpr size_t kColumns = 72;

// One line of text broken at spaces into lines of at most kColumns; a word
// longer than that (a long path) keeps a line of its own.
void Wrap(std::string_view line, std::string& out) {
  std::string current;
  std::istringstream words{std::string(line)};
  for (std::string word; words >> word;) {
    if (!current.empty() && current.size() + 1 + word.size() > kColumns) {
      out += current + "\n";
      current.clear();
    }
    current += (current.empty() ? "" : " ") + word;
  }
  out += current + "\n";
}

bool Suppressed() { return FlagIsOn(std::getenv("QUILM_NO_ERROR_DIALOG")); }

// The stopped game's window and sound would only stand behind the box.
void QuietTheGame() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_HideWindow(window);
  }
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The files to blame and what mends them: a reinstall for the game's own, but
// a reinstall leaves the files the game wrote in the player's folders alone.
void Advise(const std::string& file, std::string& text) {
  if (FileLocations::IsPlayerFile(file)) {
    Wrap("A file the game keeps for you is damaged: " + file, text);
    Wrap("Deleting it should mend it; the game makes it anew.", text);
    return;
  }
  if (file.find('\n') == std::string::npos) {
    Wrap("A file of the game is missing or damaged: " + file, text);
  } else {
    Wrap("Files of the game are missing or damaged:", text);
    std::istringstream files(file);
    for (std::string one; std::getline(files, one);) Wrap(one, text);
  }
  Wrap("Reinstalling the game should mend it.", text);
}

}  // namespace

std::string ErrorDialog::Text(const std::string& error, const std::string& file) {
  std::string text = "The game had to stop:\n\n";
  std::istringstream lines(error);
  for (std::string line; std::getline(lines, line);) Wrap(line, text);
  if (!file.empty()) {
    text += "\n";
    Advise(file, text);
  }
  text.pop_back();  // the last line's newline
  return text;
}

bool ErrorDialog::Show(const std::string& error, const std::string& file) {
  if (Suppressed()) return false;
  QuietTheGame();
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, Text(error, file).c_str(), nullptr) == 0;
}
