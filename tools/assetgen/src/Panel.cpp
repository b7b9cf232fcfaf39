/*
 * Paints three layers over one another with signed distances to the same centred box: a
 * wood-grained frame, a face set in by 12 and a gold line set in by 18. The order matters, as each
 * later layer covers part of the one before.
 */
#include "Panel.h"

#include "Noise.h"
#include "Palette.h"

void DarkPanel(Canvas& c, float cx, float cy, float hw, float hh, float round, uint32_t seed) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  // The wooden frame.
  c.Fill(0, 0, w, h, [&](float x, float y) { return SdBox(x, y, cx, cy, hw, hh, round); },
         [&](float x, float y, float) {
           float grain = Fbm(x / 50.0f, y / 4.0f, seed, 2);
           return Scale(Mix(pal::kWoodDark, pal::kWood, 0.3f + 0.5f * grain), 0.9f + 0.2f * (1 - y / h));
         });
  // The face: deep forest green, a little lighter at the top.
  c.Fill(0, 0, w, h, [&](float x, float y) { return SdBox(x, y, cx, cy, hw - 12, hh - 12, round * 0.8f); },
         [&](float x, float y, float) {
           float n = Fbm(x / 90.0f, y / 90.0f, seed + 1, 3);
           Color face = Mix(Rgb(0x0e1a14), Rgb(0x1e3226), n * 0.6f + 0.4f * (1 - (y - cy + hh) / (2 * hh)));
           return WithAlpha(face, 0.93f);
         });
  // The absolute distance less 1.4 is negative only near the edge, leaving a thin line.
  c.Fill(0, 0, w, h, [&](float x, float y) { return std::fabs(SdBox(x, y, cx, cy, hw - 18, hh - 18, round * 0.75f)) - 1.4f; },
         [](float, float, float) { return WithAlpha(pal::kGold, 0.85f); });
}
