// Full-screen pictures: the three opening logos, fades, the loading screen,
// the main menu, the backdrop behind the world, the win screen, clouds and the
// pause, confirmation and credits art.
#include <cmath>
#include <string>

#include "Art.h"
#include "Noise.h"
#include "Palette.h"
#include "Panel.h"
#include "Text.h"

namespace {

const float kPi = 3.14159265f;
const char* kScreenDir = "Assets/Screens";
// Many positions below are plain numbers chosen for a 1280 by 720 picture, such as the tree
// baselines, titles and figures, so changing these two does not rescale the art.
const int kW = 1280, kH = 720;

Canvas Gradient(int w, int h, Color top, Color bottom) {
  Canvas c(w, h);
  for (int y = 0; y < h; ++y) {
    // Dividing by h - 1 makes the last row reach the bottom colour exactly. It also means h must
    // be at least 2.
    Color row = Mix(top, bottom, y / static_cast<float>(h - 1));
    for (int x = 0; x < w; ++x) c.At(x, y) = row;
  }
  return c;
}

void Vignette(Canvas& c, float strength) {
  float cx = c.Width() / 2.0f, cy = c.Height() / 2.0f;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      float dx = (x - cx) / cx, dy = (y - cy) / cy;
      // Offsets are measured in half-sizes, so the darkening follows the picture's shape. Inside a
      // squared distance of 0.3 nothing changes. A corner has 1 + 1 = 2, past 1.4, and gets the
      // full strength: at 0.5 its colour is halved. Alpha is kept.
      float k = 1 - strength * Smooth(0.3f, 1.4f, dx * dx + dy * dy);
      Color& p = c.At(x, y);
      p = {p.r * k, p.g * k, p.b * k, p.a};
    }
}

// A row of tree silhouettes standing on baseline y.
void TreeLine(Canvas& c, float baseY, float height, Color col, uint32_t seed, float spacing) {
  Rng rng(seed);
  // Starts and ends 40 pixels outside the picture so that trees can be cut by its edges. Steps
  // vary from 0.6 to 1.2 of the spacing, so 70 gives gaps of 42 to 84. Spacing must be above zero
  // or the loop never ends.
  for (float x = -40; x < c.Width() + 40; x += spacing * rng.Uniform(0.6f, 1.2f)) {
    float h = height * rng.Uniform(0.7f, 1.2f), w = h * rng.Uniform(0.28f, 0.4f);
    bool pine = rng.Uniform() < 0.6f;
    if (pine) {
      // Four overlapping triangles, top to bottom. Apexes go from h down to 0.475h above the
      // baseline while the half-width grows from 0.5w to 0.875w, which gives the stepped outline.
      for (int k = 0; k < 4; ++k) {
        float t = k / 4.0f;
        FillPolygon(c, {{x, baseY - h + t * h * 0.7f}, {x + w * (0.5f + t * 0.5f), baseY - h * 0.35f + t * h * 0.3f},
                        {x - w * (0.5f + t * 0.5f), baseY - h * 0.35f + t * h * 0.3f}},
                    col, 1.5f);
      }
    } else {
      for (int k = 0; k < 5; ++k)
        FillEllipse(c, x + rng.Uniform(-w, w) * 0.5f, baseY - h * rng.Uniform(0.55f, 0.85f), w * 0.55f, w * 0.5f, col, 1.5f);
    }
    // The trunk spans from 0.45h above the baseline to 0.05h below it, so its foot sinks into the
    // strip of ground drawn next.
    FillBox(c, x, baseY - h * 0.2f, w * 0.07f, h * 0.25f, 1, col);
  }
  // Solid ground under the row: centred 200 below the baseline with a half-height of 205, it
  // begins 5 pixels above the baseline and hides whatever was painted lower down.
  FillBox(c, c.Width() / 2.0f, baseY + 200, c.Width() / 2.0f + 50, 205, 0, col);
}

