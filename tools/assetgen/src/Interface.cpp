// The cursor, the minimap and its markers, aim arrows, the character shadow,
// buttons with their words, toggles, key caps, sliders and the HUD widgets.
#include <cmath>
#include <string>

#include "Art.h"
#include "Noise.h"
#include "Palette.h"
#include "Panel.h"
#include "Text.h"
#include "World.h"

namespace {

// Paints the interface's pictures, from the cursor and minimap to buttons, hearts, bars and wave
// markers, and enters them in the catalog. AddInterface is the way in: it pairs a name and size
// with a painter, often wrapping one painter in several lambdas that differ in colour, kind or
// progress. A painter makes a fresh canvas, lays shapes on it from back to front and in most cases
// outlines the result with Inked at the end. Shapes are mostly given as signed distances, negative
// inside, so max with a negated shape cuts a hole and an absolute distance less a half width draws
// a line. Sizes written inside a painter must agree with those in its catalog entry.
const float kPi = 3.14159265f;
const char* kUiDir = "Assets/UI";

// ---- Cursor, arrows, shadow ----

// A leaf-shaped pointer whose tip sits at pixel (17.5, 11) of a 48 x 48 picture.
Canvas PaintCursor() {
  Canvas c(48, 48);
  std::vector<Vec2> leaf = {{17.5f, 11}, {36, 26}, {30, 29}, {35, 40}, {30, 43}, {25, 32}, {19, 36}};
  Canvas shape(48, 48);
  // The shadow is the leaf's outline moved by (2, 3), and is painted first so the leaf covers most
  // of it. Change a corner in both lists.
  FillPolygon(shape, {{19.5f, 14}, {38, 29}, {32, 32}, {37, 43}, {32, 46}, {27, 35}, {21, 39}}, Rgb(0x000000, 0.35f), 2.5f);
  shape.Fill(10, 5, 40, 46, [&](float x, float y) { return SdPolygon(x, y, leaf); },
             [&](float x, float y, float) {
               // Starts near 0 at the tip and is capped at 1 before the stem's far end, so the
               // leaf darkens away from the point.
               float t = Clamp01((x - 17 + y - 11) / 40.0f);
               return Mix(pal::kGoldLight, pal::kGold, t);
             });
  FillCapsule(shape, {18.5f, 13}, {28, 30}, 0.9f, Rgb(0x8a5a20));
  c.Draw(Inked(shape, 1.3f), 0, 0);
  return c;
}

// An arrow pointing along +x.
Canvas PaintArrow(Color col, int w, int h) {
  Canvas c(w, h);
  float cy = h / 2.0f;
  // Corners run from the shaft's upper left, round the head and back. At 96 x 48 the shaft is 11.5
  // pixels thick, the head begins at x = 59.5 and is 36.5 tall, and the point is at x = 92.
  std::vector<Vec2> a = {{4, cy - h * 0.12f}, {w * 0.62f, cy - h * 0.12f}, {w * 0.62f, cy - h * 0.38f},
                         {w - 4.0f, cy},      {w * 0.62f, cy + h * 0.38f}, {w * 0.62f, cy + h * 0.12f},
                         {4, cy + h * 0.12f}};
  c.Fill(0, 0, w, h, [&](float x, float y) { return SdPolygon(x, y, a); },
         [&](float x, float y, float) { return Scale(col, 0.8f + 0.35f * (1 - y / h) + 0.1f * x / w); });
  return Inked(c, 1.5f);
}

// The game scales this by the character's first letter (the guardian's is 0.375 of
// it each way), so it is painted for the guardian's feet at that scale.
Canvas PaintShadow() {
  const int w = 288, h = 144;
  Canvas c(w, h);
  c.Fill(0, 0, w, h, [&](float x, float y) { return SdEllipse(x, y, w / 2.0f, h / 2.0f, w / 2.0f - 2, h / 2.0f - 2); },
         [&](float x, float y, float) {
           // Scaled so that the distance is 1 on the ellipse's edge whatever its shape. The shade
           // is even up to 0.3 and then fades to nothing at the edge, so no rim shows.
           float dx = (x - w / 2.0f) / (w / 2.0f - 2), dy = (y - h / 2.0f) / (h / 2.0f - 2);
           float d = std::sqrt(dx * dx + dy * dy);
           return WithAlpha(Rgb(0x0c1410), 0.78f * (1 - Smooth(0.3f, 1.0f, d)));
         });
  return c;
}

// ---- Minimap ----

// A small picture of the floor with the shade of one shadow map over it.
Canvas PaintMinimap(int shadowMap, bool tutorial) {
  const int w = 1024, h = 576;
  Canvas c(w, h);
  // World units covered by one picture pixel. The world has its origin in the middle and y
  // upwards, so x is shifted by half the map and y is turned over.
  float sx = static_cast<float>(world::kMapW) / w, sy = static_cast<float>(world::kMapH) / h;
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) {
      // Averages four samples a pixel, at a quarter and three quarters of its width and height,
      // because one pixel covers a patch of ground that a single sample would render as speckle.
      // The alpha is not summed but set to 1 afterwards.
      Color acc{0, 0, 0, 0};
      for (int s = 0; s < 4; ++s) {
        float x = (px + 0.25f + 0.5f * (s % 2)) * sx - world::kMapW / 2.0f;
        float y = world::kMapH / 2.0f - (py + 0.25f + 0.5f * (s / 2)) * sy;
        Color f = world::Floor(x, y);
        Color sh = world::ShadowPixel(shadowMap, x, y);
        // The shade's own alpha serves as the mixing weight, so its colour is made opaque first to
        // keep it from counting twice.
        f = Mix(f, WithAlpha(sh, 1), sh.a);
        acc.r += f.r / 4;
        acc.g += f.g / 4;
        acc.b += f.b / 4;
      }
      acc.a = 1;
      if (tutorial) {
        // Outside the tutorial's wood the map is left unexplored.
        float x = (px + 0.5f) * sx - world::kMapW / 2.0f, y = world::kMapH / 2.0f - (py + 0.5f) * sy;
        float hw = world::kChunkW * world::kShadowGrid / 2.0f, hh = world::kChunkH * world::kShadowGrid / 2.0f;
        // The larger of the two ratios gives a rectangular limit. Up to 0.8 of the way from the
        // centre to the wood's edge the map is clear; at the edge and beyond it is 85 percent
        // covered.
        float out = Smooth(0.8f, 1.0f, std::max(std::fabs(x) / hw, std::fabs(y) / hh));
        acc = Mix(acc, Rgb(0xcdbb8e), out * 0.85f);
      }
      // A faint parchment tint, so it reads as a map.
      c.At(px, py) = Mix(acc, pal::kParchment, 0.12f);
    }
  return c;
}

