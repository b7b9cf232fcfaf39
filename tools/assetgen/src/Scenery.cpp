// The spirits' tree, forest trees, rocks, bushes, their burning (corrupted) and
// healed forms, the spirits' platform and the encounter barriers.
#include <cmath>
#include <string>

#include "Art.h"
#include "Noise.h"
#include "Palette.h"

namespace {

const float kPi = 3.14159265f;
const char* kSceneryDir = "Assets/Environment/Scenery";

// A lit clump of leaves: a ball whose surface is broken up by leaf-sized noise.
void LeafClump(Canvas& c, float cx, float cy, float r, Color base, uint32_t seed) {
  // The noise shifts the edge by at most 0.175 of r either way, about 7 pixels for a clump of
  // radius 40, so the outline is ragged instead of a clean ellipse.
  c.Fill(cx - r, cy - r, cx + r, cy + r,
         [&](float x, float y) {
           float edge = (Fbm(x / 7.0f, y / 7.0f, seed, 2) - 0.5f) * r * 0.35f;
           return SdEllipse(x, y, cx, cy, r, r * 0.9f) + edge;
         },
         [&](float x, float y, float) {
           float nx = (x - cx) / r, ny = (y - cy) / (r * 0.9f);
           // Where the noise pushes the edge past the ellipse the term under the root turns
           // negative; the clamp makes the surface face sideways there instead of giving NaN.
           float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
           float l = LightAt(nx, ny, nz);
           float leaf = Fbm(x / 4.5f, y / 4.5f, seed + 9, 2);
           // Unlit leaves keep some colour: at l = 0 the factor runs from 0.275 to 0.625 with the
           // leaf noise.
           float k = 0.45f + 0.7f * l + (leaf - 0.5f) * 0.35f;
           return Scale(base, k);
         },
         1.2f);
  // Single leaves catching the light on the upper left of the clump.
  Rng rng(seed * 7 + 3);
  int leaves = static_cast<int>(r * 0.7f);
  Color lit = Mix(Scale(base, 1.35f), Rgb(0xe8f0a0), 0.15f);
  for (int i = 0; i < leaves; ++i) {
    // With y growing downward these angles sweep from the left over the top to the upper right.
    // The root spreads leaves evenly by area, and d ends at about 0.78 of r, inside the clump.
    float a = rng.Uniform(3.14159f * 0.9f, 3.14159f * 1.75f), d = std::sqrt(rng.Uniform(0.15f, 0.85f)) * r * 0.85f;
    float lx = cx + std::cos(a) * d, ly = cy + std::sin(a) * d * 0.9f;
    float rot = rng.Uniform(0, 3.14159f), ca = std::cos(rot), sa = std::sin(rot);
    float len = rng.Uniform(2.2f, 3.6f) * std::max(1.0f, r / 40.0f);
    c.Fill(lx - len, ly - len, lx + len, ly + len,
           [&](float x, float y) {
             float u = (x - lx) * ca + (y - ly) * sa, v = -(x - lx) * sa + (y - ly) * ca;
             return SdEllipse(u, v, 0, 0, len, len * 0.5f);
           },
           [&](float, float, float) { return WithAlpha(lit, 0.8f); });
  }
}

// A tapering trunk from (bx, by) up to (tx, ty) with bark streaks.
void Trunk(Canvas& c, float bx, float by, float tx, float ty, float wb, float wt, Color bark, uint32_t seed) {
  // The corners must run round the outline in order; wb and wt are half-widths at the base and the
  // top.
  std::vector<Vec2> poly = {{bx - wb, by}, {tx - wt, ty}, {tx + wt, ty}, {bx + wb, by}};
  // Roots that flare out into the ground.
  for (int s = -1; s <= 1; s += 2) {
    // Each root is two limbs meeting at 1.1 wb from the middle, the outer one thinner. They are
    // drawn before the trunk, which covers their upper ends.
    FillLimb(c, {bx + s * wb * 0.4f, by - wb * 1.2f}, {bx + s * wb * 1.1f, by - wb * 0.2f}, wb * 0.34f, Scale(bark, 0.9f));
    FillLimb(c, {bx + s * wb * 1.1f, by - wb * 0.2f}, {bx + s * wb * 1.6f, by + 2}, wb * 0.18f, Scale(bark, 0.85f));
  }
  c.Fill(std::min(bx, tx) - wb, ty, std::max(bx, tx) + wb, by, [&](float x, float y) { return SdPolygon(x, y, poly); },
         [&](float x, float y, float) {
           // t runs from 0 at the top to 1 at the base, and the floor of 1 guards the division
           // when the trunk has no height.
           float t = (y - ty) / std::max(1.0f, by - ty);
           float cxl = tx + (bx - tx) * t, w = wt + (wb - wt) * t;
           float u = (x - cxl) / w;  // -1..1 across the trunk
           float l = LightAt(u, 0, std::sqrt(std::max(0.0f, 1 - u * u)));
           float streak = Fbm(x / 2.5f, y / 14.0f, seed, 2);
           return Scale(bark, 0.5f + 0.65f * l + (streak - 0.5f) * 0.4f);
         });
}

// AddScenery fills these by position, so the order of the fields matters.
struct TreeStyle {
  Color leaf, leafDark, bark;
  bool burning = false;
};

// Draws trunk, branches and crown from one random stream, then the fire last. Since the fire's
// draws follow all the others, a burning and a healed tree with the same seed, size and
// canopyScale have the same shape.
Canvas PaintTree(int w, int h, uint32_t seed, const TreeStyle& st, float canopyScale) {
  Canvas c(w, h);
  Rng rng(seed);
  float baseX = w * 0.5f, baseY = h - 14.0f;
  float topY = h * 0.42f;
  Trunk(c, baseX, baseY, baseX + rng.Uniform(-6, 6), topY, w * 0.055f, w * 0.03f, st.bark, seed);
  // Branches into the crown.
  for (int i = 0; i < 3; ++i) {
    float side = i == 1 ? 0 : (i == 0 ? -1.0f : 1.0f);
    FillLimb(c, {baseX, topY + 30}, {baseX + side * w * 0.18f, topY - 10 - i * 8.0f}, w * 0.018f, st.bark);
  }
  // The crown: dark clumps behind, lit ones in front, brightest at the upper left.
  float crx = w * 0.42f * canopyScale, cry = h * 0.3f * canopyScale, ccy = h * 0.33f;
  int n = 18;
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < n; ++i) {
      // The root keeps clumps from crowding at the middle; a plain radius would put half of them
      // within half the distance.
      float a = rng.Uniform(0, 2 * kPi), d = std::sqrt(rng.Uniform(0, 1));
      float x = baseX + std::cos(a) * crx * d * 0.8f, y = ccy + std::sin(a) * cry * d * 0.8f;
      float r = w * rng.Uniform(0.12f, 0.19f) * canopyScale;
      // The shade is 0.3 at the crown's middle. For w = 320 it reaches the pure leaf colour 77
      // pixels towards the upper left, x and y offsets added, and the pure dark one at 179 the
      // other way.
      Color col = pass == 0 ? st.leafDark : Mix(st.leaf, st.leafDark, Clamp01((x - baseX + y - ccy) / (w * 0.8f) + 0.3f));
      // Low front clumps are dropped so the dark ones show as the crown's underside. The random
      // values are already drawn, so a drop does not shift the clumps after it.
      if (pass == 1 && y > ccy + cry * 0.45f) continue;
      // The back clumps sit lower and larger to show around the front ones. The seed steps of 7
      // and 97 do not coincide for these counts, so no two clumps get the same seed.
      LeafClump(c, x, y + (pass == 0 ? 8 : 0), pass == 0 ? r * 1.1f : r, col, seed + i * 7 + pass * 97);
    }
  // The rim comes before the fire, so embers and cracks stay free of ink.
  c = Inked(c, 1.8f);
  if (st.burning) {
    // Embers smoulder in the crown and the bark glows along its cracks.
    for (int i = 0; i < 26; ++i) {
      float x = baseX + rng.Uniform(-crx, crx) * 0.8f, y = ccy + rng.Uniform(-cry, cry) * 0.8f;
      // An ember lands only where the picture is at least half opaque, so gaps get none and a tree
      // may hold fewer than 26.
      if (c.At(std::clamp(static_cast<int>(x), 0, w - 1), std::clamp(static_cast<int>(y), 0, h - 1)).a < 0.5f) continue;
      Glow(c, x, y, rng.Uniform(5, 11), WithAlpha(pal::kEmber, 0.8f));
      FillEllipse(c, x, y, 1.6f, 1.6f, pal::kEmberHot);
    }
    for (int i = 0; i < 4; ++i) {
      // For h = 400 the cracks start at 188, 235, 282 and 329, and the odd ones lean the other
      // way.
      float y0 = topY + 20 + i * (baseY - topY - 30) / 4.0f;
      FillCapsule(c, {baseX - 3 + i % 2 * 5.0f, y0}, {baseX + 2 - i % 2 * 4.0f, y0 + 16}, 1.4f, pal::kEmber);
    }
  }
  return c;
}

