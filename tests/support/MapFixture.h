#pragma once
#include <glm/vec2.hpp>

#include "support/TempDir.h"

// Builds the background-map registry from map folders of its own: map 0 of
// n x n chunks, maps 1 and 2 of one chunk each, every chunk chunkSize pixels.
// Chunk textures are registered size-only, named "floor1".. and "shadowL1",
// "shadowT1". The registry and the folders go with the fixture.
class MapFixture {
 public:
  MapFixture(int n, glm::vec2 chunkSize);
  ~MapFixture();
  MapFixture(const MapFixture&) = delete;
  MapFixture& operator=(const MapFixture&) = delete;

 private:
  TempDir dir_;
};
