#pragma once
#include <functional>
#include <initializer_list>

// Steps that several scenes share.

// Removes the emitter manager's emitters one at a time, always the first one,
// until none is left.
void RemoveAllEmitters();

// Stops the level's loops: "Footsteps", "BasmuSteps", "BaccuFlight" and "Forest".
void StopLevelLoops();

// Reads the music bus's mute and sets the opposite; nothing without the bus.
void ToggleMusicMute();

// Runs every step even when one throws; the first error is rethrown after the
// last step, so a teardown never stops halfway.
void RunEveryStep(std::initializer_list<std::function<void()>> steps);