// A rounded boulder with facets, optional moss on top and burning cracks.
Canvas PaintRock(int w, int h, uint32_t seed, bool moss, bool burning) {
  Canvas c(w, h);
  // The shape comes from noise on the seed alone; the random stream serves only the cracks. So a
  // rock and its burning twin match in outline.
  Rng rng(seed);
  float cx = w * 0.5f, cy = h * 0.6f, rx = w * 0.42f, ry = h * 0.36f;
  Color stone = burning ? Rgb(0x5a524e) : pal::kStone;
  c.Fill(0, 0, static_cast<float>(w), static_cast<float>(h),
         [&](float x, float y) {
           float bump = (Fbm(x / 18.0f, y / 18.0f, seed, 2) - 0.5f) * rx * 0.3f;
           return SdEllipse(x, y, cx, cy, rx, ry) + bump;
         },
         [&](float x, float y, float) {
           float nx = (x - cx) / rx, ny = (y - cy) / ry;
           float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
           // Facets: quantise the light a little.
           float l = LightAt(nx, ny, nz);
           // Rounds the light down to quarters, with noise deciding the uneven borders: l = 0.6
           // gives 2.4, so noise under 0.6 yields 0.5 and more yields 0.75.
           l = std::floor(l * 4 + Fbm(x / 10.0f, y / 10.0f, seed + 3, 2)) / 4.0f;
           Color col = Scale(stone, 0.5f + 0.6f * l);
           if (moss) {
             // Height helps the moss: at the top -ny adds 0.6, so noise over 0.15 is enough, while
             // at the bottom it takes 0.6 away and no noise reaches 0.75.
             float m = Fbm(x / 8.0f, y / 8.0f, seed + 5, 3) + (-ny) * 0.6f;
             if (m > 0.75f) col = Mix(col, Scale(pal::kMoss, 0.7f + 0.5f * l), Smooth(0.75f, 0.85f, m));
           }
           return col;
         });
  // A shadowed base line.
  c = Inked(c, 1.6f);
  if (burning) {
    for (int i = 0; i < 3; ++i) {
      float x0 = cx + rng.Uniform(-rx, rx) * 0.6f, y0 = cy + rng.Uniform(-ry, ry) * 0.5f;
      Vec2 a{x0, y0}, b{x0 + rng.Uniform(-12, 12), y0 + rng.Uniform(6, 16)};
      Glow(c, (a.x + b.x) / 2, (a.y + b.y) / 2, 14, WithAlpha(pal::kEmber, 0.5f));
      FillCapsule(c, a, b, 1.6f, pal::kEmberHot);
    }
  }
  return c;
}

