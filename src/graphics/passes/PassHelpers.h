#pragma once
// Small lookups the render passes and the effects share.
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "graphics/passes/DrawLayers.h"

// The depth of a fixed draw layer.
float LayerDepth(LayerType layer);

// A texture's size in pixels (code 38 for a name not in the registry).
glm::vec2 TextureSize(const std::string& texture);

// View units (the camera's view width across the screen) to normalised
// device coordinates: S(2 / W, 2 / (W * aspect)).
glm::mat4 ViewToNDC();

// True while a scene of that name is in the scene list.
bool SceneIsLive(const std::string& name);

// The shadow map of the first live scene that shows the world's maps; -1 for none.
int LiveShadowMap();

// True while a live scene wants still particles in front of its picture.
bool ParticlesOverPicture();


