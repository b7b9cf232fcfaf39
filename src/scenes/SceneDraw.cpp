/*
 * Shared helpers that queue a full-screen texture or a registered message, and write phase lines
 * to the output. Both drawing helpers get their depth from a layer number.
 */
#include "scenes/SceneDraw.h"

#include <iostream>

#include <glm/mat4x4.hpp>

#include "graphics/DrawQueue.h"
#include "graphics/TextData.h"

void DrawFullScreenQuad(const std::string& texture, LayerType layer, float alpha) {
  glm::mat4 model(1.0f);
  // glm indexes columns first, so model[3][2] is the z translation.
  SetLayerZ(layer, model[3][2]);
  PushDrawCall(kDrawFullScreen, texture, model, glm::vec2(1.0f), glm::vec2(0.0f),
               glm::vec4(1.0f, 1.0f, 1.0f, alpha), nullptr);
}

void DrawSceneMessage(const std::string& message, LayerType layer) {
  TextData* text = TextData::GetInstance();
  glm::mat4 model = text->GetMessageTransform(message);
  SetLayerZ(layer, model[3][2]);
  PushDrawCall(kDrawText, "", model, glm::vec2(0.0f), glm::vec2(0.0f), glm::vec4(0.0f),
               &text->GetMessageData(message));
}

void LogScenePhase(const std::string& scene, const char* phase) {
  // Flushed: the lines mark the game's progress for whoever watches the output.
  std::cout << scene << ' ' << phase << std::endl;
}
