/*
 * Queues draw calls with PushDrawCall, lets FlushDrawCalls send them to a recording backend, and
 * compares what arrived with what was queued. The queue is the global drawQueue, ordered by the
 * depth held in each call's model matrix, so a test controls the drawing order through the matrix
 * alone. Errors are checked on both sides: a bad call is refused when it is pushed, and a failing
 * draw empties the queue. A separate test covers GetFrameUV, which picks a cell out of a sprite
 * sheet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "core/EngineException.h"
#include "graphics/Camera.h"
#include "graphics/gl/DrawBackend.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/text/MessageData.h"
#include "support/ExpectEngineError.h"

namespace {

struct Drawn {
  int type;
  std::string texture;
  glm::mat4 model;
  glm::vec4 color;
};

// Records what the flush draws; throws on one chosen texture name.
class RecordingBackend : public DrawBackend {
 public:
  void FullScreen(const std::string& texture, const glm::vec4& color) override {
    // A full-screen draw receives no matrix, so the identity is recorded and its depth can't be
    // read back from the record.
    Record(kDrawFullScreen, texture, glm::mat4(1.0f), color);
  }
  void WorldSprite(const std::string& texture, const glm::mat4& model, const glm::vec2&,
                   const glm::vec2&, const glm::vec4& color) override {
    Record(kDrawWorldSprite, texture, model, color);
  }
  void ScreenSprite(const std::string& texture, const glm::mat4& model, const glm::vec2&,
                    const glm::vec2&, const glm::vec4& color) override {
    Record(kDrawScreenSprite, texture, model, color);
  }
  void Text(const glm::mat4& model, const MessageData&) override {
    Record(kDrawText, "text", model, glm::vec4(1.0f));
  }

  std::vector<Drawn> drawn_;
  std::string failOn_;

 private:
  void Record(int type, const std::string& texture, const glm::mat4& model,
              const glm::vec4& color) {
    // Throwing before the push keeps the failed draw out of drawn_, so the list holds successful
    // draws only. With failOn_ left empty, a texture with a non-empty name never triggers it.
    if (texture == failOn_) throw EngineException(23, "no texture " + texture);
    drawn_.push_back({type, texture, model, color});
  }
};

// The translation is applied outside the scale, so x, y and depth land unscaled in column 3, and
// model[3][2] is the depth the tests read.
glm::mat4 At(float x, float y, float depth, float sx = 1.0f, float sy = 1.0f) {
  return glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(x, y, depth)),
                    glm::vec3(sx, sy, 1.0f));
}

void Push(int type, const std::string& texture, const glm::mat4& model,
          const glm::vec4& color = glm::vec4(1.0f), const MessageData* data = nullptr) {
  PushDrawCall(type, texture, model, glm::vec2(1.0f), glm::vec2(0.0f), color, data);
}

class DrawQueueTest : public ::testing::Test {
 protected:
  // The camera is updated before anything is flushed, because world sprites are culled against its
  // view.
  void SetUp() override {
    SetDrawBackend(&backend_);
    Camera::GetInstance()->Update();
  }
  std::vector<std::string> DrawnTextures() const {
    std::vector<std::string> names;
    for (const Drawn& d : backend_.drawn_) names.push_back(d.texture);
    return names;
  }

  RecordingBackend backend_;
};

TEST_F(DrawQueueTest, FlushDrawsFarthestFirstAndEmptiesTheQueue) {
  const float depths[] = {0.2f, 0.9f, -0.5f, 0.0f, 0.7f, -0.999f, 0.695f, 0.3f, -0.6f, 0.1f};
  for (float depth : depths) Push(kDrawScreenSprite, std::to_string(depth), At(0, 0, depth));
  // The array is a max-heap on the depth while it waits.
  for (size_t i = 1; i < drawQueue.size(); ++i) {
    // In a heap stored as an array the parent of element i is (i - 1) / 2, so elements 5 and 6 are
    // both checked against element 2. Equal depths are allowed.
    EXPECT_LE(drawQueue[i].Depth(), drawQueue[(i - 1) / 2].Depth()) << "element " << i;
  }
  FlushDrawCalls();
  EXPECT_TRUE(drawQueue.empty());
  ASSERT_EQ(backend_.drawn_.size(), std::size(depths));
  for (size_t i = 1; i < backend_.drawn_.size(); ++i) {
    // Larger depth is farther away, so depths must never rise from one draw to the next.
    EXPECT_GE(backend_.drawn_[i - 1].model[3][2], backend_.drawn_[i].model[3][2]);
  }
  EXPECT_FLOAT_EQ(backend_.drawn_.front().model[3][2], 0.9f);
  EXPECT_FLOAT_EQ(backend_.drawn_.back().model[3][2], -0.999f);
}

TEST_F(DrawQueueTest, ColourIsClampedWhenQueued) {
  Push(kDrawFullScreen, "FadeBG", At(0, 0, 0), glm::vec4(1.5f, -0.2f, 0.5f, 2.0f));
  ASSERT_EQ(drawQueue.size(), 1u);
  // 1.5 and 2.0 come down to 1, -0.2 goes up to 0, and 0.5 stays. Checking the queue before the
  // flush shows that the clamping happens at the push.
  EXPECT_EQ(drawQueue[0].color_, glm::vec4(1.0f, 0.0f, 0.5f, 1.0f));
  FlushDrawCalls();
  EXPECT_EQ(backend_.drawn_.at(0).color, glm::vec4(1.0f, 0.0f, 0.5f, 1.0f));
}

// Every call is placed in the reference frame and the viewport alone scales
// the picture to the window: the flush draws each model as it was queued.
TEST_F(DrawQueueTest, EveryKindIsDrawnWithItsModelAsQueued) {
  const MessageData message;
  // The depths 0.25, 0.2 and 0.15 fall in push order, so the index in drawn_ matches the order of
  // the pushes below.
  const glm::mat4 world = At(200.0f, -150.0f, 0.25f, 100.0f, 60.0f);
  const glm::mat4 screen = At(0.5f, -0.25f, 0.2f, 0.1f, 0.05f);
  const glm::mat4 text = At(300.0f, 40.0f, 0.15f, 1.4f, 1.4f);
  Push(kDrawWorldSprite, "world", world);
  Push(kDrawScreenSprite, "screen", screen);
  Push(kDrawText, "label", text, glm::vec4(1.0f), &message);
  FlushDrawCalls();
  ASSERT_EQ(backend_.drawn_.size(), 3u);
  EXPECT_EQ(backend_.drawn_[0].model, world);
  EXPECT_EQ(backend_.drawn_[1].model, screen);
  EXPECT_EQ(backend_.drawn_[2].model, text);
}

TEST_F(DrawQueueTest, SpriteOutsideTheViewIsSkippedButStillLeavesTheQueue) {
  // A sprite 50 units wide centred at x = 5000 lies wholly outside the view. It is also the
  // farther of the two, so it is taken first and must not stop the one behind it in the queue.
  Push(kDrawWorldSprite, "far away", At(5000, 0, 0.3f, 50, 50));
  Push(kDrawWorldSprite, "on screen", At(0, 0, 0.1f, 50, 50));
  FlushDrawCalls();
  EXPECT_TRUE(drawQueue.empty());
  EXPECT_EQ(DrawnTextures(), std::vector<std::string>{"on screen"});
}

TEST_F(DrawQueueTest, TextWithoutMessageIsRefusedWithCode31) {
  ExpectEngineError([] { Push(kDrawText, "label", At(0, 0, 0)); }, 31,
                    "PushDrawCall: tried to create a text draw call with invalid Message Data "
                    "pointer. Texture was: label");
  // The refusal comes before the call is stored, so no text call without a message can reach the
  // flush.
  EXPECT_TRUE(drawQueue.empty());
}

TEST_F(DrawQueueTest, FailingDrawDropsTheRestOfTheQueueAndRethrows) {
  Push(kDrawScreenSprite, "first", At(0, 0, 0.9f));
  Push(kDrawScreenSprite, "broken", At(0, 0, 0.5f));
  Push(kDrawScreenSprite, "behind", At(0, 0, 0.1f));
  backend_.failOn_ = "broken";
  ExpectEngineError([] { FlushDrawCalls(); }, 23, "no texture broken");
  // "behind" was never drawn, yet it must be gone too, or it would turn up in the next frame.
  EXPECT_TRUE(drawQueue.empty());
  EXPECT_EQ(DrawnTextures(), std::vector<std::string>{"first"});
  // The next frame draws only its own calls.
  Push(kDrawScreenSprite, "next frame", At(0, 0, 0.0f));
  FlushDrawCalls();
  EXPECT_EQ(DrawnTextures(), (std::vector<std::string>{"first", "next frame"}));
}

TEST_F(DrawQueueTest, UnknownTypeDrawsNothing) {
  // An unknown type is accepted by the push and passed over by the flush, without an error.
  Push(2, "unused kind", At(0, 0, 0));
  FlushDrawCalls();
  EXPECT_TRUE(drawQueue.empty());
  EXPECT_TRUE(backend_.drawn_.empty());
}

TEST(FrameUVTest, CellsRunLeftToRightThenDownFromTheTopLeft) {
  struct Case {
    int frame, rows, cols;
    glm::vec2 scale, transl;
  };
  // Frame 5 of 2x3 is row 1, column 2: x = 2/3, and y = 1 - 2/2 = 0 because v counts up from the
  // bottom while rows count down from the top. Frame 0 therefore has y = 0.5. Frame 6 is one past
  // the last cell and wraps round to frame 0, and frame 7 of a single cell wraps the same way.
  const Case cases[] = {
      {5, 2, 3, {1.0f / 3, 0.5f}, {2.0f / 3, 0.0f}},
      {0, 2, 3, {1.0f / 3, 0.5f}, {0.0f, 0.5f}},
      {6, 2, 3, {1.0f / 3, 0.5f}, {0.0f, 0.5f}},
      {4, 2, 3, {1.0f / 3, 0.5f}, {1.0f / 3, 0.0f}},
      {7, 1, 1, {1.0f, 1.0f}, {0.0f, 0.0f}},
      {3, 4, 1, {1.0f, 0.25f}, {0.0f, 0.0f}},
      {1, 4, 1, {1.0f, 0.25f}, {0.0f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "frame " << c.frame << " of " << c.rows << "x" << c.cols);
    glm::vec2 scale(1.0f), transl(0.0f);
    GetFrameUV(scale, transl, c.frame, c.rows, c.cols);
    EXPECT_FLOAT_EQ(scale.x, c.scale.x);
    EXPECT_FLOAT_EQ(scale.y, c.scale.y);
    EXPECT_FLOAT_EQ(transl.x, c.transl.x);
    EXPECT_FLOAT_EQ(transl.y, c.transl.y);
  }
}

}  // namespace
