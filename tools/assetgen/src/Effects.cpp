// Projectiles, visual effects, particle sprites and the collider overlays.
#include <cmath>
#include <string>

#include "Art.h"
#include "Noise.h"
#include "Palette.h"

namespace {

// Paints the pictures for shots, hits, dashes, house lights, particles and collider outlines, and
// enters them in the catalog. AddEffects is the way in: it hands the catalog a name, folder, size
// and paint function for each picture, and an animation's paint function takes the frame number
// and returns a fresh canvas. The painters keep no state between frames, so a frame depends on its
// arguments alone. Most turn the frame number into a time t from 0 to 1, which ties the divisor in
// the painter to the frame count given in AddEffects.
const float kPi = 3.14159265f;
const char* kFxDir = "Assets/Effects";
const char* kParticleDir = "Assets/Effects/Particles";

// A bolt of light that points up the picture (the way it flies).
Canvas PaintBolt(int f, Color core, Color halo, bool spit) {
  Canvas c(64, 64);
  // A quarter turn a frame, so four frames make a full turn and the loop closes: frame 4 would
  // equal frame 0. A different frame count needs a different step here.
  float spin = f * kPi / 2;
  // The trail below it.
  for (int i = 6; i >= 1; --i) {
    // k runs from 1 at the far end of the trail to 1/6 near the head. For i = 6 the puff sits at y
    // = 58 and is 3.2 wide to each side; for i = 1 it sits at y = 38 and is 7.2 wide. Far puffs
    // are painted first, so nearer ones lie over them.
    float k = i / 6.0f;
    FillEllipse(c, 32 + std::sin(spin + i) * 1.5f, 34 + k * 24, 8 * (1 - k * 0.6f), 6, WithAlpha(halo, 0.18f), 3);
  }
  Glow(c, 32, 26, 22, WithAlpha(halo, 0.7f), 1.6f);
  if (spit) {
    FillBall(c, 32, 26, 9, 11, core);
    FillEllipse(c, 29, 22, 3, 2.5f, WithAlpha(Rgb(0xffffff), 0.6f));
  } else {
    // A spinning seed of light with four points.
    for (int k = 0; k < 4; ++k) {
      // The points turn at half the trail's speed, 45 degrees a frame. As they stand 90 degrees
      // apart, the star looks the same again after two frames, which still fits the loop of four.
      float a = spin * 0.5f + k * kPi / 2;
      FillPolygon(c, {{32 + std::cos(a) * 13, 26 + std::sin(a) * 13}, {32 + std::cos(a + 0.5f) * 4, 26 + std::sin(a + 0.5f) * 4},
                      {32 + std::cos(a - 0.5f) * 4, 26 + std::sin(a - 0.5f) * 4}},
                  WithAlpha(Rgb(0xffffff), 0.9f));
    }
    FillBall(c, 32, 26, 6, 6, core);
  }
  return c;
}

// Shrinks the bolt's light to nothing while six sparks fly outwards. The number of frames must be
// at least 2, because t divides by frames - 1. On the last frame t is 1 and each alpha is 0, so
// the animation ends on an empty picture.
Canvas PaintFizzle(int f, int frames, Color core, Color halo) {
  Canvas c(64, 64);
  float t = f / static_cast<float>(frames - 1);
  Glow(c, 32, 30, 20 * (1 - t) + 4, WithAlpha(halo, 0.6f * (1 - t)));
  FillBall(c, 32, 30, 7 * (1 - t) + 1, 7 * (1 - t) + 1, WithAlpha(core, 1 - t));
  for (int k = 0; k < 6; ++k) {
    // Sparks stand 60 degrees apart, and their distance grows from 6 to 28 pixels, which keeps
    // them inside the 64 pixel canvas around its centre at (32, 30).
    float a = k * kPi / 3 + 0.3f, r = 6 + t * 22;
    FillEllipse(c, 32 + std::cos(a) * r, 30 + std::sin(a) * r, 2, 2, WithAlpha(core, 1 - t));
  }
  return c;
}

// A burst where a shot or dash struck.
Canvas PaintHit(int f) {
  Canvas c(96, 96);
  // Goes from 0 to 1 over the six frames this burst is registered with.
  float t = f / 5.0f;
  Glow(c, 48, 48, 20 + 26 * t, WithAlpha(pal::kMagic, 0.8f * (1 - t)));
  // Taking the absolute distance to the ellipse's edge and subtracting a half width turns a filled
  // disc into a ring. The radius grows from 10 to 40 while the half width thins from 3.5 to 0.5.
  c.Fill(0, 0, 96, 96, [&](float x, float y) { return std::fabs(SdEllipse(x, y, 48, 48, 10 + 30 * t, 10 + 30 * t)) - 3 * (1 - t) - 0.5f; },
         [&](float, float, float) { return WithAlpha(Rgb(0xe8fff6), 1 - t); });
  for (int k = 0; k < 8; ++k) {
    float a = k * kPi / 4 + 0.2f;
    // The outer end moves faster than the inner one, so a streak stretches from 8 to 18 pixels as
    // it travels outwards.
    Vec2 p0{48 + std::cos(a) * (8 + 24 * t), 48 + std::sin(a) * (8 + 24 * t)};
    Vec2 p1{48 + std::cos(a) * (16 + 34 * t), 48 + std::sin(a) * (16 + 34 * t)};
    FillCapsule(c, p0, p1, 2.2f * (1 - t) + 0.4f, WithAlpha(Rgb(0xffffff), 1 - t));
  }
  return c;
}

// The wind of the dash, streaming along +x: bright at the head, thinning behind.
Canvas PaintDashWind(int f) {
  Canvas c(256, 128);
  float t = f / 4.0f;
  // The square holds the wind bright early and drops it late: 0.75 is left at frame 2, and 0 at
  // frame 4.
  float fade = 1 - t * t;
  for (int k = 0; k < 5; ++k) {
    // The middle streak, k = 2, is the longest and leads: 170 pixels with its head at x = 226. The
    // outermost two are 100 long with heads at 190, which gives the wind its arrow shape.
    float off = (k - 2) * 13.0f, len = 170 - std::abs(k - 2) * 35.0f;
    float head = 226 - std::abs(k - 2) * 18.0f - t * 20;
    float y = 64 + off + std::sin(k * 1.7f) * 3;
    c.Fill(head - len - 4, y - 8, head + 4, y + 8,
           [&](float x, float py) {
             float u = Clamp01((head - x) / len);  // 0 at the head
             // The capsule has radius 0, so it yields the plain distance to the line, and the
             // width taken off it varies along the streak. The middle one is 5.1 pixels to each
             // side at the head and 0.12 at the tail.
             float r = (1 - u) * (4.5f - std::abs(k - 2)) + 0.6f;
             return SdCapsule(x, py, {head - len, y}, {head, y}, 0) - r * (1 - u * 0.8f);
           },
           [&](float x, float, float) {
             float u = Clamp01((head - x) / len);
             Color col = Mix(Rgb(0xffffff), pal::kMagic, Clamp01(u * 1.6f));
             return WithAlpha(col, (0.95f - u * 0.8f) * fade);
           },
           1.5f);
  }
  Glow(c, 220 - t * 20, 64, 30, WithAlpha(pal::kSpiritGlow, 0.5f * fade));
  return c;
}

// The slash of a dash attack: a crescent opening along +x.
Canvas PaintSlash(int f) {
  Canvas c(192, 192);
  float t = f / 4.0f;
  float r = 50 + t * 30;
  c.Fill(0, 0, 192, 192,
         [&](float x, float y) {
           float d1 = SdEllipse(x, y, 96, 96, r, r);
           // A smaller circle moved 16 pixels left is cut out of the first by the max with -d2. At
           // r = 50 the crescent is 21 pixels thick at its right end, 146 against 125, and thins
           // towards its tips.
           float d2 = SdEllipse(x, y, 96 - 16, 96, r * 0.9f, r * 0.9f);
           // A large positive distance counts as outside, so the left half of the picture stays
           // empty.
           float half = (x < 96) ? 1e3f : -1e3f;
           return std::max(std::max(d1, -d2), half);
         },
         [&](float x, float, float) { return WithAlpha(Mix(pal::kMagic, Rgb(0xffffff), Clamp01((x - 96) / r * 1.4f)), 0.95f * (1 - t * t)); }, 2.0f);
  Glow(c, 96 + r * 0.8f, 96, 40, WithAlpha(pal::kSpiritGlow, 0.35f * (1 - t)));
  return c;
}

// The warm lights of a spirit's house in the tree, gently flickering.
Canvas PaintHouseLight(int house, int f) {
  Canvas c(160, 160);
  const float off[5][2] = {{-20, 30}, {18, -4}, {-6, -40}, {26, 56}, {-30, 70}};
  // The house number indexes the table directly and must be 0 to 4. House 0 puts its light at (68,
  // 98).
  float cx = 80 + off[house][0] * 0.6f, cy = 80 + off[house][1] * 0.6f;
  // Ranges from 0.7 to 1. Adding the house number shifts the phase, so the five houses do not
  // flicker in step.
  float fl = 0.85f + 0.15f * std::sin(f * 1.7f + house);
  Glow(c, cx, cy, 46 * fl, WithAlpha(pal::kEmberHot, 0.55f));
  Glow(c, cx, cy, 16, WithAlpha(Rgb(0xffffff), 0.8f * fl));
  for (int k = 0; k < 5; ++k) {
    float a = f * 0.4f + k * 1.3f + house;
    FillEllipse(c, cx + std::cos(a) * (24 + k * 5), cy + std::sin(a * 1.3f) * (18 + k * 3), 1.8f, 1.8f,
                WithAlpha(pal::kGoldLight, 0.9f));
  }
  return c;
}

// Paints one still particle. The kind's number and the canvas size in each case must agree with
// the name and size tables in AddEffects, which list them in the same order; kind 6 takes the
// default branch.
Canvas PaintParticle(int kind) {
  switch (kind) {
    case 0: {  // ember
      Canvas c(24, 24);
      Glow(c, 12, 12, 11, WithAlpha(pal::kEmber, 0.9f), 1.5f);
      FillEllipse(c, 12, 12, 3, 3, pal::kEmberHot);
      return c;
    }
    case 1: {  // spirit light
      Canvas c(32, 32);
      Glow(c, 16, 16, 15, WithAlpha(pal::kSpiritGlow, 0.9f), 1.6f);
      FillEllipse(c, 16, 16, 3.5f, 3.5f, Rgb(0xffffff));
      return c;
    }
    case 2: {  // healing leaf of light
      Canvas c(32, 32);
      Glow(c, 16, 16, 15, WithAlpha(Rgb(0x9ff58a), 0.6f));
      FillPolygon(c, {{16, 5}, {24, 16}, {16, 27}, {8, 16}}, Rgb(0xc8ffb0));
      FillCapsule(c, {16, 8}, {16, 24}, 0.8f, Rgb(0x6fcf5a));
      return c;
    }
    case 3: {  // falling leaf
      Canvas c(24, 24);
      FillPolygon(c, {{4, 12}, {12, 5}, {20, 12}, {12, 19}}, pal::kLeafLight);
      FillCapsule(c, {5, 12}, {19, 12}, 0.7f, pal::kLeafDark);
      return Inked(c, 1.0f);
    }
    case 4: {  // warm mote
      Canvas c(16, 16);
      Glow(c, 8, 8, 7.5f, WithAlpha(Rgb(0xfff2c8), 0.9f), 1.4f);
      return c;
    }
    case 5: {  // firefly
      Canvas c(16, 16);
      Glow(c, 8, 8, 7.5f, WithAlpha(Rgb(0xd8ff6a), 0.9f), 1.8f);
      FillEllipse(c, 8, 8, 1.6f, 1.6f, Rgb(0xffffe0));
      return c;
    }
    default: {  // corrupted wisp
      Canvas c(24, 24);
      Glow(c, 12, 12, 11, WithAlpha(Rgb(0xb05ae0), 0.8f), 1.5f);
      FillEllipse(c, 12, 12, 2.5f, 2.5f, Rgb(0xff9ad0));
      return c;
    }
  }
}

// Collider overlays: a square frame (drawn turned into a diamond) or a ring.
Canvas PaintOverlay(Color col, bool ring) {
  Canvas c(64, 64);
  if (ring)
    c.Fill(0, 0, 64, 64, [](float x, float y) { return std::fabs(SdEllipse(x, y, 32, 32, 30, 30)) - 1.5f; },
           [&](float, float, float) { return col; });
  else
    c.Fill(0, 0, 64, 64, [](float x, float y) { return std::fabs(SdBox(x, y, 32, 32, 30, 30, 0)) - 1.5f; },
           [&](float, float, float) { return col; });
  // The faint tint is a disc for both shapes, so a square frame's corners stay clear.
  FillEllipse(c, 32, 32, 32, 32, WithAlpha(col, 0.15f));
  return c;
}

}  // namespace

