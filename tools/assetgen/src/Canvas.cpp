/*
 * Turns shapes into pixels on a float RGBA buffer. The Fill helpers pass a bounding box, a signed
 * distance and a colour function to Canvas::Fill, which makes coverage from the distance and
 * composites through Blend; Draw and DrawScaled end in Blend too. Colours stay straight-alpha, and
 * their channels may exceed 1, until ToRgba8 clamps them to bytes for WritePng.
 */
#include "Canvas.h"

#include <stb_image_write.h>

#include "Noise.h"

Canvas::Canvas(int w, int h, Color fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

// Shifting by half a pixel puts whole numbers on pixel centres, so Sample(0.5, 0.5) returns pixel
// (0, 0) unmixed. Reads past the border repeat the edge pixel, which needs a canvas of at least 1
// x 1.
Color Canvas::Sample(float x, float y) const {
  x -= 0.5f;
  y -= 0.5f;
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - x0, fy = y - y0;
  auto at = [&](int xx, int yy) {
    xx = std::clamp(xx, 0, w_ - 1);
    yy = std::clamp(yy, 0, h_ - 1);
    return At(xx, yy);
  };
  // Premultiplied interpolation keeps transparent neighbours from darkening edges.
  Color c[4] = {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)};
  float wgt[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
  Color out{0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    float wa = wgt[i] * c[i].a;
    out.r += c[i].r * wa;
    out.g += c[i].g * wa;
    out.b += c[i].b * wa;
    out.a += wa;
  }
  // Back to straight alpha. If all four neighbours are transparent the result stays zero instead
  // of dividing by zero.
  if (out.a > 1e-6f) {
    out.r /= out.a;
    out.g /= out.a;
    out.b /= out.a;
  }
  return out;
}

// Pixels off the canvas are ignored, so callers may draw across the border. The weighted colours
// are divided by the combined alpha: half-covered white over opaque black gives 0.5 grey at alpha
// 1, while over an empty pixel it stays pure white at alpha 0.5.
void Canvas::Blend(int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  Color& d = At(x, y);
  float sa = Clamp01(c.a * coverage);
  if (sa <= 0) return;
  float oa = sa + d.a * (1 - sa);
  if (oa <= 1e-6f) return;
  d.r = (c.r * sa + d.r * d.a * (1 - sa)) / oa;
  d.g = (c.g * sa + d.g * d.a * (1 - sa)) / oa;
  d.b = (c.b * sa + d.b * d.a * (1 - sa)) / oa;
  d.a = oa;
}

void Canvas::Draw(const Canvas& src, int ox, int oy, float alpha) {
  for (int y = 0; y < src.h_; ++y)
    for (int x = 0; x < src.w_; ++x) Blend(ox + x, oy + y, src.At(x, y), alpha);
}

void Canvas::DrawScaled(const Canvas& src, float x, float y, float w, float h, float alpha) {
  int ix0 = std::max(0, static_cast<int>(std::floor(x)));
  int iy0 = std::max(0, static_cast<int>(std::floor(y)));
  int ix1 = std::min(w_, static_cast<int>(std::ceil(x + w)));
  int iy1 = std::min(h_, static_cast<int>(std::ceil(y + h)));
  for (int py = iy0; py < iy1; ++py)
    for (int px = ix0; px < ix1; ++px) {
      // Maps the centre of the target pixel back into src. With src 100 wide drawn 50 wide at x =
      // 10, pixel 10 reads u = 0.5 / 50 * 100 = 1. w and h must not be zero.
      float u = (px + 0.5f - x) / w * src.w_, v = (py + 0.5f - y) / h * src.h_;
      if (u < 0 || v < 0 || u > src.w_ || v > src.h_) continue;
      Blend(px, py, src.Sample(u, v), alpha);
    }
}

// Spreads alpha outwards into rim, then composites each pixel over its rim. The two passes must
// stay apart: writing pixels during the search would let the outline grow from itself. The work
// per pixel rises with the square of the radius.
void Canvas::Outline(float radius, Color color) {
  int r = static_cast<int>(std::ceil(radius));
  std::vector<float> rim(px_.size(), 0.0f);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      float best = 0;
      for (int dy = -r; dy <= r; ++dy) {
        int yy = y + dy;
        if (yy < 0 || yy >= h_) continue;
        for (int dx = -r; dx <= r; ++dx) {
          int xx = x + dx;
          if (xx < 0 || xx >= w_) continue;
          float dist = std::sqrt(static_cast<float>(dx * dx + dy * dy));
          // A one-pixel ramp centred on the radius: for radius 2, a distance of 1 counts fully, 2
          // counts half and 3 not at all.
          float fall = Clamp01(radius + 0.5f - dist);
          best = std::max(best, At(xx, yy).a * fall);
        }
      }
      rim[static_cast<size_t>(y) * w_ + x] = best;
    }
  for (size_t i = 0; i < px_.size(); ++i) {
    Color under = color;
    under.a = color.a * rim[i];
    Color top = px_[i];
    // Put the sprite over its rim.
    float sa = top.a, oa = sa + under.a * (1 - sa);
    if (oa <= 1e-6f) {
      px_[i] = {0, 0, 0, 0};
      continue;
    }
    px_[i] = {(top.r * sa + under.r * under.a * (1 - sa)) / oa, (top.g * sa + under.g * under.a * (1 - sa)) / oa,
              (top.b * sa + under.b * under.a * (1 - sa)) / oa, oa};
  }
}

