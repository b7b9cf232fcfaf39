#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "graphics/PictureViewport.h"

// The one view onto the world, in world units. It shows the same part of the
// world at every window size: the picture is scaled to the window as a whole.
class Camera {
 public:
  static Camera* GetInstance();  // created on first use, scale computed once
  static void DestroyInstance();

  // Back to the reference view (width and aspect), while autoScale_ is set.
  void UpdateScale();
  // Scale, view and culling rectangles, world-bound clamps, minimap window.
  void Update();
  // World units to normalised device coordinates.
  glm::mat4 GetWorldToNDC() const;
  // Whether a world sprite with this model matrix overlaps the view.
  bool IsVisible(const glm::mat4& model) const;

  glm::vec4 position_{0.0f, 0.0f, 0.0f, 1.0f};
  float aspect_ = static_cast<float>(kReferenceHeight) / kReferenceWidth;  // picture height over width
  float viewWidth_ = 3840.0f;        // world units across the screen
  bool followPlayer_ = true;         // the graphics client moves the camera to the player
  bool autoScale_ = true;            // UpdateScale undoes a scene's zoom
  glm::vec4 viewRect_{0.0f};         // left, bottom, right, top
  glm::vec4 cullRect_{0.0f};         // the view enlarged for culling and the minimap
  glm::vec2 minimapUVScale_{1.0f, 1.0f};
  glm::vec2 minimapUVOffset_{0.0f, 0.0f};

 private:
  Camera() = default;
  void ClampToWorld();
  void UpdateMinimapWindow();
  static Camera* instance_;
};
