#pragma once
#include <vector>

#include "graphics/GraphicsClient.h"

// What one frame of the window means for the pause, in the order the window
// saw it: a lost focus pauses unless the game is paused already, and in a
// gameplay scene opens the pause overlay too; a regained focus unpauses only
// outside the gameplay scenes (there the player resumes from the overlay).
// Then the driving pad pulled out in play pauses as a lost focus does.
void ApplyWindowPause(const std::vector<FocusChange>& focusChanges, bool padUnplugged);

// ApplyWindowPause with the window's focus changes of this frame, which it
// takes, and the input system's pad: the engine runs it once every system has
// updated, where the window pumped its events.
void PauseForWindow();
