/*
 * Checks that UnfilledSeams reports each connection between the layers that was left empty, and
 * that RequireSeams turns such a report into a std::logic_error. The seams are global functions,
 * tables and lists that ConnectLayers fills. Each case starts with all of them filled, empties
 * some and compares the names that come back, and the destructor of ConnectedLayers fills them
 * again.
 */
#include "core/Seams.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/EngineSteps.h"

namespace {

// Every seam filled as the game fills it, for one case; filled again after it.
struct ConnectedLayers {
  ConnectedLayers() { ConnectLayers(); }
  ~ConnectedLayers() { ConnectLayers(); }
};

TEST(Seams, TheCheckNamesEachSeamLeftEmpty) {
  struct Case {
    std::function<void()> empty;
    std::vector<std::string> named;
  };
  // An entry set to nullptr and an entry erased from the table are both reported. The names are
  // compared as a whole list, so their order counts and an extra name fails the case too.
  const Case cases[] = {
      {[] { View().camera = nullptr; }, {"View.camera"}},
      {[] { View() = {}; }, {"View.camera", "View.screenToNDC"}},
      {[] { Collisions().shotMeets = nullptr; }, {"Collisions.shotMeets"}},
      {[] { ObjectPass().afterPass = nullptr; }, {"ObjectPass.afterPass"}},
      {[] { ObjectPass().cleared = nullptr; }, {"ObjectPass.cleared"}},
      {[] { ObjectFactories()[0] = nullptr; }, {"ObjectFactories[0] player"}},
      {[] { ObjectFactories().erase(3); }, {"ObjectFactories[3] characters"}},
      {[] { ObjectFactories().clear(); },
       {"ObjectFactories[0] player", "ObjectFactories[1] scenery", "ObjectFactories[3] characters"}},
      {[] { OpeningScene() = nullptr; }, {"OpeningScene"}},
      {[] { HudPassList().clear(); }, {"HudPassList"}},
      {[] { ButtonActionTable.clear(); }, {"ButtonActionTable"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named.front());
    // Lives for one turn of the loop, so its destructor has refilled everything before the next
    // case and before the final check below.
    ConnectedLayers connected;
    c.empty();
    EXPECT_EQ(UnfilledSeams(), c.named);
    try {
      RequireSeams();
      ADD_FAILURE() << "an empty seam was let through";
    } catch (const std::logic_error& e) {
      for (const std::string& name : c.named) {
        EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
      }
    }
  }
  EXPECT_EQ(UnfilledSeams(), std::vector<std::string>{}) << "the game fills them all";
}

TEST(Seams, TheStopSaysWhatWasLeftUnconnected) {
  ConnectedLayers connected;
  // Emptied in the opposite order to the message expected below, which shows that the names follow
  // the check's own order.
  HudPassList().clear();
  OpeningScene() = nullptr;
  try {
    RequireSeams();
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "A layer was left unconnected: nothing fills OpeningScene, HudPassList.");
  }
}

}  // namespace
