#include "graphics/RenderPasses.h"

#include <GL/glew.h>

#include <glm/gtc/matrix_transform.hpp>

#include "core/InputSystem.h"
#include "graphics/Camera.h"
#include "graphics/DrawQueue.h"
#include "graphics/Emitter.h"
#include "graphics/EmitterManager.h"
#include "graphics/MapManager.h"
#include "graphics/ParticlePass.h"
#include "graphics/PassHelpers.h"

namespace {

constexpr LayerType kFloorLayer = 1;
constexpr LayerType kShadowMapLayer = 2;
constexpr unsigned kFloorMap = 0;
constexpr unsigned kLevelShadowMap = 1;
constexpr unsigned kTutorialShadowMap = 2;

// Every chunk of one map, centred on its grid cell.
void QueueMapChunks(MapManager& maps, unsigned map, LayerType layer) {
  // A map number the registry doesn't hold draws nothing.
  if (map >= maps.mapSizes_.size()) return;
  const glm::vec2 size = maps.mapSizes_[map];
  const glm::vec2 chunk = maps.chunkSizes_[map];
  // A zero chunk size would keep the loops below from ever advancing.
  if (chunk.x <= 0.0f || chunk.y <= 0.0f) return;
  const float depth = LayerDepth(layer);
  const glm::vec3 half(chunk.x / 2.0f, chunk.y / 2.0f, 1.0f);
  // A map 4 wide with chunks 2 wide gives centres -1 and 1; the same centre also picks the chunk's
  // texture.
  for (float x = -size.x / 2.0f + chunk.x / 2.0f; x < size.x / 2.0f; x += chunk.x) {
    for (float y = -size.y / 2.0f + chunk.y / 2.0f; y < size.y / 2.0f; y += chunk.y) {
      const glm::mat4 m = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(x, y, depth)), half);
      PushDrawCall(kDrawWorldSprite, maps.GetChunk(map, x, y), m, glm::vec2(1.0f), glm::vec2(0.0f), glm::vec4(1.0f), nullptr);
    }
  }
}

// The scenes the map pass draws in; it never creates the registry: its first
// users are the objects.
bool MapIsDrawn() {
  return (SceneIsLive("Tutorial") || SceneIsLive("Game") || SceneIsLive("Ending")) && MapManager::Exists();
}

// The floor must pass the view's edges by this much (device units, a few
// pixels) to count as covering them, so that rounding never leaves a seam.
constexpr float kCoverMargin = 0.01f;

}  // namespace

bool FloorCoversView() {
  if (!MapIsDrawn()) return false;
  const MapManager& maps = *MapManager::GetInstance();
  if (maps.mapSizes_.empty() || maps.chunkNames_[kFloorMap].empty()) return false;
  const glm::vec2 chunk = maps.chunkSizes_[kFloorMap];
  if (chunk.x <= 0.0f || chunk.y <= 0.0f) return false;  // the map pass draws no chunk then
  Camera* camera = Camera::GetInstance();
  camera->Update();
  // Where the flush puts the floor's corners: window-scaled, then through the camera.
  const glm::vec2 half = maps.mapSizes_[kFloorMap] * camera->windowScale_ / 2.0f;
  const glm::mat4 toNdc = camera->GetWorldToNDC();
  const glm::vec4 low = toNdc * glm::vec4(-half, 0.0f, 1.0f);
  const glm::vec4 high = toNdc * glm::vec4(half, 0.0f, 1.0f);
  const float edge = 1.0f + kCoverMargin;
  return low.x <= -edge && low.y <= -edge && high.x >= edge && high.y >= edge;
}

void DrawMap() {
  if (!MapIsDrawn()) return;
  const bool tutorial = SceneIsLive("Tutorial");
  MapManager& maps = *MapManager::GetInstance();
  QueueMapChunks(maps, kFloorMap, kFloorLayer);
  QueueMapChunks(maps, tutorial ? kTutorialShadowMap : kLevelShadowMap, kShadowMapLayer);
}

void QueueRenderPasses() {
  // Updated first, so that the passes which read the camera see this frame's view.
  Camera::GetInstance()->Update();
  DrawMap();
  DrawGameObjects();
  DrawEmitters();
  DrawMinimap();
  DrawAimArrows();
  DrawCursor();
}

void DrawEmitters() { QueueManagerParticles(*EmitterManager::GetInstance(), SceneIsLive("Menu")); }

void DrawCursor() {
  const Camera* camera = Camera::GetInstance();
  const float width = TextureSize("ui_Cursor").x;
  const glm::vec2 mouse = InputSystem::GetInstance()->GetMouseScreenPosition();
  // A mouse at (1, 1) lands at half the view's width and height, the top right corner.
  const glm::vec2 p = mouse * glm::vec2(camera->viewWidth_ / 2.0f, camera->viewWidth_ * camera->aspect_ / 2.0f);
  // The sprite's top-left corner sits 35 left of and 22 above the mouse.
  glm::mat4 m = ViewToNDC() * glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(p.x + width - 35.0f,
                                                                                    p.y - width + 22.0f, 0.0f)),
                                         glm::vec3(width, width, 1.0f));
  // Set after the product, so the layer's depth goes in unchanged by the matrices.
  m[3].z = LayerDepth(kNearestLayer);
  PushDrawCall(kDrawScreenSprite, "ui_Cursor", m, glm::vec2(1.0f), glm::vec2(0.0f), glm::vec4(1.0f), nullptr);
}

void DrawDebugLine(const DebugLine& line, glm::vec3 color) {
  // World points take the window scale first, as the flush does for sprites,
  // so the lines stay on their objects at every window size.
  const Camera* camera = Camera::GetInstance();
  const glm::mat4 toNdc = camera->GetWorldToNDC();
  const glm::vec2 s = camera->windowScale_;
  // The factor stretches the direction: origin (1, 2), direction (3, 0) and factor 2 end at (7,
  // 2).
  const glm::vec2 end = line.origin_ + line.factor_ * line.direction_;
  const glm::vec4 a = toNdc * glm::vec4(line.origin_ * s, 0.0f, 1.0f);
  const glm::vec4 b = toNdc * glm::vec4(end * s, 0.0f, 1.0f);
  // Immediate mode with glColor3f needs the fixed pipeline, which program 0 selects.
  glUseProgram(0);
  glBegin(GL_LINES);
  glColor3f(color.r, color.g, color.b);
  glVertex2f(a.x, a.y);
  glVertex2f(b.x, b.y);
  glEnd();
}
