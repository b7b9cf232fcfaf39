#include <gtest/gtest.h>

#include "app/EngineSteps.h"
#include "core/Seams.h"

// The layers are connected as the game connects them, so every test sees the
// game's own rules, views and button actions.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ConnectLayers();
  RequireSeams();
  return RUN_ALL_TESTS();
}
