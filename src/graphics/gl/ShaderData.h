#pragma once
#include <epoxy/gl.h>

#include <map>
#include <string>
#include <vector>

// Index of a program: what it draws.
enum ShaderType : int {
  FullScreenShader = 0,  // full-screen quads
  ObjectShader = 1,      // world and screen sprites
  ParticleShader = 2,    // built and checked, drawn by nothing
  TextShader = 3,        // text glyphs
};

// The game's four GLSL programs with their uniform locations, the vertex arrays
// they draw through and the dynamic text buffer. Built by its first user from
// "Assets/Shaders/"; a failed build leaves nothing, so the next use tries again.
class ShaderData {
 public:
  static ShaderData* GetInstance();  // builds on first use; throws 40/41 on failure
  static void DestroyInstance();
  static bool Exists();  // built, without building it

  GLuint GetProgram(int type) const;
  GLint GetUniform(int type, const std::string& name) const;
  GLuint GetVAO(int type) const;  // types 0 and 1 share vertex array 0
  GLuint GetVBO() const;          // the 96-byte text buffer of vertex array 2

  ~ShaderData();  // GL objects go only while a context is current
  ShaderData(const ShaderData&) = delete;
  ShaderData& operator=(const ShaderData&) = delete;

 private:
  ShaderData();
  void Build();
  GLuint ShaderAdd(const std::string& fileName);
  GLuint LinkProgram(GLuint vertexShader, GLuint fragmentShader);
  void FillUniforms();
  // Keeps a shader's failure, and its file when it is the first to fail.
  void CompileFailed(const std::string& fileName, const std::string& error);
  void CreateTextBuffer();
  void DeleteShaders();
  static void CheckType(int type, const char* function);

  std::vector<GLuint> programs_;
  std::vector<std::map<std::string, GLint>> uniforms_;
  std::vector<GLuint> vaos_;
  GLuint textBuffer_ = 0;
  std::vector<std::string> errors_;
  std::string failedFile_;  // the first shader file that did not compile, for telling the player
  std::map<std::string, GLuint> shaders_;  // compiled sources, only while building

  static ShaderData* instance_;
};
