// The HUD's pieces beyond the widgets' own: the dark bed under a cooldown bar,
// so its empty part reads as empty rather than showing the ground.
#include <algorithm>
#include <cmath>

#include "Art.h"
#include "Canvas.h"
#include "Palette.h"

namespace {

Canvas PaintBarBed() {
  Canvas c(288, 56);
  c.Fill(0, 0, 288, 56, [](float x, float y) { return SdBox(x, y, 144, 28, 134, 18, 11); },
         [](float, float y, float) { return WithAlpha(Scale(Rgb(0x1a2420), 0.8f + 0.4f * y / 56.0f), 0.78f); });
  return c;
}

}  // namespace

void AddHudExtras(Catalog& cat) { cat.Image("ui_BarBed", "Assets/UI", 288, 56, PaintBarBed); }
