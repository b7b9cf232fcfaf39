/*
 * Turns each kind of draw call into OpenGL calls that take effect at once in the current context.
 * World and screen sprites meet in DrawSprite, which sets the uniforms and hands over to DrawQuad;
 * a full-screen picture sets only its colour and goes straight there. Text has its own path,
 * rewriting one small vertex buffer for each glyph. GlyphQuad works out the geometry for both
 * drawing and measuring, so TextInkBox agrees with what DrawText puts on screen. The unit quad
 * must be attached to the vertex arrays before a sprite is drawn.
 */
#include "graphics/gl/DrawFunctions.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "graphics/Camera.h"
#include "graphics/gl/MeshInfo.h"
#include "graphics/gl/MeshManager.h"
#include "graphics/text/MessageData.h"
#include "graphics/PictureViewport.h"
#include "graphics/gl/ShaderData.h"
#include "graphics/text/TextData.h"
#include "graphics/textures/TextureManager.h"

namespace {

// Applied to offsets, sizes and advance alike, so changing it keeps the spacing in proportion.
constexpr float kGlyphFactor = 0.7f;

// Binds the texture and the quad's vertex array, draws the quad, unbinds.
// An opaque picture at full alpha is drawn without blending: the pixels come
// out the same, and a software renderer can then skip whatever it covers.
void DrawQuad(const ShaderData& shaders, int type, const std::string& texture, float alpha) {
  const Texture record = TextureGetRecord(texture);
  glBindTexture(GL_TEXTURE_2D, record.id_);
  // Both branches set the blend state because it outlives the draw. An opaque picture at alpha 0.5
  // still has to blend.
  if (alpha >= 1.0f && record.opaque_) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
  }
  glBindVertexArray(shaders.GetVAO(type));
  // The null pointer is an offset of 0 into the index buffer that the bound vertex array
  // remembers.
  glDrawElements(GL_TRIANGLES, GetVertCount(kQuadMesh), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  glUseProgram(0);
}

void DrawSprite(const std::string& texture, const glm::mat4& transform, const glm::vec2& uvScale,
                const glm::vec2& uvTransl, const glm::vec4& color) {
  const ShaderData& shaders = *ShaderData::GetInstance();
  // The program must be in use before the uniforms are set, as glUniform calls write to the
  // current one.
  glUseProgram(shaders.GetProgram(ObjectShader));
  glUniformMatrix4fv(shaders.GetUniform(ObjectShader, "Transform"), 1, GL_FALSE,
                     glm::value_ptr(transform));
  glUniform4fv(shaders.GetUniform(ObjectShader, "colorModifier"), 1, glm::value_ptr(color));
  glUniform2fv(shaders.GetUniform(ObjectShader, "uvScale"), 1, glm::value_ptr(uvScale));
  glUniform2fv(shaders.GetUniform(ObjectShader, "uvTransl"), 1, glm::value_ptr(uvTransl));
  DrawQuad(shaders, ObjectShader, texture, color.a);
}

}  // namespace

void DrawFullScreen(const std::string& texture, const glm::vec4& color) {
  const ShaderData& shaders = *ShaderData::GetInstance();
  glUseProgram(shaders.GetProgram(FullScreenShader));
  glUniform4fv(shaders.GetUniform(FullScreenShader, "colorModifier"), 1, glm::value_ptr(color));
  DrawQuad(shaders, FullScreenShader, texture, color.a);
}

void DrawWorldSprite(const std::string& texture, const glm::mat4& model, const glm::vec2& uvScale,
                     const glm::vec2& uvTransl, const glm::vec4& color) {
  // The model applies first, taking the quad to world units, and the camera then takes those to
  // device coordinates.
  DrawSprite(texture, Camera::GetInstance()->GetWorldToNDC() * model, uvScale, uvTransl, color);
}

void DrawScreenSprite(const std::string& texture, const glm::mat4& model,
                      const glm::vec2& uvScale, const glm::vec2& uvTransl,
                      const glm::vec4& color) {
  DrawSprite(texture, model, uvScale, uvTransl, color);
}

