#pragma once
#include <string>
#include <vector>

#include "Canvas.h"

// A TrueType font read from a file, drawn with stb_truetype.
class Font {
 public:
  bool Load(const std::string& path);
  // Width in pixels of text at the given pixel height.
  float Measure(const std::string& text, float px) const;
  // Draws text with its baseline starting at (x, y).
  void Draw(Canvas& c, const std::string& text, float x, float y, float px, Color col) const;
  // Draws text centred on (cx, cy) (the middle of its capital height).
  void DrawCentred(Canvas& c, const std::string& text, float cx, float cy, float px, Color col) const;

 private:
  std::vector<unsigned char> data_;
  std::vector<unsigned char> info_;  // stbtt_fontinfo storage
};

// The fonts the art is lettered with (set once before painting starts).
Font& TitleFont();
Font& BodyFont();