// Dark leaves go first and 4 pixels lower, then light ones 4 pixels higher, which leaves a shaded
// lower edge.
Canvas PaintBush(int w, int h, uint32_t seed, bool berries) {
  Canvas c(w, h);
  Rng rng(seed);
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 9; ++i) {
      float x = w * rng.Uniform(0.25f, 0.75f), y = h * rng.Uniform(0.4f, 0.7f);
      float r = w * rng.Uniform(0.16f, 0.24f);
      LeafClump(c, x, y + (pass ? -4 : 4), r, pass ? pal::kLeaf : pal::kLeafDark, seed + i + pass * 31);
    }
  c = Inked(c, 1.5f);
  if (berries)
    for (int i = 0; i < 10; ++i) {
      float x = w * rng.Uniform(0.25f, 0.75f), y = h * rng.Uniform(0.35f, 0.7f);
      // The ranges keep x and y inside the canvas, so the lookup needs no clamp. Berries over thin
      // or empty places are skipped, so a bush may show fewer than ten.
      if (c.At(static_cast<int>(x), static_cast<int>(y)).a < 0.9f) continue;
      FillBall(c, x, y, 3, 3, Rgb(0xc23b4a));
    }
  return c;
}

// The ancient tree the spirits live in, with five little round doors.
Canvas PaintSpiritTree() {
  // The positions below are fixed pixels of this canvas; changing its size means moving them too.
  // AddScenery shrinks the result to 0.8 each way.
  const int w = 560, h = 640;
  Canvas c(w, h);
  TreeStyle st{Rgb(0x4f8f45), Rgb(0x2c5a30), Rgb(0x7a5a40), false};
  float baseX = w * 0.5f, baseY = h - 24.0f;
  Trunk(c, baseX, baseY, baseX + 6, 300, 66, 40, st.bark, 311);
  // Big branches reaching into the crown.
  for (int s = -1; s <= 1; s += 2) FillLimb(c, {baseX + s * 20.0f, 330}, {baseX + s * 150.0f, 210}, 14, st.bark);
  Rng rng(57);
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 32; ++i) {
      float a = rng.Uniform(0, 2 * kPi), d = std::sqrt(rng.Uniform(0, 1));
      float x = baseX + std::cos(a) * 170 * d, y = 190 + std::sin(a) * 95 * d;
      float r = rng.Uniform(52, 76);
      if (pass == 1 && y > 250) continue;
      Color col = pass == 0 ? st.leafDark : Mix(st.leaf, st.leafDark, Clamp01((x - baseX + y - 190) / 500.0f + 0.3f));
      LeafClump(c, x, y + (pass == 0 ? 14 : 0), r, col, 900 + i * 13 + pass * 7);
    }
  c = Inked(c, 2.2f);
  // Five round doors in the trunk and roots, each with a tiny lamp.
  const float doors[5][2] = {{-30, 520}, {26, 468}, {-8, 404}, {38, 566}, {-44, 590}};
  // The pairs hold x from the trunk's middle and y from the top, so {-30, 520} lies at (250, 520).
  // Doors come after the ink and get no rim.
  for (const auto& d : doors) {
    float x = baseX + d[0], y = d[1];
    FillEllipse(c, x, y, 12, 15, Rgb(0x2a1d14));
    FillEllipse(c, x, y + 1, 9, 12, Rgb(0x4a3322));
    FillBall(c, x + 13, y - 11, 3.2f, 3.2f, pal::kEmberHot);
    Glow(c, x + 13, y - 11, 10, WithAlpha(pal::kEmberHot, 0.6f));
  }
  // Wisps of hanging moss and glowing motes.
  for (int i = 0; i < 16; ++i) {
    float x = rng.Uniform(120, 440), y = rng.Uniform(250, 290);
    float len = rng.Uniform(16, 34);
    FillCapsule(c, {x, y}, {x + std::sin(i * 1.3f) * 3, y + len}, 1.3f, WithAlpha(Rgb(0x9ab860), 0.75f));
  }
  for (int i = 0; i < 20; ++i) Glow(c, rng.Uniform(90, 470), rng.Uniform(90, 330), rng.Uniform(5, 10), WithAlpha(pal::kSpiritGlow, 0.7f));
  return c;
}

