#pragma once
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "graphics/passes/DrawCall.h"

// The frame's draw calls: a max-heap on the depth (element 0 is the farthest;
// element i has the children 2i + 1 and 2i + 2). Empty after every flush.
extern std::vector<DrawCall> drawQueue;

// Queues one call, colour clamped to 0..1. A text call without its message
// throws code 31 and queues nothing.
void PushDrawCall(int type, const std::string& texture, const glm::mat4& model,
                  const glm::vec2& uvScale, const glm::vec2& uvTransl, const glm::vec4& color,
                  const MessageData* data = nullptr);

// Draws and empties the queue, farthest first. Each call leaves the queue
// before it is drawn; when a draw throws, the rest is dropped and the error
// goes on, so a bad call never piles up across frames.
void FlushDrawCalls();

// Removes and returns the farthest call (the queue must not be empty).
DrawCall PopDrawCall();

// Texture coordinates of a sprite-sheet cell: frames run left to right, then
// down, frame 0 at the top left; the frame wraps around the sheet.
void GetFrameUV(glm::vec2& uvScale, glm::vec2& uvTransl, int frame, const std::string& texture);
// The same for a sheet of rows x cols cells (both at least 1).
void GetFrameUV(glm::vec2& uvScale, glm::vec2& uvTransl, int frame, int rows, int cols);
