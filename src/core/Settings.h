#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

// Applies "Quilm.ini" (volumes, fullscreen, windowed size, key bindings,
// whether the tutorial was finished); never stops start-up. A volume outside
// 0..2 or a window side outside the windowed bounds is ignored; a key code
// that names no key leaves that action its default, and the file is then
// rewritten. Always ends by handing seven bindings to the input system.
void LoadSettings(const std::string& path);

// Writes the current volumes, window mode and size, bindings and the tutorial's
// flag, atomically. A bus that does not exist writes the volume the file gave
// it (1 when none). A file that cannot be written is said once on stderr, and
// the game goes on.
void SaveSettings(const std::string& path);

// Appends the seven default bindings: W, A, S, D, right and left mouse button, Escape.
void DefaultControls(std::vector<int>& bindings);

// The window mode and windowed size the settings file keeps, which the
// graphics layer owns: it installs all four at start-up. Without them the
// file's window lines are ignored, and fullscreen and 1280 x 720 are saved, as
// a new window starts.
struct WindowModeSetting {
  std::function<bool()> isFullscreen;
  std::function<void(bool)> setFullscreen;
  std::function<glm::ivec2()> windowedSize;
  std::function<void(glm::ivec2)> setWindowedSize;
};

// The process-wide link.
WindowModeSetting& WindowMode();
