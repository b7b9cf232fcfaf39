#pragma once
#include <cstddef>
#include <vector>

#include "ui/FocusOrder.h"
#include "ui/MenuKeys.h"

// The menu focus over the stops of the active layers: arrows, Tab and the
// pad move it (wrapping round at either end), Return, Space and A press the
// focused element, Left and Right step a slider. The focused element shows as
// hovered while the keys lead; the mouse takes over as soon as it moves or
// clicks, and the keys take back from the element under it. A page starts on
// its first stop (a prompt on No); a page shown again after a prompt or a
// sub-page (the trail) gets back the stop it was left on.
class FocusNavigator {
 public:
  // One frame, before the elements' updates.
  void Update(const std::vector<FocusStop>& stops, const NavInput& input);

  // The stop the keys are on, as of the last update; none while no page is up.
  const FocusStop* Focused() const;
  // Whether the keys lead (the focus shows) rather than the pointer.
  bool KeysLead() const { return !pointer_; }
  // The pointer leads from now until the next navigation key.
  void FollowPointer() { pointer_ = true; }

  static constexpr int kForgetAfter = 2;  // frames without a page after which the trail is dropped
  static constexpr size_t kTrailLength = 8;

 private:
  struct Page {
    std::vector<FocusStop> stops;
    size_t focus = 0;
  };

  void Arrive(const std::vector<FocusStop>& stops);  // another page is up
  void TakeKeys(const NavInput& input);
  void Mark();
  size_t Wrapped(long index) const;

  std::vector<FocusStop> stops_;
  size_t focus_ = 0;
  bool pointer_ = false;
  int framesWithoutPage_ = 0;
  std::vector<Page> trail_;  // pages left for another, the latest last
};
