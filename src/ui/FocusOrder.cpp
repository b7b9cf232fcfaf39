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

}  // namespace

Focusable* FocusSide(BaseUI& element) { return dynamic_cast<Focusable*>(&element); }

std::vector<FocusStop> OrderOnPage(const std::vector<Focusable*>& elements) {
  std::vector<Focusable*> order = elements;
  std::stable_sort(order.begin(), order.end(),
                   [](const Focusable* a, const Focusable* b) { return a->FocusPoint().y > b->FocusPoint().y; });
  for (auto row = order.begin(); row != order.end();) {
    const float top = (*row)->FocusPoint().y;
    auto end = std::find_if(row, order.end(), [top](const Focusable* e) { return top - e->FocusPoint().y >= kFocusRowSlack; });
    SortRow(row, end);
    row = end;
  }
  std::vector<FocusStop> stops;
  for (Focusable* element : order) {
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
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    if (!(*layer)->active_) continue;
    std::vector<Focusable*> elements;
    for (const auto& element : (*layer)->elements_) {
      if (Focusable* focusable = FocusSide(*element)) elements.push_back(focusable);
    }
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
