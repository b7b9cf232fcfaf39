/*
 * Compiles the shader files, links them into four programs and keeps what drawing needs: program
 * names, uniform locations, three vertex arrays and the text buffer. The first GetInstance builds
 * all of it, so a context must be current by then. Build gathers all compile errors before it
 * throws, and does the same for link errors, so one run reports every failure of that stage. The
 * shader type is the index into Programs(), programs_ and uniforms_ alike, which ties their order
 * together.
 */
#include "graphics/gl/ShaderData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <memory>

#include "core/EngineException.h"
#include "graphics/gl/GlContext.h"

ShaderData* ShaderData::instance_ = nullptr;

namespace {

constexpr const char* kShaderFolder = "Assets/Shaders/";
// Marks a shader or program that failed. It is not a name to hand to OpenGL, so the cleanup tests
// for it before deleting.
constexpr GLuint kInvalid = ~0u;
constexpr int kTypeCount = 4;

// Compile order; the programs pair them up below.
constexpr std::array<const char*, 7> kSources = {
    "fragmentShader.frag", "FullScreenShader.vert", "ObjectShader.vert", "ParticleShader.vert",
    "ParticleShader.frag", "textShader.vert",       "textShader.frag"};

// Both file names must also stand in kSources: looking up an unknown one in shaders_ would add it
// with shader 0.
struct ProgramSources {
  const char* vertex;
  const char* fragment;
  std::vector<const char*> uniforms;
};

// The position in this list is the shader type, so reordering it changes which program a type
// draws with. GetUniform knows only the names listed here, so a new uniform must be added before
// it can be set.
const std::array<ProgramSources, kTypeCount>& Programs() {
  static const std::array<ProgramSources, kTypeCount> programs = {{
      {"FullScreenShader.vert", "fragmentShader.frag", {"colorModifier"}},
      {"ObjectShader.vert", "fragmentShader.frag", {"Transform", "uvScale", "uvTransl", "colorModifier"}},
      {"ParticleShader.vert", "ParticleShader.frag", {"WorldToNDC"}},
      {"textShader.vert", "textShader.frag", {"ortho", "textColor"}},
  }};
  return programs;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The driver's log of a shader (glGetShaderiv, glGetShaderInfoLog) or a program,
// as one line: its line breaks become "; ", the trailing ones are dropped.
template <class GetParameter, class GetLog>
std::string InfoLog(GLuint object, GetParameter getParameter, GetLog getLog) {
  GLint length = 0;
  getParameter(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length is 0 when there is no log; at least one byte is kept so the call has room
  // for its terminator.
  std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
  GLsizei written = 0;
  getLog(object, static_cast<GLsizei>(log.size()), &written, log.data());
  // The count written leaves out the terminator, so resizing drops it; the clamp keeps an odd
  // count from the driver within the buffer.
  log.resize(static_cast<size_t>(std::clamp<GLsizei>(written, 0, static_cast<GLsizei>(log.size()))));
  while (!log.empty() && std::isspace(static_cast<unsigned char>(log.back()))) log.pop_back();
  std::string line;
  for (char c : log) {
    if (c == '\n') line += "; ";
    else if (c != '\r') line += c;
  }
  return line.empty() ? "(the driver gave no log)" : line;
}

// Programs 0 and 1 draw through vertex array 0, 2 through 1, 3 through 2.
int VaoIndex(int type) { return type == 0 ? 0 : type - 1; }

}  // namespace

ShaderData* ShaderData::GetInstance() {
  if (!instance_) {
    std::unique_ptr<ShaderData> built(new ShaderData());
    // If this throws, the unique_ptr destroys the partly built object and frees what it had made.
    // The instance stays null, so the next call starts over.
    built->Build();
    instance_ = built.release();
  }
  return instance_;
}

void ShaderData::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}

bool ShaderData::Exists() { return instance_ != nullptr; }

ShaderData::ShaderData() = default;

// Also runs after a build that stopped halfway, hence the tests for a missing text buffer, no
// vertex arrays and failed programs.
ShaderData::~ShaderData() {
  if (!GlContextIsCurrent()) return;
  DeleteShaders();
  if (textBuffer_) glDeleteBuffers(1, &textBuffer_);
  if (!vaos_.empty()) glDeleteVertexArrays(static_cast<GLsizei>(vaos_.size()), vaos_.data());
  for (GLuint program : programs_) {
    if (program != kInvalid) glDeleteProgram(program);
  }
}

void ShaderData::Build() {
  errors_.clear();
  failedFile_.clear();
  // A failure is stored as kInvalid and the loop goes on, so one broken file does not hide the
  // errors of the others.
  for (const char* source : kSources) shaders_[source] = ShaderAdd(source);
  if (!errors_.empty()) {
    throw EngineException(41, "ShaderData", "66",
                          ": could not compile one or more of the vertex and/or fragment shaders. \n"
                          "Please refer to the following exception messages:\n" +
                              JoinLines(errors_),
                          "")
        .About(failedFile_);
  }
  // Reached only when every shader compiled, so no kInvalid is attached to a program.
  for (const ProgramSources& p : Programs()) {
    programs_.push_back(LinkProgram(shaders_[p.vertex], shaders_[p.fragment]));
    // The driver's log names no file; the reader needs to know which pair to look at.
    if (programs_.back() == kInvalid) errors_.back() += std::string(" (") + p.vertex + " with " + p.fragment + ")";
  }
  if (!errors_.empty()) {
    throw EngineException(40, "ShaderData", "87",
                          ": could not link one or more of the shader programs. \n"
                          " Please refer to the following exception messages: " +
                              JoinLines(errors_),
                          "");
  }
  // Linked programs no longer need the shader objects. After a failed link the destructor deletes
  // them instead.
  DeleteShaders();
  FillUniforms();
  // The arrays must exist before CreateTextBuffer, which binds the last of them.
  vaos_.resize(3);
  glGenVertexArrays(3, vaos_.data());
  CreateTextBuffer();
}

GLuint ShaderData::ShaderAdd(const std::string& fileName) {
  // The last letter decides the stage: "ObjectShader.vert" ends in t and is a vertex shader,
  // "fragmentShader.frag" ends in g and is not.
  const bool vertex = !fileName.empty() && fileName.back() == 't';
  const std::string failure = std::string("ShaderAdd") + ": Failed to compile " +
                              (vertex ? "vertex" : "fragment") + " shader named " + fileName +
                              ". OpenGL error code was: ";
  // Opened relative to the working directory; the game never changes it.
  std::ifstream file(kShaderFolder + fileName);
  if (!file) {
    CompileFailed(fileName, failure + std::to_string(glGetError()));
    return kInvalid;
  }
  std::string source, line;
  while (std::getline(file, line)) source += line + "\n";

  const GLuint shader = glCreateShader(vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
  const char* text = source.c_str();
  // With its length given, a stray NUL byte cannot cut the source short behind the reader's back.
  const GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  // The log belongs to the shader object, so it is read before the delete.
  const std::string log = InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
  glDeleteShader(shader);
  CompileFailed(fileName, failure + std::to_string(glGetError()) + ". The compiler said: " + log);
  return kInvalid;
}

void ShaderData::CompileFailed(const std::string& fileName, const std::string& error) {
  errors_.push_back(error);
  // Only the first failing file is kept for the exception's About, while errors_ holds a message
  // for each.
  if (failedFile_.empty()) failedFile_ = kShaderFolder + fileName;
}

GLuint ShaderData::LinkProgram(GLuint vertexShader, GLuint fragmentShader) {
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertexShader);
  glAttachShader(program, fragmentShader);
  glLinkProgram(program);
  // Starting from false makes a query that writes nothing count as a failed link.
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return program;
  const std::string log = InfoLog(program, glGetProgramiv, glGetProgramInfoLog);
  glDeleteProgram(program);
  errors_.push_back("Failed to link the stages together: " + log);
  return kInvalid;
}

void ShaderData::FillUniforms() {
  uniforms_.resize(kTypeCount);
  for (int type = 0; type < kTypeCount; ++type) {
    for (const char* name : Programs()[type].uniforms) {
      // A uniform the linker dropped is stored as -1. GetUniform still returns it, and OpenGL
      // ignores values set at -1.
      uniforms_[type][name] = glGetUniformLocation(programs_[type], name);
    }
  }
}

void ShaderData::CreateTextBuffer() {
  glGenBuffers(1, &textBuffer_);
  glBindVertexArray(vaos_[2]);
  glBindBuffer(GL_ARRAY_BUFFER, textBuffer_);
  // Room for one glyph: 6 vertices of 4 floats, 96 bytes. The null pointer reserves the space
  // without filling it.
  glBufferData(GL_ARRAY_BUFFER, 6 * 4 * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
  const GLint vertex = glGetAttribLocation(programs_[TextShader], "vertex");
  if (vertex >= 0) {
    // Position and texture coordinates travel as one four-float attribute, matching the (x, y, u,
    // v) that GlyphQuad returns.
    glVertexAttribPointer(vertex, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(vertex);
  }
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindVertexArray(0);
}

void ShaderData::DeleteShaders() {
  for (const auto& [name, shader] : shaders_) {
    if (shader != kInvalid) glDeleteShader(shader);
  }
  // Clearing the map lets the destructor call this again after a finished build without deleting
  // anything twice.
  shaders_.clear();
}

void ShaderData::CheckType(int type, const char* function) {
  // The getters index their vectors unchecked, so a type such as -1 or 4 has to be stopped here.
  if (type < 0 || type >= kTypeCount) {
    throw EngineException(41, std::string(function) +
                                  ": tried to access invalid shader. Requested type was " +
                                  std::to_string(type));
  }
}

GLuint ShaderData::GetProgram(int type) const {
  CheckType(type, "GetProgram");
  return programs_[type];
}

GLint ShaderData::GetUniform(int type, const std::string& name) const {
  CheckType(type, "GetUniform");
  const auto found = uniforms_[type].find(name);
  // This means the name is not listed for that type in Programs(), for instance "Transform" asked
  // of the text program.
  if (found == uniforms_[type].end()) {
    throw EngineException(42, "GetUniform: could not find requested uniform. Requested type was " +
                                  std::to_string(type) + ". Requested uniform was " + name);
  }
  return found->second;
}

GLuint ShaderData::GetVAO(int type) const {
  if (type < 0 || type >= kTypeCount) throw EngineException(41, "GetVAO: invalid shader type!");
  // Four types share three arrays: types 0 and 1 both get array 0, and type 3 gets array 2, the
  // one set up for text.
  return vaos_[VaoIndex(type)];
}

GLuint ShaderData::GetVBO() const { return textBuffer_; }
