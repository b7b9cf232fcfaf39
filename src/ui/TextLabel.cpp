/*
 * Converts device points to reference pixels and queues labels for drawing.
 */
#include "ui/TextLabel.h"

#include "graphics/PictureViewport.h"
#include "graphics/passes/DrawCall.h"
#include "graphics/passes/DrawQueue.h"

// Maps -1..1 to 0..full size, so device x 0 gives half of kReferenceWidth.
glm::vec2 TextPixel(glm::vec2 device) { return (device + 1.0f) * 0.5f * glm::vec2(kReferenceWidth, kReferenceHeight); }

void QueueLabel(MessageData& label, const std::string& text, const glm::vec4& color, float scaling, glm::mat4 model,
                LayerType layer) {
  label.contents_ = text;
  label.color_ = color;
  label.scaling_ = scaling;
  label.pos_ = glm::vec4(model[3][0], model[3][1], 1.0f, 1.0f);
  label.size_ = label.MeasureText();
  SetLayerZ(layer, model[3][2]);
  // The call holds the label's address, so the label must outlive the queued draw.
  PushDrawCall(kDrawText, "", model, glm::vec2(0.0f), glm::vec2(0.0f), glm::vec4(0.0f), &label);
}