// A mossy ring of flat stones the spirits gather on (lies flat on the ground).
Canvas PaintPlatform() {
  const int w = 480, h = 270;
  Canvas c(w, h);
  float cx = w / 2.0f, cy = h / 2.0f;
  FillEllipse(c, cx, cy, 228, 126, WithAlpha(Rgb(0x2a3a22), 0.35f), 10);
  c.Fill(0, 0, w, h, [&](float x, float y) { return SdEllipse(x, y, cx, cy, 210, 114); },
         [&](float x, float y, float) {
           float n = Fbm(x / 16.0f, y / 9.0f, 404, 3);
           Color col = Mix(pal::kStoneDark, pal::kStone, n);
           float m = Fbm(x / 10.0f, y / 6.0f, 405, 2);
           if (m > 0.62f) col = Mix(col, pal::kMoss, 0.6f);
           return col;
         });
  // Paving joints.
  for (int i = 0; i < 12; ++i) {
    // Twelve joints 30 degrees apart run from the inner ring to 5 pixels short of the stone's side
    // edge.
    float a = i * kPi / 6;
    FillCapsule(c, {cx + std::cos(a) * 60, cy + std::sin(a) * 33}, {cx + std::cos(a) * 205, cy + std::sin(a) * 111}, 1.5f,
                WithAlpha(Rgb(0x3a3a36), 0.7f));
  }
  for (float r : {60.0f, 135.0f})
    c.Fill(0, 0, w, h, [&](float x, float y) { return std::fabs(SdEllipse(x, y, cx, cy, r, r * 0.55f)) - 1.4f; },
           [&](float, float, float) { return WithAlpha(Rgb(0x3a3a36), 0.7f); });
  // A faint spirit sigil in the middle.
  c.Fill(0, 0, w, h, [&](float x, float y) { return std::fabs(SdEllipse(x, y, cx, cy, 40, 22)) - 2; },
         [&](float, float, float) { return WithAlpha(pal::kMagic, 0.75f); });
  return c;
}

