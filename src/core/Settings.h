#pragma once
#include <string>

// Applies "Quilm.ini" (volumes, fullscreen, key bindings); never stops start-up.
void LoadSettings(const std::string& path);

// Writes the current volumes, fullscreen flag and bindings, atomically.
void SaveSettings(const std::string& path);
