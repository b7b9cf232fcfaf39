#include "scenes/SceneDraw.h"

#include <iostream>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include "graphics/Camera.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/text/TextData.h"
#include "graphics/textures/TextureManager.h"

void DrawFullScreenQuad(const std::string& texture, LayerType layer, float alpha) {
  glm::mat4 model(1.0f);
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

void DrawClouds(const std::vector<glm::vec4>& clouds, float scale) {
  const glm::mat4 toScreen = Camera::GetInstance()->GetWorldToNDC();
  for (size_t i = 0; i < clouds.size(); ++i) {
    const std::string texture = "cloud_" + std::to_string(i % 3 + 1);
    const glm::vec3 size(scale * static_cast<float>(TextureGetWidth(texture)),
                         scale * static_cast<float>(TextureGetHeight(texture)), 1.0f);
    glm::mat4 model =
        toScreen * glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(clouds[i].x, clouds[i].y, 0.0f)), size);
    SetLayerZ(kFadeLayer, model[3][2]);
    model[3][2] -= 0.01f * static_cast<float>(i);
    PushDrawCall(kDrawScreenSprite, texture, model, glm::vec2(1.0f), glm::vec2(0.0f), glm::vec4(1.0f));
  }
}

void LogScenePhase(const std::string& scene, const char* phase) {
  // Flushed: the lines mark the game's progress for whoever watches the output.
  std::cout << scene << ' ' << phase << std::endl;
}
