#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../scenes/SceneFixture.h"
#include "core/GameObjectManager.h"
#include "gameplay/Hitpoints.h"
#include "support/EmptyLayerFolders.h"
#include "support/ObjectFixture.h"
#include "ui/UIManager.h"

// The in-game layer switched on with elements made in code, objects of any
// kind in the object manager, and the frame's draw calls read back.
class HudFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    objects_ = std::make_unique<ObjectFixture>();
    layerFolders_ = std::make_unique<EmptyLayerFolders>();
    UIManager::GetInstance()->LoadLayers();
    UIManager::GetInstance()->SetLayerActive(UILayerIndex::InGame, true);
  }

  // Puts a clone of the element, as the layer would read it, into the in-game layer.
  template <class T>
  T* Add(const T& file, int layer = UILayerIndex::InGame) {
    std::unique_ptr<BaseUI> clone = file.Clone();
    T* raw = static_cast<T*>(clone.get());
    UIManager::GetInstance()->layers_[layer]->elements_.push_back(std::move(clone));
    return raw;
  }
  // An object of a kind at (x, y) in the object manager, with hitpoints when max > 0.
  GameObject* Spawn(const std::string& name, int type, int max = 0, int current = 0, float x = 0, float y = 0) {
    // An empty name has no module files: such an object is built under another.
    GameObject* object = objects_->Build(name.empty() ? "Nameless" : name, type, x, y).release();
    object->name_ = name;
    if (max > 0) {
      auto* hp = Attach(*object, new Hitpoints());
      hp->maxHP_ = max;
      hp->currHP_ = current;
    }
    GameObjectManager::GetInstance()->AddObject(object);
    return object;
  }
  static void Frame(float dt = 0.25f) { UIManager::GetInstance()->Update(dt); }
  // The textures the layers queue, left to right.
  static std::vector<std::string> Drawn() {
    UIManager::GetInstance()->Draw();
    std::vector<DrawCall> calls = TakeDrawCalls();
    std::stable_sort(calls.begin(), calls.end(),
                     [](const DrawCall& a, const DrawCall& b) { return a.model_[3][0] < b.model_[3][0]; });
    std::vector<std::string> names;
    for (const DrawCall& c : calls) names.push_back(c.texture_);
    return names;
  }

  std::unique_ptr<ObjectFixture> objects_;
  std::unique_ptr<EmptyLayerFolders> layerFolders_;
};
