#pragma once
#include <functional>
#include <vector>

class Engine;

// The game's own start-up data steps, in their fixed order.
std::vector<std::function<void()>> DefaultDataSteps();

// Fetches the sound system and initialises it (outside every guard).
std::function<void()> DefaultSoundStartup();

// The teardown order: settings, scenes, then the managers.
std::vector<std::function<void()>> DefaultShutdownSteps();

// Fills every seam a lower layer owns with what the layers above it provide
// (rules, views, HUD passes, scenes, button actions). Before any system is built.
void ConnectLayers();

// Registers the ten systems, each through its getter, in the fixed order.
void RegisterSystems(Engine& engine);
