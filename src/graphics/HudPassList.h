#pragma once
#include <functional>
#include <vector>

// The HUD's passes, queued in this order every frame right after the
// particles (the last queuing passes of the frame). Graphics runs them; the
// layer that draws the HUD fills the list at start-up. Empty: no HUD.
std::vector<std::function<void()>>& HudPassList();
