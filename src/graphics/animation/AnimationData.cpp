/*
 * Loads the two animation lists through one checked reader. Rows are gathered in a local list and
 * replace the target only after all have passed, so a file that is refused leaves the earlier list
 * as it was.
 */
#include "graphics/animation/AnimationData.h"

#include "core/DataBounds.h"
#include "core/EngineException.h"
#include "core/JsonList.h"

std::vector<AnimationData> SplashAndLoadingAnimations;
std::vector<AnimationData> AllAnimations;

namespace {

void ReadCheckedList(const std::string& path, std::vector<AnimationData>& list) {
  std::vector<AnimationData> rows;
  ReadJsonList(path, rows);
  for (const AnimationData& row : rows) {
    // The negated comparison also refuses NaN, which a plain <= 0 test would let through.
    if (row.maxFrames_ == 0 || !(row.frameDuration_ > 0.0f)) {
      throw EngineException(25, "LoadAnimationList: " + path + ": animation " + row.animationName_ +
                                    " needs at least one frame and a frame time above 0");
    }
    // Runs second, so a zero frame count or frame time is reported with code 25 first.
    CheckBoundsInFile(path,
                      {{"maxFrames_", static_cast<double>(row.maxFrames_), DataBounds::kFrames},
                       {"frameDuration_", row.frameDuration_, DataBounds::kFrameTime}},
                      "animation " + row.animationName_);
  }
  list = std::move(rows);
}

}  // namespace

void LoadSplashAnimationList(const std::string& path) { ReadCheckedList(path, SplashAndLoadingAnimations); }

void LoadAnimationList(const std::string& path) { ReadCheckedList(path, AllAnimations); }
