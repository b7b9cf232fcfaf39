/*
 * Turns the active layers' focusable elements into the list of stops the menu focus steps through.
 * Layers are read from the highest index down; within a layer, elements are sorted into rows, and
 * those at one point merge into one stop. The stops hold plain pointers to elements the layers
 * own, so they must not outlive those elements.
 */
#include "ui/FocusOrder.h"

#include <algorithm>
#include <cmath>

#include "ui/UILayer.h"

namespace {

constexpr float kSamePoint = 1e-3f;  // device units

bool SamePoint(glm::vec2 a, glm::vec2 b) { return std::fabs(a.x - b.x) < kSamePoint && std::fabs(a.y - b.y) < kSamePoint; }

void SortRow(std::vector<Focusable*>::iterator first, std::vector<Focusable*>::iterator last) {
  std::stable_sort(first, last, [](const Focusable* a, const Focusable* b) { return a->FocusPoint().x < b->FocusPoint().x; });
}

void AddFocusables(const std::vector<std::unique_ptr<UILayer>>& layers, int index, std::vector<Focusable*>& elements) {
  if (index >= static_cast<int>(layers.size()) || !layers[index]->active_) return;
  for (const auto& element : layers[index]->elements_) {
    if (Focusable* focusable = dynamic_cast<Focusable*>(element.get())) elements.push_back(focusable);
  }
}

}  // namespace

std::vector<FocusStop> OrderOnPage(const std::vector<Focusable*>& elements) {
  std::vector<Focusable*> order = elements;
  std::stable_sort(order.begin(), order.end(),
                   [](const Focusable* a, const Focusable* b) { return a->FocusPoint().y > b->FocusPoint().y; });
  for (auto row = order.begin(); row != order.end();) {
    const float top = (*row)->FocusPoint().y;
    // Measured from the row's top element, not from neighbour to neighbour: heights 0.50, 0.47 and
    // 0.44 give a row of two and then a new row, as 0.44 lies 0.06 below the top.
    auto end = std::find_if(row, order.end(), [top](const Focusable* e) { return top - e->FocusPoint().y >= kFocusRowSlack; });
    SortRow(row, end);
    row = end;
  }
  std::vector<FocusStop> stops;
  for (Focusable* element : order) {
    // Equal points end up side by side, so the last stop is the only one to check. The stable
    // sorts keep their layer order, which decides the front() that a key press reaches.
    if (!stops.empty() && SamePoint(stops.back().front()->FocusPoint(), element->FocusPoint())) {
      stops.back().push_back(element);
    } else {
      stops.push_back({element});
    }
  }
  return stops;
}

std::vector<FocusStop> FocusOrder(const std::vector<std::unique_ptr<UILayer>>& layers) {
  std::vector<FocusStop> stops;
  for (int index = static_cast<int>(layers.size()) - 1; index >= 0; --index) {
    if (index == UILayerIndex::PauseMenuTutorial) continue;  // read with the pause column it extends
    std::vector<Focusable*> elements;
    AddFocusables(layers, index, elements);
    // Joined before sorting, so the two layers' elements interleave by height instead of forming
    // two separate runs.
    if (index == UILayerIndex::PauseMenu) AddFocusables(layers, UILayerIndex::PauseMenuTutorial, elements);
    for (FocusStop& stop : OrderOnPage(elements)) stops.push_back(std::move(stop));
  }
  return stops;
}

bool AnyHoldsKeys(const std::vector<FocusStop>& stops) {
  for (const FocusStop& stop : stops) {
    for (const Focusable* element : stop) {
      if (element->HoldsKeys()) return true;
    }
  }
  return false;
}