Canvas PaintMinimapBorder() {
  // Drawn at a fixed 294 x 219 pixels, so painted at that size; its middle (the
  // picture's half size over the border's) is left clear.
  const int w = 294, h = 219;
  // About 119 and 77, half the width and height of the clear middle. The fractions scale the
  // opening with the picture, so w and h can change without touching them.
  const float iw = 358.04196f / 441.3793f * w / 2, ih = 230.93706f / 328.20511f * h / 2;
  Canvas c(w, h);
  c.Fill(0, 0, w, h,
         [&](float x, float y) {
           float outer = SdBox(x, y, w / 2.0f, h / 2.0f, w / 2.0f - 3, h / 2.0f - 3, 18);
           float inner = SdBox(x, y, w / 2.0f, h / 2.0f, iw, ih, 7);
           // Inside the outer box and outside the inner one, which leaves the frame.
           return std::max(outer, -inner);
         },
         [&](float x, float y, float) {
           // Noise that changes ten times faster across than down looks like upright wood grain.
           float grain = Fbm(x / 3.0f, y / 30.0f, 808, 2);
           float l = 0.75f + 0.35f * (1 - (x + y) / (w + h));
           return Scale(Mix(pal::kWoodDark, pal::kWood, grain), l);
         });
  // A gold inner rim and four corner studs.
  c.Fill(0, 0, w, h, [&](float x, float y) { return std::fabs(SdBox(x, y, w / 2.0f, h / 2.0f, iw + 2.5f, ih + 2.5f, 9)) - 1.6f; },
         [](float, float, float) { return pal::kGold; });
  // The low bit of i picks left or right, the next one top or bottom.
  for (int i = 0; i < 4; ++i) FillBall(c, i % 2 ? w - 16.0f : 16.0f, i / 2 ? h - 16.0f : 16.0f, 6, 6, pal::kGoldLight);
  return Inked(c, 1.3f);
}

// Paints one minimap marker. The numbers match the calls in AddInterface, where 4 falls to the
// default branch. The player's gem is larger than the round markers for spirits and enemies, so it
// stands out among them.
Canvas PaintMarker(int kind) {
  Canvas c(24, 24);
  switch (kind) {
    case 0:  // the player: a bright teal gem
      FillBall(c, 12, 12, 9, 9, pal::kMagic);
      break;
    case 1:  // a spirit
      FillBall(c, 12, 12, 7.5f, 7.5f, pal::kSpirit);
      break;
    case 2:  // an enemy
      FillBall(c, 12, 12, 7.5f, 7.5f, pal::kCorruptGlow);
      break;
    case 3:  // the tree
      FillPolygon(c, {{12, 2}, {21, 16}, {3, 16}}, pal::kLeafLight);
      FillBox(c, 12, 19, 2.5f, 3.5f, 0.5f, pal::kBark);
      break;
    default:  // a barrier
      FillBox(c, 12, 12, 8, 5, 1.5f, Rgb(0x9a4ad0));
      break;
  }
  return Inked(c, 1.2f);
}

