// The two enemy kinds: the horned beast "Basmu" and the winged "Fly".
#include <cmath>
#include <string>

#include "Art.h"
#include "Noise.h"
#include "Palette.h"
#include "Puppet.h"

namespace {

// Builds the animation frames of two enemies from posed puppets. AddEnemies registers each kind
// through AddKind, whose paint functions carry a facing angle, an animation number and a frame
// number. The kind's frame function turns the last two into a pose, and the paint function below
// it builds the puppet, renders and inks it, then adds smoke, fading or eye glow. Poses are made
// anew for each frame, so motion comes entirely from the frame number. Both kinds share the
// animation numbering and the frame counts, and both deliver 144 x 144 pictures.
const float kPi = 3.14159265f;
const char* kEnemyDir = "Assets/Characters/Enemies";

// One frame's posture, with defaults that describe a beast standing still, so a frame function
// sets just what differs. Lengths are in puppet units, before the puppet's scale.
struct BeastPose {
  float gallop = 0;   // leg phase, radians
  float run = 0;      // 0..1 how far the legs swing
  float bob = 0;
  float headDip = 0;  // lowers the head (charge)
  float lunge = 0;    // pushes the head forward
  float rear = 0;     // lifts the front (wind-up)
  float shake = 0;
  float glow = 0.5f;  // eyes and spines
  float collapse = 0; // death: 0 standing .. 1 lying
  float dissolve = 0; // death: fades into smoke
};

// Adds the beast's parts to the puppet, with +y forwards and z up. Points pass through T, so the
// whole body follows the pose together; radii and the facing directions of marks do not.
void Basmu(Puppet& pp, const BeastPose& ps) {
  auto T = [&](P3 p) {
    p.x += ps.shake;
    // Only points ahead of the middle rise, and more so the further forward they are: with rear at
    // 0.5 a point at y = 34 goes up by about 6.
    p.z += ps.bob + (p.y > 0 ? ps.rear * p.y * 0.35f : 0);
    // Squashing must follow the bob and rear, and the sideways lean then uses the squashed height.
    // Fully collapsed, a point at z = 30 drops to 13.5 and shifts 5.4 sideways, while the feet
    // hardly move.
    p.z = p.z * (1 - ps.collapse * 0.55f);
    p.x += ps.collapse * p.z * 0.4f;
    return p;
  };
  Color hide = pal::kCorrupt, dark = pal::kCorruptDark;
  Color eye = Mix(pal::kCorruptGlow, Rgb(0xffffff), ps.glow * 0.3f);
  pp.SetGrain(0.45f, 2.2f);  // shaggy hide
  // Legs: a trot, diagonal pairs together.
  const float legX[4] = {-11, 11, -11, 11}, legY[4] = {15, 15, -15, -15};
  // Index 0 is front left and 3 is back right, so equal phases pair the diagonals; the other two
  // run half a cycle behind.
  const float phase[4] = {0, kPi, kPi, 0};
  for (int i = 0; i < 4; ++i) {
    float sw = std::sin(ps.gallop + phase[i]) * 10 * ps.run;
    // The cosine is positive exactly while the sine swing is moving forwards, so a foot is raised
    // on its way forward and stays down on its way back. At phase 0 it passes the middle at its
    // highest, 5 units for run = 1.
    float lift = std::max(0.0f, std::cos(ps.gallop + phase[i])) * 5 * ps.run;
    pp.Limb(T({legX[i], legY[i], 22}), T({legX[i], legY[i] + sw, 4 + lift}), 5, dark);
    pp.Ball(T({legX[i], legY[i] + sw + 1, 3 + lift}), 4.5f, Rgb(0x221a24), 0.7f);
  }
  // Body: haunch, barrel, shoulders.
  pp.Ball(T({0, -14, 28}), 18, hide, 0.9f);
  pp.Ball(T({0, 0, 30}), 20, hide, 0.85f);
  pp.Ball(T({0, 14, 33}), 18, Scale(hide, 1.08f), 0.9f);
  // Ends the hide's grain, so that the spines, head and horns are added without it.
  pp.SetGrain(0);
  // Burning spines along the back: two rows of short spikes leaning backwards.
  for (int i = 0; i < 4; ++i) {
    float y = -14 + i * 9.0f;
    for (int side = -1; side <= 1; side += 2) {
      // Neighbouring spines heat at different rates, 0.7 and 0.35 of the glow, so the row does not
      // brighten evenly.
      Color sp = Mix(pal::kEmber, pal::kEmberHot, ps.glow * (i % 2 ? 0.7f : 0.35f));
      P3 root = T({side * 5.0f, y, 44});
      pp.Limb(root, T({side * 8.0f, y - 4, 53 + (i == 2 ? 2.0f : 0.0f)}), 2.4f, sp);
    }
  }
  // Head with a pale snout, tusks and curled horns.
  float hy = 34 + ps.lunge * 8, hz = 32 - ps.headDip * 10;
  pp.Ball(T({0, hy, hz}), 13, Scale(hide, 1.12f));
  pp.Ball(T({0, hy + 11, hz - 4}), 7.5f, Rgb(0x8a6a88));
  pp.Mark(T({-2.5f, hy + 18, hz - 4}), {0, 1, 0}, 1.4f, 1.4f, Rgb(0x2a1a28));
  pp.Mark(T({2.5f, hy + 18, hz - 4}), {0, 1, 0}, 1.4f, 1.4f, Rgb(0x2a1a28));
  for (int side = -1; side <= 1; side += 2) {
    pp.Limb(T({side * 5.0f, hy + 13, hz - 8}), T({side * 8.0f, hy + 17, hz - 1}), 2, pal::kBone);
    // The two horn segments share the point at hz + 16; change it in both or the horn comes apart.
    pp.Limb(T({side * 7.0f, hy + 2, hz + 9}), T({side * 15.0f, hy - 4, hz + 16}), 3.4f, pal::kBone);
    pp.Limb(T({side * 15.0f, hy - 4, hz + 16}), T({side * 14.0f, hy + 4, hz + 24}), 2.4f, pal::kBone);
    pp.Mark(T({side * 5.5f, hy + 10, hz + 4}), {side * 0.45f, 1, 0.2f}, 2.6f, 2.0f, eye);
  }
  (void)ps.dissolve;
}

// Renders the beast on a canvas of its own, so that dissolving touches the body and not the smoke.
// The smoke goes down first, the body over it and the eye glow last.
Canvas PaintBasmu(float facing, const BeastPose& ps) {
  Canvas c(144, 144);
  Puppet pp(facing, 72, 124, 1.05f);
  Basmu(pp, ps);
  Canvas body(144, 144);
  pp.Paint(body);
  body = Inked(body);
  if (ps.dissolve > 0) {
    // Corruption leaves as purple smoke.
    for (int y = 0; y < 144; ++y)
      for (int x = 0; x < 144; ++x) {
        float n = Fbm(x / 9.0f, y / 9.0f, 77, 3);
        // Noise decides which pixels go first. At dissolve 0.5 a pixel with noise 0.5 keeps 0.55
        // of its alpha, and one with 0.4 is gone; at 1 nothing with noise up to 0.9 is left. The
        // ink line is already in the body, so it breaks up too.
        float keep = Clamp01((n - ps.dissolve * 0.9f) * 6 + 0.5f - ps.dissolve * 0.5f);
        body.At(x, y).a *= keep;
      }
    for (int i = 0; i < 6; ++i) {
      // The hashes depend on the puff's number alone, so a puff keeps its place from frame to
      // frame and just rises. Its alpha follows half a sine wave, strongest at dissolve 0.5 and
      // nil at both ends.
      float px = 72 + (Hash01(i, 3) - 0.5f) * 70, py = 100 - ps.dissolve * 50 - Hash01(i, 4) * 30;
      FillEllipse(c, px, py, 10 + ps.dissolve * 8, 8 + ps.dissolve * 6,
                  WithAlpha(Rgb(0x6a4a80), 0.35f * std::sin(ps.dissolve * kPi)), 6);
    }
  }
  c.Draw(body, 0, 0);
  // Reached by the charge, and by the wind-up from its frame 2, where the glow is 0.86.
  if (ps.glow > 0.85f) {
    Vec2 e = pp.Project({0, 36, 34});
    Glow(c, e.x, e.y, 22, WithAlpha(pal::kCorruptGlow, 0.35f));
  }
  return c;
}

struct FlyPose {
  float wing = 0;    // wing beat angle
  float hover = 0;   // height offset
  float lean = 0;    // forward lean
  float curl = 0;    // abdomen curls forward to spit
  float glow = 0.5f;
  float fall = 0;    // death: 0 flying .. 1 on the ground
  float fade = 0;
};

// Adds the flyer's parts in coordinates relative to its own body, which T then lifts to flying
// height. That height falls from 46 to 6 as it dies.
void Fly(Puppet& pp, const FlyPose& ps) {
  float base = 46 + ps.hover - ps.fall * 40;
  auto T = [&](P3 p) {
    p.z += base;
    // Subtracting the base again gives the height within the body, so the lean tilts the fly about
    // its middle however high it hovers.
    p.y += ps.lean * (p.z - base) * 0.2f;
    return p;
  };
  Color shell = Rgb(0x5a3e74), stripe = Rgb(0xe0b04a);
  // Dangling legs.
  for (int side = -1; side <= 1; side += 2)
    for (int k = 0; k < 2; ++k)
      pp.Limb(T({side * 4.0f, 4.0f - k * 7, -4}), T({side * 7.0f, 6.0f - k * 9, -15 + ps.fall * 8}), 1.4f, Rgb(0x2a1e30));
  // Abdomen, striped, with its stinger.
  float cy = -14 + ps.curl * 6, cz = -2 - ps.curl * 8;
  pp.Ball(T({0, cy, cz}), 11, shell, 1.05f);
  pp.Ball(T({0, cy - 1, cz + 1}), 11.3f, WithAlpha(stripe, 0.9f), 0.25f);
  pp.Ball(T({0, cy - 8, cz - 3}), 7.5f, Scale(shell, 0.9f));
  pp.Limb(T({0, cy - 14, cz - 6}), T({0, cy - 18 + ps.curl * 14, cz - 10 - ps.curl * 4}), 1.8f, pal::kBone);
  // Thorax and head with huge glowing eyes.
  pp.Ball(T({0, 0, 2}), 8.5f, Scale(shell, 1.1f));
  pp.Ball(T({0, 10, 4}), 7.5f, Scale(shell, 1.2f));
  Color eye = Mix(pal::kCorruptGlow, Rgb(0xffc0d0), ps.glow * 0.4f);
  pp.Mark(T({-4, 15, 6}), {-0.6f, 1, 0.2f}, 3.6f, 4.0f, eye);
  pp.Mark(T({4, 15, 6}), {0.6f, 1, 0.2f}, 3.6f, 4.0f, eye);
  pp.Limb(T({-2, 15, 9}), T({-6, 20, 16}), 1, Rgb(0x2a1e30));
  pp.Limb(T({2, 15, 9}), T({6, 20, 16}), 1, Rgb(0x2a1e30));
  // Two pairs of veined wings that beat.
  float wa = ps.wing;
  for (int side = -1; side <= 1; side += 2) {
    for (int pair = 0; pair < 2; ++pair) {
      float len = pair ? 17.0f : 24.0f, back = pair ? -8.0f : -2.0f;
      // The tip travels on an arc of radius len: level at angle 0, and at 1.2 radians about 22 up
      // and 9 out for the long front wing. The root corners do not depend on the angle, so the
      // wing stays attached.
      float up = std::sin(wa) * len, out = std::cos(wa) * len;
      Color wc = WithAlpha(Rgb(0xcfe8ff), 0.55f);
      pp.Sheet({T({side * 3.0f, back + 2, 6}), T({side * (3 + out), back - 4, 6 + up}),
                T({side * (3 + out * 0.8f), back - 12, 4 + up * 0.8f}), T({side * 3.0f, back - 6, 5})},
               wc, -2.0f);
    }
  }
}

Canvas PaintFly(float facing, const FlyPose& ps) {
  Canvas c(128, 128);
  Puppet pp(facing, 64, 120, 1.35f);
  Fly(pp, ps);
  Canvas body(128, 128);
  pp.Paint(body);
  body = Inked(body, 1.4f);
  if (ps.fade > 0) body.Fade(1 - ps.fade);
  c.Draw(body, 0, 0);
  if (ps.glow > 0.85f) {
    // 52 is the flying height of 46 plus the eyes' 6, so the glow follows the hover.
    Vec2 e = pp.Project({0, 14, 52 + ps.hover});
    Glow(c, e.x, e.y, 18, WithAlpha(pal::kCorruptGlow, 0.4f));
  }
  return c;
}

// Adds the five animations of one enemy kind, in the eight facings and unsuffixed
// (facing south), so the kind works with either direction count.
template <class Paint>
void AddKind(Catalog& cat, const std::string& kind, int idleFrames, Paint paint) {
  // Nine passes of five sheets: -1 stands for the unsuffixed set, 0 to 7 for the facings.
  for (int d = -1; d < 8; ++d) {
    float a = d < 0 ? -kPi / 2 : FacingAngle(d);
    std::string suf = d < 0 ? "" : kFacings[d];
    // The number after the angle selects the case in the frame functions, 0 to 4 in this order,
    // and the frame counts match their divisors.
    cat.Sheet(kind + "Idle" + suf, kEnemyDir, idleFrames, 144, 144, 0.12f, true, [=](int f) { return paint(a, 0, f); });
    cat.Sheet(kind + "Run" + suf, kEnemyDir, 8, 144, 144, 0.08f, true, [=](int f) { return paint(a, 1, f); });
    cat.Sheet(kind + "Attack" + suf, kEnemyDir, 6, 144, 144, 0.08f, true, [=](int f) { return paint(a, 2, f); });
    cat.Sheet(kind + "Anticipation" + suf, kEnemyDir, 5, 144, 144, 0.1f, true, [=](int f) { return paint(a, 3, f); });
    cat.Sheet(kind + "Death" + suf, kEnemyDir, 10, 144, 144, 0.08f, false, [=](int f) { return paint(a, 4, f); });
  }
}

Canvas BasmuFrame(float a, int anim, int f) {
  BeastPose p;
  switch (anim) {
    case 0:
      // Looping animations divide by their frame count, so the step from the last frame back to
      // the first is as large as the others.
      p.bob = std::sin(f / 6.0f * 2 * kPi) * 1.2f;
      p.glow = 0.4f + 0.2f * std::sin(f / 6.0f * 2 * kPi);
      break;
    case 1:
      p.gallop = f / 8.0f * 2 * kPi;
      p.run = 1;
      // The absolute sine bobs twice in a gallop cycle, once for each diagonal pair.
      p.bob = std::fabs(std::sin(p.gallop)) * 3;
      p.headDip = 0.2f;
      break;
    case 2:
      p.gallop = f / 6.0f * 2 * kPi;
      p.run = 1.3f;
      p.headDip = 1;
      p.lunge = 1;
      p.glow = 1;
      break;
    case 3:
      p.rear = 0.5f + 0.15f * (f % 2);
      p.shake = (f % 2) ? 1.5f : -1.5f;
      p.glow = 0.7f + f * 0.08f;
      break;
    default: {
      // Death divides by 9, one less than its ten frames, so the last frame reaches 1. The fall is
      // over at half time and the dissolving starts at 0.35, so the two overlap.
      float t = f / 9.0f;
      p.collapse = Smooth(0, 0.5f, t);
      p.dissolve = Smooth(0.35f, 1.0f, t);
      p.glow = 0.3f * (1 - t);
      break;
    }
  }
  return PaintBasmu(a, p);
}

Canvas FlyFrame(float a, int anim, int f) {
  FlyPose p;
  switch (anim) {
    case 0:
      p.wing = std::sin(f / 6.0f * 2 * kPi) * 1.1f;
      p.hover = std::sin(f / 6.0f * 2 * kPi) * 3;
      break;
    case 1:
      // Two wing beats to one rise and fall of the body.
      p.wing = std::sin(f / 8.0f * 2 * kPi * 2) * 1.2f;
      p.lean = 1;
      p.hover = std::sin(f / 8.0f * 2 * kPi) * 2;
      break;
    case 2:
      p.wing = std::sin(f / 6.0f * 2 * kPi * 2) * 1.2f;
      // Fully curled by frame 3, then held for the rest of the attack.
      p.curl = Smooth(0, 3, static_cast<float>(f));
      p.glow = 1;
      break;
    case 3:
      p.wing = (f % 2) ? 1.2f : -1.2f;
      p.curl = 0.3f;
      p.hover = 6;
      p.glow = 0.8f + f * 0.05f;
      break;
    default: {
      float t = f / 9.0f;
      p.wing = 0.3f * (1 - t);
      p.fall = Smooth(0, 0.6f, t);
      p.fade = Smooth(0.5f, 1.0f, t);
      p.glow = 0.2f;
      break;
    }
  }
  Canvas small = PaintFly(a, p);
  Canvas c(144, 144);
  // Sets the 128 pixel picture in the 144 pixel frame both kinds use. Shifting by 8 brings the
  // puppet's x from 64 to 72, where the beast has it.
  c.Draw(small, 8, 12);
  return c;
}

}  // namespace

void AddEnemies(Catalog& cat) {
  AddKind(cat, "Basmu", 6, BasmuFrame);
  AddKind(cat, "Fly", 6, FlyFrame);
}
