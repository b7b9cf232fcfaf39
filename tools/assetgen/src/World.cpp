#include "World.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "Noise.h"
#include "Palette.h"

namespace world {

namespace {

const float kHalfW = kMapW / 2.0f, kHalfH = kMapH / 2.0f;

// Paths keep this far inside their regions, so what looks like dirt plays as dirt.
const float kInset = 22.0f;

float DirtDistance(const DirtRegion& r, float x, float y) {
  if (!r.isometric) {
    float cx = (r.llx + r.urx) / 2, cy = (r.lly + r.ury) / 2;
    float hw = (r.urx - r.llx) / 2 - kInset, hh = (r.lly - r.ury) / 2 - kInset;
    bool clearing = hw > 300 && hh > 250;
    if (clearing) {
      // An arena: a trampled oval with a lobed rim.
      float a = std::atan2((y - cy) / hh, (x - cx) / hw);
      float lobes = 1 + 0.06f * std::sin(a * 3 + cx * 0.01f) + 0.04f * std::sin(a * 5 + cy * 0.01f);
      return SdEllipse(x, y, cx, cy, hw * lobes, hh * lobes);
    }
    // A straight path wanders a little along its length, inside its box.
    bool alongX = hw > hh;
    float wander = std::sin((alongX ? x : y) / 570.0f) * 34 + std::sin((alongX ? x : y) / 190.0f + 0.7f) * 10;
    if (alongX) return SdBox(x, y - wander, cx, cy, hw, hh - 48, (hh - 48) * 0.9f);
    return SdBox(x - wander, y, cx, cy, hw - 48, hh, (hw - 48) * 0.9f);
  }
  float u = x / 2 + y, v = y - x / 2;
  float cu = (r.llx + r.urx) / 2, cv = (r.lly + r.ury) / 2;
  float hu = (r.urx - r.llx) / 2, hv = (r.lly - r.ury) / 2;
  // The long axis meanders a little inside the region.
  bool alongU = hu > hv;
  float along = alongU ? u : v;
  float wander = std::sin(along / 610.0f) * 38 + std::sin(along / 230.0f + 1.3f) * 12;
  float du, dv;
  if (alongU) {
    dv = std::fabs(v - cv - wander) - (hv - kInset - 52);
    du = std::fabs(u - cu) - hu;
  } else {
    du = std::fabs(u - cu - wander) - (hu - kInset - 52);
    dv = std::fabs(v - cv) - hv;
  }
  // u and v stretch distances across the path by about 1.1: close enough for an edge.
  return std::max(du, dv) * 0.9f;
}

// A cheap bound: how far (x, y) lies outside the region's own box.
float OutsideBox(const DirtRegion& r, float x, float y) {
  if (!r.isometric) {
    float cx = (r.llx + r.urx) / 2, cy = (r.lly + r.ury) / 2;
    return SdBox(x, y, cx, cy, (r.urx - r.llx) / 2, (r.lly - r.ury) / 2, 0);
  }
  float u = x / 2 + y, v = y - x / 2;
  float du = std::fabs(u - (r.llx + r.urx) / 2) - (r.urx - r.llx) / 2;
  float dv = std::fabs(v - (r.lly + r.ury) / 2) - (r.lly - r.ury) / 2;
  return std::max(du, dv) * 0.9f;
}

// The nearest region's distance, skipping regions far outside their boxes.
float NearestDirt(float x, float y) {
  float d = 1e9f;
  for (const DirtRegion& r : DirtRegions()) {
    if (OutsideBox(r, x, y) > std::min(d, 400.0f)) continue;
    d = std::min(d, DirtDistance(r, x, y));
  }
  return d;
}

// Signed distance to the nearest dirt, with a ragged, grassy edge.
float Dirt(float x, float y) {
  float d = NearestDirt(x, y);
  if (d > 80) return d;
  float rag = (Fbm(x / 90.0f, y / 90.0f, 70, 2) - 0.5f) * 60 + (Fbm(x / 34.0f, y / 34.0f, 71, 3) - 0.5f) * 36 +
              (Fbm(x / 9.0f, y / 9.0f, 72, 2) - 0.5f) * 14;
  return d + rag + 16;
}

// The slowly varying fields of the floor, worked out on an 8-pixel lattice and
// blended between its points (each point serves 64 pixels).
struct Low {
  float big, mid, dry, bloom, under;
};

Low LowAt(float x, float y) {
  return {Fbm(x / 1400.0f, y / 1400.0f, 1, 3), Fbm(x / 300.0f, y / 300.0f, 2, 3), Fbm(x / 700.0f + 40, y / 700.0f, 5, 2),
          Fbm(x / 500.0f, y / 500.0f, 31, 2), Fbm(x / 160.0f, y / 160.0f, 6, 3)};
}

Low LowField(float x, float y) {
  const float step = 8;
  struct Entry {
    int64_t key = INT64_MIN;
    Low v;
  };
  thread_local std::vector<Entry> cache(8192);
  float gx = x / step, gy = y / step;
  int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
  float tx = gx - ix, ty = gy - iy;
  auto at = [&](int i, int j) -> const Low& {
    int64_t key = (static_cast<int64_t>(i) << 32) ^ static_cast<uint32_t>(j);
    Entry& e = cache[(static_cast<uint32_t>(i) * 73856093u ^ static_cast<uint32_t>(j) * 19349663u) & 8191];
    if (e.key != key) {
      e.key = key;
      e.v = LowAt(i * step, j * step);
    }
    return e.v;
  };
  Low a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
  auto lerp = [&](float Low::*f) {
    float top = a.*f + (b.*f - a.*f) * tx, bot = c.*f + (d.*f - c.*f) * tx;
    return top + (bot - top) * ty;
  };
  return {lerp(&Low::big), lerp(&Low::mid), lerp(&Low::dry), lerp(&Low::bloom), lerp(&Low::under)};
}

// A tuft of tall grass: a fan of tapering blades on a sparse jittered grid.
bool GrassTuft(float x, float y, Color base, Color& out) {
  const float cell = 340;
  int cx = static_cast<int>(std::floor(x / cell)), cy = static_cast<int>(std::floor(y / cell));
  uint32_t h = Hash(static_cast<uint32_t>(cx), static_cast<uint32_t>(cy), 505);
  if (Hash01(h, 0) > 0.5f) return false;
  float bx = (cx + 0.3f + 0.4f * Hash01(h, 1)) * cell, by = (cy + 0.2f + 0.35f * Hash01(h, 2)) * cell;
  float dx = x - bx, dy = y - by;  // y up: blades grow towards +y
  if (dx < -100 || dx > 100 || dy < -8 || dy > 100) return false;
  int blades = 5 + static_cast<int>(Hash01(h, 3) * 4);
  for (int k = 0; k < blades; ++k) {
    float a = -0.85f + 1.7f * k / (blades - 1) + (Hash01(h, 10 + k) - 0.5f) * 0.3f;
    float len = 50 + 40 * Hash01(h, 20 + k);
    Vec2 root{bx + (k - blades / 2.0f) * 5.5f, by};
    Vec2 tip{root.x + std::sin(a) * len, root.y + std::cos(a) * len};
    float bax = tip.x - root.x, bay = tip.y - root.y;
    float t = Clamp01(((x - root.x) * bax + (y - root.y) * bay) / (bax * bax + bay * bay));
    float ex = x - root.x - bax * t, ey = y - root.y - bay * t;
    float r = 6.0f * (1 - t) + 1.2f;
    if (ex * ex + ey * ey < r * r) {
      // Lit on the upper left: blades leaning left catch the light.
      float lit = 0.78f + 0.3f * t + (a < 0 ? 0.12f : -0.05f);
      out = Scale(Mix(base, pal::kGrassDark, 0.35f), lit);
      return true;
    }
  }
  return false;
}

// Fallen leaves, gathered in drifts.
bool FallenLeaf(float x, float y, float drift, Color& out) {
  const float cell = 110;
  int cx = static_cast<int>(std::floor(x / cell)), cy = static_cast<int>(std::floor(y / cell));
  uint32_t h = Hash(static_cast<uint32_t>(cx), static_cast<uint32_t>(cy), 606);
  if (Hash01(h, 0) > drift) return false;
  float bx = (cx + 0.25f + 0.5f * Hash01(h, 1)) * cell, by = (cy + 0.25f + 0.5f * Hash01(h, 2)) * cell;
  float a = Hash01(h, 3) * 3.14159f, ca = std::cos(a), sa = std::sin(a);
  float u = (x - bx) * ca + (y - by) * sa, v = -(x - bx) * sa + (y - by) * ca;
  float d = (u * u) / 225.0f + (v * v) / 56.0f;
  if (d > 1) return false;
  const Color tones[3] = {Rgb(0xc08a3a), Rgb(0xa8602e), Rgb(0x8a7a3a)};
  out = Scale(tones[h % 3], 0.85f + 0.25f * (v > 0 ? 1.0f : 0.0f));
  return true;
}

Color Grass(float x, float y) {
  Low low = LowField(x, y);
  float big = low.big;
  float mid = low.mid;
  // Brush strokes: noise stretched along one diagonal.
  float p = (x * 0.83f + y * 0.55f) / 42.0f, q = (-x * 0.55f + y * 0.83f) / 12.0f;
  float brush = Fbm(p, q, 3, 2);
  float tuft = ValueNoise(x / 13.0f, y / 13.0f, 4);
  Color g = Mix(pal::kGrassDark, pal::kGrass, Smooth(0.3f, 0.7f, big));
  g = Mix(g, pal::kGrassLight, Smooth(0.58f, 0.78f, mid) * 0.55f);
  // Warmer, drier patches.
  float dry = low.dry;
  g = Mix(g, Rgb(0x8a9a4a), Smooth(0.62f, 0.8f, dry) * 0.5f);
  float k = 0.94f + (brush - 0.5f) * 0.26f + (tuft - 0.5f) * 0.12f;
  // Painted blades of grass: one short stroke per small cell, leaning a little.
  const float cell = 17;
  int cx = static_cast<int>(std::floor(x / cell)), cy = static_cast<int>(std::floor(y / cell));
  for (int j = 0; j <= 1; ++j) {
    uint32_t h = Hash(static_cast<uint32_t>(cx), static_cast<uint32_t>(cy - j), 404);
    float bx = (cx + Hash01(h, 1)) * cell, by = (cy - j + Hash01(h, 2)) * cell;
    float len = 8 + 7 * Hash01(h, 3), lean = (Hash01(h, 4) - 0.5f) * 0.8f;
    float t = Clamp01((y - by) / len);
    float dx = x - (bx + lean * len * t), dy = y - (by + len * t);
    if (y >= by - 1 && y <= by + len + 1 && dx * dx < 2.6f * (1 - t * 0.6f) && std::fabs(dy) < len) {
      k *= (h & 1) ? 1.13f : 0.86f;
      break;
    }
  }
  g = Scale(g, k);
  // The glade around the spirits' tree is sunnier.
  float r = std::sqrt(x * x + y * y * 2.0f);
  g = Mix(g, Rgb(0x8fbc5a), (1 - Smooth(500, 1300, r)) * 0.35f);
  // The forest thickens towards the map's edge: darker, with undergrowth.
  float edge = std::max(std::fabs(x) / kHalfW, std::fabs(y) / kHalfH);
  float under = low.under;
  float rim = Smooth(0.5f, 0.95f, edge + (under - 0.5f) * 0.12f);
  g = Mix(g, Mix(Rgb(0x1c3222), Rgb(0x2e4c2a), under), rim * 0.75f);
  return g;
}

Color DirtColor(float x, float y) {
  float patch = Fbm(x / 120.0f, y / 120.0f, 11, 3);
  float grain = ValueNoise(x / 7.0f, y / 7.0f, 12);
  float p = (x * 0.83f + y * 0.55f) / 55.0f, q = (-x * 0.55f + y * 0.83f) / 9.0f;
  float stroke = Fbm(p, q, 14, 2);
  Color d = Mix(pal::kDirtDark, pal::kDirt, Smooth(0.25f, 0.7f, patch));
  d = Mix(d, pal::kDirtLight, Smooth(0.65f, 0.85f, Fbm(x / 60.0f, y / 60.0f, 13, 2)) * 0.5f);
  return Scale(d, 0.93f + (grain - 0.5f) * 0.12f + (stroke - 0.5f) * 0.18f);
}

// Small things scattered on a hashed grid: pebbles on dirt, flowers on grass.
bool Scatter(float x, float y, float cell, uint32_t seed, float chance, Color& out, bool flowers) {
  int cx = static_cast<int>(std::floor(x / cell)), cy = static_cast<int>(std::floor(y / cell));
  uint32_t h = Hash(static_cast<uint32_t>(cx), static_cast<uint32_t>(cy), seed);
  if ((h & 1023) / 1023.0f > chance) return false;
  float px = (cx + 0.2f + 0.6f * Hash01(h, 1)) * cell, py = (cy + 0.2f + 0.6f * Hash01(h, 2)) * cell;
  float r = flowers ? 9.0f + 3.0f * Hash01(h, 3) : 7.0f + 7.0f * Hash01(h, 3);
  float dx = x - px, dy = (y - py) * (flowers ? 1.0f : 1.4f);
  float d2 = (dx * dx + dy * dy) / (r * r);
  if (flowers) {
    // Five petals around a golden heart.
    float a = std::atan2(dy, dx) + Hash01(h, 5) * 6.283f;
    float petal = 0.62f + 0.38f * std::fabs(std::cos(a * 2.5f));
    if (d2 > petal * petal) return false;
  } else if (d2 > 1) {
    return false;
  }
  if (flowers) {
    const Color petals[4] = {Rgb(0xf4efe0), Rgb(0xf2d65a), Rgb(0xe58fc0), Rgb(0xa9c0f0)};
    out = d2 < 0.18f ? pal::kGold : petals[h % 4];
  } else {
    // Lit from the upper left: y is up here, so the lit side has dx < 0, dy > 0.
    float l = Clamp01(0.6f + (-dx + dy) / (r * 2.2f));
    out = Scale(Mix(pal::kStoneDark, pal::kStone, Hash01(h, 4)), 0.7f + 0.5f * l);
  }
  return true;
}

float Clearing(float x, float y) {
  float c = 1 - Smooth(0, 360, NearestDirt(x, y));
  float g = std::sqrt(x * x + y * y * 2.0f);
  return std::max(c, 1 - Smooth(700, 1500, g));
}

// Canopy blobs of trees above the picture, on a jittered grid worked out once.
struct Canopy {
  bool present;
  float cx, cy, r;
  uint32_t h;
};

const float kCanopyCell = 620;
const int kCanopyCols = 24, kCanopyRows = 16;  // cells -12..11, -8..7 cover the map

struct CanopyGrid {
  std::vector<Canopy> cells;
  CanopyGrid(uint32_t seed, float density) : cells(kCanopyCols * kCanopyRows) {
    for (int j = 0; j < kCanopyRows; ++j)
      for (int i = 0; i < kCanopyCols; ++i) {
        int gx = i - kCanopyCols / 2, gy = j - kCanopyRows / 2;
        uint32_t h = Hash(static_cast<uint32_t>(gx), static_cast<uint32_t>(gy), seed);
        Canopy& c = cells[j * kCanopyCols + i];
        c.cx = (gx + Hash01(h, 1)) * kCanopyCell;
        c.cy = (gy + Hash01(h, 2)) * kCanopyCell;
        float local = density * (0.35f + 0.9f * (1 - Clearing(c.cx, c.cy)));
        c.present = Hash01(h, 3) <= local;
        c.r = 240 + 220 * Hash01(h, 4);
        c.h = h;
      }
  }
};

float Canopies(float x, float y, const CanopyGrid& grid, uint32_t seed) {
  int gx = static_cast<int>(std::floor(x / kCanopyCell)), gy = static_cast<int>(std::floor(y / kCanopyCell));
  float best = 0;
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      int ci = gx + i + kCanopyCols / 2, cj = gy + j + kCanopyRows / 2;
      if (ci < 0 || cj < 0 || ci >= kCanopyCols || cj >= kCanopyRows) continue;
      const Canopy& c = grid.cells[cj * kCanopyCols + ci];
      if (!c.present) continue;
      float dx = x - c.cx, dy = y - c.cy;
      float far = (dx * dx + dy * dy) / (c.r * c.r * 1.45f);
      if (far > 1) continue;
      float a = std::atan2(dy, dx);
      float lobes = 1 + 0.12f * std::sin(a * 6 + c.h % 17) + 0.08f * std::sin(a * 11 + c.h % 5);
      float d = std::sqrt(dx * dx + dy * dy) / (c.r * lobes);
      best = std::max(best, 1 - Smooth(0.72f, 1.0f, d));
    }
  if (best <= 0) return 0;
  // Light through the leaves.
  float holes = Fbm(x / 70.0f, y / 70.0f, seed + 5, 3);
  return best * (0.55f + 0.45f * Smooth(0.35f, 0.6f, holes));
}

}  // namespace

