/*
 * Turns the scenes' drawing requests into queued draw calls: each helper builds a model matrix,
 * has SetLayerZ put the layer's depth into it and pushes the call. A text call carries a pointer
 * to its message, so that message has to stay in place until the queue is drawn. Text with control
 * names therefore comes from a static cache with one entry per message name.
 */
#include "scenes/SceneDraw.h"

#include <iostream>
#include <map>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include "core/ControlNames.h"
#include "core/InputSystem.h"
#include "graphics/Camera.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/text/TextData.h"
#include "graphics/textures/TextureManager.h"

void DrawFullScreenQuad(const std::string& texture, LayerType layer, float alpha) {
  glm::mat4 model(1.0f);
  // In glm's column-major matrices, [3][2] is the z part of the translation.
  SetLayerZ(layer, model[3][2]);
  PushDrawCall(kDrawFullScreen, texture, model, glm::vec2(1.0f), glm::vec2(0.0f),
               glm::vec4(1.0f, 1.0f, 1.0f, alpha), nullptr);
}

namespace {

// A message with its control names filled in, kept until the queue has drawn
// it; refilled only when its text, the bindings or the driving device change.
struct FilledMessage {
  std::string source;
  KeyBindings bindings;
  bool pad = false;
  MessageData message;
};

const MessageData& Filled(const std::string& name, const MessageData& source) {
  // A std::map does not move its elements when others are added, so a reference returned earlier
  // stays valid while more messages are filled.
  static std::map<std::string, FilledMessage> filled;
  FilledMessage& f = filled[name];
  const InputSystem* input = InputSystem::GetInstance();
  const bool pad = input->LastInputFromPad();
  if (f.source != source.contents_ || f.bindings != input->keyBindings_ || f.pad != pad) {
    f.source = source.contents_;
    f.bindings = input->keyBindings_;
    f.pad = pad;
    f.message.contents_ = FillControlNames(source.contents_, f.bindings, pad);
  }
  // Copied on every call, since a change of colour, scale or position is not part of the refill
  // test above.
  f.message.color_ = source.color_;
  f.message.scaling_ = source.scaling_;
  f.message.pos_ = source.pos_;
  // A message centred on its position stays centred, whatever the names' length.
  f.message.size_ = source.size_ == glm::vec2(0.0f) ? source.size_ : f.message.MeasureText();
  return f.message;
}

}  // namespace

void DrawSceneMessage(const std::string& name, LayerType layer) {
  TextData* text = TextData::GetInstance();
  const MessageData* message = &text->GetMessageData(name);
  // Plain messages skip the cache and are drawn straight from the registry.
  if (HasControlNames(message->contents_)) message = &Filled(name, *message);
  glm::mat4 model = message->Transform();
  SetLayerZ(layer, model[3][2]);
  PushDrawCall(kDrawText, "", model, glm::vec2(0.0f), glm::vec2(0.0f), glm::vec4(0.0f), message);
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
    // Stepped after the layer's depth is set, so the first cloud keeps that depth and cloud 3 lies
    // 0.03 in front of it.
    model[3][2] -= 0.01f * static_cast<float>(i);
    PushDrawCall(kDrawScreenSprite, texture, model, glm::vec2(1.0f), glm::vec2(0.0f), glm::vec4(1.0f));
  }
}

void LogScenePhase(const std::string& scene, const char* phase) {
  // Flushed: the lines mark the game's progress for whoever watches the output.
  std::cout << scene << ' ' << phase << std::endl;
}
