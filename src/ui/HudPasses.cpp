/*
 * Queues the HUD's draw calls: the minimap, the aim arrows and the mouse cursor. Each pass reads
 * the camera, the player and the object lists afresh and keeps nothing between frames. Minimap and
 * cursor pieces are placed in view units and converted by ViewToNDC, while the arrows go out as
 * world sprites at world positions. The minimap and the arrows need a live gameplay scene; the
 * cursor has no such check.
 */
#include "ui/HudPasses.h"

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "core/GameObject.h"
#include "core/InputSystem.h"
#include "core/SceneManager.h"
#include "core/Seams.h"
#include "core/SquareCollider.h"
#include "core/Transform.h"
#include "gameplay/EnemyIndicator.h"
#include "gameplay/MinimapObject.h"
#include "gameplay/PlayerObject.h"
#include "graphics/Camera.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/passes/PassHelpers.h"
#include "graphics/PictureViewport.h"

namespace {

constexpr glm::vec2 kPictureHalfSize(358.04196f, 230.93706f);
constexpr glm::vec2 kBorderHalfSize(441.3793f, 328.20511f);
constexpr glm::vec2 kCompassOffset(318.65735f, -202.06993f);
constexpr float kArrowDistance = 200.0f;
constexpr float kArrowAlpha = 0.6f;

constexpr int kTreeKind = 2;
// Indexed by a minimap record's kind_, so the order matters: kTreeKind must stay the tree's index,
// and the range check in DrawMinimap must match the number of entries.
const char* const kMarkerTextures[] = {"ui_MinimapKodama", "ui_MinimapEnemy", "ui_MinimapTree",
                                       "ui_MinimapBarrier"};

const glm::vec4 kOpaque(1.0f);

glm::mat4 Translate(float x, float y, float z) { return glm::translate(glm::mat4(1.0f), glm::vec3(x, y, z)); }
glm::mat4 Scale(glm::vec2 s) { return glm::scale(glm::mat4(1.0f), glm::vec3(s, 1.0f)); }
glm::mat4 Rotate(float radians) { return glm::rotate(glm::mat4(1.0f), radians, glm::vec3(0.0f, 0.0f, 1.0f)); }

void PushScreenSprite(const std::string& texture, const glm::mat4& m, glm::vec2 uvScale = glm::vec2(1.0f),
                      glm::vec2 uvTransl = glm::vec2(0.0f)) {
  PushDrawCall(kDrawScreenSprite, texture, m, uvScale, uvTransl, kOpaque, nullptr);
}

// The tutorial and the level; never the ending.
bool HudVisible() { return IsGameplaySceneActive() && !SceneIsLive("Ending"); }

// An arrow sprite shortens as it turns toward the vertical.
glm::vec2 ArrowScale(const std::string& texture, float angle) {
  // The width falls from full at 0 degrees to three quarters at 30 and half at 90; fabs makes
  // downward angles shorten it just as much. The height stays as it is.
  const glm::vec2 size = TextureSize(texture);
  return glm::vec2(size.x * (1.0f - std::fabs(std::sin(angle)) / 2.0f), size.y);
}

// Places the minimap's pieces in view units around its centre.
struct MinimapFrame {
  glm::mat4 toNdc;
  glm::vec2 centre;
  glm::vec2 markerScale;  // world units to view units
  glm::vec2 camera;

  glm::vec2 Marker(glm::vec2 p) const { return centre + (p - camera) * markerScale; }
  glm::mat4 At(glm::vec2 p, LayerType layer) const { return toNdc * Translate(p.x, p.y, LayerDepth(layer)); }
};

MinimapFrame MakeMinimapFrame() {
  const Camera* camera = Camera::GetInstance();
  const float viewWidth = camera->viewWidth_;
  MinimapFrame frame;
  frame.toNdc = ViewToNDC();
  frame.centre = glm::vec2(1.147f * kReferenceWidth, 1.042f * kReferenceHeight);
  // An object one view width to the right of the camera lands 358.04196 units from the minimap's
  // centre, on the picture's right edge, so the picture spans two view widths.
  frame.markerScale = glm::vec2(kPictureHalfSize.x / viewWidth, kPictureHalfSize.y / (viewWidth * camera->aspect_));
  frame.camera = glm::vec2(camera->position_);
  return frame;
}

}  // namespace