const std::vector<DirtRegion>& DirtRegions() {
  static const std::vector<DirtRegion> regions = {
      // The four corner arenas and the southern one (plain boxes).
      {false, -4100, 2130, -2700, 1270},
      {false, 2700, 2130, 4100, 1270},
      {false, -4100, -1270, -2700, -2130},
      {false, 2700, -1270, 4100, -2130},
      {false, -760, -1590, 760, -2310},
      // The yard under the spirits' tree.
      {false, -520, 320, 520, -320},
      // The two long diagonal paths through the middle (isometric).
      {true, -3300, 210, 3300, -210},
      {true, -210, 3300, 210, -3300},
      // Straight paths: to the southern arena, and the northern and southern links.
      {false, -190, -250, 190, -1720},
      {false, -2900, 1890, 2900, 1510},
      {false, -2900, -1510, -600, -1890},
      {false, 600, -1510, 2900, -1890},
  };
  return regions;
}

const std::vector<Landmark>& Landmarks() {
  static const std::vector<Landmark> marks = {
      {"spirit tree glade", 0, 0},       {"north-west arena", -3400, 1700}, {"north-east arena", 3400, 1700},
      {"south-west arena", -3400, -1700}, {"south-east arena", 3400, -1700}, {"southern arena", 0, -1950},
  };
  return marks;
}

