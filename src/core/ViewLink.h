#pragma once
#include <functional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

// What the camera shows, in world units (see the graphics camera).
struct CameraView {
  glm::vec4 position{0.0f, 0.0f, 0.0f, 1.0f};
  float viewWidth = 3840.0f;         // world units across the screen
  float aspect = 720.0f / 1280.0f;   // picture height over width
  glm::vec4 cullRect{0.0f};          // left, bottom, right, top
};

// How the object model and the pointer see the camera and the window without
// owning them. The graphics layer installs these at start-up; with none
// installed the view is a default camera's and window pixels are device units.
struct ViewLink {
  std::function<CameraView()> camera;
  // Window pixels to device coordinates: the picture spans -1..1, the window's bars lie beyond.
  std::function<glm::mat4()> screenToNDC;
};

// The process-wide link.
ViewLink& View();

// The camera as the link reports it (a default camera's without one).
CameraView CurrentCameraView();
