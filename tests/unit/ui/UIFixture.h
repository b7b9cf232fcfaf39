#pragma once
#include <memory>
#include <string>
#include <vector>

#include "../scenes/SceneFixture.h"
#include "support/AudioFixture.h"
#include "support/EmptyLayerFolders.h"
#include "support/FakeInputSource.h"
#include "support/TempDir.h"
#include "core/DataPaths.h"
#include "core/InputSystem.h"
#include "core/SoundSystem.h"
#include "ui/UIManager.h"

// A UI folder of its own, the game's sounds into a silent output, and a mouse
// and left button the test moves by hand.
class UIFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    DataPaths() = {PathEntry{"DataFolder", "UI", ui_.path()}};
    EmptyLayerFolders::Create(ui_.path());
    audio_ = std::make_unique<ManualAudio>();
    InitializeGameSound();
    InputSystem::GetInstance()->SetSource(mouse_);
    SetLeftButton(KeyState::Up);
    UIManager::GetInstance()->navigator_.FollowPointer();  // the widgets' own tests use the mouse
  }

  // The pointer at a device point, through window pixels of the 1280 x 720 screen.
  void MoveMouse(float x, float y) {
    mouse_->mouseX_ = static_cast<int>((x + 1.0f) * 640.0f);
    mouse_->mouseY_ = static_cast<int>((1.0f - y) * 360.0f);
  }
  static void SetLeftButton(KeyState state) { InputSystem::GetInstance()->keyStates_[1] = state; }

  // Writes an element file into a layer folder of the fixture's UI folder.
  std::string WriteElement(const std::string& layer, const std::string& file, const std::string& json) {
    return ui_.Write(layer + "/" + file, json);
  }

  static std::vector<std::string> HoverSounds() {
    std::vector<std::string> names;
    for (const ActiveSound& s : SoundSystem::GetInstance()->activeSounds_) names.push_back(s.name_);
    return names;
  }

  TempDir ui_;
  std::shared_ptr<FakeInputSource> mouse_ = std::make_shared<FakeInputSource>();

 private:
  std::unique_ptr<ManualAudio> audio_;
};

// An element file's text: the polymorphic pointer around a data object.
inline std::string ElementJson(const std::string& className, const std::string& data) {
  return R"({"value0": {"polymorphic_id": 2147483649, "polymorphic_name": ")" + className +
         R"(", "ptr_wrapper": {"id": 2147483649, "data": )" + data + "}}}";
}

inline std::string BaseNode(int type, int layer, const std::string& texture, const std::string& extra = "") {
  return R"("BaseUI": {"type_": )" + std::to_string(type) + R"(, "layer_": )" + std::to_string(layer) +
         R"(, "textureName_": ")" + texture +
         R"(", "position_": {"x": 0.5, "y": -0.25}, "rotation_": 0.0, "scale_": {"x": 384.0, "y": 108.0})" + extra +
         "}";
}

inline std::string StaticJson(const std::string& texture, int layer = 8) {
  return ElementJson("Static", "{" + BaseNode(1, layer, texture) + "}");
}

inline std::string ButtonJson(const std::string& action, const std::string& maps = R"("textureNames_": [], "animationTimes_": [])") {
  return ElementJson("Button", "{" + BaseNode(0, 8, "btn") + R"(, "action_": ")" + action +
                                   R"(", "width_": 0.4, "height_": 0.2, "offset_": {"x": 0.0, "y": 0.0}, )" +
                                   maps + "}");
}