void DrawMinimap() {
  if (!HudVisible()) return;
  const MinimapFrame frame = MakeMinimapFrame();
  const Camera* camera = Camera::GetInstance();
  PushScreenSprite(SceneIsLive("Game") ? "ui_Minimap" : "ui_MinimapTutorial",
                   frame.At(frame.centre, kMinimapPictureLayer) * Scale(kPictureHalfSize),
                   camera->minimapUVScale_, camera->minimapUVOffset_);
  PushScreenSprite("ui_MinimapBorder", frame.At(frame.centre, kMinimapBorderLayer) * Scale(kBorderHalfSize));

  // The player's texture sets the size of all the markers, whatever their own textures measure.
  const glm::vec2 markerSize = TextureSize("ui_MinimapPlayer");
  const GameObject* player = FindPlayerObject();
  glm::vec2 playerPoint(0.0f);
  if (player) {
    const auto* t = player->Get<Transform>();
    playerPoint = glm::vec2(t->position_);
    PushScreenSprite("ui_MinimapPlayer", frame.At(frame.Marker(playerPoint), kMinimapBorderLayer) * Scale(markerSize));
  }

  glm::vec2 tree(0.0f);
  for (const MinimapObject& record : GetMinimapObjects()) {
    if (record.kind_ < 0 || record.kind_ > 3) continue;
    const glm::vec2 p(record.position_);
    // The compass needs one target: the last tree record wins, and without one it points at the
    // world origin.
    if (record.kind_ == kTreeKind) tree = p;
    PushScreenSprite(kMarkerTextures[record.kind_], frame.At(frame.Marker(p), kMinimapMarkerLayer) * Scale(markerSize));
  }

  // The compass direction starts at the player, so without one only the compass is left out; the
  // other markers are already queued.
  if (!player) return;
  const glm::vec2 compassSize = TextureSize("ui_MinimapCompass") * 0.8f;
  // Measured in the world from player to tree, not from the compass's place on screen: a tree 100
  // right of and 100 above the player gives 45 degrees.
  const float angle = std::atan2(tree.y - playerPoint.y, tree.x - playerPoint.x);
  const glm::vec2 compassAt = frame.centre + kCompassOffset;
  PushScreenSprite("ui_MinimapCompass",
                   frame.At(compassAt, kMinimapCompassLayer) * Rotate(angle) * Scale(compassSize));
}

void DrawAimArrows() {
  if (!HudVisible()) return;
  const float depth = LayerDepth(kHighlightLayer);
  if (const GameObject* player = FindPlayerObject()) {
    const glm::vec2 b(BoxCentre(*player));
    const glm::vec2 mouse = InputSystem::GetInstance()->GetMouseWorldPosition();
    const float angle = std::atan2(mouse.y - b.y, mouse.x - b.x);
    const std::string texture = "ui_PlayerCursorArrow";
    // Read from right to left: size the arrow, push it 200 units along its own x axis, turn it,
    // then move it to the box centre. With the mouse straight above, it ends 200 units above the
    // player, pointing up. Turning before the push would leave it on the player's right at every
    // angle.
    const glm::mat4 m = Translate(b.x, b.y, depth) * Rotate(angle) * Translate(kArrowDistance, 0.0f, 0.0f) *
                        Scale(ArrowScale(texture, angle));
    PushDrawCall(kDrawWorldSprite, texture, m, glm::vec2(1.0f), glm::vec2(0.0f), glm::vec4(1.0f, 1.0f, 1.0f, kArrowAlpha),
                 nullptr);
  }
  const std::string texture = "ui_EnemyCursorArrow";
  for (const EnemyIndicator& enemy : GetEnemyIndicators()) {
    // Unlike the player's arrow this one gets no push outward: position_ is already where it is
    // drawn.
    const glm::mat4 m = Translate(enemy.position_.x, enemy.position_.y, depth) * Rotate(enemy.angle_) *
                        Scale(ArrowScale(texture, enemy.angle_));
    // The indicator's own fade multiplies the common arrow alpha, so an alpha_ of 0.5 draws at
    // 0.3.
    PushDrawCall(kDrawWorldSprite, texture, m, glm::vec2(1.0f), glm::vec2(0.0f),
                 glm::vec4(1.0f, 1.0f, 1.0f, enemy.alpha_ * kArrowAlpha), nullptr);
  }
}

void DrawCursor() {
  const Camera* camera = Camera::GetInstance();
  const float width = TextureSize("ui_Cursor").x;
  const glm::vec2 mouse = InputSystem::GetInstance()->GetMouseScreenPosition();
  // Scales by half the view's width and height, aspect_ being height over width: a mouse at (1, 1)
  // maps to the view's top right corner.
  const glm::vec2 p = mouse * glm::vec2(camera->viewWidth_ / 2.0f, camera->viewWidth_ * camera->aspect_ / 2.0f);
  // The sprite's top-left corner sits 35 left of and 22 above the mouse.
  glm::mat4 m = ViewToNDC() * Translate(p.x + width - 35.0f, p.y - width + 22.0f, 0.0f) * Scale(glm::vec2(width));
  // Written into the finished matrix, so the ViewToNDC product has no effect on the cursor's
  // depth.
  m[3].z = LayerDepth(kCursorLayer);
  PushScreenSprite("ui_Cursor", m);
}

// Assigns the whole list rather than adding to it, so a second call does not queue each pass
// twice.
void InstallHudPasses() { HudPassList() = {DrawMinimap, DrawAimArrows, DrawCursor}; }
