#pragma once
#include <vector>

#include "Canvas.h"

// A point in a character's own frame: x to its right, y forward, z up (pixels).
struct P3 {
  float x = 0, y = 0, z = 0;
};

// A character built from lit balls and limbs in 3D, seen from the game's
// camera (above and to the south), turned to one facing and sorted back to front.
class Puppet {
 public:
  // facing: radians, 0 = east, pi/2 = north. (footX, footY): the ground point in the cell.
  Puppet(float facing, float footX, float footY, float scale = 1.0f);

  // squash < 1 flattens it vertically; bias moves it in the drawing order (negative: later).
  void Ball(P3 c, float r, Color col, float squash = 1.0f, float bias = 0.0f);
  void Limb(P3 a, P3 b, float r, Color col);
  // A flat mark on a surface whose outward direction is n (eyes, patterns):
  // drawn only when n faces the camera, narrowed as it turns away.
  void Mark(P3 c, P3 n, float rx, float ry, Color col);
  // A flat polygon in the character's frame, drawn unlit (capes, wings, leaves).
  void Sheet(const std::vector<P3>& pts, Color col, float bias = 0.0f);
  void Paint(Canvas& canvas) const;
  // Mottling for the balls and limbs added after this call (0: smooth).
  void SetGrain(float grain, float size = 3.0f) {
    grain_ = grain;
    grainSize_ = size;
  }

  Vec2 Project(P3 local) const;
  float Northness() const { return sin_; }  // how far the facing points away from the camera
  float Depth(P3 local) const;  // larger is farther from the camera
  P3 ToWorld(P3 local) const;

 private:
  struct Part {
    int kind;  // 0 ball, 1 limb, 2 mark, 3 sheet
    P3 a, b;
    float r, squash;
    float rx, ry;
    Color col;
    float depth;
    std::vector<Vec2> pts;
    float grain = 0, grainSize = 3;
  };
  float cos_, sin_, fx_, fy_, s_;
  float grain_ = 0, grainSize_ = 3;
  std::vector<Part> parts_;
};