// The hub is in the exact middle of the picture and the two halves mirror each other about it, so
// the needle can be turned about its centre without wobbling.
Canvas PaintCompass() {
  Canvas c(96, 48);
  // A needle pointing along +x: gold towards the tree, dark behind.
  FillPolygon(c, {{48, 14}, {92, 24}, {48, 34}}, pal::kGoldLight);
  FillPolygon(c, {{48, 14}, {4, 24}, {48, 34}}, Rgb(0x4a3a2a));
  FillBall(c, 48, 24, 6, 6, pal::kGold);
  return Inked(c, 1.3f);
}

// ---- Buttons ----

// A wooden plaque with a parchment face. state: 0 idle, 1 hovered (t blends), 2 pressed.
Canvas PaintPlaque(int w, int h, const std::string& word, int state, float t, bool frameOnly) {
  Canvas c(w, h);
  // t counts in the hovered state only; idle and pressed ignore it. From here on the two states
  // are plain amounts between 0 and 1 that colours and offsets are scaled by.
  float hover = state == 1 ? t : 0, press = state == 2 ? 1.0f : 0;
  float cx = w / 2.0f, cy = h / 2.0f;
  // The margin of 6 pixels is room for the hover halo further down, which fades out over just that
  // distance.
  float outerW = w / 2.0f - 6, outerH = h / 2.0f - 6;
  Color wood = Scale(pal::kWood, 1 - press * 0.2f);
  c.Fill(0, 0, w, h,
         [&](float x, float y) {
           float o = SdBox(x, y, cx, cy, outerW, outerH, h * 0.32f);
           if (!frameOnly) return o;
           // For a frame the middle is cut out 12 pixels in from the edge, leaving a band of wood
           // wide enough to hold the gold trim.
           return std::max(o, -SdBox(x, y, cx, cy, outerW - 12, outerH - 12, h * 0.22f));
         },
         [&](float x, float y, float) {
           float grain = Fbm(x / 40.0f, y / 3.0f, 1234, 2);
           float l = 0.8f + 0.3f * (1 - y / h);
           return Scale(Mix(pal::kWoodDark, wood, 0.4f + 0.6f * grain), l);
         });
  if (!frameOnly) {
    Color face = Mix(pal::kParchment, Rgb(0xfff4d8), hover * 0.6f);
    face = Scale(face, 1 - press * 0.12f);
    // The face sits 2 pixels lower when pressed, and the word below uses the same shift so that
    // they move together.
    c.Fill(0, 0, w, h, [&](float x, float y) { return SdBox(x, y, cx, cy + press * 2, outerW - 11, outerH - 11, h * 0.22f); },
           [&](float x, float y, float) {
             float n = Fbm(x / 30.0f, y / 30.0f, 77, 2);
             return Scale(face, 0.92f + 0.1f * n - 0.06f * (y / h));
           });
  }
  // The gold trim glows while hovered.
  Color trim = Mix(pal::kGold, pal::kGoldLight, hover);
  c.Fill(0, 0, w, h, [&](float x, float y) { return std::fabs(SdBox(x, y, cx, cy, outerW - 5, outerH - 5, h * 0.27f)) - 1.6f - hover; },
         [&](float, float, float) { return trim; });
  // Inked before the halo and the word are added, so neither of them gets an outline.
  c = Inked(c, 1.6f);
  if (hover > 0) {
    // The halo has its own canvas and the plaque is drawn on top of it, which puts the light
    // behind the plaque.
    Canvas glow(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Measured from the pixel's centre against the plaque's outer shape. Only pixels outside
        // it are lit, so the halo does not shine through the clear middle of a frame.
        float d = SdBox(x + 0.5f, y + 0.5f, cx, cy, outerW, outerH, h * 0.32f);
        if (d > 0) glow.At(x, y) = WithAlpha(pal::kGoldLight, hover * 0.5f * (1 - Smooth(0, 6, d)));
      }
    glow.Draw(c, 0, 0);
    c = glow;
  }
  // An empty word skips the font altogether, as for the blank and frame buttons.
  if (!word.empty()) {
    // Starts at 46 percent of the height, about 55 for a button 120 tall, and shrinks by 2 at a
    // time until the word fits with 30 pixels to spare at each side: 324 for a width of 384, and
    // 196 for 256.
    float px = h * 0.46f;
    Font& f = TitleFont();
    while (f.Measure(word, px) > w - 60) px -= 2;
    // A pale copy, 1.5 pixels down and to the right, goes under the dark word and makes it look
    // carved. It must be drawn first.
    f.DrawCentred(c, word, cx + 1.5f, cy + 1.5f + press * 2, px, WithAlpha(Rgb(0xffffff), 0.35f));
    f.DrawCentred(c, word, cx, cy + press * 2, px, Mix(Rgb(0x3a2616), Rgb(0x6a3a10), hover));
  }
  return c;
}