void Mist(Canvas& c, float y, float thick, Color col, uint32_t seed) {
  for (int py = 0; py < c.Height(); ++py) {
    float d = std::fabs(py - y) / thick;
    if (d > 1) continue;
    for (int px = 0; px < c.Width(); ++px) {
      // Noise is stretched four times wider than tall, so the mist lies in flat wisps. The weight
      // 1 - d * d is full at y and reaches zero at thick pixels above and below.
      float n = Fbm(px / 160.0f, py / 40.0f, seed, 3);
      c.Blend(px, py, col, (1 - d * d) * Smooth(0.35f, 0.75f, n) * col.a);
    }
  }
}

void Motes(Canvas& c, int count, uint32_t seed, Color col, float y0, float y1) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    float x = rng.Uniform(0, c.Width()), y = rng.Uniform(y0, y1), r = rng.Uniform(3, 8);
    // The halo goes down first and the small white core over it. A mote with r = 8 gets a halo of
    // 20 and a core of 2.8.
    Glow(c, x, y, r * 2.5f, WithAlpha(col, 0.5f));
    FillEllipse(c, x, y, r * 0.35f, r * 0.35f, WithAlpha(Rgb(0xffffff), 0.8f));
  }
}

// Shafts of light falling from the upper left through the canopy.
void LightShafts(Canvas& c, float sx, float sy, Color col, uint32_t seed) {
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      float dx = x - sx, dy = y - sy;
      if (dy <= 0) continue;
      // The angle is measured from straight down and is the same along a whole ray from the
      // source. Noise sampled by angle alone therefore makes straight shafts that widen with
      // distance.
      float ang = std::atan2(dx, dy);
      float band = Smooth(0.55f, 0.8f, ValueNoise(ang * 14.0f, 0.5f, seed));
      // Light fades with distance and is gone 900 pixels from the source.
      float fall = Smooth(900, 0, std::sqrt(dx * dx + dy * dy));
      c.Blend(x, y, col, band * fall * col.a);
    }
}

// A dirt path across the foreground, from y0 to y1.
void ForegroundPath(Canvas& c, float y0, float y1) {
  // The extra 20 rows on each side leave room for the sway of 8 and the ragged edge of up to 7, so
  // the path's outline is not cut flat.
  for (int y = static_cast<int>(y0) - 20; y < static_cast<int>(y1) + 20; ++y)
    for (int x = 0; x < c.Width(); ++x) {
      float mid = (y0 + y1) / 2 + std::sin(x / 180.0f) * 8, half = (y1 - y0) / 2;
      float rag = (Fbm(x / 12.0f, y / 12.0f, 44, 2) - 0.5f) * 14;
      float d = std::fabs(y - mid) - half + rag;
      if (d > 1) continue;
      float n = Fbm(x / 30.0f, y / 10.0f, 45, 3);
      // d is negative inside the path, so coverage goes from full at -0.5 to none at 0.5, a soft
      // edge one pixel wide.
      c.Blend(x, y, Scale(Mix(pal::kDirtDark, pal::kDirt, n), 0.8f), Clamp01(0.5f - d));
    }
}

// Dusk in the forest: the shared backdrop of the loading, menu and win pictures.
Canvas ForestScene(Color skyTop, Color skyLow, float light) {
  // Painted from back to front: each tree line stands lower, taller and darker than the one
  // before, with mist laid between them for depth. The light argument scales only the warm glow
  // and the shafts; at 1.6 the glow's alpha is 0.56.
  Canvas c = Gradient(kW, kH, skyTop, skyLow);
  Glow(c, kW * 0.28f, kH * 0.32f, 420, WithAlpha(Rgb(0xffe6a8), 0.35f * light), 1.4f);
  // The farthest trees take part of their colour from the low sky, so they stay hazy under
  // whatever sky the caller picks.
  TreeLine(c, 420, 260, Mix(skyLow, Rgb(0x3a5a60), 0.55f), 3, 70);
  Mist(c, 400, 70, WithAlpha(Rgb(0xd8e8e0), 0.35f), 5);
  TreeLine(c, 500, 330, Rgb(0x24403a), 7, 90);
  Mist(c, 500, 60, WithAlpha(Rgb(0xb8d0c0), 0.25f), 9);
  LightShafts(c, kW * 0.22f, -60, WithAlpha(Rgb(0xfff0c8), 0.1f * light), 19);
  TreeLine(c, 600, 420, Rgb(0x14261f), 11, 130);
  // A mossy floor.
  for (int y = 560; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      float n = Fbm(x / 60.0f, y / 20.0f, 13, 3);
      // The floor fades in between rows 560 and 600, where the nearest trees have their baseline,
      // so the trunks melt into the moss instead of ending on a hard line.
      c.At(x, y) = Mix(c.At(x, y), Scale(Rgb(0x2c4a2a), 0.8f + 0.4f * n), Smooth(560, 600, static_cast<float>(y)));
    }
  return c;
}

