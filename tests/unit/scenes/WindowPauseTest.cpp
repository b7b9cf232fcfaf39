/*
 * Feeds ApplyWindowPause rows of focus changes and a pad flag, and checks the global pause flag
 * and the number of "Pause" scenes after each row. A case starts from one named scene with the
 * flag cleared, and its rows run on the same state, so a later row depends on the earlier ones.
 * Gameplay scenes get the flag and one overlay; the menu gets the flag alone.
 */
#include "scenes/WindowPause.h"

#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "support/NamedScene.h"

namespace {

using Focus = std::vector<FocusChange>;
constexpr FocusChange kLost = FocusChange::Lost, kGained = FocusChange::Gained;

class WindowPauseTest : public GameSceneFixture {
 protected:
  // Counts instead of asking whether an overlay exists, so a second one stacked on the first shows
  // up as 2.
  static int Overlays() {
    int count = 0;
    for (const std::string& name : SceneNames()) count += name == "Pause";
    return count;
  }
};

// One row a frame of the window: what it saw, then the pause flag and the
// overlays there are after it.
struct Step {
  // Order within a frame matters: in the menu, lost then gained ends unpaused, gained then lost
  // ends paused.
  Focus focus;
  bool padUnplugged;
  bool paused;
  int overlays;
};

TEST_F(WindowPauseTest, FocusAndThePadReachThePauseAsThePlaceAllows) {
  struct Case {
    const char* what;
    const char* scene;  // live before the first frame
    std::vector<Step> frames;
  };
  const Case cases[] = {
      {"focus lost in the menu pauses without an overlay; regained it unpauses",
       "Menu", {{{kLost}, false, true, 0}, {{kGained}, false, false, 0}}},
      {"in the level: one overlay, still paused when focus is back, no second one",
       "Game", {{{kLost}, false, true, 1}, {{kGained}, false, true, 1}, {{kLost}, false, true, 1}}},
      {"the ending and the tutorial are gameplay too", "Ending", {{{kLost}, false, true, 1}}},
      {"focus back in the same frame leaves the tutorial paused", "Tutorial", {{{kLost, kGained}, false, true, 1}}},
      {"one frame's changes in the order they came, in the menu", "Menu",
       {{{kLost, kGained}, false, false, 0}, {{kGained, kLost}, false, true, 0}}},
      {"the pad pulled out in play pauses with an overlay, once", "Game",
       {{{}, true, true, 1}, {{}, true, true, 1}, {{kLost}, false, true, 1}}},
      {"the pad pulled out in the menu does nothing", "Menu", {{{}, true, false, 0}}},
      {"a lost focus and the pad in one frame open one overlay", "Game", {{{kLost}, true, true, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " (" + c.scene + ")");
    // The scene list and the flag outlive a case; without this reset an overlay opened by one case
    // would be counted in the next.
    SceneManager::GetInstance()->scenes_.clear();
    isPaused = false;
    Append(std::make_unique<NamedScene>(c.scene));
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      const Step& frame = c.frames[i];
      ApplyWindowPause(frame.focus, frame.padUnplugged);
      EXPECT_EQ(isPaused, frame.paused) << "frame " << i;
      EXPECT_EQ(Overlays(), frame.overlays) << "frame " << i;
    }
  }
}

}  // namespace
