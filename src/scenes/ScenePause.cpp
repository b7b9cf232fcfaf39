#include "scenes/ScenePause.h"

#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "core/EngineGlobals.h"
#include "core/InputSystem.h"
#include "core/SceneManager.h"
#include "core/SoundSystem.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/PictureViewport.h"
#include "scenes/ButtonActions.h"
#include "scenes/MenuBack.h"
#include "scenes/SceneDraw.h"
#include "scenes/SceneSteps.h"
#include "ui/RemappableButton.h"
#include "ui/UIManager.h"

namespace {

constexpr int kPauseBinding = 6;
constexpr float kEscScaling = 1.4f;
constexpr float kEscSqueeze = 0.4f;  // the label's glyphs at 0.4 of their width
// The fixed pause key's cap on the controls page, as its layer file places it.
constexpr glm::vec2 kPauseCap(0.4f, -0.2f);
constexpr float kPauseCapWidth = 0.134375f;

const char* const kSettingsTexts[] = {"SettingsMenuText1", "SettingsMenuText2", "SettingsMenuText3",
                                      "SettingsMenuText4", "SettingsMenuText5", "SettingsMenuText6",
                                      "SettingsMenuText7"};
const char* const kControlsTexts[] = {"ControlsMenuText1", "ControlsMenuText2", "ControlsMenuText3",
                                      "ControlsMenuText4", "ControlsMenuText5", "ControlsMenuText6",
                                      "ControlsMenuText7", "ControlsMenuText8"};

}  // namespace

ScenePause::ScenePause() : IScene("Pause", 0.0f, 0.0f) {
  escLabel_.contents_ = "ESC";
  escLabel_.color_ = glm::vec4(1.0f);
  escLabel_.scaling_ = kEscScaling;
  SoundSystem* sound = SoundSystem::GetInstance();
  sound->playOneShot("PauseGame");
  sound->stopLoop("Forest");
  sound->setParam("Music", "PauseState", 1);
  ToggleMusicMute();
}

int ScenePause::OwnLayer() const { return fromMainMenu_ ? UILayerIndex::PauseMenuMainMenu : UILayerIndex::PauseMenu; }

void ScenePause::Update(float) {
  history_.Follow(page_);
  // Esc and B step back; not in the first update, whose Esc may have opened the overlay.
  if (shownPage_ != kNoPageYet && isPaused && TakesBack(*this)) StepBack();
  UIManager* ui = UIManager::GetInstance();
  ui->SetLayerActive(OwnLayer(), true);
  if (page_ == kPausePage) {
    ui->SetLayerActive(UILayerIndex::Settings, false);
    ui->SetLayerActive(UILayerIndex::Controls, false);
  } else if (page_ == kSettingsPage) {
    ui->SetLayerActive(UILayerIndex::Settings, true);
    ui->SetLayerActive(UILayerIndex::Controls, false);
  } else if (page_ == kControlsPage) {
    ui->SetLayerActive(UILayerIndex::Controls, true);
    ui->SetLayerActive(UILayerIndex::Settings, false);
  }
  shownPage_ = page_;
  if (isPaused) return;
  ui->SetLayerActive(OwnLayer(), false);
  ui->SetLayerActive(UILayerIndex::Settings, false);
  ui->SetLayerActive(UILayerIndex::Controls, false);
  exiting_ = true;
}

void ScenePause::StepBack() {
  int page = kPausePage;
  if (history_.Back(page)) {
    page_ = page;
  } else if (!fromMainMenu_ && page_ != kPausePage) {
    page_ = kPausePage;  // a page set by its builder, with no trail
  } else {
    ButtonActions::Resume();
  }
}

void ScenePause::Draw() {
  // A page button pressed in the UI pass changes the page after the layers were
  // switched for this frame: the words follow the widgets, a frame later.
  if (shownPage_ == kNoPageYet) return;
  DrawPageTexts();
  if (!fromMainMenu_) {
    DrawSceneMessage("SettingsButton1", kPageContentLayer);
    DrawSceneMessage("SettingsButton5", kPageContentLayer);
  }
  for (const char* label : {"SettingsButton2", "SettingsButton3", "SettingsButton4"}) {
    DrawSceneMessage(label, kPageContentLayer);
  }
  DrawFullScreenQuad("ui_Pause01", kFrontPictureLayer, 1.0f);
}

void ScenePause::DrawPageTexts() {
  if (shownPage_ == kPausePage) {
    DrawSceneMessage("PauseMenuText1", kPageContentLayer);
  } else if (shownPage_ == kSettingsPage) {
    for (const char* text : kSettingsTexts) DrawSceneMessage(text, kPageContentLayer);
  } else if (shownPage_ == kControlsPage) {
    for (const char* text : kControlsTexts) DrawSceneMessage(text, kPageContentLayer);
    DrawEscLabel();
    if (InputSystem::GetInstance()->PadConnected()) {
      QueuePadLabel(padLabel_, kPauseBinding, kPauseCap, kPauseCapWidth, kKeyLabelLayer);
    }
  }
}

void ScenePause::DrawEscLabel() {
  constexpr float w = kReferenceWidth;
  constexpr float h = kReferenceHeight;
  glm::mat4 model = glm::translate(glm::mat4(1.0f), glm::vec3(0.7f * w - 20.0f, 0.4f * h - 20.0f, 0.0f));
  model = glm::scale(model, glm::vec3(kEscSqueeze * kEscScaling, kEscScaling, 1.0f));
  SetLayerZ(kKeyLabelLayer, model[3][2]);
  PushDrawCall(kDrawText, "", model, glm::vec2(0.0f), glm::vec2(0.0f), glm::vec4(0.0f), &escLabel_);
}

void ScenePause::Teardown() {
  SoundSystem* sound = SoundSystem::GetInstance();
  RunEveryStep({[] { ToggleMusicMute(); },
                [&] {
                  if (fromMainMenu_) return;
                  sound->playOneShot("UnpauseGame");
                  sound->startLoop("Forest");
                },
                [&] { sound->setParam("Music", "PauseState", 0); }});
}

bool PauseKeyPressed() {
  const InputSystem* input = InputSystem::GetInstance();
  const KeyBindings& bindings = input->keyBindings_;
  return bindings.size() > kPauseBinding && input->GetKeyState(bindings[kPauseBinding]) == KeyState::Pressed;
}

void OpenPauseFromKey(IScene& scene) {
  SceneManager::GetInstance()->AppendScene(std::make_unique<ScenePause>());
  isPaused = true;
  if (scene.fadeInTime_ > 0.0f) scene.fadeInTime_ = -1.0f;
}

void OpenPauseOverlay() { SceneManager::GetInstance()->AppendScene(std::make_unique<ScenePause>()); }
