/*
 * Collects a figure's parts in its own frame, then draws them as flat shapes from the farthest to
 * the nearest. Ball, Limb, Mark and Sheet each store a part with a depth taken when it is added;
 * Paint sorts by that depth and draws. The current grain is copied into balls and limbs, so it
 * must be set before they are added.
 */
#include "Puppet.h"

#include <algorithm>
#include <cmath>

Puppet::Puppet(float facing, float footX, float footY, float scale)
    : cos_(std::cos(facing)), sin_(std::sin(facing)), fx_(footX), fy_(footY), s_(scale) {}

// Facing east (cos 1, sin 0), forward (0, 1, 0) becomes (1, 0, 0) and right (1, 0, 0) becomes (0,
// -1, 0), south.
P3 Puppet::ToWorld(P3 l) const {
  // right = (sin, -cos), forward = (cos, sin)
  return {l.x * sin_ + l.y * cos_, -l.x * cos_ + l.y * sin_, l.z};
}

Vec2 Puppet::Project(P3 l) const {
  P3 w = ToWorld(l);
  // Screen y grows downward, so height and northward distance are both subtracted.
  return {fx_ + w.x * s_, fy_ - (w.z * 0.92f + w.y * 0.5f) * s_};
}

float Puppet::Depth(P3 l) const {
  P3 w = ToWorld(l);
  return w.y - w.z * 0.05f;
}

void Puppet::Ball(P3 c, float r, Color col, float squash, float bias) {
  Part p{};
  p.kind = 0;
  p.a = c;
  p.r = r;
  p.squash = squash;
  p.col = col;
  p.depth = Depth(c) + bias;
  p.grain = grain_;
  p.grainSize = grainSize_ * s_;
  parts_.push_back(p);
}

void Puppet::Limb(P3 a, P3 b, float r, Color col) {
  Part p{};
  p.kind = 1;
  p.a = a;
  p.b = b;
  p.r = r;
  p.col = col;
  p.depth = Depth({(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2});
  p.grain = grain_;
  p.grainSize = grainSize_ * s_;
  parts_.push_back(p);
}

void Puppet::Mark(P3 c, P3 n, float rx, float ry, Color col) {
  float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  if (len <= 0) return;
  P3 wn = ToWorld({n.x / len, n.y / len, n.z / len});
  // The camera looks from the south and above.
  float facingCam = -wn.y * 0.6f + wn.z * 0.8f;
  // A south-facing normal scores 0.6 and is drawn; a north-facing one scores -0.6 and is dropped.
  if (facingCam <= 0.05f) return;
  Part p{};
  p.kind = 2;
  p.a = c;
  // Seen edge-on a mark narrows, but never below half its width (it stays legible).
  p.rx = rx * std::clamp(0.5f + 0.5f * std::sqrt(std::max(0.0f, 1 - wn.x * wn.x)), 0.5f, 1.0f);
  p.ry = ry;
  p.col = col;
  p.col.a *= Clamp01(facingCam * 4);
  // Marks lie on a surface, so they come after the balls around them.
  p.depth = Depth(c) - 6.0f;
  parts_.push_back(p);
}

void Puppet::Sheet(const std::vector<P3>& pts, Color col, float bias) {
  Part p{};
  p.kind = 3;
  p.col = col;
  float d = 0;
  for (const P3& q : pts) {
    p.pts.push_back(Project(q));
    d += Depth(q);
  }
  // The mean depth needs at least one point.
  p.depth = d / pts.size() + bias;
  parts_.push_back(p);
}

void Puppet::Paint(Canvas& canvas) const {
  std::vector<const Part*> order;
  for (const Part& p : parts_) order.push_back(&p);
  // The stable sort keeps parts of equal depth in the order they were added.
  std::stable_sort(order.begin(), order.end(), [](const Part* a, const Part* b) { return a->depth > b->depth; });
  for (const Part* p : order) {
    switch (p->kind) {
      case 0: {
        Vec2 c = Project(p->a);
        FillBall(canvas, c.x, c.y, p->r * s_, p->r * s_ * p->squash, p->col, 1.0f, p->grain, p->grainSize);
        break;
      }
      case 1:
        FillLimb(canvas, Project(p->a), Project(p->b), p->r * s_, p->col, 1.0f, p->grain, p->grainSize);
        break;
      case 2: {
        Vec2 c = Project(p->a);
        FillEllipse(canvas, c.x, c.y, p->rx * s_, p->ry * s_, p->col);
        break;
      }
      case 3:
        FillPolygon(canvas, p->pts, p->col);
        break;
    }
  }
}
