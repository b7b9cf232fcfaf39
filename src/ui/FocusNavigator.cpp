#include "ui/FocusNavigator.h"

namespace {

size_t StartOf(const std::vector<FocusStop>& stops) {
  for (size_t i = 0; i < stops.size(); ++i) {
    for (const Focusable* element : stops[i]) {
      if (element->SafeChoice()) return i;
    }
  }
  return 0;
}

}  // namespace

void FocusNavigator::Update(const std::vector<FocusStop>& stops, const NavInput& input) {
  // A click counts on pages only: in the level the pad's trigger may press a mouse button's binding.
  if (input.pointer || (input.click && !stops.empty())) pointer_ = true;
  if (AnyHoldsKeys(stops)) return;  // a key cap waits: every key is its own
  if (stops.empty()) {
    // A prompt's last frame leaves a frame without layers before the page
    // below comes back; only a longer stretch (play, the credits) ends the trail.
    if (++framesWithoutPage_ > kForgetAfter) trail_.clear();
    stops_.clear();
    return;
  }
  framesWithoutPage_ = 0;
  if (stops != stops_) Arrive(stops);
  if (input.move != 0 || input.sideways != 0 || input.press) TakeKeys(input);
  Mark();
}

const FocusStop* FocusNavigator::Focused() const { return stops_.empty() ? nullptr : &stops_[focus_]; }

void FocusNavigator::Arrive(const std::vector<FocusStop>& stops) {
  for (size_t i = trail_.size(); i-- > 0;) {
    if (trail_[i].stops != stops) continue;
    focus_ = trail_[i].focus;
    trail_.resize(i);
    stops_ = stops;
    return;
  }
  if (!stops_.empty()) trail_.push_back({stops_, focus_});
  if (trail_.size() > kTrailLength) trail_.erase(trail_.begin());
  stops_ = stops;
  focus_ = StartOf(stops);
}

size_t FocusNavigator::Wrapped(long index) const {
  const long n = static_cast<long>(stops_.size());
  return static_cast<size_t>(((index % n) + n) % n);
}

void FocusNavigator::TakeKeys(const NavInput& input) {
  if (pointer_) {
    pointer_ = false;
    for (size_t i = 0; i < stops_.size(); ++i) {
      if (stops_[i].front()->UnderPointer()) focus_ = i;
    }
  }
  const long at = static_cast<long>(focus_);
  if (input.move != 0) {
    focus_ = Wrapped(at + input.move);
  } else if (input.sideways != 0) {
    bool stepped = false;
    for (Focusable* element : stops_[focus_]) stepped |= element->StepByKey(input.sideways);
    if (!stepped) focus_ = Wrapped(at + input.sideways);
  }
  if (input.press) stops_[focus_].front()->PressByKey();
}

void FocusNavigator::Mark() {
  for (size_t i = 0; i < stops_.size(); ++i) {
    const FocusState state = pointer_ ? FocusState::Pointer : (i == focus_ ? FocusState::Focused : FocusState::Unfocused);
    for (Focusable* element : stops_[i]) element->focus_ = state;
  }
}
