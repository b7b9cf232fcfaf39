// The object pass: every on-screen game object's sprite, and a shadow under
// the characters.
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/Physics.h"
#include "core/SquareCollider.h"
#include "core/Transform.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/passes/DrawLayers.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/animation/GraphicsModule.h"
#include "graphics/textures/MapManager.h"
#include "graphics/passes/PassHelpers.h"
#include "graphics/passes/RenderPasses.h"

namespace {

constexpr float kDegToRad = 0.017453292f;

glm::vec2 BoxOffset(const GameObject& object) {
  const auto* box = object.Get<SquareCollider>();
  return box ? glm::vec2(box->xOffset_, box->yOffset_) : glm::vec2(0.0f);
}

// The matrix of an ordinary object: its transform at its isometric depth,
// which is also left in the transform for later readers.
glm::mat4 WorldMatrix(const GameObject& object, Transform& t, float& depthScale) {
  if (depthScale < 0.0f) depthScale = MapManager::GetInstance()->IsoDepthScale();
  // A map without chunks gives no depth scale: everything sorts as depth 0.
  t.position_.z = depthScale != 0.0f ? (t.position_.y + BoxOffset(object).y) / depthScale : 0.0f;
  return t.GetMatrix();
}

// A collider overlay: as it is (a circle) or turned into the isometric
// diamond (a box); both in front of the world.
glm::mat4 OverlayMatrix(const Transform& t, bool asIs) {
  if (asIs) {
    glm::mat4 m = t.GetMatrix();
    m[3].z = -1.0f;
    return m;
  }
  Transform local(t);
  local.position_ = glm::vec4(0.0f, 0.0f, -1.0f, t.position_.w);
  const glm::mat4 diamond =
      glm::rotate(glm::scale(glm::mat4(1.0f), glm::vec3(2.0f * std::sqrt(2.0f), std::sqrt(2.0f), 1.0f)),
                  45.0f * kDegToRad, glm::vec3(0.0f, 0.0f, 1.0f));
  return glm::translate(glm::mat4(1.0f), glm::vec3(t.position_.x, t.position_.y, 0.0f)) * diamond *
         local.GetMatrix();
}

void QueueShadow(const GameObject& object, const ObjectLook::Shadow& shadow, const Transform& t, float objectAlpha) {
  const glm::vec2 size = TextureSize(shadow.texture);
  const glm::vec2 centre = glm::vec2(t.position_) + BoxOffset(object) + shadow.offset * size;
  const float depth = LayerDepth(kCharacterShadowLayer);
  const glm::mat4 m = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(centre, depth)),
                                 glm::vec3(shadow.scale * size.x, shadow.scale * size.y, 1.0f));
  PushDrawCall(kDrawWorldSprite, shadow.texture, m, glm::vec2(1.0f), glm::vec2(0.0f),
               glm::vec4(1.0f, 1.0f, 1.0f, shadow.alpha * objectAlpha), nullptr);
}

void QueueObject(GameObject& object, float& depthScale) {
  auto* g = object.Get<GraphicsModule>();
  auto* t = object.Get<Transform>();
  if (!g || !t) return;
  const ObjectLook& look = g->look_;
  glm::mat4 m = t->onTop_ ? OverlayMatrix(*t, look.overlayAsIs) : WorldMatrix(object, *t, depthScale);

  const bool animated = !g->currentAnimation_.empty();
  const std::string& texture = animated ? g->currentAnimation_ : g->textureName_;
  const int frame =
      animated ? static_cast<int>(AnimationManager::GetInstance()->GetFrame(texture, g->animationId_)) : 0;
  glm::vec2 uvScale(1.0f), uvTransl(0.0f);
  GetFrameUV(uvScale, uvTransl, frame, texture);

  if (look.underShadowMap) {
    // Between the floor and the shadow map, wherever it stands.
    SetLayerZ(kShadowMapLayer, m[3].z);
    m[3].z += 0.001f;
  } else {
    SetLayerZ(kObjectLayer, m[3].z);
  }
  if (!look.growsIn.empty() && texture.find(look.growsIn) != std::string::npos) {
    m[0][0] *= look.growth;
    m[1][1] *= look.growth;
  }
  PushDrawCall(kDrawWorldSprite, texture, m, uvScale, uvTransl, g->color_, nullptr);
  if (!look.shadow.texture.empty()) QueueShadow(object, look.shadow, *t, g->color_.a);
}

}  // namespace

void DrawGameObjects() {
  float depthScale = -1.0f;  // looked up on first need: that may create the map registry
  for (GameObject* object : GameObjectManager::GetInstance()->objects_) {
    if (object && object->onScreen_) QueueObject(*object, depthScale);
  }
}

void DrawDebugVelocities() {
  for (const GameObject* object : GameObjectManager::GetInstance()->objects_) {
    if (!object || object->type_ == ObjectType::Debug) continue;
    const auto* physics = object->Get<Physics>();
    const auto* t = object->Get<Transform>();
    if (!physics || !t) continue;
    DrawDebugLine({glm::vec2(physics->velocity_), glm::vec2(t->position_), 1.0f}, glm::vec3(1.0f));
  }
}