void Canvas::Fade(float k) {
  for (Color& c : px_) c.a *= k;
}

std::vector<unsigned char> Canvas::ToRgba8() const {
  std::vector<unsigned char> out(px_.size() * 4);
  for (size_t i = 0; i < px_.size(); ++i) {
    const Color& c = px_[i];
    float a = Clamp01(c.a);
    // Fully transparent pixels carry no colour, which keeps the files small.
    bool clear = a < 0.5f / 255.0f;
    out[i * 4 + 0] = clear ? 0 : static_cast<unsigned char>(Clamp01(c.r) * 255.0f + 0.5f);
    out[i * 4 + 1] = clear ? 0 : static_cast<unsigned char>(Clamp01(c.g) * 255.0f + 0.5f);
    out[i * 4 + 2] = clear ? 0 : static_cast<unsigned char>(Clamp01(c.b) * 255.0f + 0.5f);
    out[i * 4 + 3] = static_cast<unsigned char>(a * 255.0f + 0.5f);
  }
  return out;
}

bool Canvas::WritePng(const std::string& path) const {
  std::vector<unsigned char> rgba = ToRgba8();
  return stbi_write_png(path.c_str(), w_, h_, 4, rgba.data(), w_ * 4) != 0;
}

// Measures in units of the radii, then scales by the smaller one. This is exact for circles and on
// the outline, but too short beyond the long ends: with radii 20 and 10, a point 10 pixels past
// the long end gives 5, so a soft edge spreads wider there.
float SdEllipse(float px, float py, float cx, float cy, float rx, float ry) {
  float dx = (px - cx) / rx, dy = (py - cy) / ry;
  float k = std::sqrt(dx * dx + dy * dy);
  return (k - 1.0f) * std::min(rx, ry);
}

float SdCapsule(float px, float py, Vec2 a, Vec2 b, float r) {
  float bax = b.x - a.x, bay = b.y - a.y, pax = px - a.x, pay = py - a.y;
  float len2 = bax * bax + bay * bay;
  // When both ends coincide the capsule becomes a disc around a.
  float h = len2 > 0 ? Clamp01((pax * bax + pay * bay) / len2) : 0.0f;
  float dx = pax - bax * h, dy = pay - bay * h;
  return std::sqrt(dx * dx + dy * dy) - r;
}

// hw and hh include the rounded corners: the box is shrunk by round, then grown back. Keep round
// no larger than the smaller half-size, or the shape ends up smaller than asked.
float SdBox(float px, float py, float cx, float cy, float hw, float hh, float round) {
  float qx = std::fabs(px - cx) - hw + round, qy = std::fabs(py - cy) - hh + round;
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - round;
}

// Takes the nearest edge's distance and flips the sign at each edge crossed, so winding order does
// not matter. Needs at least one point.
float SdPolygon(float px, float py, const std::vector<Vec2>& v) {
  size_t n = v.size();
  float dx = px - v[0].x, dy = py - v[0].y;
  float d = dx * dx + dy * dy;
  float s = 1.0f;
  for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
    float wx = px - v[i].x, wy = py - v[i].y;
    float t = Clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey));
    float bx = wx - ex * t, by = wy - ey * t;
    d = std::min(d, bx * bx + by * by);
    // The half-open height test counts a vertex shared by two edges once, not twice.
    bool c1 = py >= v[i].y, c2 = py < v[j].y, c3 = ex * wy > ey * wx;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// The direction has a length of about 1, so a surface facing the viewer gets 0.66 and one turned
// away from the light gets 0.
float LightAt(float nx, float ny, float nz) {
  // Light from the upper left and in front; y grows downwards on screen.
  const float lx = -0.48f, ly = -0.58f, lz = 0.66f;
  float d = nx * lx + ny * ly + nz * lz;
  return std::max(0.0f, d);
}