Color Floor(float x, float y) {
  Color g = Grass(x, y);
  float d = Dirt(x, y);
  Color out = g;
  if (d < 14) {
    Color dirt = DirtColor(x, y);
    Color peb;
    if (Scatter(x, y, 64, 21, 0.22f, peb, false)) dirt = peb;
    // A darker lip where the grass meets the dirt.
    float lip = Smooth(-26, -4, d) * (1 - Smooth(-4, 8, d));
    dirt = Scale(dirt, 1 - lip * 0.18f);
    out = Mix(g, dirt, Smooth(12, -6, d));
  } else {
    // Worn, yellowed grass around the dirt where feet have strayed.
    if (d < 140) {
      float worn = (1 - Smooth(14, 140, d)) * Smooth(0.3f, 0.7f, Fbm(x / 40.0f, y / 40.0f, 35, 2));
      out = Mix(out, Rgb(0x8f9250), worn * 0.45f);
    }
    float bloom = LowField(x, y).bloom;
    float r = std::sqrt(x * x + y * y * 2.0f);
    // Flowers grow in drifts, thickest in the glade.
    float drift = Smooth(0.55f, 0.75f, Fbm(x / 140.0f, y / 140.0f, 32, 2));
    float chance = (Smooth(0.6f, 0.8f, bloom) * 0.6f + (1 - Smooth(600, 1200, r)) * 0.45f) * drift;
    Color fl;
    if (chance > 0.01f && Scatter(x, y, 70, 33, chance, fl, true)) {
      out = fl;
    } else if (GrassTuft(x, y, g, fl)) {
      out = fl;
    } else {
      float leaves = Smooth(0.62f, 0.8f, LowField(x, y).dry) * 0.5f;
      if (leaves > 0.01f && FallenLeaf(x, y, leaves, fl)) out = Mix(out, fl, 0.9f);
    }
  }
  return out;
}

