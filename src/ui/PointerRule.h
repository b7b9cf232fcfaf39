#pragma once
#include <glm/vec2.hpp>

#include "ui/Focusable.h"

// Whether m lies strictly inside the box of full size (w, h) centred on c;
// a point on an edge is outside.
bool InsideHitBox(glm::vec2 c, float w, float h, glm::vec2 m);

// The request of the pointer rule shared by every clickable element, given its
// state, its pending request and its hit box: Idle off the box; on it
// HoverStart unless Hovered, then Pressed while the left mouse button is held
// and Clicked on its release. While the keys lead, the focus stands in for the
// pointer: the focused element is on it (its clicks come from the keys), any
// other is off it.
int PointerRequest(int state, int request, glm::vec2 centre, float w, float h,
                   FocusState focus = FocusState::Pointer);

// The scale factor of a toggle or key button in a state (no hover animation):
// 1.05 hovered, 0.8 pressed, else 1.
float ButtonStateScale(int state);