// A wall of corrupted thorn vines under a purple veil; iso tilts it along a diagonal.
Canvas PaintBarrier(int w, int h, int iso) {
  Canvas c(w, h);
  Rng rng(700 + iso);
  // With h = 375 the rise is 112.5 over a run of 224, about 1:2.
  const float rise = iso == 0 ? 0.0f : h * 0.3f;
  // Maps t from 0 at the left end to 1 at the right onto the foot of the wall. The later parts are
  // placed from it, so they follow the slope; iso above 0 lifts the right end, below 0 the left.
  auto base = [&](float t) {
    float x = 18 + t * (w - 36);
    float y = h - 22 - (iso > 0 ? t : (iso < 0 ? 1 - t : 0)) * rise;
    return Vec2{x, y};
  };
  // The veil: a glow rising from the wall, broken into wisps.
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) {
      float t = Clamp01((px - 18.0f) / (w - 36.0f));
      Vec2 b = base(t);
      float up = b.y - py;
      // Outside this span the fades below give zero anyway, so skipping only saves work.
      if (up < -6 || up > 120) continue;
      float wisp = Fbm(px / 14.0f, py / 30.0f, 712, 3);
      // The first factor fades the veil out upward, the second softens its foot, and the wisps
      // keep the alpha at 0.7 or less.
      float a = (1 - Smooth(0, 120, up)) * Smooth(-6, 8, up) * (0.25f + 0.45f * wisp);
      a *= Smooth(0, 0.08f, t) * Smooth(0, 0.08f, 1 - t);
      c.Blend(px, py, Rgb(0xa050e0), a);
    }
  // Stakes of dead wood at the ends and the middle.
  for (float t : {0.04f, 0.5f, 0.96f}) {
    Vec2 b = base(t);
    FillLimb(c, {b.x, b.y + 4}, {b.x + rng.Uniform(-4, 4), b.y - 78}, 6, pal::kBarkDark);
  }
  // Three vines weaving along the wall, with thorns.
  for (int v = 0; v < 3; ++v) {
    // From v = 0 to 2 the vines ride higher and swing wider and faster: lifts 18, 40 and 62.
    float lift = 18 + v * 22.0f, amp = 9 + v * 3.0f, freq = 9 + v * 3.0f, ph = v * 2.1f;
    Color col = Mix(pal::kCorruptDark, pal::kCorrupt, 0.3f + v * 0.3f);
    Vec2 prev{};
    for (int i = 0; i <= 48; ++i) {
      float t = i / 48.0f;
      Vec2 b = base(t);
      Vec2 p{b.x, b.y - lift - std::sin(t * freq + ph) * amp};
      if (i > 0) {
        FillLimb(c, prev, p, 4.2f - v * 0.6f, col);
        // Thorns sit on every fourth point, shifted by one for each vine so they do not line up,
        // and the next line turns them down and up in turn.
        if (i % 4 == v % 4) {
          float side = (i / 4) % 2 ? 1.0f : -1.0f;
          FillPolygon(c, {{p.x - 2.5f, p.y}, {p.x + 1, p.y + side * 11}, {p.x + 2.5f, p.y}}, pal::kBone);
        }
      }
      prev = p;
    }
  }
  c = Inked(c, 1.4f);
  // Glowing eyes of the corruption among the vines.
  for (int i = 0; i < 6; ++i) {
    Vec2 b = base(rng.Uniform(0.1f, 0.9f));
    float y = b.y - rng.Uniform(24, 70);
    Glow(c, b.x, y, 11, WithAlpha(pal::kCorruptGlow, 0.75f));
    FillEllipse(c, b.x, y, 2.2f, 1.6f, Rgb(0xffd0e0));
  }
  return c;
}

