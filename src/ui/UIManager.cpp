/*
 * Owns the UI layers and drives their elements each frame, in layer order and then element order.
 * An element only requests a state through nextState_; Update here carries the change out, so a
 * request made in one pass is applied in the next pass that reaches the element.
 */
#include "ui/UIManager.h"

#include "core/EngineGlobals.h"

UIManager* UIManager::instance_ = nullptr;

UIManager* UIManager::GetInstance() {
  if (!instance_) instance_ = new UIManager();
  return instance_;
}

void UIManager::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}

void UIManager::Initialize() { LoadLayers(); }

void UIManager::LoadLayers() {
  layers_.clear();
  // Pushed in index order, because SetLayerActive uses a UILayerIndex value directly as the
  // position in layers_.
  for (int i = 0; i < UILayerIndex::Count; ++i) layers_.push_back(std::make_unique<UILayer>(UILayerName(i)));
}

void UIManager::DeactivateAllLayers() {
  for (auto& layer : layers_) layer->active_ = false;
}

void UIManager::SetLayerActive(int index, bool active) {
  if (index >= 0 && index < static_cast<int>(layers_.size())) layers_[index]->active_ = active;
}

bool UIManager::ElementHoldsKeys() const {
  for (const auto& layer : layers_) {
    if (!layer->active_) continue;
    for (const auto& element : layer->elements_) {
      const Focusable* focusable = dynamic_cast<const Focusable*>(element.get());
      if (focusable && focusable->HoldsKeys()) return true;
    }
  }
  return false;
}

void UIManager::Update(float dt) {
  // Real time for the keys' repeat: dt stands still while the game is paused.
  navigator_.Update(FocusOrder(layers_), menuKeys_.Read(unscaledDt));
  // Index loops: an action run by an element may switch layers mid-pass.
  for (size_t l = 0; l < layers_.size(); ++l) {
    UILayer& layer = *layers_[l];
    if (!layer.active_) continue;
    for (size_t e = 0; e < layer.elements_.size(); ++e) {
      BaseUI& element = *layer.elements_[e];
      if (element.nextState_ != element.state_) {
        // The order matters: OnExitState must still see the old state_, and OnEnterState the new
        // one. A toggle's click depends on it, as it runs its action only while state_ reads
        // Clicked.
        element.OnExitState();
        element.state_ = element.nextState_;
        element.OnEnterState();
      }
      element.Update(dt);
    }
  }
}

void UIManager::Draw() {
  for (const auto& layer : layers_) {
    if (!layer->active_) continue;
    for (const auto& element : layer->elements_) element->Draw();
  }
}
