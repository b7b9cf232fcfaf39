/*
 * Checks how SetLayerZ turns a layer into a depth: most layers overwrite the caller's value, the
 * object layer derives its result from it, and an unknown layer throws.
 */
#include <gtest/gtest.h>

#include "core/EngineException.h"
#include "graphics/passes/DrawLayers.h"

namespace {

// The odd default makes it visible when a layer leaves z untouched.
float Depth(LayerType layer, float z = 0.123f) {
  SetLayerZ(layer, z);
  return z;
}

TEST(DrawLayers, FixedDepthsRunFarToNearWithLayerFiveInFrontOfSix) {
  EXPECT_FLOAT_EQ(Depth(kBackPictureLayer), 0.9f);
  EXPECT_FLOAT_EQ(Depth(kFloorLayer), 0.7f);
  EXPECT_FLOAT_EQ(Depth(kFadeLayer), -0.95f);
  EXPECT_EQ(Depth(kCursorLayer, 5.0f), -0.999f);
  EXPECT_LT(Depth(kMenuPictureLayer), Depth(kForegroundLayer));  // nearer is smaller
  EXPECT_GT(Depth(kMenuPictureLayer), Depth(kHighlightLayer));
  // Compares neighbours, so the last pair is 26 against 27 minus one step: codes 25 and 26.
  for (int code = 7; code < 26; ++code) {
    EXPECT_GT(Depth(LayerFromCode(code)), Depth(LayerFromCode(code + 1))) << code;
  }
}

TEST(DrawLayers, ObjectLayerKeepsOrHalvesTheCallersDepth) {
  struct Case { float in, out; };
  // 0.55 passes unchanged, but 0.6 is halved to 0.3 and -0.56 to -0.28.
  const Case cases[] = {{0.55f, 0.55f}, {-0.56f, -0.28f}, {0.0f, 0.0f}, {-1.0f, -0.5f}, {0.6f, 0.3f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Depth(kObjectLayer, c.in), c.out) << c.in;
}

TEST(DrawLayers, InvalidLayersAreRefusedWithCode57) {
  for (int bad : {27, -1}) {
    float z = 0.25f;
    try {
      SetLayerZ(LayerFromCode(bad), z);
      FAIL() << "layer " << bad << " accepted";
    } catch (const EngineException& e) {
      EXPECT_EQ(e.code_, 57);
      EXPECT_EQ(e.message_,
                "SetLayerZ, line 257: Invalid layer. Check that type is valid, and that function has a case for "
                "it. Passed in layer type was " + std::to_string(bad));
    }
    // The throw must come before z is written.
    EXPECT_EQ(z, 0.25f);
  }
}

}  // namespace
