/*
 * Loads TrueType fonts and blends their glyphs onto a canvas one character at a time. Load must
 * succeed before anything is measured or drawn. Measure and Draw advance by the same widths and
 * kerning, which lets DrawCentred turn a measured width into a starting point. Two shared fonts
 * serve all callers.
 */
#include "Text.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

bool Font::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  info_.assign(sizeof(stbtt_fontinfo), 0);
  auto* info = reinterpret_cast<stbtt_fontinfo*>(info_.data());
  // The font info keeps a pointer into data_, so those bytes must stay in place while the font is
  // in use.
  return stbtt_InitFont(info, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0)) != 0;
}

float Font::Measure(const std::string& text, float px) const {
  auto* info = reinterpret_cast<const stbtt_fontinfo*>(info_.data());
  float scale = stbtt_ScaleForPixelHeight(info, px);
  float w = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(info, text[i], &adv, &lsb);
    w += adv * scale;
    if (i + 1 < text.size()) w += stbtt_GetCodepointKernAdvance(info, text[i], text[i + 1]) * scale;
  }
  return w;
}

void Font::Draw(Canvas& c, const std::string& text, float x, float y, float px, Color col) const {
  auto* info = reinterpret_cast<const stbtt_fontinfo*>(info_.data());
  float scale = stbtt_ScaleForPixelHeight(info, px);
  float pen = x;
  for (size_t i = 0; i < text.size(); ++i) {
    int ch = static_cast<unsigned char>(text[i]);
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(info, ch, &adv, &lsb);
    // The fraction of the pen position goes into the glyph's rendering and the whole part into its
    // placement: 10.3 draws at 10 with a shift of 0.3, which keeps spacing even.
    float sx = pen - std::floor(pen);
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBoxSubpixel(info, ch, scale, scale, sx, 0, &x0, &y0, &x1, &y1);
    int gw = x1 - x0, gh = y1 - y0;
    // A space has an empty box: nothing is drawn, but the pen still moves on.
    if (gw > 0 && gh > 0) {
      std::vector<unsigned char> bmp(static_cast<size_t>(gw) * gh);
      stbtt_MakeCodepointBitmapSubpixel(info, bmp.data(), gw, gh, gw, scale, scale, sx, 0, ch);
      int ox = static_cast<int>(std::floor(pen)) + x0, oy = static_cast<int>(std::round(y)) + y0;
      for (int yy = 0; yy < gh; ++yy)
        for (int xx = 0; xx < gw; ++xx) c.Blend(ox + xx, oy + yy, col, bmp[yy * gw + xx] / 255.0f);
    }
    pen += adv * scale;
    if (i + 1 < text.size()) pen += stbtt_GetCodepointKernAdvance(info, ch, text[i + 1]) * scale;
  }
}

void Font::DrawCentred(Canvas& c, const std::string& text, float cx, float cy, float px, Color col) const {
  // At px = 120 the baseline lands 40.8 below cy.
  float w = Measure(text, px);
  // Capital letters stand about 0.68 of the pixel height above the baseline.
  Draw(c, text, cx - w / 2, cy + px * 0.34f, px, col);
}

Font& TitleFont() {
  // Created empty on the first call; later calls return the same object.
  static Font f;
  return f;
}
Font& BodyFont() {
  static Font f;
  return f;
}
