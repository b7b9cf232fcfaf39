#pragma once

// The developer's keys: the frame print (F2), the enemies' freeze (O), and with
// Ctrl held the collider overlays and velocity lines (U), the music's mute (1),
// the end of a wave or of the tutorial (2), the guardian's shield (3), the win
// (4) and the guardian's death (5). They are dead unless the run asked for them
// (--debug-keys or QUILM_DEBUG_KEYS=1); a player never trips them by chance.

// Whether this run takes the debug keys; off until the program turns them on.
void EnableDebugKeys(bool enabled);

// A debug key Pressed in this frame; false while the keys are off.
bool DebugKeyPressed(int code);
// A debug key Held since an earlier frame; false while the keys are off.
bool DebugKeyHeld(int code);
// Ctrl Held since an earlier frame, as every Ctrl combination asks; false while the keys are off.
bool DebugCtrlHeld();
// Ctrl Held and the key Pressed in this frame: one Ctrl combination.
bool DebugCtrlKeyPressed(int code);
