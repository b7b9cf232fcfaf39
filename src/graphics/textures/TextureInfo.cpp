#include "graphics/textures/TextureInfo.h"

#include "core/EngineException.h"
#include "core/JsonList.h"

std::vector<TextureInfo> SplashAndLoadingTextures;
std::vector<TextureInfo> AllTextures;

namespace {

// More cells per side than any texture has pixels; the frame arithmetic
// multiplies rows by cols in an int, which this bound keeps exact.
constexpr uint32_t kMaxGridSide = 16384;

void ReadCheckedList(const std::string& path, std::vector<TextureInfo>& list) {
  std::vector<TextureInfo> rows;
  ReadJsonList(path, rows);
  for (const TextureInfo& row : rows) {
    if (row.rows_ == 0 || row.cols_ == 0) {
      throw EngineException(22, "LoadTextureList: " + path + ": texture " + row.name_ +
                                    " has 0 rows or columns");
    }
    if (row.rows_ > kMaxGridSide || row.cols_ > kMaxGridSide) {
      throw EngineException(22, "LoadTextureList: " + path + ": texture " + row.name_ +
                                    " has more than 16384 rows or columns");
    }
  }
  list = std::move(rows);
}

}  // namespace

void LoadSplashTextureList(const std::string& path) { ReadCheckedList(path, SplashAndLoadingTextures); }

void LoadTextureList(const std::string& path) { ReadCheckedList(path, AllTextures); }