// Registers the four assets of one button under a shared base name. The lambdas copy the word and
// sizes, so they do not depend on the arguments living on.
void AddButton(Catalog& cat, const std::string& name, const std::string& word, int w, int h, bool frameOnly = false) {
  cat.Image(name, kUiDir, w, h, [=] { return PaintPlaque(w, h, word, 0, 0, frameOnly); });
  cat.Image(name + "Hover", kUiDir, w, h, [=] { return PaintPlaque(w, h, word, 1, 1, frameOnly); });
  cat.Image(name + "Pressed", kUiDir, w, h, [=] { return PaintPlaque(w, h, word, 2, 0, frameOnly); });
  // The hover-start animation: the glow rising (for buttons that name their state pictures).
  Asset& a = cat.Sheet(name + "HoverStart", kUiDir, 4, w, h, 0.05f, false,
                       [=](int f) { return PaintPlaque(w, h, word, 1, (f + 1) / 4.0f, frameOnly); });
  a.contact = false;
}

// ---- Toggles, keys, sliders ----

Canvas PaintToggleBox() {
  Canvas c(96, 96);
  FillBox(c, 48, 48, 40, 40, 14, pal::kWood);
  // One pixel lower than the wood, which leaves a rim of 10 pixels above and 8 below, and so a
  // hint of depth. The gold line that follows lies on that rim.
  FillBox(c, 48, 49, 31, 31, 9, pal::kParchment);
  c.Fill(0, 0, 96, 96, [](float x, float y) { return std::fabs(SdBox(x, y, 48, 48, 36, 36, 12)) - 1.6f; },
         [](float, float, float) { return pal::kGold; });
  return Inked(c, 1.5f);
}

Canvas PaintToggleCheck() {
  Canvas c(96, 96);
  // A green leaf tick.
  FillCapsule(c, {26, 50}, {42, 66}, 7, Rgb(0x3f8a36));
  FillCapsule(c, {42, 66}, {72, 28}, 7, Rgb(0x4f9a40));
  FillCapsule(c, {44, 62}, {70, 30}, 2.5f, Rgb(0x9ad070));
  return Inked(c, 1.5f);
}

// A dark slate cap: the game writes its key names in white and the waiting "?"
// in bright green, so the face stays dark enough for both to read (the window
// test measures the contrast). The face is centred in the picture, where the
// label is centred too.
Canvas PaintKeyCap(bool waiting) {
  Canvas c(160, 112);
  // The cap's side reaches from y = 12 to 108 and the face from 16 to 96. That leaves 4 pixels
  // showing above the face and 12 below, which makes the key look raised.
  FillBox(c, 80, 60, 72, 48, 18, waiting ? Rgb(0x3f8a6a) : pal::kStone);
  c.Fill(0, 0, 160, 112, [](float x, float y) { return SdBox(x, y, 80, 56, 64, 40, 14); },
         [&](float x, float y, float) {
           Color face = waiting ? Rgb(0x1c3a32) : Rgb(0x2c3030);
           // 272 is the width plus the height, so the brightness falls from 1.15 at the upper left
           // to 0.85 at the lower right.
           return Scale(face, 0.85f + 0.3f * (1 - (x + y) / 272.0f));
         });
  return Inked(c, 1.5f);
}

Canvas PaintSliderTrack() {
  Canvas c(640, 48);
  FillBox(c, 320, 24, 312, 12, 12, pal::kWoodDark);
  // The groove is inset by 8 pixels at the ends and 6 above and below, and its colour brightens
  // towards the right, the far end of the scale.
  c.Fill(0, 0, 640, 48, [](float x, float y) { return SdBox(x, y, 320, 24, 304, 6, 6); },
         [](float x, float, float) { return Mix(Rgb(0x3a6a40), pal::kMagic, x / 640.0f); });
  return Inked(c, 1.4f);
}

Canvas PaintSliderKnob() {
  Canvas c(64, 64);
  // An acorn.
  FillBall(c, 32, 38, 17, 19, Rgb(0xb07a3a));
  FillBall(c, 32, 24, 20, 12, Rgb(0x6a4a2a));
  FillCapsule(c, {32, 12}, {35, 5}, 2.5f, pal::kBarkDark);
  return Inked(c, 1.5f);
}

