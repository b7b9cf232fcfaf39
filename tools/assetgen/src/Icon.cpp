// The game's desktop icon: a spirit glowing on a badge of the forest's green.
#include "Icon.h"

#include <cmath>

#include "Art.h"
#include "Palette.h"

Canvas GameIcon(int size) {
  const float s = static_cast<float>(size);
  const float half = s / 2.0f;
  const float soft = std::max(1.0f, s / 128.0f);
  Canvas icon(size, size);
  auto badge = [&](float x, float y) { return SdBox(x, y, half, half, half * 0.94f, half * 0.94f, s * 0.2f); };
  // A rounded badge, lighter towards the upper left where the light comes from,
  // with a dark rim inside its edge.
  icon.Fill(0, 0, s, s, badge,
            [&](float x, float y, float) { return Mix(pal::kLeafLight, pal::kForestShade, Clamp01((x + y) / (2.0f * s))); },
            soft);
  icon.Fill(0, 0, s, s, badge, [&](float, float, float d) { return WithAlpha(pal::kInk, Smooth(-s * 0.035f, 0.0f, d)); }, soft);
  Glow(icon, half, half * 1.05f, s * 0.42f, WithAlpha(pal::kSpiritGlow, 0.75f));
  // The spirit, facing the viewer, standing in the middle.
  const float scale = s * 1.0f / 96.0f;
  const Canvas spirit = SpiritStanding(0, -3.14159265f / 2.0f, scale);
  icon.Draw(spirit, static_cast<int>(std::lround(half - spirit.Width() / 2.0f)),
            static_cast<int>(std::lround(s * 0.47f - spirit.Height() / 2.0f)));
  return icon;
}

const int kIconSizes[kIconSizeCount] = {48, 64, 128, 256};
