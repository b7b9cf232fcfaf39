/*
 * Lays the pause overlay over a running scene or the main menu and shows one of three pages:
 * pause, settings or controls. The global isPaused decides its life: Update switches the widget
 * layers to match page_ while it is set, and hides them and leaves once it is cleared, whoever
 * cleared it. Draw works from shownPage_ and skipShown_, which Update recorded, and not from page_
 * itself. The constructor's changes to the sound are undone in Teardown.
 */
#include "scenes/ScenePause.h"

#include <memory>
#include <string>

#include "core/EngineGlobals.h"
#include "core/InputSystem.h"
#include "core/SceneManager.h"
#include "core/SoundSystem.h"
#include "scenes/ButtonActions.h"
#include "scenes/MenuBack.h"
#include "scenes/SceneDraw.h"
#include "scenes/SceneSteps.h"
#include "ui/RemappableButton.h"
#include "ui/UIManager.h"

namespace {

const char* const kSettingsTexts[] = {"SettingsMenuText1", "SettingsMenuText2", "SettingsMenuText3",
                                      "SettingsMenuText4", "SettingsMenuText5", "SettingsMenuText6",
                                      "SettingsMenuText7", "SettingsMenuText8"};
const char* const kControlsTexts[] = {"ControlsMenuText1", "ControlsMenuText2", "ControlsMenuText3",
                                      "ControlsMenuText4", "ControlsMenuText5", "ControlsMenuText6",
                                      "ControlsMenuText7", "ControlsMenuText8", "ControlsMenuText9"};

}  // namespace

ScenePause::ScenePause() : IScene("Pause", 0.0f, 0.0f) {
  SoundSystem* sound = SoundSystem::GetInstance();
  sound->playOneShot("PauseGame");
  sound->stopLoop("Forest");
  sound->setParam("Music", "PauseState", 1);
  // This is a toggle and not a setting, so Teardown has to call it once more for the music to
  // return to its earlier state.
  ToggleMusicMute();
}

int ScenePause::OwnLayer() const { return fromMainMenu_ ? UILayerIndex::PauseMenuMainMenu : UILayerIndex::PauseMenu; }

void ScenePause::Update(float) {
  // The history learns of a page changed by a button before StepBack below consults it.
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
  // Kept for Draw, so that the skip label and the skip button's layer agree within a frame.
  skipShown_ = OffersSkip();
  ui->SetLayerActive(UILayerIndex::PauseMenuTutorial, skipShown_);
  shownPage_ = page_;
  // Past this point the overlay is closing. The lines above have just switched layers on for this
  // frame, so every layer it may have used is switched off again before it leaves.
  if (isPaused) return;
  ui->SetLayerActive(OwnLayer(), false);
  ui->SetLayerActive(UILayerIndex::PauseMenuTutorial, false);
  ui->SetLayerActive(UILayerIndex::Settings, false);
  ui->SetLayerActive(UILayerIndex::Controls, false);
  exiting_ = true;
}

// Goes back along the trail if there is one, and otherwise to the pause page or out. An overlay
// opened over a level straight on the controls page shows the pause page at the first step and
// resumes at the second; one opened from the main menu without a trail resumes at once.
void ScenePause::StepBack() {
  int page = kPausePage;
  if (history_.Back(page)) {
    page_ = page;
  } else if (!fromMainMenu_ && page_ != kPausePage) {
    page_ = kPausePage;  // a page set by its builder, with no trail
    history_ = PageHistory();  // nor one back to that page: from here Back resumes
  } else {
    ButtonActions::Resume();
  }
}

void ScenePause::Draw() {
  // A page button pressed in the UI pass changes the page after the layers were
  // switched for this frame: the words follow the widgets, a frame later.
  if (shownPage_ == kNoPageYet) return;
  DrawPageTexts();
  // From the main menu these two labels are left out, as that overlay uses a different button
  // layer.
  if (!fromMainMenu_) {
    DrawSceneMessage("SettingsButton1", kPageContentLayer);
    DrawSceneMessage("SettingsButton5", kPageContentLayer);
  }
  if (skipShown_) DrawSceneMessage("SettingsButton6", kPageContentLayer);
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
  }
}

bool ScenePause::OffersSkip() const {
  return !fromMainMenu_ && SceneManager::GetInstance()->FindScene("Tutorial") != nullptr;
}

void ScenePause::Teardown() {
  SoundSystem* sound = SoundSystem::GetInstance();
  // Mirrors the constructor: the mute is toggled back and PauseState returns to 0. Over the main
  // menu the forest loop stays off, since it belongs to play.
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
  // The size is tested before the index is used, so a binding list too short to hold a pause key
  // counts as not pressed.
  const KeyBindings& bindings = input->keyBindings_;
  // A waiting key cap takes the key: Esc cancels it, or becomes the pause key.
  return bindings.size() > Binding::kPause && input->GetKeyState(bindings[Binding::kPause]) == KeyState::Pressed &&
         !KeyCapWaiting();
}

// The overlay is appended before isPaused is set: if building it throws, the game is not left
// paused with no overlay to resume from.
void OpenPauseFromKey(IScene& scene) {
  SceneManager::GetInstance()->AppendScene(std::make_unique<ScenePause>());
  isPaused = true;
  // A positive value means fade-in time is still left; -1 marks it as spent, and a fade already
  // over is not touched.
  if (scene.fadeInTime_ > 0.0f) scene.fadeInTime_ = -1.0f;
}

// Leaves isPaused alone, so the caller must have it set: an overlay whose first update finds it
// false closes again in that update.
void OpenPauseOverlay() { SceneManager::GetInstance()->AppendScene(std::make_unique<ScenePause>()); }