Canvas PaintStudioLogo() {
  Canvas c = Gradient(kW, kH, Rgb(0x0f1a18), Rgb(0x06100c));
  float cx = kW / 2.0f, cy = 300;
  Glow(c, cx, cy, 260, WithAlpha(pal::kMagic, 0.25f), 1.8f);
  // A curled leaf with a spirit light at its heart.
  std::vector<Vec2> leaf;
  for (int i = 0; i <= 40; ++i) {
    float t = i / 40.0f * 2 * kPi;
    // The radius is 66 at the top (t = 0) and 120 at the bottom (t = pi), which pulls the outline
    // in at the top. The 130-pixel bounds in the fill below must keep covering that reach.
    float r = 120 * (0.55f + 0.45f * std::fabs(std::sin(t / 2)));
    leaf.push_back({cx + std::sin(t) * r * 0.7f, cy - std::cos(t) * r});
  }
  c.Fill(cx - 120, cy - 130, cx + 120, cy + 130, [&](float x, float y) { return SdPolygon(x, y, leaf); },
         [&](float x, float y, float) {
           // Shades from light at the upper left to dark at the lower right; the centre gets 210 /
           // 400, a little over half.
           float t = Clamp01((x - cx + 90 + y - cy + 120) / 400.0f);
           return Mix(Rgb(0x8fd06a), Rgb(0x2f7d4a), t);
         });
  FillCapsule(c, {cx, cy + 110}, {cx, cy - 100}, 3, Rgb(0x1f5a34));
  for (int k = -3; k <= 3; ++k) {
    if (k == 0) continue;
    // The sign of k picks the side as well as the height: positive veins start below the centre
    // and go right, negative ones start above it and go left. Each rises 34 pixels towards its
    // tip.
    FillCapsule(c, {cx, cy + k * 24.0f}, {cx + (k > 0 ? 1 : -1) * 55.0f, cy + k * 24.0f - 34}, 2, Rgb(0x1f5a34));
  }
  // Comes after the rib and veins so that the light lies over them.
  Glow(c, cx, cy, 46, WithAlpha(Rgb(0xffffff), 0.9f), 2.2f);
  TitleFont().DrawCentred(c, "QUILM", cx, 520, 120, Rgb(0xe8f4e0));
  BodyFont().DrawCentred(c, "a little forest studio", cx, 600, 36, Rgb(0x9fc0a8));
  return c;
}

Canvas PaintSoundLogo() {
  Canvas c = Gradient(kW, kH, Rgb(0x141016), Rgb(0x0a080c));
  float cx = kW / 2.0f, cy = 290;
  // A ring of sound waves around a bird's feather.
  for (int k = 0; k < 4; ++k)
    c.Fill(0, 0, kW, kH, [&](float x, float y) { return std::fabs(SdEllipse(x, y, cx, cy, 70.0f + k * 40, 70.0f + k * 40)) - 5; },
           [&](float, float, float) { return WithAlpha(Rgb(0xf0b060), 0.9f - k * 0.2f); });
  for (int i = 0; i < 48; ++i) {
    // A bell curve around bar 24 limits the height and the sine makes neighbours differ. The 4
    // pixels added at both ends below keep the outer bars visible where amp is almost zero.
    float x = cx - 235 + i * 10.0f, amp = 60 * std::exp(-std::pow((i - 24) / 10.0f, 2)) * std::fabs(std::sin(i * 0.9f));
    FillCapsule(c, {x, cy - amp - 4}, {x, cy + amp + 4}, 3, WithAlpha(Rgb(0xffe0b0), 0.35f));
  }
  FillPolygon(c, {{cx - 30, cy + 60}, {cx + 40, cy - 70}, {cx + 10, cy + 20}}, Rgb(0xf4e6c8));
  TitleFont().DrawCentred(c, "Sound by the Hollow Reed", cx, 520, 72, Rgb(0xf0d8b0));
  BodyFont().DrawCentred(c, "music and sound made for this forest", cx, 590, 34, Rgb(0xb09a80));
  return c;
}

