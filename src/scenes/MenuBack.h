#pragma once

class IScene;

// Esc or the pad's B went down in this frame.
bool BackPressed();

// Whether an overlay (the pause pages, a prompt, the credits) takes this
// frame's Back: it was pressed, no overlay stands after this one in the scene
// list, and no key cap is waiting for its key (that press is the cap's).
bool TakesBack(const IScene& overlay);

// Whether the pages take this frame's pause key from the paused scene under
// them, which would otherwise resume: a prompt is open, a key cap waits, or
// the pause key is Esc, whose press the pause overlay takes as its Back.
bool PageTakesPauseKey();