// ---- HUD ----

void HeartShape(Canvas& c, float cx, float cy, float s, Color col, bool lit) {
  auto sdf = [&](float x, float y) {
    float l = SdEllipse(x, y, cx - s * 0.48f, cy - s * 0.18f, s * 0.55f, s * 0.5f);
    float r = SdEllipse(x, y, cx + s * 0.48f, cy - s * 0.18f, s * 0.55f, s * 0.5f);
    float v = SdPolygon(x, y, {{cx - s * 1.0f, cy - s * 0.05f}, {cx + s * 1.0f, cy - s * 0.05f}, {cx, cy + s * 1.0f}});
    return std::min(std::min(l, r), v);
  };
  // The area painted must enclose the shape, or the heart would be cut off; it leaves about 0.1 s
  // or more on each side.
  c.Fill(cx - s * 1.2f, cy - s * 0.8f, cx + s * 1.2f, cy + s * 1.1f, sdf, [&](float x, float y, float) {
    float nx = (x - cx) / s, ny = (y - cy) / s;
    float l = LightAt(nx * 0.6f, ny * 0.6f, 0.7f);
    return Scale(col, lit ? 0.6f + 0.6f * l : 0.8f);
  });
  if (lit) FillEllipse(c, cx - s * 0.5f, cy - s * 0.35f, s * 0.18f, s * 0.12f, WithAlpha(Rgb(0xffffff), 0.7f));
}

// Draws the dark empty heart at a fixed size, then the red one over it. The value fill is the red
// heart's opacity, not a level it is filled to, while scale affects the red one alone.
Canvas PaintHeart(float fill, float scale, float crack) {
  Canvas c(64, 64);
  HeartShape(c, 32, 30, 20, Rgb(0x3a2a2e), false);
  if (fill > 0) {
    // A separate canvas, so that fading leaves the dark heart beneath untouched.
    Canvas full(64, 64);
    HeartShape(full, 32, 30, 20 * scale, pal::kHeart, true);
    full.Fade(fill);
    c.Draw(full, 0, 0);
  }
  if (crack > 0) {
    // Three strokes that share their end points form the zigzag. Their thickness grows with crack,
    // so the break opens gradually.
    FillCapsule(c, {32, 14}, {27, 26}, 1.4f * crack, Rgb(0x1a1012));
    FillCapsule(c, {27, 26}, {35, 36}, 1.4f * crack, Rgb(0x1a1012));
    FillCapsule(c, {35, 36}, {31, 46}, 1.4f * crack, Rgb(0x1a1012));
  }
  return Inked(c, 1.4f);
}

Canvas PaintBarFill(Color col) {
  Canvas c(256, 32);
  c.Fill(0, 0, 256, 32, [](float x, float y) { return SdBox(x, y, 128, 16, 126, 12, 8); },
         [&](float x, float y, float) {
           // Brightest at y = 12, a little above the bar's middle at 16, and darker towards both
           // edges, which makes the bar look round.
           float l = 1.1f - std::fabs(y - 12) / 24.0f;
           float shimmer = 0.95f + 0.05f * std::sin(x / 9.0f);
           return Scale(col, l * shimmer);
         });
  return c;
}

Canvas PaintBarFrame() {
  Canvas c(288, 56);
  // The opening is 260 x 30 pixels, enough for the 252 x 24 bar that PaintBarFill paints.
  // PaintBarBed uses the same canvas size and a bed of 268 x 36, so the bed's edge is hidden under
  // this wood.
  c.Fill(0, 0, 288, 56,
         [](float x, float y) { return std::max(SdBox(x, y, 144, 28, 140, 24, 16), -SdBox(x, y, 144, 28, 130, 15, 9)); },
         [](float x, float y, float) { return Scale(Mix(pal::kWoodDark, pal::kWood, Fbm(x / 30.0f, y / 3.0f, 99, 2)), 1.0f); });
  return Inked(c, 1.4f);
}

// Paints a small spirit face in one of five tints. The kind indexes the table directly and must be
// 0 to 4.
Canvas PaintSpiritLight(int kind) {
  const Color tint[5] = {Rgb(0xb8f07a), Rgb(0xf09a8a), Rgb(0xf0a8d8), Rgb(0x8ae0c0), Rgb(0xf0d08a)};
  Canvas c(96, 96);
  Glow(c, 48, 48, 46, WithAlpha(tint[kind], 0.7f), 1.5f);
  FillBall(c, 48, 46, 22, 20, pal::kSpirit);
  FillEllipse(c, 40, 44, 3, 4, Rgb(0x2a2a30));
  FillEllipse(c, 56, 44, 3, 4, Rgb(0x2a2a30));
  FillEllipse(c, 48, 55, 2.5f, 1.8f, Rgb(0x3a3034));
  FillBall(c, 48, 24, 8, 4, tint[kind]);
  return Inked(c, 1.4f);
}