namespace {
// Ambient plus diffuse light: facing the viewer, k = 0.52 + 0.62 * 0.66, about 0.93. Facing the
// light it passes 1, so bright colours can overshoot.
Color Lit(const Color& col, float nx, float ny, float nz) {
  float l = LightAt(nx, ny, nz);
  float k = 0.52f + 0.62f * l;
  Color out = Scale(col, k);
  // A cool tint in the shade, a warm one in the light.
  out.b += (1 - l) * 0.05f;
  out.r += l * l * 0.05f;
  return out;
}
}  // namespace

void FillEllipse(Canvas& c, float cx, float cy, float rx, float ry, Color col, float soft) {
  c.Fill(cx - rx, cy - ry, cx + rx, cy + ry, [&](float x, float y) { return SdEllipse(x, y, cx, cy, rx, ry); },
         [&](float, float, float) { return col; }, soft);
}

void FillCapsule(Canvas& c, Vec2 a, Vec2 b, float r, Color col, float soft) {
  c.Fill(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
         [&](float x, float y) { return SdCapsule(x, y, a, b, r); }, [&](float, float, float) { return col; }, soft);
}

void FillPolygon(Canvas& c, const std::vector<Vec2>& pts, Color col, float soft) {
  // An empty list leaves this box inside out, so Fill visits no pixels and SdPolygon never reads a
  // missing point.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Vec2& p : pts) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  c.Fill(x0, y0, x1, y1, [&](float x, float y) { return SdPolygon(x, y, pts); },
         [&](float, float, float) { return col; }, soft);
}

void FillBox(Canvas& c, float cx, float cy, float hw, float hh, float round, Color col, float soft) {
  c.Fill(cx - hw, cy - hh, cx + hw, cy + hh, [&](float x, float y) { return SdBox(x, y, cx, cy, hw, hh, round); },
         [&](float, float, float) { return col; }, soft);
}

namespace {
// Noise of 0.5 leaves the colour alone; 0.75 with grain 0.2 brightens it by 5%. The pattern
// follows canvas coordinates, not the shape's own position.
Color Mottled(Color c, float x, float y, float grain, float size) {
  if (grain <= 0) return c;
  float n = Fbm(x / size, y / size, 4711, 2);
  return Scale(c, 1 + (n - 0.5f) * grain);
}
}  // namespace

void FillBall(Canvas& c, float cx, float cy, float rx, float ry, Color col, float soft, float grain, float grainSize) {
  c.Fill(cx - rx, cy - ry, cx + rx, cy + ry, [&](float x, float y) { return SdEllipse(x, y, cx, cy, rx, ry); },
         [&](float x, float y, float) {
           float nx = (x - cx) / rx, ny = (y - cy) / ry;
           // Soft edges shade pixels beyond the rim too; without the cap the square root below
           // would get a negative number.
           float r2 = std::min(1.0f, nx * nx + ny * ny);
           return Mottled(Lit(col, nx, ny, std::sqrt(1 - r2)), x, y, grain, grainSize);
         },
         soft);
}

void FillLimb(Canvas& c, Vec2 a, Vec2 b, float r, Color col, float soft, float grain, float grainSize) {
  float bax = b.x - a.x, bay = b.y - a.y;
  float len2 = bax * bax + bay * bay;
  c.Fill(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
         [&](float x, float y) { return SdCapsule(x, y, a, b, r); },
         [&](float x, float y, float) {
           // Finds the same nearest axis point as SdCapsule, so the normal points straight out
           // from the axis and the round ends shade like balls.
           float h = len2 > 0 ? Clamp01(((x - a.x) * bax + (y - a.y) * bay) / len2) : 0.0f;
           float nx = (x - a.x - bax * h) / r, ny = (y - a.y - bay * h) / r;
           float r2 = std::min(1.0f, nx * nx + ny * ny);
           return Mottled(Lit(col, nx, ny, std::sqrt(1 - r2)), x, y, grain, grainSize);
         },
         soft);
}

void Glow(Canvas& c, float cx, float cy, float radius, Color col, float power) {
  c.Fill(cx - radius, cy - radius, cx + radius, cy + radius,
         [&](float x, float y) { return SdEllipse(x, y, cx, cy, radius, radius); },
         [&](float x, float y, float) {
           // Alpha reaches 0 at the radius, so the fill's own edge does not show. With power 2,
           // halfway out keeps a quarter of the alpha.
           float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / radius;
           return WithAlpha(col, col.a * std::pow(Clamp01(1 - d), power));
         },
         1.0f);
}
