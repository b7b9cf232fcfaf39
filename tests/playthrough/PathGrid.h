#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

// Where the guardian's box can stand: a grid over the level, free where the box
// (with a margin) meets no fixed box collider and the guardian stays inside the
// level's boundary lines. Rebuilt from the live objects, so barriers count.
class PathGrid {
 public:
  static constexpr float kCell = 50.0f;  // world units

  // Reads the player's box, the fixed boxes and the boundary lines now.
  void Build();
  // Box-centre waypoints from one box-centre point to another, 8-connected, or
  // empty when no free path exists. Blocked ends move to the nearest free cell.
  std::vector<glm::vec2> FindPath(glm::vec2 from, glm::vec2 to) const;
  bool FreeAt(glm::vec2 point) const;

 private:
  struct Box {
    glm::vec2 centre;  // world
    glm::vec2 size;    // u, v extents
  };
  int Index(int cx, int cy) const { return cy * cols_ + cx; }
  glm::ivec2 CellOf(glm::vec2 point) const;
  glm::vec2 CentreOf(int cx, int cy) const;
  bool Free(int cx, int cy) const;
  int NearestFree(glm::ivec2 cell) const;  // index, or -1

  glm::vec2 origin_{0.0f};  // lower-left corner
  int cols_ = 0, rows_ = 0;
  std::vector<uint8_t> blocked_;
};
