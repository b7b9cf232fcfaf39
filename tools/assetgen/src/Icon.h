#pragma once
#include "Canvas.h"

// The desktop icon, painted at size x size pixels.
Canvas GameIcon(int size);

// The sizes the desktop's icon theme is given.
constexpr int kIconSizeCount = 4;
extern const int kIconSizes[kIconSizeCount];
