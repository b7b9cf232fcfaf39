/*
 * Gives the painters named colours, so one edit here recolours each picture that uses the name,
 * and a helper that rims a finished canvas. The colours are inline constants, so several source
 * files can include them without clashing definitions. Inked belongs after the solid shapes and
 * before glows or lights that should have no rim.
 */
#pragma once
#include "Canvas.h"

// The game's one palette.
namespace pal {
// The alpha lets what lies under the rim show through a little.
inline const Color kInk = Rgb(0x1b1612, 0.85f);  // outlines
inline const Color kGrass = Rgb(0x5a8a41);
inline const Color kGrassDark = Rgb(0x3b6330);
inline const Color kGrassLight = Rgb(0x86b45a);
inline const Color kDirt = Rgb(0x9a7650);
inline const Color kDirtDark = Rgb(0x6e5236);
inline const Color kDirtLight = Rgb(0xbd9a6c);
inline const Color kForestShade = Rgb(0x16261c);
inline const Color kBark = Rgb(0x6b4a32);
inline const Color kBarkDark = Rgb(0x43301f);
inline const Color kLeaf = Rgb(0x3f7a3a);
inline const Color kLeafDark = Rgb(0x285428);
inline const Color kLeafLight = Rgb(0x74ad4e);
inline const Color kStone = Rgb(0x8d8c84);
inline const Color kStoneDark = Rgb(0x5c5c58);
inline const Color kMoss = Rgb(0x6f9a3c);
inline const Color kCloak = Rgb(0x2f7d7a);
inline const Color kCloakDark = Rgb(0x1d5552);
inline const Color kScarf = Rgb(0xe08a3c);
inline const Color kSkin = Rgb(0xf0c9a0);
inline const Color kBoot = Rgb(0x4a3426);
inline const Color kSpirit = Rgb(0xeeeadb);
inline const Color kSpiritGlow = Rgb(0xc8ffe4);
inline const Color kMagic = Rgb(0x8ff0d2);
inline const Color kCorrupt = Rgb(0x5a3a6e);
inline const Color kCorruptDark = Rgb(0x33213f);
inline const Color kCorruptGlow = Rgb(0xff4f7a);
inline const Color kEmber = Rgb(0xff9a3c);
inline const Color kEmberHot = Rgb(0xffe08a);
inline const Color kBone = Rgb(0xe6dcc2);
inline const Color kParchment = Rgb(0xeadcb6);
inline const Color kParchmentDark = Rgb(0xc9b48a);
inline const Color kWood = Rgb(0x6b4a2e);
inline const Color kWoodDark = Rgb(0x3e2a1a);
inline const Color kGold = Rgb(0xd9a441);
inline const Color kGoldLight = Rgb(0xf4d27a);
inline const Color kNight = Rgb(0x1a2430);
inline const Color kHeart = Rgb(0xd8454f);
}  // namespace pal

// Gives a finished sprite its soft dark rim.
inline Canvas Inked(Canvas c, float radius = 1.6f) {
  // The canvas arrives by value, so the caller's own stays unrimmed until it takes the result, as
  // in c = Inked(c).
  c.Outline(radius, pal::kInk);
  return c;
}