Canvas PaintEngineLogo() {
  Canvas c = Gradient(kW, kH, Rgb(0x10141c), Rgb(0x080a10));
  float cx = kW / 2.0f, cy = 280;
  // A lantern.
  Glow(c, cx, cy + 10, 200, WithAlpha(pal::kEmberHot, 0.35f), 1.6f);
  FillBox(c, cx, cy - 95, 30, 10, 4, pal::kWoodDark);
  FillCapsule(c, {cx - 20, cy - 120}, {cx + 20, cy - 120}, 4, pal::kWoodDark);
  // The glass is translucent so that the glow behind it shows. The posts are centred on its sides
  // at 62 and the base overlaps its bottom, so both have to be drawn after it.
  FillBox(c, cx, cy, 62, 86, 18, WithAlpha(pal::kEmberHot, 0.85f));
  for (int s = -1; s <= 1; s += 2) FillBox(c, cx + s * 62, cy, 7, 90, 3, pal::kWoodDark);
  FillBox(c, cx, cy + 92, 72, 10, 4, pal::kWoodDark);
  FillEllipse(c, cx, cy + 10, 16, 28, Rgb(0xfff4d0));
  TitleFont().DrawCentred(c, "Built by Lantern Light", cx, 520, 80, Rgb(0xf4e2b8));
  BodyFont().DrawCentred(c, "a little engine of our own, made by hand", cx, 590, 34, Rgb(0xa09888));
  return c;
}

Canvas PaintLoadingScreen() {
  Canvas c = ForestScene(Rgb(0x2a3850), Rgb(0x8a9a88), 0.8f);
  // The spirits walk along this path while the game loads.
  ForegroundPath(c, 606, 664);
  // The vignette runs before the motes and lettering, which keep their full brightness.
  Vignette(c, 0.5f);
  Motes(c, 40, 17, pal::kSpiritGlow, 80, 520);
  // A soft shadow 3 pixels right and down, drawn first so that the title covers most of it.
  TitleFont().DrawCentred(c, "Quilm", kW / 2.0f + 3, 173, 130, WithAlpha(Rgb(0x000000), 0.4f));
  TitleFont().DrawCentred(c, "Quilm", kW / 2.0f, 170, 130, Rgb(0xf0f6e8));
  BodyFont().DrawCentred(c, "The spirits gather their lanterns...", kW / 2.0f, 262, 34, Rgb(0xdfe8d8));
  return c;
}

Canvas PaintMainMenu() {
  Canvas c = ForestScene(Rgb(0x1e2a44), Rgb(0x6a7a78), 1.0f);
  // The spirits' tree far away, its little windows lit, in a glow of its own.
  Glow(c, 900, 380, 200, WithAlpha(pal::kSpiritGlow, 0.32f));
  Color far = WithAlpha(Rgb(0x1c3430), 0.85f);
  FillPolygon(c, {{880, 560}, {893, 400}, {912, 400}, {930, 560}}, far);
  // Nine overlapping blobs, 40 degrees apart on a flat oval, make the crown. The colour is
  // translucent, so the glow behind still shows a little.
  for (int i = 0; i < 9; ++i) {
    float a = i / 9.0f * 6.283f;
    FillEllipse(c, 905 + std::cos(a) * 70, 340 + std::sin(a) * 38, 52, 40, far, 2);
  }
  Rng lamps(31);
  for (int i = 0; i < 7; ++i) {
    // The range covers both crown and trunk. The fixed seed keeps the windows in the same places
    // on every run.
    float x = lamps.Uniform(860, 950), y = lamps.Uniform(320, 520);
    Glow(c, x, y, 9, WithAlpha(pal::kEmberHot, 0.8f));
  }
  Vignette(c, 0.55f);
  Motes(c, 50, 23, pal::kSpiritGlow, 60, 600);
  // The guardian with two spirits on a mossy rise, at the left.
  FillBall(c, 300, 650, 270, 70, Rgb(0x2a4a2c));
  c.Draw(GuardianStanding(-kPi / 2 + 0.5f, 2.4f), 168, 328);
  c.Draw(SpiritStanding(0, -kPi / 2 + 0.3f, 1.15f), 410, 520);
  c.Draw(SpiritStanding(2, -kPi / 2 - 0.4f, 1.0f), 90, 540);
  TitleFont().DrawCentred(c, "Quilm", 943, 133, 140, WithAlpha(Rgb(0x000000), 0.45f));
  TitleFont().DrawCentred(c, "Quilm", 940, 130, 140, Rgb(0xf2f6e6));
  BodyFont().DrawCentred(c, "guardian of the lost spirits", 940, 215, 34, Rgb(0xcfe0c8));
  return c;
}

