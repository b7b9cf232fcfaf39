#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// Straight-alpha colour, components 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

inline Color Rgb(int hex, float a = 1.0f) {
  return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, a};
}
inline Color Mix(const Color& x, const Color& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
inline Color Scale(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
inline Color WithAlpha(Color c, float a) {
  c.a = a;
  return c;
}
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Smooth(float e0, float e1, float x) {
  float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

struct Vec2 {
  float x = 0, y = 0;
};

// A float RGBA picture; y grows downwards, pixel centres at +0.5.
class Canvas {
 public:
  Canvas() = default;
  Canvas(int w, int h, Color fill = {0, 0, 0, 0});

  int Width() const { return w_; }
  int Height() const { return h_; }
  Color& At(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
  const Color& At(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
  Color Sample(float x, float y) const;  // bilinear, clamped

  // Porter-Duff "over" of c (its alpha times coverage) onto one pixel.
  void Blend(int x, int y, Color c, float coverage);
  // Paints the other canvas over this one with its top-left at (ox, oy).
  void Draw(const Canvas& src, int ox, int oy, float alpha = 1.0f);
  // Paints src scaled to the rectangle (x, y, w, h), bilinear.
  void DrawScaled(const Canvas& src, float x, float y, float w, float h, float alpha = 1.0f);

  // Fills the shape whose signed distance (pixels, negative inside) sdf gives,
  // taking each pixel's colour from shade(x, y, distance). soft widens the edge.
  template <class Sdf, class Shade>
  void Fill(float x0, float y0, float x1, float y1, Sdf sdf, Shade shade, float soft = 1.0f) {
    int ix0 = std::max(0, static_cast<int>(std::floor(x0 - soft - 1)));
    int iy0 = std::max(0, static_cast<int>(std::floor(y0 - soft - 1)));
    int ix1 = std::min(w_ - 1, static_cast<int>(std::ceil(x1 + soft + 1)));
    int iy1 = std::min(h_ - 1, static_cast<int>(std::ceil(y1 + soft + 1)));
    for (int y = iy0; y <= iy1; ++y) {
      for (int x = ix0; x <= ix1; ++x) {
        float px = x + 0.5f, py = y + 0.5f;
        float d = sdf(px, py);
        float cov = Clamp01(0.5f - d / soft);
        if (cov <= 0) continue;
        Blend(x, y, shade(px, py, d), cov);
      }
    }
  }

  // A soft dark rim around everything opaque (the sprites' outline).
  void Outline(float radius, Color color);
  // Multiplies every pixel's alpha by k.
  void Fade(float k);
  std::vector<unsigned char> ToRgba8() const;
  bool WritePng(const std::string& path) const;

 private:
  int w_ = 0, h_ = 0;
  std::vector<Color> px_;
};

// Signed distances (pixels; negative inside).
float SdEllipse(float px, float py, float cx, float cy, float rx, float ry);
float SdCapsule(float px, float py, Vec2 a, Vec2 b, float r);
float SdBox(float px, float py, float cx, float cy, float hw, float hh, float round);
float SdPolygon(float px, float py, const std::vector<Vec2>& pts);

// Convenience fills.
void FillEllipse(Canvas& c, float cx, float cy, float rx, float ry, Color col, float soft = 1.0f);
void FillCapsule(Canvas& c, Vec2 a, Vec2 b, float r, Color col, float soft = 1.0f);
void FillPolygon(Canvas& c, const std::vector<Vec2>& pts, Color col, float soft = 1.0f);
void FillBox(Canvas& c, float cx, float cy, float hw, float hh, float round, Color col, float soft = 1.0f);
// An ellipse lit from the upper left, as if it were a ball; grain > 0 mottles its
// surface (fur, cloth) with noise of about grainSize pixels.
void FillBall(Canvas& c, float cx, float cy, float rx, float ry, Color col, float soft = 1.0f, float grain = 0.0f,
              float grainSize = 3.0f);
// A capsule lit from the upper left, as if it were a rounded limb.
void FillLimb(Canvas& c, Vec2 a, Vec2 b, float r, Color col, float soft = 1.0f, float grain = 0.0f,
              float grainSize = 3.0f);
// A radial glow: alpha falls from a at the centre to 0 at radius.
void Glow(Canvas& c, float cx, float cy, float radius, Color col, float power = 2.0f);

// The one light of every picture: from the upper left, towards the viewer.
float LightAt(float nx, float ny, float nz);