Canvas PaintSpiritSlot() {
  Canvas c(96, 96);
  // The ring covers radii from 27 to 33, and the dim disc after it fills exactly the 27 inside.
  c.Fill(0, 0, 96, 96, [](float x, float y) { return std::fabs(SdEllipse(x, y, 48, 48, 30, 30)) - 3; },
         [](float, float, float) { return WithAlpha(pal::kWood, 0.9f); });
  FillEllipse(c, 48, 48, 27, 27, WithAlpha(Rgb(0x1a2420), 0.45f));
  return Inked(c, 1.2f);
}

// Wave markers: 0 to come (a dim empty ring with a seed of light), 1 now (a
// bright pulsing core), 2 done (a green ring with a tick); t animates between them.
Canvas PaintWave(int state, float t) {
  Canvas c(64, 64);
  // The colour of a wave still to come. The other two states blend away from it as t grows, so
  // their animations start out from the look of the waiting marker.
  const Color waiting = Rgb(0x8a8078);
  // A finished ring is green from its first frame; t then affects just the tick. A current ring
  // changes colour gradually.
  Color ring = state == 2 ? Rgb(0x7ac05a) : (state == 1 ? Mix(waiting, pal::kCorruptGlow, t) : waiting);
  if (state == 1) Glow(c, 32, 32, 30 * (0.7f + 0.3f * t), WithAlpha(pal::kCorruptGlow, 0.55f * t));
  FillBall(c, 32, 32, 20, 20, Scale(pal::kWoodDark, 1.2f));
  c.Fill(0, 0, 64, 64, [](float x, float y) { return std::fabs(SdEllipse(x, y, 32, 32, 19, 19)) - 2.5f; },
         [&](float, float, float) { return ring; });
  if (state == 2) {
    FillCapsule(c, {23, 33}, {30, 40}, 3, Mix(waiting, Rgb(0xc8f0a0), t));
    FillCapsule(c, {30, 40}, {42, 24}, 3, Mix(waiting, Rgb(0xc8f0a0), t));
  } else if (state == 1) {
    // The core swells from the waiting seed into a bright flame-pink heart.
    const float r = 4 + 9 * t;
    FillBall(c, 32, 32, r, r, Mix(waiting, pal::kCorruptGlow, t));
    FillBall(c, 30, 30, r * 0.55f, r * 0.55f, Mix(waiting, Rgb(0xffe0ea), t));
  } else {
    FillBall(c, 32, 32, 4, 4, waiting);
  }
  return Inked(c, 1.3f);
}

// The cooldown bars' icons: a dash's wind streaks and a thrown seed, in the
// colours of their bars.
Canvas PaintDashIcon() {
  Canvas c(48, 48);
  for (int i = 0; i < 3; ++i) {
    // The middle streak starts 5 pixels further right than the other two, so the tails are
    // staggered.
    const float y = 15.0f + i * 9.0f, x0 = 6.0f + (i % 2) * 5.0f;
    FillCapsule(c, {x0, y}, {x0 + 18, y}, 2.2f, Scale(pal::kMagic, 0.85f + 0.1f * i));
  }
  FillPolygon(c, {{28, 10}, {43, 24}, {28, 38}, {31, 24}}, pal::kMagic);
  FillPolygon(c, {{31, 16}, {38, 24}, {31, 30}, {33, 24}}, Rgb(0xe0fff4));
  return Inked(c, 1.3f);
}

Canvas PaintShotIcon() {
  Canvas c(48, 48);
  // A round seed flying up and to the right, its trail behind it.
  FillCapsule(c, {5, 40}, {20, 30}, 2.0f, WithAlpha(pal::kGoldLight, 0.7f));
  FillCapsule(c, {12, 45}, {24, 36}, 1.6f, WithAlpha(pal::kGoldLight, 0.45f));
  FillBall(c, 29, 23, 11, 10, pal::kGold);
  FillBall(c, 26, 19, 4.5f, 3.5f, pal::kGoldLight);
  FillCapsule(c, {37, 15}, {42, 9}, 1.6f, pal::kBarkDark);
  return Inked(c, 1.3f);
}

