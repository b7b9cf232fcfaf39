#include <gtest/gtest.h>

#include "core/EngineException.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/GraphicsClient.h"

namespace {

// Without loaded textures the cursor pass throws; the calls already queued by
// the scenes that frame must not survive into the next one.
TEST(GraphicsClientDraw, AThrowingPassLeavesNoQueuedCalls) {
  PushDrawCall(0, "FadeBG", glm::mat4(1.0f), glm::vec2(1.0f), glm::vec2(0.0f), glm::vec4(1.0f));
  EXPECT_THROW(GraphicsClient::GetInstance()->Draw(), EngineException);
  EXPECT_TRUE(drawQueue.empty());
}

}  // namespace
