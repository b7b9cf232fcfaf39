#pragma once
#include <string>

// The scripted player's own lines go to the standard output beside the game's,
// marked so they are never taken for the game's, and always on a line of their
// own (some game lines end without a newline).
void PlaythroughLog(const std::string& line);

// Watches the standard output from now on, so a line can start afresh.
void WatchStandardOutput();
