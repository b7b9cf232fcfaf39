#pragma once

// Process-wide frame state, read and written on the main thread only.
extern bool isRunning;     // the main loop runs while set
extern bool isPaused;      // while set every system gets dt 0
extern float unscaledDt;   // the frame's clamped dt, kept while paused