Canvas PaintEnemyOutline() {
  Canvas c(160, 28);
  // A border around an opening of 140 x 10 pixels, which is left clear for what lies beneath or is
  // drawn inside.
  c.Fill(0, 0, 160, 28, [](float x, float y) { return std::max(SdBox(x, y, 80, 14, 76, 10, 8), -SdBox(x, y, 80, 14, 70, 5, 4)); },
         [](float, float, float) { return Rgb(0x2a1a22); });
  return c;
}

Canvas PaintEnemyPip() {
  Canvas c(32, 16);
  // Lit from above: about 1.07 at the top edge and 0.57 at the bottom.
  c.Fill(0, 0, 32, 16, [](float x, float y) { return SdBox(x, y, 16, 8, 15, 6, 3); },
         [](float, float y, float) { return Scale(Rgb(0xe04a5a), 1.15f - y / 24.0f); });
  return c;
}

// The elder's speech box: light parchment, since the ending's lines on it are black.
Canvas PaintDialogueBox() {
  const int w = 1024, h = 256;
  Canvas c(w, h);
  c.Fill(0, 0, w, h, [&](float x, float y) { return SdBox(x, y, w / 2.0f, h / 2.0f, w / 2.0f - 8, h / 2.0f - 8, 40); },
         [&](float x, float y, float) {
           float n = Fbm(x / 60.0f, y / 60.0f, 4242, 3);
           return WithAlpha(Scale(pal::kParchment, 0.88f + 0.14f * n), 0.95f);
         });
  c.Fill(0, 0, w, h, [&](float x, float y) { return std::fabs(SdBox(x, y, w / 2.0f, h / 2.0f, w / 2.0f - 18, h / 2.0f - 18, 32)) - 2; },
         [](float, float, float) { return pal::kWood; });
  // A sprig of six leaves in the lower left corner, 12 pixels apart, with each second one 6 pixels
  // higher and darker.
  for (int i = 0; i < 6; ++i) FillBall(c, 44.0f + i * 12, h - 34.0f - (i % 2) * 6, 8, 6, i % 2 ? pal::kLeaf : pal::kLeafLight);
  return Inked(c, 1.8f);
}

// The backdrop of the settings and controls pages (their titles are the game's words).
Canvas PaintPage() {
  const int w = 1000, h = 640;
  Canvas c(w, h);
  DarkPanel(c, w / 2.0f, h / 2.0f, w / 2.0f - 10, h / 2.0f - 10, 46, 555);
  return Inked(c, 1.8f);
}

}  // namespace

