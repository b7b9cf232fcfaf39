/*
 * Keeps the visited pages as a stack without repeats: Follow pushes or cuts, Back pops.
 */
#include "scenes/PageHistory.h"

#include <algorithm>

void PageHistory::Follow(int page) {
  if (page == current_) return;
  if (current_ != kNone) {
    const auto seen = std::find(trail_.begin(), trail_.end(), page);
    if (seen != trail_.end()) {
      trail_.erase(seen, trail_.end());
    } else {
      trail_.push_back(current_);
    }
  }
  current_ = page;
}

bool PageHistory::Back(int& page) {
  if (trail_.empty()) return false;
  // current_ moves too, so following this page next changes nothing.
  page = current_ = trail_.back();
  trail_.pop_back();
  return true;
}
