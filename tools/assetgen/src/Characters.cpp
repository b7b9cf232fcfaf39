// The guardian (the player), the five spirits and the elder.
#include <cmath>
#include <string>

#include "Art.h"
#include "Noise.h"
#include "Palette.h"
#include "Puppet.h"

const char* const kFacings[8] = {"E", "NE", "N", "NW", "W", "SW", "S", "SE"};
float FacingAngle(int facing) { return facing * 3.14159265f / 4.0f; }

namespace {

const float kPi = 3.14159265f;
const char* kPlayerDir = "Assets/Characters/Player";
const char* kSpiritDir = "Assets/Characters/Kodama";

// How the guardian stands in one frame.
struct Pose {
  float bob = 0;      // body up/down
  float stride = 0;   // -1..1, left foot forward when positive
  float lean = 0;     // forward lean of the upper body (pixels at the head)
  float tilt = 0;     // whole-body fall backwards (radians)
  float sink = 0;     // squashes the body towards the ground (0..1)
  float arm = 0;      // arm swing -1..1
  float cape = 0;     // cape flutter
  float glow = 0.6f;  // brightness of the staff's light
  float alpha = 1;
};

// Tilts a point backwards about the feet (for the fall).
P3 Tilt(P3 p, float a) {
  float c = std::cos(a), s = std::sin(a);
  return {p.x, p.y * c - p.z * s, p.y * s + p.z * c};
}

void Guardian(Puppet& pp, const Pose& ps) {
  auto T = [&](P3 p) {
    float k = 1 - ps.sink * 0.45f;
    p.z = p.z * k;
    if (p.z > 18) p.y += ps.lean * (p.z - 18) / 50.0f;
    p.z += (p.z > 10 ? ps.bob : 0);
    return Tilt(p, ps.tilt);
  };
  Color cloak = pal::kCloak, cloakDark = pal::kCloakDark;
  pp.SetGrain(0.18f, 2.5f);  // woven cloth
  // Feet and legs, below a knee-length robe.
  for (int side = -1; side <= 1; side += 2) {
    float fwd = ps.stride * side * 14.0f;
    float lift = std::max(0.0f, ps.stride * side) * 6.0f;
    pp.Limb(T({side * 6.5f, fwd * 0.35f, 17}), T({side * 6.5f, fwd, 5 + lift}), 4.2f, Rgb(0x3a4a44));
    pp.Ball(T({side * 6.5f, fwd + 2, 3.5f + lift}), 5.2f, pal::kBoot, 0.8f);
  }
  // Cape behind the back, fluttering.
  float fl = ps.cape;
  pp.Sheet({T({-14, -8, 50}), T({14, -8, 50}), T({18 + fl * 2, -15 - fl * 6, 14}), T({0, -19 - fl * 9, 10}),
            T({-18 - fl * 2, -15 - fl * 6, 14})},
           cloakDark, 6.0f);
  // Robe and chest.
  pp.Ball(T({0, 0, 24}), 15.5f, cloak, 0.85f);
  pp.Ball(T({0, 1, 39}), 13.5f, cloak);
  // Belt.
  pp.Ball(T({0, 1.5f, 30}), 13.8f, Rgb(0x5b4030), 0.25f);
  // Scarf and its tail.
  pp.Ball(T({0, 1, 50}), 11, pal::kScarf, 0.55f);
  pp.Limb(T({4, -9, 50}), T({6 + fl * 2, -13 - fl * 5, 38 - fl}), 3.2f, Rgb(0xc46f2a));
  // Arms: the left swings, the right holds the staff.
  float sw = ps.arm * 9.0f;
  pp.Limb(T({-14, 0, 46}), T({-16, sw, 30}), 4.5f, cloak);
  pp.Ball(T({-16, sw, 29}), 4.5f, pal::kSkin);
  P3 hand = T({15, 6 - sw * 0.5f, 32});
  pp.Limb(T({14, 0, 46}), hand, 4.5f, cloak);
  // The staff: a crooked branch with a spirit light.
  P3 top = T({17, 4 - sw * 0.5f, 82});
  pp.Limb(T({15, 5 - sw * 0.5f, 6}), top, 2.2f, pal::kBark);
  pp.Ball(hand, 4.5f, pal::kSkin);
  pp.Ball(top, 5.5f + ps.glow * 1.5f, Mix(pal::kMagic, Rgb(0xffffff), ps.glow * 0.4f));
  // Head: hood around a face.
  pp.Ball(T({0, -2, 64}), 16, cloakDark);
  pp.SetGrain(0);
  // The face shows in the hood's opening unless the guardian looks away.
  pp.Ball(T({0, 6, 62}), 11.5f, pal::kSkin, 1.0f, pp.Northness() < 0.6f ? -4.0f : 0.0f);
  pp.Ball(T({0, 3, 71}), 14, cloak, 0.7f);  // the hood's brim over the brow
  pp.Mark(T({-4.5f, 15.5f, 62}), {-0.35f, 1, 0}, 2.0f, 2.8f, Rgb(0x1d1a22));
  pp.Mark(T({4.5f, 15.5f, 62}), {0.35f, 1, 0}, 2.0f, 2.8f, Rgb(0x1d1a22));
  // A point on the hood, so the back view reads as a hood.
  pp.Limb(T({0, -12, 70}), T({0, -20, 60}), 4, cloakDark);
}

Canvas PaintGuardian(float facing, const Pose& ps, bool streak, float k = 1.0f) {
  const int size = static_cast<int>(128 * k);
  Canvas c(size, size);
  if (streak) {
    // The dash leaves a fading smear of light behind the guardian.
    float bx = -std::cos(facing), by = std::sin(facing) * 0.5f;
    for (int i = 5; i >= 1; --i) {
      float k = i / 5.0f;
      FillEllipse(c, 64 + bx * 40 * k, 78 + by * 40 * k, 22 - 10 * k, 30 - 14 * k, WithAlpha(pal::kMagic, 0.16f));
    }
  }
  Puppet pp(facing, 64 * k, 118 * k, 1.12f * k);
  Guardian(pp, ps);
  Canvas body(size, size);
  pp.Paint(body);
  body = Inked(body, 1.6f * std::max(1.0f, k * 0.7f));
  if (ps.alpha < 1) body.Fade(ps.alpha);
  c.Draw(body, 0, 0);
  if (ps.glow > 0.8f) Glow(c, pp.Project({17, 4, 82}).x, pp.Project({17, 4, 82}).y, 14, WithAlpha(pal::kMagic, 0.5f));
  return c;
}

void AddPlayer(Catalog& cat) {
  for (int d = 0; d < 8; ++d) {
    float a = FacingAngle(d);
    std::string dir = kFacings[d];
    cat.Sheet("PlayerIdle" + dir, kPlayerDir, 8, 128, 128, 0.14f, true, [a](int f) {
      Pose p;
      float t = f / 8.0f * 2 * kPi;
      p.bob = std::sin(t) * 1.4f;
      p.cape = std::sin(t + 1) * 0.4f;
      p.arm = std::sin(t) * 0.1f;
      p.glow = 0.5f + 0.3f * std::sin(t);
      return PaintGuardian(a, p, false);
    });
    cat.Sheet("PlayerRun" + dir, kPlayerDir, 8, 128, 128, 0.08f, true, [a](int f) {
      Pose p;
      float t = f / 8.0f * 2 * kPi;
      p.stride = std::sin(t);
      p.arm = -std::sin(t);
      p.bob = std::fabs(std::cos(t)) * 3.5f;
      p.lean = 6;
      p.cape = 0.8f + 0.4f * std::sin(t * 2);
      return PaintGuardian(a, p, false);
    });
    cat.Sheet("PlayerDash" + dir, kPlayerDir, 6, 128, 128, 0.05f, true, [a](int f) {
      Pose p;
      p.lean = 16;
      p.stride = 0.8f;
      p.arm = -1;
      p.cape = 1.8f + 0.3f * std::sin(f * 1.3f);
      p.glow = 1.0f;
      p.sink = 0.08f;
      return PaintGuardian(a, p, true);
    });
    cat.Sheet("PlayerDeath" + dir, kPlayerDir, 10, 128, 128, 0.1f, false, [a](int f) {
      Pose p;
      float t = f / 9.0f;
      p.sink = Smooth(0.0f, 0.4f, t) * 0.35f;
      p.tilt = Smooth(0.25f, 0.8f, t) * 1.35f;
      p.arm = t;
      p.glow = 0.6f * (1 - t);
      p.alpha = 1 - Smooth(0.6f, 1.0f, t) * 0.75f;
      return PaintGuardian(a, p, false);
    });
  }
  cat.Sheet("PlayerRespawn", kPlayerDir, 10, 128, 128, 0.1f, false, [](int f) {
    float t = f / 9.0f;
    Canvas c(128, 128);
    // A column of spirit light that leaves the guardian standing in it.
    float colA = 0.55f * (1 - Smooth(0.6f, 1.0f, t)) + 0.1f;
    c.Fill(30, 0, 98, 122, [](float x, float y) { return SdBox(x, y, 64, 62, 26, 60, 20); },
           [&](float, float y, float) { return WithAlpha(pal::kMagic, colA * Smooth(0, 110, y)); }, 8);
    FillEllipse(c, 64, 114, 30 * (0.5f + t * 0.5f), 9 * (0.5f + t * 0.5f), WithAlpha(pal::kSpiritGlow, 0.6f));
    Pose p;
    p.alpha = Smooth(0.1f, 0.8f, t);
    p.glow = 1.0f;
    p.sink = (1 - Smooth(0.0f, 0.7f, t)) * 0.3f;
    c.Draw(PaintGuardian(-kPi / 2, p, false), 0, 0);
    return c;
  });
}

// ---- Spirits ----

struct SpiritLook {
  Color body;
  Color accent;
  int hat;  // 0 sprout, 1 mushroom, 2 flower, 3 moss, 4 acorn
};

const SpiritLook kSpirits[5] = {{Rgb(0xf0f0e4), Rgb(0x7cc04e), 0},
                                {Rgb(0xf2e6de), Rgb(0xc0503c), 1},
                                {Rgb(0xe6eef4), Rgb(0xe58fc0), 2},
                                {Rgb(0xe4efe0), Rgb(0x4f9a78), 3},
                                {Rgb(0xf3ecd6), Rgb(0xa8743a), 4}};

struct SpiritPose {
  float bob = 0, hop = 0, step = 0, squash = 0, shake = 0, armsUp = 0, headTilt = 0;
};

void Spirit(Puppet& pp, const SpiritLook& look, const SpiritPose& ps) {
  auto T = [&](P3 p) {
    p.x += ps.shake;
    float k = 1 - ps.squash * 0.25f;
    p.z = p.z * k + ps.hop + (p.z > 6 ? ps.bob : 0);
    if (p.z > 24) p.x += ps.headTilt * (p.z - 24) / 14.0f;
    return p;
  };
  Color body = look.body;
  for (int side = -1; side <= 1; side += 2) {
    float fwd = ps.step * side * 5;
    pp.Ball(T({side * 4.5f, fwd, 3 + std::max(0.0f, ps.step * side) * 3}), 3.5f, Scale(body, 0.92f), 0.8f);
  }
  pp.Ball(T({0, 0, 13}), 9.5f, body, 1.1f);
  for (int side = -1; side <= 1; side += 2) {
    P3 hand = ps.armsUp > 0 ? T({side * 10.0f, 6, 14 + ps.armsUp * 20}) : T({side * 12.0f, 1, 9});
    pp.Limb(T({side * 7.0f, 0, 16}), hand, 2.6f, Scale(body, 0.95f));
  }
  // The big round head with its dark, hollow eyes and mouth.
  P3 head = T({0, 0, 34});
  pp.Ball(head, 17, body, 0.92f);
  pp.Mark(T({-6, 15.5f, 37}), {-0.4f, 1, 0.1f}, 2.8f, 3.6f, Rgb(0x2a2a30));
  pp.Mark(T({6, 15.5f, 37}), {0.4f, 1, 0.1f}, 2.8f, 3.6f, Rgb(0x2a2a30));
  pp.Mark(T({0, 16.5f, 29.5f}), {0, 1, -0.2f}, 2.2f, 1.6f, Rgb(0x3a3034));
  pp.Mark(T({-10, 13.5f, 31}), {-0.6f, 1, 0}, 2.6f, 1.5f, WithAlpha(Rgb(0xf0a0a0), 0.5f));
  pp.Mark(T({10, 13.5f, 31}), {0.6f, 1, 0}, 2.6f, 1.5f, WithAlpha(Rgb(0xf0a0a0), 0.5f));
  Color acc = look.accent;
  switch (look.hat) {
    case 0:  // a sprout of two leaves
      pp.Limb(T({0, 0, 48}), T({0, 0, 56}), 1.4f, Rgb(0x4f8a36));
      pp.Ball(T({-5, 0, 58}), 5, acc, 0.5f);
      pp.Ball(T({5, 0, 59}), 5, Scale(acc, 1.1f), 0.5f);
      break;
    case 1:  // a spotted mushroom cap
      pp.Ball(T({0, 0, 48}), 15, acc, 0.45f);
      pp.Mark(T({-5, 8, 52}), {0, 0.6f, 0.8f}, 2.4f, 1.6f, Rgb(0xf6eee0));
      pp.Mark(T({6, 6, 53}), {0, 0.5f, 0.9f}, 2.0f, 1.4f, Rgb(0xf6eee0));
      break;
    case 2:  // a flower over one ear
      for (int k = 0; k < 5; ++k) {
        float an = k * 2 * kPi / 5;
        pp.Ball(T({11 + std::cos(an) * 4, 4, 45 + std::sin(an) * 4}), 3.2f, acc);
      }
      pp.Ball(T({11, 5, 45}), 2.5f, pal::kGoldLight);
      break;
    case 3:  // a tuft of moss
      for (int k = -2; k <= 2; ++k) pp.Ball(T({k * 4.0f, -1, 48 + (2 - std::abs(k)) * 1.5f}), 5, acc, 0.7f);
      break;
    default:  // an acorn cap
      pp.Ball(T({0, 0, 47}), 13, acc, 0.5f);
      pp.Limb(T({0, 0, 52}), T({2, 0, 58}), 1.6f, pal::kBarkDark);
      break;
  }
}

Canvas PaintSpirit(int kind, float facing, const SpiritPose& ps, float glow, float k = 1.0f) {
  const int size = static_cast<int>(96 * k);
  Canvas c(size, size);
  Glow(c, 48 * k, 58 * k, 40 * k, WithAlpha(pal::kSpiritGlow, 0.25f * glow));
  Puppet pp(facing, 48 * k, 88 * k, k);
  Spirit(pp, kSpirits[kind], ps);
  Canvas body(size, size);
  pp.Paint(body);
  c.Draw(Inked(body, 1.4f * std::max(1.0f, k * 0.7f)), 0, 0);
  return c;
}

Canvas PaintElder() {
  Canvas c(220, 260);
  Glow(c, 110, 120, 105, WithAlpha(pal::kSpiritGlow, 0.25f));
  // The elder floats: its feet stand well above the picture's bottom, where the
  // scenes put its shadow.
  Puppet pp(-kPi / 2 + 0.35f, 110, 188, 2.2f);
  Color body = Rgb(0xe2dccb);
  SpiritPose ps;
  pp.Ball({0, 0, 13}, 11, body, 1.2f);
  for (int side = -1; side <= 1; side += 2) pp.Ball({side * 5.0f, 2, 3}, 4, Scale(body, 0.9f), 0.8f);
  pp.Ball({0, 0, 36}, 18, body, 0.95f);
  // Heavy brows, deep eyes and a long beard of moss.
  pp.Mark({-6, 16, 38}, {-0.4f, 1, 0.1f}, 2.6f, 2.2f, Rgb(0x2a2a30));
  pp.Mark({6, 16, 38}, {0.4f, 1, 0.1f}, 2.6f, 2.2f, Rgb(0x2a2a30));
  pp.Ball({-6, 14, 42}, 4, Rgb(0xc9c2ae), 0.5f);
  pp.Ball({6, 14, 42}, 4, Rgb(0xc9c2ae), 0.5f);
  // The beard: pale tufts that narrow towards the ground, with moss in them.
  for (int row = 0; row < 4; ++row)
    for (int k = -(3 - row); k <= 3 - row; k += 2) {
      Color tuft = (row + k) % 3 == 0 ? Rgb(0xb8c89a) : Rgb(0xd8d4c4);
      pp.Ball({k * 3.2f, 15.5f + row * 0.6f, 29 - row * 5.0f}, 4.2f - row * 0.4f, tuft, 0.9f);
    }
  // A crown of leaves.
  for (int k = -3; k <= 3; ++k) pp.Ball({k * 4.5f, -2, 52 + (3 - std::abs(k)) * 1.2f}, 5, k % 2 ? pal::kLeaf : pal::kLeafLight, 0.6f);
  // The gnarled staff.
  pp.Limb({-16, 6, 2}, {-18, 8, 60}, 2.4f, pal::kBark);
  pp.Limb({-12, 3, 18}, {-17, 7, 22}, 2.6f, body);
  pp.Ball({-18, 8, 62}, 4.5f, pal::kEmberHot);
  (void)ps;
  Canvas fig(220, 260);
  pp.Paint(fig);
  c.Draw(Inked(fig, 2.2f), 0, 0);
  Glow(c, pp.Project({-18, 8, 62}).x, pp.Project({-18, 8, 62}).y, 26, WithAlpha(pal::kEmberHot, 0.55f));
  return c;
}

void AddSpirits(Catalog& cat) {
  for (int k = 0; k < 5; ++k) {
    std::string base = "Kodama" + std::to_string(k + 1);
    cat.Sheet(base + "Idle", kSpiritDir, 8, 96, 96, 0.15f, true, [k](int f) {
      SpiritPose p;
      float t = f / 8.0f * 2 * kPi;
      p.bob = std::sin(t) * 1.8f;
      p.headTilt = std::sin(t * 0.5f + k) * 2.0f;
      return PaintSpirit(k, -kPi / 2, p, 0.7f + 0.3f * std::sin(t));
    });
    cat.Sheet(base + "Cower", kSpiritDir, 6, 96, 96, 0.08f, true, [k](int f) {
      SpiritPose p;
      p.squash = 0.55f;
      p.armsUp = 1;
      p.shake = (f % 2 ? 1.5f : -1.5f);
      return PaintSpirit(k, -kPi / 2, p, 0.2f);
    });
    for (int d = 0; d < 8; ++d) {
      float a = FacingAngle(d);
      Asset& s = cat.Sheet(base + "Follow" + kFacings[d], kSpiritDir, 8, 96, 96, 0.09f, true, [k, a](int f) {
        SpiritPose p;
        float t = f / 8.0f * 2 * kPi;
        p.step = std::sin(t);
        p.hop = std::fabs(std::sin(t)) * 4;
        return PaintSpirit(k, a, p, 0.6f);
      });
      // The loading screen walks the spirits south-east before the rest is loaded.
      if (d == 7) s.splash = true;
    }
  }
  cat.Image("ElderKodama02", kSpiritDir, 220, 260, PaintElder);
}

}  // namespace

void AddCharacters(Catalog& cat) {
  AddPlayer(cat);
  AddSpirits(cat);
}

Canvas GuardianStanding(float facing, float scale) {
  Pose p;
  p.glow = 0.9f;
  return PaintGuardian(facing, p, false, scale);
}
Canvas SpiritStanding(int kind, float facing, float scale) {
  return PaintSpirit(kind, facing, SpiritPose{}, 0.8f, scale);
}
Canvas ElderFigure() { return PaintElder(); }
