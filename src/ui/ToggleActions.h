#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

// The actions a toggle button runs with its new state: ToggleOnActions when it
// switches on, ToggleOffActions when it switches off. Filled before main runs.
extern std::map<std::string, std::function<void(bool)>> ToggleOnActions;
extern std::map<std::string, std::function<void(bool)>> ToggleOffActions;

// Both tables back to the game's own actions alone (tests).
void ResetToggleActions();

// Switches the window to or from fullscreen through the graphics client, whose
// flag (what the settings file saves) follows the window.
void SetFullscreen(bool on);

// Ticked, the next Play starts with the tutorial; unticked, with the level.
void PlayTutorialAgain(bool on);

// The state a game toggle shows, read from what it stands for each frame (the
// window's mode, whether the tutorial will play); none for a toggle that keeps
// its own.
std::optional<bool> ToggleState(const std::string& name);

// Runs the named action of a table with the new state. A name the table lacks
// is reported on stdout like a missing button action and otherwise ignored.
void RunToggleAction(const std::map<std::string, std::function<void(bool)>>& table, const std::string& name,
                     bool on);
