#pragma once
#include <filesystem>
#include <memory>

#include "support/TextFixture.h"
#include "support/FakeInputSource.h"

// The game's own staged data as the world of a test, without a window: the
// run-time tree as the working directory, its data paths, levels, particle
// archetypes, effects, animations, texture records (no images), UI layers and
// sounds (silent), the text registry with glyphs made without GL, and a fake
// keyboard. The process state is reset when it goes.
class GameDataFixture {
 public:
  GameDataFixture();
  ~GameDataFixture();
  GameDataFixture(const GameDataFixture&) = delete;
  GameDataFixture& operator=(const GameDataFixture&) = delete;

  // One frame's key sample: Press, then Step to make it Pressed, Step again for Held.
  void KeyDown(int code) { input_->keyboard_.KeyDown(code); }
  void KeyUp(int code) { input_->keyboard_.KeyUp(code); }
  static void SampleInput();

  std::shared_ptr<FakeInputSource> input_ = std::make_shared<FakeInputSource>();

 private:
  std::filesystem::path oldDir_;
  FakeGlyphTextures glyphs_;
};