void AddEffects(Catalog& cat) {
  Color playerCore = Rgb(0xe8fff6), playerHalo = pal::kMagic;
  Color enemyCore = Rgb(0xd060a0), enemyHalo = pal::kCorruptGlow;
  // The lambdas copy the colours, so they remain valid once this function has returned. The flag
  // at the end of PaintBolt picks the round spat ball over the star.
  cat.Sheet("PlayerProjectileRangedAttack", kFxDir, 4, 64, 64, 0.06f, true,
            [=](int f) { return PaintBolt(f, playerCore, playerHalo, false); });
  cat.Sheet("PlayerProjectileRangedAttackMiss", kFxDir, 6, 64, 64, 0.06f, false,
            [=](int f) { return PaintFizzle(f, 6, playerCore, playerHalo); });
  cat.Sheet("EnemyProjectileRangedAttack", kFxDir, 4, 64, 64, 0.08f, true,
            [=](int f) { return PaintBolt(f, enemyCore, enemyHalo, true); });
  cat.Sheet("EnemyProjectileRangedAttackMiss", kFxDir, 6, 64, 64, 0.06f, false,
            [=](int f) { return PaintFizzle(f, 6, enemyCore, enemyHalo); });
  // Six frames here match the division by 5 in PaintHit, and five frames match the division by 4
  // in the two dash painters below.
  cat.Sheet("PlayerProjectileRangedAttackHit", kFxDir, 6, 96, 96, 0.05f, false, PaintHit);
  cat.Sheet("PlayerDash", kFxDir, 5, 256, 128, 0.06f, false, PaintDashWind);
  cat.Sheet("vfx_PlayerDashAttack", kFxDir, 5, 192, 192, 0.06f, false, PaintSlash);
  // Names count from 1 while the painter counts from 0.
  for (int h = 0; h < 5; ++h)
    cat.Sheet("vfx_KodamaHouse0" + std::to_string(h + 1), kFxDir, 8, 160, 160, 0.12f, true,
              [h](int f) { return PaintHouseLight(h, f); });
  const char* particles[7] = {"particle_ember", "particle_light", "particle_heal", "particle_leaf",
                              "particle_mote", "particle_firefly", "particle_corrupt"};
  const int sizes[7] = {24, 32, 32, 24, 16, 16, 24};
  // k is captured by value, so each paint function keeps its own kind after the loop has moved on.
  for (int k = 0; k < 7; ++k) cat.Image(particles[k], kParticleDir, sizes[k], sizes[k], [k] { return PaintParticle(k); });
  cat.Image("PlayerCollider", kFxDir, 64, 64, [] { return PaintOverlay(Rgb(0x60e0ff, 0.9f), false); });
  cat.Image("EnemyCollider", kFxDir, 64, 64, [] { return PaintOverlay(Rgb(0xff5060, 0.9f), false); });
  cat.Image("InteractableCollider", kFxDir, 64, 64, [] { return PaintOverlay(Rgb(0xffd040, 0.9f), false); });
  cat.Image("Circle", kFxDir, 64, 64, [] { return PaintOverlay(Rgb(0xffffff, 0.9f), true); });
}
