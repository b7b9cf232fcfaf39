#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/CommandLine.h"

// Applies "Quilm.ini" read from path (volumes, fullscreen, windowed size, key
// bindings, whether the tutorial was finished); never stops start-up. A volume outside 0..2 or a window side
// outside the windowed bounds is ignored; a key code that names no key leaves
// that action its default, and the settings are then rewritten at once to
// writePath, where settings are written (none when it is empty), which an
// installed game's read path, its data folder, is not.
// The run's window options win over the file's window lines; the window's
// mode and size are set once. Always ends by handing seven bindings to the
// input system.
void LoadSettings(const std::string& path, const std::string& writePath, const WindowOptions& options = {});

// Writes the current volumes, window mode and size, bindings and the
// tutorial's flag, atomically. A
// bus that does not exist writes the volume the file gave it (1 when none). A
// file that cannot be written is said once on stderr, and the game goes on.
void SaveSettings(const std::string& path);

// The next failed save is said again, as in a fresh process (tests).
void ResetSaveNotice();

// Appends the seven default bindings: W, A, S, D, right and left mouse button, Escape.
void DefaultControls(std::vector<int>& bindings);