// Lights the guardian on the menu picture; the rest stays clear.
Canvas PaintMenuLighting() {
  // Same size as the main menu picture, so the coordinates match: both glows fall where that
  // picture has the guardian. The small white one lies wholly inside the wide green one.
  Canvas c(kW, kH);
  Glow(c, 320, 470, 300, WithAlpha(Rgb(0xbff8e0), 0.45f), 1.8f);
  Glow(c, 360, 420, 120, WithAlpha(Rgb(0xffffff), 0.25f), 2.0f);
  return c;
}

Canvas PaintBackground() {
  Canvas c(640, 360);
  for (int y = 0; y < 360; ++y)
    for (int x = 0; x < 640; ++x) {
      float n = Fbm(x / 40.0f, y / 40.0f, 61, 4);
      // Noise below 0.3 gives the plain dark tone and above 0.8 the plain green, leaving soft
      // patches between.
      c.At(x, y) = Mix(Rgb(0x0c1812), Rgb(0x24402c), Smooth(0.3f, 0.8f, n));
    }
  return c;
}

Canvas PaintWinScreen() {
  Canvas c = ForestScene(Rgb(0x6a8ab8), Rgb(0xf0d8a0), 1.6f);
  Glow(c, 640, 360, 380, WithAlpha(Rgb(0xfff0c0), 0.45f), 1.5f);
  Motes(c, 70, 29, Rgb(0xfff0b0), 60, 640);
  // The elder and the five spirits, home again.
  c.Draw(ElderFigure(), 530, 318);
  // The wide gap between 420 and 760 leaves room for the elder. The angles fan out from -0.6 to
  // 0.6 around -pi / 2, with the middle spirit exactly on it.
  const float spots[5] = {300, 420, 760, 880, 1000};
  for (int k = 0; k < 5; ++k) c.Draw(SpiritStanding(k, -kPi / 2 + (k - 2) * 0.3f, 1.15f), static_cast<int>(spots[k]), 520);
  TitleFont().DrawCentred(c, "The forest breathes again", 643, 123, 80, WithAlpha(Rgb(0x000000), 0.35f));
  TitleFont().DrawCentred(c, "The forest breathes again", 640, 120, 80, Rgb(0xfffaf0));
  return c;
}

Canvas PaintCloud(uint32_t seed) {
  Canvas c(512, 256);
  Rng rng(seed);
  for (int i = 0; i < 14; ++i) {
    // These ranges keep every puff inside the canvas: x reaches from 20 to 490 of 512 and, with
    // the height at 0.8r, y from 38 to 232 of 256. Wider ranges could cut a cloud off flat.
    float x = rng.Uniform(110, 400), y = rng.Uniform(110, 160), r = rng.Uniform(50, 90);
    c.Fill(x - r, y - r, x + r, y + r, [&](float px, float py) { return SdEllipse(px, py, x, y, r, r * 0.8f); },
           [&](float px, float py, float d) {
             // Brighter towards the upper left of each puff, to agree with light from that side.
             float l = Clamp01(0.75f + (y - py) / (r * 2.5f) + (x - px) / (r * 5));
             // Alpha rises from zero at the rim to 0.92 at 20 pixels inside, so the puffs merge
             // softly.
             return WithAlpha(Scale(Rgb(0xffffff), 0.82f + 0.18f * l), 0.92f * Smooth(0, -20, d));
           },
           2);
  }
  return c;
}

