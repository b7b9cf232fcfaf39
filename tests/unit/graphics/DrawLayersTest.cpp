/*
 * Checks how a layer number becomes a draw depth, written through a reference. Most layers ignore
 * the incoming depth, layer 4 derives its result from it, and numbers outside the range throw.
 */
#include <gtest/gtest.h>

#include "core/EngineException.h"
#include "graphics/DrawLayers.h"

namespace {

float Depth(LayerType layer, float z = 0.123f) {
  SetLayerZ(layer, z);
  return z;
}

TEST(DrawLayers, FixedDepthsRunFarToNearWithLayerFiveInFrontOfSix) {
  EXPECT_FLOAT_EQ(Depth(0), 0.9f);
  EXPECT_FLOAT_EQ(Depth(1), 0.7f);
  EXPECT_FLOAT_EQ(Depth(23), -0.95f);
  EXPECT_EQ(Depth(26, 5.0f), -0.999f);
  EXPECT_LT(Depth(5), Depth(6));  // nearer is smaller
  EXPECT_GT(Depth(5), Depth(7));
  for (LayerType layer = 7; layer < 26; ++layer) EXPECT_GT(Depth(layer), Depth(layer + 1)) << layer;
}

// 0.55 passes through unchanged, while 0.6 becomes 0.3 and -0.56 becomes -0.28.
TEST(DrawLayers, ObjectLayerKeepsOrHalvesTheCallersDepth) {
  struct Case { float in, out; };
  const Case cases[] = {{0.55f, 0.55f}, {-0.56f, -0.28f}, {0.0f, 0.0f}, {-1.0f, -0.5f}, {0.6f, 0.3f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Depth(4, c.in), c.out) << c.in;
}

TEST(DrawLayers, InvalidLayersAreRefusedWithCode57) {
  for (LayerType bad : {27, -1}) {
    // Starts at a recognisable value, so the last check shows that a refused layer leaves the
    // caller's depth untouched.
    float z = 0.25f;
    try {
      SetLayerZ(bad, z);
      FAIL() << "layer " << bad << " accepted";
    } catch (const EngineException& e) {
      EXPECT_EQ(e.code_, 57);
      EXPECT_EQ(e.message_,
                "SetLayerZ, line 257: Invalid layer. Check that type is valid, and that function has a case for "
                "it. Passed in layer type was " + std::to_string(bad));
    }
    EXPECT_EQ(z, 0.25f);
  }
}

}  // namespace
