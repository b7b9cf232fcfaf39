#include "ui/UILayer.h"

#include <filesystem>
#include <stdexcept>

#include "core/DataPaths.h"
#include "platform/FileSystem.h"
#include "ui/UIElementFile.h"

namespace {

constexpr const char* kLayerNames[UILayerIndex::Count] = {
    "MainMenu", "InGame",   "Tutorial", "PauseMenu", "PauseMenuMainMenu", "Settings", "Controls", "Win", "Confirm",
    "PauseMenuTutorial"};

// Each keyword found in a file's path reads the file once more.
constexpr const char* kKeywords[] = {"Button",         "Static",      "Heart",  "ProgressBar", "KodamaUI",
                                     "EnemyHealthOutline", "EnemyHealthBar", "WaveTracker", "Slider"};

}  // namespace

const char* UILayerName(int index) { return kLayerNames[index]; }

UILayer::UILayer(std::string name) : name_(std::move(name)) { Load(); }

void UILayer::Load() {
  elements_.clear();
  const std::string folder = GetDataPath("DataFolder", "UI") + "/" + name_;
  // Every layer ships its folder: one that is gone means a damaged install.
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) throw std::runtime_error("UI layer folder \"" + folder + "\" is missing");
  for (const std::string& path : ListRegularFiles(folder)) {
    for (const char* keyword : kKeywords) {
      if (path.find(keyword) == std::string::npos) continue;
      if (std::unique_ptr<BaseUI> element = CreateUIElement(path)) elements_.push_back(std::move(element));
    }
  }
}