// The pause pages: a veil over the game and one dark panel under all their words.
Canvas PaintPause() {
  // The canvas is filled with the veil from the start, so it dims the whole screen and not just
  // the area around the panel.
  Canvas c(kW, kH, WithAlpha(Rgb(0x050a08), 0.55f));
  DarkPanel(c, kW / 2.0f, kH / 2.0f + 10, 600, 310, 40, 303);
  return c;
}

Canvas PaintConfirm() {
  Canvas c(kW, kH, WithAlpha(Rgb(0x000000), 0.5f));
  DarkPanel(c, kW / 2.0f, kH / 2.0f, 420, 190, 36, 404);
  return c;
}

Canvas PaintScrollSheet() {
  const int w = 768, h = 768;
  Canvas c(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float n = Fbm(x / 90.0f, y / 90.0f, 505, 4);
      // Only the left and right edges darken, over 60 pixels; top and bottom keep the plain
      // parchment tone.
      float edge = Smooth(0, 60, std::min(static_cast<float>(x), static_cast<float>(w - x)));
      Color p = Scale(pal::kParchment, 0.86f + 0.16f * n);
      p = Mix(pal::kParchmentDark, p, edge);
      c.At(x, y) = p;
    }
  return c;
}

Canvas PaintScrollRoller() {
  const int w = 800, h = 80;
  Canvas c(w, h);
  FillLimb(c, {40, 40}, {w - 40.0f, 40}, 22, pal::kWood);
  // Gold bands near both ends.
  for (float x : {70.0f, 86.0f, w - 86.0f, w - 70.0f}) FillLimb(c, {x, 18}, {x, 62}, 3.2f, pal::kGold);
  for (int s = 0; s < 2; ++s) {
    float x = s ? w - 26.0f : 26.0f;
    FillBall(c, x, 40, 24, 26, pal::kWoodDark);
    FillBall(c, x, 40, 12, 13, pal::kGold);
  }
  // Inking comes last so that it works on the finished roller, bands and knobs together.
  return Inked(c, 1.6f);
}

}  // namespace

// The size given with each entry equals the canvas its painter returns, so change both together.
// The painters that draw words need TitleFont and BodyFont loaded before they run. Entries up to
// the loading screen are marked as splash pictures.
void AddScreens(Catalog& cat) {
  cat.Image("Splash", kScreenDir, kW, kH, PaintStudioLogo).splash = true;
  cat.Image("FMOD", kScreenDir, kW, kH, PaintSoundLogo).splash = true;
  cat.Image("VORK", kScreenDir, kW, kH, PaintEngineLogo).splash = true;
  cat.Image("FadeBG", kScreenDir, 64, 36, [] { return Gradient(64, 36, Rgb(0x0e1a16), Rgb(0x060c0a)); }).splash = true;
  cat.Image("FadeBlack", kScreenDir, 16, 16, [] { return Canvas(16, 16, Rgb(0x000000)); }).splash = true;
  cat.Image("loadingscreen", kScreenDir, kW, kH, PaintLoadingScreen).splash = true;
  cat.Image("ui_MainMenu01", kScreenDir, kW, kH, PaintMainMenu);
  cat.Image("vfx_MainMenuCharacterLighting", kScreenDir, kW, kH, PaintMenuLighting);
  cat.Image("Background", kScreenDir, 640, 360, PaintBackground);
  cat.Image("WinScreen", kScreenDir, kW, kH, PaintWinScreen);
  // i is captured by value so that each painter keeps its own number even if it runs after the
  // loop. The seeds are 91, 92 and 93.
  for (int i = 1; i <= 3; ++i) cat.Image("cloud_" + std::to_string(i), kScreenDir, 512, 256, [i] { return PaintCloud(90 + i); });
  cat.Image("ui_Pause01", kScreenDir, kW, kH, PaintPause);
  cat.Image("ui_QuitConfirmation01", kScreenDir, kW, kH, PaintConfirm);
  cat.Image("ui_Credits01", kScreenDir, 768, 768, PaintScrollSheet);
  cat.Image("ui_Credits02", kScreenDir, 800, 80, PaintScrollRoller);
}
