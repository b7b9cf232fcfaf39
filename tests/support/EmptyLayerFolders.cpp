/*
 * Adds a temp folder of empty UI layer folders to the data paths and takes it out again at the
 * end.
 */
#include "support/EmptyLayerFolders.h"

#include <algorithm>
#include <filesystem>

#include "core/DataPaths.h"
#include "ui/UILayer.h"

EmptyLayerFolders::EmptyLayerFolders() {
  Create(dir_.path());
  DataPaths().push_back(PathEntry{"DataFolder", "UI", dir_.path()});
}

EmptyLayerFolders::~EmptyLayerFolders() {
  // Matching by path keeps the other rows, even those added later.
  std::erase_if(DataPaths(), [this](const PathEntry& row) { return row.path_ == dir_.path(); });
}

void EmptyLayerFolders::Create(const std::string& root) {
  for (int i = 0; i < UILayerIndex::Count; ++i) std::filesystem::create_directories(root + "/" + UILayerName(i));
}