std::array<glm::vec4, 6> GlyphQuad(const Character& glyph, float& pen, float baseline,
                                   float scaleX, float scaleY) {
  const float x = pen + static_cast<float>(glyph.left_) * scaleX * kGlyphFactor;
  // The rows below the baseline push the quad down: with 14 rows, top 10 and scale 1, y is 4 * 0.7
  // = 2.8 below the baseline.
  const float y =
      baseline - static_cast<float>(glyph.rows_ - glyph.top_) * scaleY * kGlyphFactor;
  const float w = static_cast<float>(glyph.width_) * scaleX * kGlyphFactor;
  const float h = static_cast<float>(glyph.rows_) * scaleY * kGlyphFactor;
  // The shift divides by 64 and drops the fraction: an advance of 800 gives 12, so at scale 1 the
  // pen moves 8.4. It comes after x, which needs the old pen.
  pen += static_cast<float>(glyph.advance_ >> 6) * scaleX * kGlyphFactor;
  // Two triangles with v = 0 at the top edge. TextInkBox reads corners 1 and 5 by position, so
  // this order matters to it.
  return {glm::vec4(x, y + h, 0.0f, 0.0f), glm::vec4(x, y, 0.0f, 1.0f),
          glm::vec4(x + w, y, 1.0f, 1.0f), glm::vec4(x, y + h, 0.0f, 0.0f),
          glm::vec4(x + w, y, 1.0f, 1.0f), glm::vec4(x + w, y + h, 1.0f, 0.0f)};
}

glm::vec4 TextInkBox(const std::string& text, float scaleX, float scaleY) {
  const TextData* registry = TextData::GetInstance();
  glm::vec4 box(0.0f);
  // Lets the first inked glyph replace the zero box; merging with it would wrongly stretch the
  // result to the origin.
  bool inked = false;
  float pen = 0.0f;
  for (char c : text) {
    // The cast makes bytes above 127 negative on every platform, 0xE9 becoming -23; DrawText looks
    // glyphs up the same way.
    const Character& glyph = registry->GetCharacter(static_cast<signed char>(c));
    const std::array<glm::vec4, 6> quad = GlyphQuad(glyph, pen, 0.0f, scaleX, scaleY);
    if (glyph.width_ == 0 || glyph.rows_ == 0) continue;  // a space moves the pen only
    const glm::vec4 glyphBox(quad[1].x, quad[1].y, quad[5].x, quad[5].y);  // lower left, upper right
    box = inked ? glm::vec4(glm::min(box.x, glyphBox.x), glm::min(box.y, glyphBox.y), glm::max(box.z, glyphBox.z),
                            glm::max(box.w, glyphBox.w))
                : glyphBox;
    inked = true;
  }
  return box;
}

void DrawText(const glm::mat4& model, const MessageData& message) {
  const ShaderData& shaders = *ShaderData::GetInstance();
  glUseProgram(shaders.GetProgram(TextShader));
  glBindVertexArray(shaders.GetVAO(TextShader));
  glActiveTexture(GL_TEXTURE0);
  // An opaque sprite drawn before may have left blending off.
  glEnable(GL_BLEND);
  glUniform4fv(shaders.GetUniform(TextShader, "textColor"), 1, glm::value_ptr(message.color_));
  // Text is placed in reference pixels; the viewport scales the picture to the window.
  glm::mat4 ortho(1.0f);
  // Maps 0..width to -1..1: at width 1280, x = 320 gives 0.5 - 1 = -0.5.
  ortho[0][0] = 2.0f / static_cast<float>(kReferenceWidth);
  ortho[1][1] = 2.0f / static_cast<float>(kReferenceHeight);
  ortho[3] = glm::vec4(-1.0f, -1.0f, 0.0f, 1.0f);
  glUniformMatrix4fv(shaders.GetUniform(TextShader, "ortho"), 1, GL_FALSE, glm::value_ptr(ortho));

  const TextData* text = TextData::GetInstance();
  float pen = model[3][0];
  for (char c : message.contents_) {
    const Character& glyph = text->GetCharacter(static_cast<signed char>(c));
    const std::array<glm::vec4, 6> quad = GlyphQuad(glyph, pen, model[3][1], model[0][0], model[1][1]);
    glBindBuffer(GL_ARRAY_BUFFER, shaders.GetVBO());
    // Fills exactly the 96 bytes that CreateTextBuffer reserves; each glyph is drawn before the
    // next overwrites it.
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(quad), quad.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(glyph.texture_));
    glDrawArrays(GL_TRIANGLES, 0, 6);
  }
  glBindVertexArray(0);
  glUseProgram(0);
}
