#include "graphics/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "graphics/textures/MapManager.h"

Camera* Camera::instance_ = nullptr;

namespace {

// The world the camera may show, in world units.
constexpr float kWorldLeft = -10300.0f;
constexpr float kWorldRight = 9990.0f;
constexpr float kWorldBottom = -5850.0f;
constexpr float kWorldTop = 5125.0f;
// Culling and the minimap look beyond the view by this factor.
constexpr float kCullFactor = 1.619f;

// The view across the reference picture: three world units a pixel.
constexpr float kViewWidth = 3.0f * kReferenceWidth;

// One axis of the world bounds: low/high are the view's edges, pos the
// camera's coordinate, extent the view's size. With a view wider than the
// world the low bound wins.
void ClampAxis(float& low, float& high, float& pos, float minBound, float maxBound, float extent) {
  if (minBound > low) {
    low = minBound;
    high = minBound + extent;
  } else if (high > maxBound) {
    high = maxBound;
    low = maxBound - extent;
  } else {
    return;
  }
  pos = (low + high) / 2.0f;
}

}  // namespace

Camera* Camera::GetInstance() {
  if (!instance_) {
    instance_ = new Camera();
    instance_->UpdateScale();
  }
  return instance_;
}

void Camera::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}

void Camera::UpdateScale() {
  if (!autoScale_) return;
  viewWidth_ = kViewWidth;
}

void Camera::Update() {
  UpdateScale();
  const float x = position_.x;
  const float y = position_.y;
  const float hw = viewWidth_ * 0.5f;
  const float hh = aspect_ * hw;
  viewRect_ = glm::vec4(x - hw, y - hh, x + hw, y + hh);
  const float cw = kCullFactor * hw;
  const float ch = kCullFactor * hh;
  cullRect_ = glm::vec4(x - cw, y - ch, x + cw, y + ch);
  ClampToWorld();
  UpdateMinimapWindow();
}

// Keeps the view inside the world on both axes.
void Camera::ClampToWorld() {
  ClampAxis(viewRect_.x, viewRect_.z, position_.x, kWorldLeft, kWorldRight, viewWidth_);
  ClampAxis(viewRect_.y, viewRect_.w, position_.y, kWorldBottom, kWorldTop, aspect_ * viewWidth_);
}

// The minimap shows the floor map through a texture window that follows the
// camera; it keeps its last values while no map registry exists.
void Camera::UpdateMinimapWindow() {
  if (!MapManager::Exists()) return;
  const MapManager* maps = MapManager::GetInstance();
  if (maps->mapSizes_.empty()) return;
  const glm::vec2 map = maps->mapSizes_[0];
  const float height = aspect_ * viewWidth_;
  minimapUVScale_ = glm::vec2(viewWidth_ / map.x * kCullFactor, height / map.y * kCullFactor);
  minimapUVOffset_ = glm::vec2((position_.x + map.x / 2.0f) / map.x - 0.1f,
                               (position_.y + map.y / 2.0f) / map.y - 0.12f);
}

glm::mat4 Camera::GetWorldToNDC() const {
  const glm::mat4 scale = glm::scale(
      glm::mat4(1.0f), glm::vec3(2.0f / viewWidth_, 2.0f / (viewWidth_ * aspect_), 1.0f));
  return scale * glm::translate(glm::mat4(1.0f), glm::vec3(-position_.x, -position_.y, 0.0f));
}

bool Camera::IsVisible(const glm::mat4& m) const {
  glm::vec4 box;  // left, bottom, right, top
  const bool rotated = std::trunc(m[0][1] * 100000.0f) != 0.0f;
  if (rotated) {
    const glm::vec4 first = m * glm::vec4(1.0f, 1.0f, 0.0f, 1.0f);
    box = glm::vec4(first.x, first.y, first.x, first.y);
    for (const glm::vec4& corner : {glm::vec4(-1.0f, 1.0f, 0.0f, 1.0f),
                                    glm::vec4(-1.0f, -1.0f, 0.0f, 1.0f),
                                    glm::vec4(1.0f, -1.0f, 0.0f, 1.0f)}) {
      const glm::vec4 p = m * corner;
      box = glm::vec4(std::min(box.x, p.x), std::min(box.y, p.y), std::max(box.z, p.x),
                      std::max(box.w, p.y));
    }
  } else {
    const float hx = std::fabs(m[0][0]);
    const float hy = std::fabs(m[1][1]);
    box = glm::vec4(m[3][0] - hx, m[3][1] - hy, m[3][0] + hx, m[3][1] + hy);
  }
  return !(box.x > viewRect_.z || box.y > viewRect_.w || box.z < viewRect_.x ||
           box.w < viewRect_.y);
}