float Shade(int map, float x, float y) {
  float hw = kChunkW * kShadowGrid / 2.0f, hh = kChunkH * kShadowGrid / 2.0f;
  float inner = std::max(std::fabs(x) / hw, std::fabs(y) / hh);
  if (map == 2) {
    // The tutorial: a darker wood around the glade, fading out at the picture's edge.
    float forest = Smooth(0.2f, 0.75f, inner) * (1 - Smooth(0.82f, 1.0f, inner));
    static const CanopyGrid grid(9090, 0.75f);
    float c = Canopies(x, y, grid, 9090) * (1 - Smooth(0.85f, 1.0f, inner));
    float a = 1 - (1 - forest * 0.45f) * (1 - c * 0.5f);
    return a * (1 - Clearing(x, y) * 0.4f);
  }
  // Canopies, fading out into the floor's own dark rim.
  static const CanopyGrid grid(4040, 0.6f);
  float c = Canopies(x, y, grid, 4040);
  return c * 0.5f * (1 - Smooth(0.7f, 1.0f, inner));
}

Color ShadeColor() { return Rgb(0x0a1a16); }

Color ShadowPixel(int map, float x, float y) {
  float a = Shade(map, x, y);
  if (a > 0.06f) return WithAlpha(ShadeColor(), a);
  // Sun falls through gaps in the canopy onto open ground.
  float hw = kChunkW * kShadowGrid / 2.0f, hh = kChunkH * kShadowGrid / 2.0f;
  float inner = std::max(std::fabs(x) / hw, std::fabs(y) / hh);
  float sun = Smooth(0.6f, 0.78f, Fbm(x / 260.0f + 7, y / 260.0f, map * 13 + 77, 3)) * (1 - a / 0.06f) *
              (1 - Smooth(0.45f, 0.7f, inner));
  if (sun <= 0.01f) return WithAlpha(ShadeColor(), a);
  return WithAlpha(Rgb(0xfff0b0), sun * 0.14f);
}

}  // namespace world
