#pragma once
#include <string>

#include "support/TempDir.h"

// The UI layer folders, empty, in a temp folder that the registry's UI row
// names while this lives: layers load from it without the game's files.
class EmptyLayerFolders {
 public:
  EmptyLayerFolders();
  ~EmptyLayerFolders();
  EmptyLayerFolders(const EmptyLayerFolders&) = delete;
  EmptyLayerFolders& operator=(const EmptyLayerFolders&) = delete;

  // Creates every layer's folder under root.
  static void Create(const std::string& root);

 private:
  TempDir dir_;
};