void AddInterface(Catalog& cat) {
  // Image returns the asset it has entered, so a flag can be set on it straight away.
  cat.Image("ui_Cursor", kUiDir, 48, 48, PaintCursor).splash = true;
  cat.Image("ui_CooldownBar", kUiDir, 256, 32, [] { return PaintBarFill(pal::kMagic); }).splash = true;
  cat.Image("character_shadow", kUiDir, 288, 144, PaintShadow);
  cat.Image("ui_PlayerCursorArrow", kUiDir, 96, 48, [] { return PaintArrow(pal::kMagic, 96, 48); });
  cat.Image("ui_EnemyCursorArrow", kUiDir, 96, 48, [] { return PaintArrow(pal::kCorruptGlow, 96, 48); });
  // The first number picks the shadow map laid over the floor; the tutorial uses another one and
  // hides what lies outside its wood.
  cat.Image("ui_Minimap", kUiDir, 1024, 576, [] { return PaintMinimap(1, false); });
  cat.Image("ui_MinimapTutorial", kUiDir, 1024, 576, [] { return PaintMinimap(2, true); });
  cat.Image("ui_MinimapBorder", kUiDir, 294, 219, PaintMinimapBorder);
  cat.Image("ui_MinimapPlayer", kUiDir, 24, 24, [] { return PaintMarker(0); });
  cat.Image("ui_MinimapKodama", kUiDir, 24, 24, [] { return PaintMarker(1); });
  cat.Image("ui_MinimapEnemy", kUiDir, 24, 24, [] { return PaintMarker(2); });
  cat.Image("ui_MinimapTree", kUiDir, 24, 24, [] { return PaintMarker(3); });
  cat.Image("ui_MinimapBarrier", kUiDir, 24, 24, [] { return PaintMarker(4); });
  cat.Image("ui_MinimapCompass", kUiDir, 96, 48, PaintCompass);

  // The common button size. Yes and No are narrower, which also leaves their words less room.
  const int bw = 384, bh = 120;
  AddButton(cat, "ui_ButtonPlay", "Play", bw, bh);
  AddButton(cat, "ui_ButtonSettings", "Settings", bw, bh);
  AddButton(cat, "ui_ButtonControls", "Controls", bw, bh);
  AddButton(cat, "ui_ButtonCredits", "Credits", bw, bh);
  AddButton(cat, "ui_ButtonQuit", "Quit", bw, bh);
  AddButton(cat, "ui_ButtonResume", "Resume", bw, bh);
  AddButton(cat, "ui_ButtonMainMenu", "Main Menu", bw, bh);
  AddButton(cat, "ui_ButtonBack", "Back", bw, bh);
  AddButton(cat, "ui_ButtonYes", "Yes", 256, bh);
  AddButton(cat, "ui_ButtonNo", "No", 256, bh);
  AddButton(cat, "ui_ButtonBlank", "", bw, bh);
  // A frame with a clear middle, for buttons under words the game draws itself.
  AddButton(cat, "ui_ButtonFrame", "", bw, bh, true);

  cat.Image("ui_ToggleBox", kUiDir, 96, 96, PaintToggleBox);
  cat.Image("ui_ToggleCheck", kUiDir, 96, 96, PaintToggleCheck);
  cat.Image("ui_KeyButton", kUiDir, 160, 112, [] { return PaintKeyCap(false); });
  cat.Image("ui_KeyButtonWaiting", kUiDir, 160, 112, [] { return PaintKeyCap(true); });
  cat.Image("ui_SliderTrack", kUiDir, 640, 48, PaintSliderTrack);
  cat.Image("ui_SliderKnob", kUiDir, 64, 64, PaintSliderKnob);

  cat.Image("ui_HeartFull", kUiDir, 64, 64, [] { return PaintHeart(1, 1, 0); });
  cat.Image("ui_HeartEmpty", kUiDir, 64, 64, [] { return PaintHeart(0, 1, 0); });
  cat.Sheet("ui_HeartGain", kUiDir, 6, 64, 64, 0.06f, false, [](int f) {
    float t = f / 5.0f;
    // The swell is added to a steady growth from 0.6 to 1. At frame 4 the scale is about 1.01, and
    // the sine is back at 0 for frame 5, so the heart settles at the size of ui_HeartFull.
    return PaintHeart(t, 0.6f + 0.4f * t + 0.15f * std::sin(t * kPi), 0);
  });
  cat.Sheet("ui_HeartLoss", kUiDir, 6, 64, 64, 0.06f, false, [](int f) {
    float t = f / 5.0f;
    // The crack is complete by half time, at frame 3, while the red is still fading: the heart
    // breaks first and vanishes after.
    return PaintHeart(1 - t, 1 + 0.15f * std::sin(t * kPi), Clamp01(t * 2));
  });
  cat.Image("ui_DashBar", kUiDir, 256, 32, [] { return PaintBarFill(pal::kMagic); });
  cat.Image("ui_ShotBar", kUiDir, 256, 32, [] { return PaintBarFill(pal::kGoldLight); });
  cat.Image("ui_BarFrame", kUiDir, 288, 56, PaintBarFrame);
  cat.Image("ui_DashIcon", kUiDir, 48, 48, PaintDashIcon);
  cat.Image("ui_ShotIcon", kUiDir, 48, 48, PaintShotIcon);
  // These names count from 0, the same as the tint table.
  for (int k = 0; k < 5; ++k)
    cat.Image("ui_KodamaLight" + std::to_string(k), kUiDir, 96, 96, [k] { return PaintSpiritLight(k); });
  cat.Image("ui_KodamaSlot", kUiDir, 96, 96, PaintSpiritSlot);
  cat.Image("ui_WaveWaiting", kUiDir, 64, 64, [] { return PaintWave(0, 0); });
  // Dividing by 5 over six frames makes the last frame the same as ui_WaveCurrent, and likewise
  // for ui_WaveFinish and ui_WaveFinished, so the still picture can take over unnoticed.
  cat.Sheet("ui_WaveStart", kUiDir, 6, 64, 64, 0.08f, false, [](int f) { return PaintWave(1, f / 5.0f); });
  cat.Image("ui_WaveCurrent", kUiDir, 64, 64, [] { return PaintWave(1, 1); });
  cat.Sheet("ui_WaveFinish", kUiDir, 6, 64, 64, 0.08f, false, [](int f) { return PaintWave(2, f / 5.0f); });
  cat.Image("ui_WaveFinished", kUiDir, 64, 64, [] { return PaintWave(2, 1); });
  cat.Image("ui_EnemyHealthOutline", kUiDir, 160, 28, PaintEnemyOutline);
  cat.Image("ui_EnemyHealthPip", kUiDir, 32, 16, PaintEnemyPip);
  cat.Image("ui_DialogueBox", kUiDir, 1024, 256, PaintDialogueBox);
  cat.Image("ui_SettingsPage", kUiDir, 1000, 640, PaintPage);
  cat.Image("ui_ControlsPage", kUiDir, 1000, 640, PaintPage);
}
