#pragma once
#include <memory>
#include <vector>

#include "ui/Focusable.h"

class UILayer;

// One place the focus can rest: the elements sharing a point on the page (the
// two effects sliders lie on one track), stepped together as the mouse drags them.
using FocusStop = std::vector<Focusable*>;

// A page's elements in reading order: rows from the top (points less than
// kFocusRowSlack apart in height share a row), each row from the left.
std::vector<FocusStop> OrderOnPage(const std::vector<Focusable*>& elements);

// The stops of every active layer, the nearest page first (the layer with the
// highest index: a settings page before the pause menu's column beside it).
std::vector<FocusStop> FocusOrder(const std::vector<std::unique_ptr<UILayer>>& layers);

// Whether an element of the stops takes every key for now.
bool AnyHoldsKeys(const std::vector<FocusStop>& stops);

constexpr float kFocusRowSlack = 0.05f;  // device units
