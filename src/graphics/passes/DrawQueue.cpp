/*
 * Collects the frame's draws in one depth-ordered heap and hands them to the draw backend from
 * farthest to nearest, so nearer sprites are painted over farther ones. PushDrawCall checks and
 * stores a call, FlushDrawCalls pops calls one at a time, and DrawOne picks the backend method by
 * type. The heap order holds only while additions go through PushDrawCall and removals through
 * PopDrawCall or a full clear. GetFrameUV stands apart and touches no queue state.
 */
#include "graphics/passes/DrawQueue.h"

#include <utility>

#include <glm/common.hpp>

#include "core/EngineException.h"
#include "graphics/Camera.h"
#include "graphics/gl/DrawBackend.h"
#include "graphics/textures/TextureManager.h"

std::vector<DrawCall> drawQueue;

namespace {

// Moves the element at index up while its parent lies strictly nearer.
void SiftUp(std::vector<DrawCall>& heap, size_t index) {
  // The moving call is held aside while nearer parents drop into the gap, so each level costs one
  // move instead of a swap.
  DrawCall moving = std::move(heap[index]);
  while (index > 0) {
    const size_t parent = (index - 1) / 2;
    // Equal depths stop the climb, yet ties do not keep push order: four equal calls A, B, C, D
    // pop as A, C, B, D.
    if (!(heap[parent].Depth() < moving.Depth())) break;
    heap[index] = std::move(heap[parent]);
    index = parent;
  }
  heap[index] = std::move(moving);
}

void DrawOne(const DrawCall& call) {
  const glm::mat4& m = call.model_;
  DrawBackend& backend = GetDrawBackend();
  switch (call.type_) {
    case kDrawFullScreen:
      backend.FullScreen(call.texture_, call.color_);
      break;
    case kDrawWorldSprite:
      // Only world sprites are tested against the camera, and only now: one outside the view still
      // takes its place in the queue until popped.
      if (Camera::GetInstance()->IsVisible(m)) {
        backend.WorldSprite(call.texture_, m, call.uvScale_, call.uvTransl_, call.color_);
      }
      break;
    case kDrawText:
      backend.Text(m, *call.data_);
      break;
    case kDrawScreenSprite:
      backend.ScreenSprite(call.texture_, m, call.uvScale_, call.uvTransl_, call.color_);
      break;
    default:
      break;
  }
}

}  // namespace

void PushDrawCall(int type, const std::string& texture, const glm::mat4& model,
                  const glm::vec2& uvScale, const glm::vec2& uvTransl, const glm::vec4& color,
                  const MessageData* data) {
  if (type == kDrawText && !data) {
    throw EngineException(31, "PushDrawCall: tried to create a text draw call with invalid "
                              "Message Data pointer. Texture was: " + texture);
  }
  DrawCall call;
  call.type_ = static_cast<DrawType>(type);
  call.texture_ = texture;
  call.model_ = model;
  call.uvScale_ = uvScale;
  call.uvTransl_ = uvTransl;
  call.color_ = glm::clamp(color, 0.0f, 1.0f);
  call.data_ = data;
  drawQueue.push_back(std::move(call));
  SiftUp(drawQueue, drawQueue.size() - 1);
}

// The hole left at the top sinks to the bottom, each step into the larger
// child (the right one unless it is strictly nearer); the last element then
// fills the hole and rises.
DrawCall PopDrawCall() {
  DrawCall top = std::move(drawQueue.front());
  // The last element stays out of the descent, hence the strict bounds against last below; it is
  // kept to refill the hole.
  const size_t last = drawQueue.size() - 1;
  size_t hole = 0;
  for (size_t right = 2 * hole + 2; right < last; right = 2 * hole + 2) {
    const size_t left = right - 1;
    const size_t child = drawQueue[right].Depth() < drawQueue[left].Depth() ? left : right;
    drawQueue[hole] = std::move(drawQueue[child]);
    hole = child;
  }
  if (2 * hole + 1 < last) {  // a lone left child at the bottom
    drawQueue[hole] = std::move(drawQueue[2 * hole + 1]);
    hole = 2 * hole + 1;
  }
  if (hole != last) {  // only a one-element queue has nothing left to move
    drawQueue[hole] = std::move(drawQueue[last]);
    drawQueue.pop_back();
    SiftUp(drawQueue, hole);
  } else {
    drawQueue.pop_back();
  }
  return top;
}

void FlushDrawCalls() {
  while (!drawQueue.empty()) {
    const DrawCall call = PopDrawCall();
    try {
      DrawOne(call);
    } catch (...) {
      drawQueue.clear();
      throw;
    }
  }
}

void GetFrameUV(glm::vec2& uvScale, glm::vec2& uvTransl, int frame, int rows, int cols) {
  const int f = frame % (rows * cols);
  uvScale = glm::vec2(1.0f / static_cast<float>(cols), 1.0f / static_cast<float>(rows));
  // The row is flipped because v grows upward: with 2 rows and 4 columns, frame 0 gives (0, 0.5)
  // and frame 5 gives (0.25, 0).
  uvTransl = glm::vec2(static_cast<float>(f % cols) / static_cast<float>(cols),
                       static_cast<float>((rows - f / cols - 1) % rows) / static_cast<float>(rows));
}

void GetFrameUV(glm::vec2& uvScale, glm::vec2& uvTransl, int frame, const std::string& texture) {
  const int rows = static_cast<int>(TextureGetRows(texture));
  const int cols = static_cast<int>(TextureGetCols(texture));
  GetFrameUV(uvScale, uvTransl, frame, rows, cols);
}