Canvas PaintLog() {
  Canvas c(220, 110);
  FillLimb(c, {40, 70}, {180, 50}, 22, pal::kBark);
  FillEllipse(c, 180, 50, 18, 21, Rgb(0xb08a5a));
  for (float r : {6.0f, 12.0f})
    c.Fill(160, 28, 200, 72, [&](float x, float y) { return std::fabs(SdEllipse(x, y, 180, 50, r * 0.85f, r)) - 0.8f; },
           [](float, float, float) { return Rgb(0x7a5a3a); });
  LeafClump(c, 90, 50, 14, pal::kMoss, 55);
  return Inked(c, 1.5f);
}

Canvas PaintStump() {
  Canvas c(140, 130);
  Trunk(c, 70, 112, 70, 50, 34, 30, pal::kBark, 77);
  FillEllipse(c, 70, 50, 30, 14, Rgb(0xb58e5e));
  c.Fill(30, 30, 110, 70, [&](float x, float y) { return std::fabs(SdEllipse(x, y, 70, 50, 18, 8)) - 0.8f; },
         [](float, float, float) { return Rgb(0x7a5a3a); });
  return Inked(c, 1.5f);
}

Canvas PaintMushrooms() {
  Canvas c(120, 100);
  const float spots[3][3] = {{40, 80, 14}, {70, 86, 10}, {88, 76, 8}};
  for (const auto& m : spots) {
    // Each row is x and y of the foot, then the cap's radius. The stem ends just under the cap's
    // middle, so the cap must be drawn after it.
    FillLimb(c, {m[0], m[1]}, {m[0], m[1] - m[2] * 1.4f}, m[2] * 0.35f, pal::kBone);
    FillBall(c, m[0], m[1] - m[2] * 1.5f, m[2], m[2] * 0.6f, Rgb(0xc0503c));
    FillEllipse(c, m[0] - m[2] * 0.3f, m[1] - m[2] * 1.7f, m[2] * 0.18f, m[2] * 0.12f, Rgb(0xf6eee0));
  }
  return Inked(c, 1.3f);
}

Canvas PaintFlowers(uint32_t seed) {
  Canvas c(120, 80);
  Rng rng(seed);
  const Color petals[3] = {Rgb(0xf2e6a0), Rgb(0xe58fc0), Rgb(0xa9c8f0)};
  for (int i = 0; i < 9; ++i) {
    float x = rng.Uniform(15, 105), y = rng.Uniform(30, 72);
    FillCapsule(c, {x, y}, {x + rng.Uniform(-3, 3), y + 10}, 1.2f, pal::kLeafDark);
    Color p = petals[i % 3];
    for (int k = 0; k < 5; ++k) {
      float a = k * 2 * kPi / 5;
      FillEllipse(c, x + std::cos(a) * 3.5f, y + std::sin(a) * 3, 2.6f, 2.2f, p);
    }
    FillEllipse(c, x, y, 1.6f, 1.6f, pal::kGold);
  }
  return Inked(c, 1.0f);
}

