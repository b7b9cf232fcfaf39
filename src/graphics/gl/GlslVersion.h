#pragma once
#include <optional>
#include <string_view>

// A shading-language version as the driver reports it (GL_SHADING_LANGUAGE_VERSION):
// "4.50", "3.30 NVIDIA via Cg compiler", "OpenGL ES GLSL ES 3.20".
struct GlslVersion {
  int major_ = 0;
  int minor_ = 0;  // two digits: "1.3" and "1.30" are both 30
  bool es_ = false;  // the OpenGL ES shading language

  // Nothing when the text starts with no "major.minor" number.
  static std::optional<GlslVersion> Parse(std::string_view text);

  // Whether the game's shaders ("#version 330 core") compile under it. No ES
  // version does: GLSL ES has no 330 and no core profile.
  bool RunsTheShaders() const;
};
