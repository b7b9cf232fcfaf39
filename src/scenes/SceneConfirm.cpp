#include "scenes/SceneConfirm.h"

#include "graphics/text/MessageData.h"
#include "graphics/text/TextData.h"
#include "scenes/ButtonActions.h"
#include "scenes/MenuBack.h"
#include "scenes/SceneDraw.h"
#include "ui/UIManager.h"

namespace {

const glm::vec4 kQuestionColour(0.231f, 0.757f, 0.8f, 1.0f);

const char* const kQuestionNames[] = {"quit", "toMenu", "out", "notsaved"};

void AddQuestion(const char* name, const char* contents, float scaling, float y) {
  MessageData message(contents, kQuestionColour, scaling, glm::vec4(640.0f, y, 0.0f, 1.0f));
  TextData::GetInstance()->AddMessage(name, message);
}

}  // namespace

void SceneConfirm::Update(float) {
  if (TakesBack(*this)) ButtonActions::PromptNo();  // Esc and B answer No
  UIManager* ui = UIManager::GetInstance();
  ui->DeactivateAllLayers();
  ui->SetLayerActive(UILayerIndex::Confirm, true);
}

void SceneConfirm::Draw() {
  // Made once: after the first prompt the registry holds all four, and an entry
  // the message table already had is kept in place of the built-in one.
  const auto& messages = TextData::GetInstance()->messages_;
  bool missing = false;
  for (const char* name : kQuestionNames) missing |= !messages.count(name);
  if (missing) {
    AddQuestion("quit", "Are you sure you want to", 1.5f, 460.0f);
    AddQuestion("toMenu", "return to the main menu?", 1.5f, 400.0f);
    AddQuestion("out", "quit the game?", 1.5f, 400.0f);
    AddQuestion("notsaved", "Your progress will not be saved.", 0.6f, 300.0f);
  }
  DrawSceneMessage("quit", kConfirmPromptLayer);
  DrawSceneMessage("notsaved", kConfirmPromptLayer);
  DrawSceneMessage(toMainMenu_ ? "toMenu" : "out", kConfirmPromptLayer);
  DrawFullScreenQuad("ui_QuitConfirmation01", kConfirmPictureLayer, 1.0f);
}

void SceneConfirm::Teardown() { UIManager::GetInstance()->SetLayerActive(UILayerIndex::Confirm, false); }
