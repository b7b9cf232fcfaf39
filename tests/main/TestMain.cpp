#include <gtest/gtest.h>

#include <filesystem>

#include "app/EngineSteps.h"
#include "support/ResetGlobals.h"

namespace {

// Every test starts from a fresh program's state and leaves none behind, so
// their order in one process does not matter; the working folder comes back
// too, as the test program was started in it.
class ResetAroundEachTest : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { Reset(); }
  void OnTestEnd(const ::testing::TestInfo&) override { Reset(); }

 private:
  void Reset() {
    std::filesystem::current_path(startFolder_);
    ResetProcessState();
  }
  const std::filesystem::path startFolder_ = std::filesystem::current_path();
};

}  // namespace

// The layers are connected as the game connects them, so every test sees the
// game's own rules, views and button actions.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ConnectLayers();
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAroundEachTest);
  return RUN_ALL_TESTS();
}
