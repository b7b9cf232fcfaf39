#pragma once

// The level's Ctrl+U overlays. On: every object of a kind with colliders gets
// its overlays, appended after every object there is (the player a box and a
// circle, scenery with a box its box, a character a box and a circle). Off:
// every overlay is taken away.
void SetDebugColliders(bool on);
