#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <cereal/cereal.hpp>

// One entry of a texture list: a registry name, its image and its sheet grid.
struct TextureInfo {
  std::string name_;
  std::string path_;
  uint32_t rows_ = 1;
  uint32_t cols_ = 1;

  template <class Archive>
  void serialize(Archive& ar) {
    ar(CEREAL_NVP(name_), CEREAL_NVP(path_), CEREAL_NVP(rows_), CEREAL_NVP(cols_));
  }
};

extern std::vector<TextureInfo> SplashAndLoadingTextures;  // loaded at once, on the main thread
extern std::vector<TextureInfo> AllTextures;               // loaded by the loader thread

// Each empties its list and reads the file into it. A sheet with 0 rows or
// columns is refused (code 22, naming the file): frame lookups divide by them;
// so is one with more than 16384, which would overflow the frame arithmetic.
void LoadSplashTextureList(const std::string& path);
void LoadTextureList(const std::string& path);
