#pragma once
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "graphics/passes/DrawLayers.h"

// Drawing and logging conventions the scenes share.

// A full-screen quad of the texture at the layer's depth, colour (1, 1, 1, alpha).
void DrawFullScreenQuad(const std::string& texture, LayerType layer, float alpha);

// A text draw of the named message at the layer's depth; its colour, size and
// position come from the message itself, and its control names ("{Shoot}")
// are those the player has now.
void DrawSceneMessage(const std::string& name, LayerType layer);

// The falling clouds of the ending and the win screen: cloud i is "cloud_1",
// "cloud_2" or "cloud_3" in turn, at its world position and scale times its
// picture's pixel size, as a screen sprite on the fade layer, each later one
// slightly nearer.
void DrawClouds(const std::vector<glm::vec4>& clouds, float scale);

// Writes "<scene> <phase>" as one line ("Splash Load", "Menu Unload").
void LogScenePhase(const std::string& scene, const char* phase);
