#pragma once
#include <vector>

// The pause overlay's pages in the order the player opened them, so Back
// returns to the page each one came from. A page opened again cuts the trail
// back to it, as its own Back would have.
class PageHistory {
 public:
  // The page shown now; called every frame.
  void Follow(int page);
  // Steps to the page before the current one and gives it; false on the first page.
  bool Back(int& page);

 private:
  static constexpr int kNone = -1;
  std::vector<int> trail_;  // the pages before the current one, oldest first
  int current_ = kNone;
};