// A fern: fronds of small leaflets fanning out from the ground.
Canvas PaintFern(uint32_t seed) {
  const int w = 140, h = 100;
  Canvas c(w, h);
  Rng rng(seed);
  for (int f = 0; f < 7; ++f) {
    // Fronds fan from -1.2 to 1.2 radians in steps of 0.4, where 0 is straight up, with a little
    // jitter.
    float a = -1.2f + 2.4f * f / 6 + rng.Uniform(-0.1f, 0.1f);
    float len = rng.Uniform(48, 62);
    Vec2 root{w / 2.0f, h - 8.0f};
    Vec2 tip{root.x + std::sin(a) * len, root.y - std::cos(a) * len * 0.75f};
    // Left-leaning fronds catch more light: they mix in 0.6 to 0.8 of the light green, the others
    // 0.42 to 0.5.
    Color col = Mix(pal::kLeafDark, pal::kLeafLight, 0.3f + 0.5f * (a < 0 ? 1.0f : 0.4f) * rng.Uniform(0.6f, 1.0f));
    FillCapsule(c, root, tip, 1.2f, Scale(col, 0.8f));
    for (int k = 1; k < 9; ++k) {
      float t = k / 9.0f;
      Vec2 p{root.x + (tip.x - root.x) * t, root.y + (tip.y - root.y) * t};
      float sz = 7 * (1 - t) + 2;
      for (int s2 = -1; s2 <= 1; s2 += 2) {
        // (px, py) is the frond's direction turned a quarter; dividing by n makes it unit length,
        // and s2 picks the side.
        float px = -(tip.y - root.y), py = tip.x - root.x, n = std::sqrt(px * px + py * py);
        Vec2 q{p.x + px / n * sz * s2, p.y + py / n * sz * s2};
        FillCapsule(c, p, q, 1.6f * (1 - t * 0.5f), col);
      }
    }
  }
  return Inked(c, 1.2f);
}

// A clump of tall grass with a few seed heads.
Canvas PaintTallGrass(uint32_t seed) {
  const int w = 110, h = 110;
  Canvas c(w, h);
  Rng rng(seed);
  for (int i = 0; i < 26; ++i) {
    float x0 = w / 2.0f + rng.Uniform(-18, 18), lean = rng.Uniform(-26, 26), len = rng.Uniform(50, 92);
    Color col = Mix(pal::kGrassDark, pal::kGrassLight, rng.Uniform(0.1f, 0.9f));
    Vec2 a{x0, h - 6.0f}, b{x0 + lean, h - 6.0f - len};
    FillCapsule(c, a, b, 1.5f, col);
    if (i % 6 == 0) FillEllipse(c, b.x, b.y, 2.4f, 5, Rgb(0xc8b870));
  }
  return Inked(c, 1.0f);
}

// A stone lantern of the spirits, with a small warm light inside.
Canvas PaintStoneLantern() {
  const int w = 90, h = 150;
  Canvas c(w, h);
  FillBox(c, 45, 138, 26, 8, 3, pal::kStoneDark);
  FillBox(c, 45, 110, 9, 24, 2, pal::kStone);
  FillBox(c, 45, 80, 22, 7, 2, pal::kStoneDark);
  FillBox(c, 45, 62, 17, 14, 2, pal::kStone);
  FillBox(c, 45, 62, 8, 8, 1, Rgb(0x2a2018));
  FillPolygon(c, {{14, 48}, {76, 48}, {56, 30}, {34, 30}}, pal::kStoneDark);
  FillBall(c, 45, 25, 7, 6, pal::kStone);
  LeafClump(c, 30, 86, 8, pal::kMoss, 91);
  c = Inked(c, 1.4f);
  // The light comes after the ink, so it has no dark rim.
  Glow(c, 45, 62, 22, WithAlpha(pal::kEmberHot, 0.6f));
  FillEllipse(c, 45, 63, 3.5f, 4.5f, Rgb(0xfff4c0));
  return c;
}

// Paints big and shrinks, for pictures laid out at a fixed size.
Canvas Shrunk(const Canvas& src, int w, int h) {
  // Width and height scale separately, so a source of other proportions is stretched.
  Canvas out(w, h);
  out.DrawScaled(src, 0, 0, static_cast<float>(w), static_cast<float>(h));
  return out;
}

}  // namespace

