#pragma once
#include <functional>

// Runs a scene's start-up sound calls. A sound the banks or GUIDs.txt lack is
// reported on stderr like any guarded error, and the scene is built all the
// same: without it the game would sit on an empty window for good.
void StartSceneSounds(const std::function<void()>& calls);
