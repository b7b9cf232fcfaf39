#include "graphics/passes/RenderPasses.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>

#include "core/Seams.h"
#include "graphics/Camera.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/particles/Emitter.h"
#include "graphics/particles/EmitterManager.h"
#include "graphics/textures/MapManager.h"
#include "graphics/particles/ParticlePass.h"
#include "graphics/passes/PassHelpers.h"

namespace {

constexpr unsigned kFloorMap = 0;

// Whether the map pass draws chunks of this map: it exists and its chunks have a size.
bool DrawsChunks(const MapManager& maps, unsigned map) {
  if (map >= maps.mapSizes_.size()) return false;
  const glm::vec2 chunk = maps.chunkSizes_[map];
  return chunk.x > 0.0f && chunk.y > 0.0f;
}

// Every chunk of one map, centred on its grid cell.
void QueueMapChunks(MapManager& maps, unsigned map, LayerType layer) {
  if (!DrawsChunks(maps, map)) return;
  const glm::vec2 size = maps.mapSizes_[map];
  const glm::vec2 chunk = maps.chunkSizes_[map];
  const float depth = LayerDepth(layer);
  const glm::vec3 half(chunk.x / 2.0f, chunk.y / 2.0f, 1.0f);
  for (float x = -size.x / 2.0f + chunk.x / 2.0f; x < size.x / 2.0f; x += chunk.x) {
    for (float y = -size.y / 2.0f + chunk.y / 2.0f; y < size.y / 2.0f; y += chunk.y) {
      const glm::mat4 m = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(x, y, depth)), half);
      PushDrawCall(kDrawWorldSprite, maps.GetChunk(map, x, y), m, glm::vec2(1.0f), glm::vec2(0.0f), glm::vec4(1.0f), nullptr);
    }
  }
}

// Whether a live scene shows the maps; the map pass never creates the
// registry: its first users are the objects.
bool MapIsDrawn() { return LiveShadowMap() >= 0 && MapManager::Exists(); }

// The floor must pass the view's edges by this much (device units, a few
// pixels) to count as covering them, so that rounding never leaves a seam.
constexpr float kCoverMargin = 0.01f;

}  // namespace

bool FloorCoversView() {
  if (!MapIsDrawn()) return false;
  const MapManager& maps = *MapManager::GetInstance();
  if (!DrawsChunks(maps, kFloorMap) || maps.chunkNames_[kFloorMap].empty()) return false;
  Camera* camera = Camera::GetInstance();
  camera->Update();
  // The floor's corners, in world units, through the camera.
  const glm::vec2 half = maps.mapSizes_[kFloorMap] / 2.0f;
  const glm::mat4 toNdc = camera->GetWorldToNDC();
  const glm::vec4 low = toNdc * glm::vec4(-half, 0.0f, 1.0f);
  const glm::vec4 high = toNdc * glm::vec4(half, 0.0f, 1.0f);
  const float edge = 1.0f + kCoverMargin;
  return low.x <= -edge && low.y <= -edge && high.x >= edge && high.y >= edge;
}

void DrawMap() {
  const int shadowMap = LiveShadowMap();  // the scenes say which; none outside the map's scenes
  if (shadowMap < 0 || !MapManager::Exists()) return;
  MapManager& maps = *MapManager::GetInstance();
  QueueMapChunks(maps, kFloorMap, kFloorLayer);
  QueueMapChunks(maps, static_cast<unsigned>(shadowMap), kShadowMapLayer);
}

void QueueRenderPasses() {
  Camera::GetInstance()->Update();
  DrawMap();
  DrawGameObjects();
  DrawEmitters();
  for (const auto& pass : HudPassList()) pass();
}

void DrawEmitters() { QueueManagerParticles(*EmitterManager::GetInstance(), ParticlesOverPicture()); }

void DrawDebugLine(const DebugLine& line, glm::vec3 color) {
  const glm::mat4 toNdc = Camera::GetInstance()->GetWorldToNDC();
  const glm::vec2 end = line.origin_ + line.factor_ * line.direction_;
  const glm::vec4 a = toNdc * glm::vec4(line.origin_, 0.0f, 1.0f);
  const glm::vec4 b = toNdc * glm::vec4(end, 0.0f, 1.0f);
  glUseProgram(0);
  glBegin(GL_LINES);
  glColor3f(color.r, color.g, color.b);
  glVertex2f(a.x, a.y);
  glVertex2f(b.x, b.y);
  glEnd();
}