// Each entry pairs a name and size with a painter whose canvas has that same size, so the two must
// change together. The painters are handed over as functions, not called here.
void AddScenery(Catalog& cat) {
  cat.Image("KodamaTree", kSceneryDir, 448, 512, [] { return Shrunk(PaintSpiritTree(), 448, 512); });
  cat.Image("kodamaPlatform", kSceneryDir, 400, 225, [] { return Shrunk(PaintPlatform(), 400, 225); });
  const TreeStyle green{pal::kLeaf, pal::kLeafDark, pal::kBark, false};
  const TreeStyle autumn{Rgb(0x8a9a3a), Rgb(0x4f5a28), pal::kBark, false};
  const TreeStyle pine{Rgb(0x2f6a48), Rgb(0x1c4230), pal::kBarkDark, false};
  const TreeStyle burning{Rgb(0x6a3a3a), Rgb(0x3a2026), Rgb(0x3a2a24), true};
  const TreeStyle healed{Rgb(0x5f9a48), Rgb(0x335f30), pal::kBark, false};
  // Trees are painted large and shrunk, so their leaves stay fine.
  auto tree = [](int w, int h, uint32_t seed, TreeStyle st, float crown) {
    // Multiplies before dividing, as 4 / 3 alone is 1: 240 becomes 320. The inner lambda copies
    // its values, since it outlives this call.
    return [=] { return Shrunk(PaintTree(w * 4 / 3, h * 4 / 3, seed, st, crown), w, h); };
  };
  cat.Image("Tree1", kSceneryDir, 240, 300, tree(240, 300, 11, green, 1.0f));
  cat.Image("Tree2", kSceneryDir, 240, 300, tree(240, 300, 23, autumn, 0.95f));
  cat.Image("Tree3", kSceneryDir, 210, 315, tree(210, 315, 37, pine, 0.9f));
  cat.Image("Tree4", kSceneryDir, 270, 315, tree(270, 315, 41, green, 1.05f));
  for (int i = 1; i <= 2; ++i) {
    // The burning and healed forms of a number share this seed, so they keep one outline; the
    // mossy pair shares seed + 3.
    uint32_t seed = 500 + i * 17;
    std::string n = std::to_string(i);
    cat.Image("emberTree" + n, kSceneryDir, 240, 300, tree(240, 300, seed, burning, 0.95f));
    cat.Image("normTree" + n, kSceneryDir, 240, 300, tree(240, 300, seed, healed, 0.95f));
    cat.Image("emberRock" + n, kSceneryDir, 130, 100, [=] { return PaintRock(130, 100, seed, false, true); });
    cat.Image("normRock" + n, kSceneryDir, 130, 100, [=] { return PaintRock(130, 100, seed, false, false); });
    cat.Image("embermossRock" + n, kSceneryDir, 150, 112, [=] { return PaintRock(150, 112, seed + 3, true, true); });
    cat.Image("mossRock" + n, kSceneryDir, 150, 112, [=] { return PaintRock(150, 112, seed + 3, true, false); });
  }
  for (int i = 1; i <= 3; ++i) {
    uint32_t seed = 60 + i * 13;
    int w = 100 + i * 15, h = 82 + i * 8;
    // Only the second rock is mossy and only the third bush has berries.
    cat.Image("Rock" + std::to_string(i), kSceneryDir, w, h, [=] { return PaintRock(w, h, seed, i == 2, false); });
    cat.Image("Bush" + std::to_string(i), kSceneryDir, 130, 100, [=] { return PaintBush(130, 100, seed, i == 3); });
  }
  cat.Image("Log1", kSceneryDir, 160, 80, [] { return Shrunk(PaintLog(), 160, 80); });
  cat.Image("Stump1", kSceneryDir, 100, 94, [] { return Shrunk(PaintStump(), 100, 94); });
  cat.Image("Mushrooms1", kSceneryDir, 90, 75, [] { return Shrunk(PaintMushrooms(), 90, 75); });
  cat.Image("Flowers1", kSceneryDir, 90, 60, [] { return Shrunk(PaintFlowers(5), 90, 60); });
  cat.Image("Flowers2", kSceneryDir, 90, 60, [] { return Shrunk(PaintFlowers(6), 90, 60); });
  cat.Image("Fern1", kSceneryDir, 140, 100, [] { return PaintFern(7); });
  cat.Image("Fern2", kSceneryDir, 140, 100, [] { return PaintFern(8); });
  cat.Image("TallGrass1", kSceneryDir, 110, 110, [] { return PaintTallGrass(9); });
  cat.Image("StoneLantern1", kSceneryDir, 90, 150, PaintStoneLantern);
  cat.Image("Barrier", kSceneryDir, 260, 160, [] { return PaintBarrier(260, 160, 0); });
  cat.Image("BarrierNE", kSceneryDir, 260, 375, [] { return PaintBarrier(260, 375, 1); });  // rises 1:2, as the ground grid
  cat.Image("BarrierNW", kSceneryDir, 260, 375, [] { return PaintBarrier(260, 375, -1); });
}
