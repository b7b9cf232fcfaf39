#pragma once
#include <functional>
#include <vector>

class Engine;

// The game's own start-up data steps, in their fixed order.
std::vector<std::function<void()>> DefaultDataSteps();

// Fetches the sound system and initialises it (outside every guard).
std::function<void()> DefaultSoundStartup();

// The scenes' pause policy, once the window has pumped its events.
std::function<void()> DefaultAfterUpdate();

// The teardown order: settings, scenes, then the managers.
std::vector<std::function<void()>> DefaultShutdownSteps();

// Fills every seam of core/Seams.h with what the layers above its owner
// provide, each layer through its own install function. Before any system is
// built; RequireSeams checks the result.
void ConnectLayers();

// Registers the ten systems, each through its getter, in the fixed order.
void RegisterSystems(Engine& engine);
