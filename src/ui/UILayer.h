#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/BaseUI.h"

// A layer's position in the UI manager's list; the name is also its folder.
struct UILayerIndex {
  enum : int {
    MainMenu = 0,
    InGame = 1,
    Tutorial = 2,
    PauseMenu = 3,
    PauseMenuMainMenu = 4,
    Settings = 5,
    Controls = 6,
    Win = 7,
    Confirm = 8,
    PauseMenuTutorial = 9,  // the pause page's extra over the tutorial: its skip
    Count = 10,
  };
};

// The folder name of a layer index (0..9).
const char* UILayerName(int index);

// One screen of menus or heads-up display: the elements of one folder.
class UILayer {
 public:
  explicit UILayer(std::string name);  // inactive; loads its folder at once

  // Drops the elements and reads the folder anew, one element per keyword in each
  // path. A missing folder is a fatal data error (std::runtime_error naming it).
  void Load();

  std::string name_;
  bool active_ = false;  // only active layers are updated and drawn
  std::vector<std::unique_ptr<BaseUI>> elements_;
};
