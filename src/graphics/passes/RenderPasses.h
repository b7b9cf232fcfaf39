#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// The fixed render passes of every frame, in the order the client runs them.
// All but the last only queue draw calls; the depths decide what covers what.
void DrawMap();              // floor and shadow map chunks (gameplay scenes)
void DrawGameObjects();      // every on-screen object, characters with their shadows
void DrawEmitters();         // every live particle
void DrawDebugVelocities();  // drawn directly, after the flush

// Whether this frame's floor hides the whole picture: the map pass draws it
// (in the tutorial, the level and the ending, once the map registry exists)
// and its chunks reach past every edge of the view. The floor's art is opaque
// (every pixel at full alpha); its opacity is not checked here. Anything drawn
// behind it would be covered whole. Brings the camera to this frame's view,
// since the scenes draw before the client updates it.
bool FloorCoversView();

// The frame's draw up to the flush: the camera's update, then every queuing
// pass in order, the HUD's (HudPassList) last.
void QueueRenderPasses();

// One debug line: from origin to origin + factor * direction, in world units.
struct DebugLine {
  glm::vec2 direction_{0.0f};
  glm::vec2 origin_{0.0f};
  float factor_ = 1.0f;
};

// Draws the line at once, over everything drawn so far (no program in use).
void DrawDebugLine(const DebugLine& line, glm::vec3 color);
