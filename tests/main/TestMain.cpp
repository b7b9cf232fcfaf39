#include <gtest/gtest.h>

#include "app/EngineSteps.h"

// The layers are connected as the game connects them, so every test sees the
// game's own rules, views and button actions.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ConnectLayers();
  return RUN_ALL_TESTS();
}
