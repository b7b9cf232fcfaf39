#pragma once
#include <memory>
#include <vector>

#include "core/ISystem.h"
#include "ui/FocusNavigator.h"
#include "ui/MenuKeys.h"
#include "ui/UILayer.h"

// The "UI Manager" engine system: the ten UI layers, of which only the active
// ones are updated and drawn. Scenes and button actions switch them by index.
// Before the elements' updates the menu focus takes the frame's keys.
class UIManager : public ISystem {
 public:
  static UIManager* GetInstance();  // created on first use, no layers yet
  static void DestroyInstance();    // deletes it and clears the global pointer

  void Initialize() override;  // builds the layers
  void Update(float dt) override;
  void Draw() override;

  // Replaces every layer by a freshly read one, all inactive.
  void LoadLayers();
  // Switches every layer off.
  void DeactivateAllLayers();
  // Switches one layer; nothing before the layers are built.
  void SetLayerActive(int index, bool active);
  // Whether an element of an active layer takes every key for now (a key cap waiting).
  bool ElementHoldsKeys() const;

  std::vector<std::unique_ptr<UILayer>> layers_;
  FocusNavigator navigator_;

 private:
  UIManager() : ISystem("UI Manager") {}
  static UIManager* instance_;
  MenuKeys menuKeys_;
};
