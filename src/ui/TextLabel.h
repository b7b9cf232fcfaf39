#pragma once
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "graphics/passes/DrawLayers.h"
#include "graphics/text/MessageData.h"

// A device point in the reference pixels text is placed in, origin bottom left.
glm::vec2 TextPixel(glm::vec2 device);

// Queues a widget's own line of text: the label takes the text, colour and
// scaling, and is drawn with the model (pen at its translation) at the
// layer's depth.
void QueueLabel(MessageData& label, const std::string& text, const glm::vec4& color, float scaling, glm::mat4 model,
                LayerType layer);
