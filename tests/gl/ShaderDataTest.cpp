/*
 * Exercises the shader singleton against a real GL context, first on the game's own shaders and
 * then on spoiled copies. The first two tests query a good build for live locations, shared vertex
 * arrays and the exact errors of bad lookups. The last one works in a scratch directory, because
 * the build finds its sources relative to the working directory. There it spoils the copy, expects
 * GetInstance to throw and leave no instance behind, then restores the files and expects the same
 * call to succeed. Error text is compared literally, so rewording a message in the shader code
 * means changing it here too.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/EngineException.h"
#include "gl/GraphicsTestSupport.h"
#include "graphics/gl/ShaderData.h"
#include "support/TempDir.h"

namespace {

class ShaderDataTest : public ::testing::Test {
 protected:
  void SetUp() override { StartGraphics(); }
};

// The temporary stream closes at the end of the statement, so the text is on disk before a build
// reads it. An existing file is replaced, not appended to.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Turns a throw into a value the tests can compare. A call that throws nothing yields code 0,
// which no case expects, so it shows up as a failed comparison; exceptions of other types pass
// through.
EngineException ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const EngineException& e) {
    return e;
  }
  return EngineException(0, "no error");
}

TEST_F(ShaderDataTest, BuildsEveryProgramWithLiveAttributesAndUniforms) {
  ShaderData* shaders = ShaderData::GetInstance();
  struct Program {
    int type;
    std::vector<std::string> uniforms;
    std::vector<std::pair<std::string, GLint>> attributes;
  };
  const std::vector<Program> programs = {
      {0, {"colorModifier"}, {{"inPosition", 0}, {"inTexCoord", 1}}},
      {1, {"Transform", "uvScale", "uvTransl", "colorModifier"}, {{"inPosition", 0}, {"inTexCoord", 1}}},
      {2, {"WorldToNDC"}, {{"inPosition", 0}, {"inTexCoord", 1}}},
      {3, {"ortho", "textColor"}, {{"vertex", 0}}},
  };
  // The linker drops unused names and GL then reports location -1, so these checks fail if a
  // shader stops using one of them.
  for (const Program& p : programs) {
    const GLuint program = shaders->GetProgram(p.type);
    EXPECT_TRUE(glIsProgram(program)) << p.type;
    for (const std::string& name : p.uniforms) EXPECT_GE(shaders->GetUniform(p.type, name), 0) << name;
    for (const auto& [name, location] : p.attributes) {
      EXPECT_EQ(glGetAttribLocation(program, name.c_str()), location) << p.type << " " << name;
    }
  }
  // Types 0 and 1 must share one vertex array, while type 2 differs from type 1 and type 3 from
  // type 2.
  EXPECT_EQ(shaders->GetVAO(0), shaders->GetVAO(1));
  EXPECT_NE(shaders->GetVAO(1), shaders->GetVAO(2));
  EXPECT_NE(shaders->GetVAO(2), shaders->GetVAO(3));
  GLint size = 0;
  glBindBuffer(GL_ARRAY_BUFFER, shaders->GetVBO());
  glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  EXPECT_EQ(size, 96);
  // GL keeps an error until it is read, so this also catches one raised by the calls above.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ShaderDataTest, LookupsOutsideTheProgramsNameTheRequest) {
  ShaderData* shaders = ShaderData::GetInstance();
  struct Case {
    std::function<void()> call;
    int code;
    std::string message;
  };
  // An unknown name on a valid type gives 42; a type outside 0..3 gives 41, tried on both sides
  // with -1 and 4.
  const std::vector<Case> cases = {
      {[&] { shaders->GetUniform(1, "ortho"); }, 42,
       "GetUniform: could not find requested uniform. Requested type was 1. Requested uniform was ortho"},
      {[&] { shaders->GetUniform(4, "ortho"); }, 41, "GetUniform: tried to access invalid shader. Requested type was 4"},
      {[&] { shaders->GetProgram(-1); }, 41, "GetProgram: tried to access invalid shader. Requested type was -1"},
      {[&] { shaders->GetVAO(4); }, 41, "GetVAO: invalid shader type!"},
  };
  for (const Case& c : cases) {
    const EngineException e = ErrorOf(c.call);
    EXPECT_EQ(e.code_, c.code) << c.message;
    EXPECT_EQ(e.message_, c.message);
  }
}

const std::string kCompileHead =
    "ShaderData, line 66: could not compile one or more of the vertex and/or fragment shaders. \n"
    "Please refer to the following exception messages:\n";

std::string CompileLine(const std::string& stage, const std::string& file) {
  return "ShaderAdd: Failed to compile " + stage + " shader named " + file + ". OpenGL error code was: 0\n";
}

// The message without the compiler's logs, which differ from driver to driver;
// logs gets each one, as it stood on its failure's line.
std::string WithoutCompilerLogs(const std::string& message, std::vector<std::string>& logs) {
  // The pattern takes the full stop before the log as well, so "was: 0. The compiler said: x"
  // becomes "was: 0", just as CompileLine writes it. It stops at the newline, so two failures give
  // two logs.
  static const std::regex kLog("\\. The compiler said: ([^\n]*)");
  for (std::sregex_iterator it(message.begin(), message.end(), kLog), end; it != end; ++it) logs.push_back((*it)[1]);
  return std::regex_replace(message, kLog, "");
}

TEST_F(ShaderDataTest, BrokenOrMissingSourcesFailTheWholeBuildUntilMended) {
  struct Case {
    std::string what;
    std::function<void(const std::filesystem::path&)> spoil;
    int code;
    std::string message;  // for a link failure: the start of it, the driver's log follows
    size_t logs = 0;      // compile failures whose line carries the compiler's log
  };
  // The messages also pin the order of the failures: the second case spoils textShader.frag first,
  // yet ObjectShader.vert is reported first. A missing file adds no log, whereas the source
  // starting with NUL expects one.
  const std::vector<Case> cases = {
      {"missing file", [](const auto& dir) { std::filesystem::remove(dir / "textShader.frag"); }, 41,
       kCompileHead + CompileLine("fragment", "textShader.frag")},
      {"two broken files",
       [](const auto& dir) {
         for (const char* file : {"textShader.frag", "ObjectShader.vert"}) {
           WriteText((dir / file).string(), "#version 330 core\nvoid main() { oops }\n");
         }
       },
       41, kCompileHead + CompileLine("vertex", "ObjectShader.vert") + CompileLine("fragment", "textShader.frag"), 2},
      {"no shader folder", [](const auto& dir) { std::filesystem::remove_all(dir); }, 41,
       kCompileHead + CompileLine("fragment", "fragmentShader.frag") + CompileLine("vertex", "FullScreenShader.vert") +
           CompileLine("vertex", "ObjectShader.vert") + CompileLine("vertex", "ParticleShader.vert") +
           CompileLine("fragment", "ParticleShader.frag") + CompileLine("vertex", "textShader.vert") +
           CompileLine("fragment", "textShader.frag")},
      {"stages that do not fit",
       [](const auto& dir) {
         // This source compiles on its own; its input only clashes with the vertex stage at
         // linking, hence code 40 instead of 41.
         WriteText((dir / "ParticleShader.frag").string(),
                            "#version 330 core\nin vec3 uv;\nout vec4 c;\nvoid main() { c = vec4(uv, 1.0); }\n");
       },
       40,
       "ShaderData, line 87: could not link one or more of the shader programs. \n"
       " Please refer to the following exception messages: Failed to link the stages together: "},
      {"a source that starts with a NUL byte",
       [](const auto& dir) { WriteText((dir / "fragmentShader.frag").string(), std::string(1, '\0') + "void main() {}\n"); },
       41, kCompileHead + CompileLine("fragment", "fragmentShader.frag"), 1},
  };
  for (const Case& c : cases) {
    TempDir scratch;
    CopyGameShaders(scratch.path());
    // Declared after scratch, so it is destroyed first, before the directory it points into.
    ScopedWorkingDir inside(scratch.path());
    const std::filesystem::path folder = std::filesystem::path(scratch.path()) / "Assets/Shaders";
    c.spoil(folder);

    const EngineException e = ErrorOf([] { ShaderData::GetInstance(); });
    EXPECT_EQ(e.code_, c.code) << c.what;
    if (c.code == 40) {
      // Searching backwards from position 0 can only match at the very start, so this is a prefix
      // test.
      EXPECT_EQ(e.message_.rfind(c.message, 0), 0u) << e.message_;
      EXPECT_NE(e.message_.find(" (ParticleShader.vert with ParticleShader.frag)\n"), std::string::npos) << e.message_;
      EXPECT_EQ(e.message_.back(), '\n');
    } else {
      std::vector<std::string> logs;
      EXPECT_EQ(WithoutCompilerLogs(e.message_, logs), c.message) << c.what;
      ASSERT_EQ(logs.size(), c.logs) << e.message_;
      // The driver's reason, on the failure's own line.
      for (const std::string& log : logs) EXPECT_NE(log.find("error"), std::string::npos) << log;
    }
    EXPECT_FALSE(ShaderData::Exists()) << c.what;
    // A failed build must not leave the process in another directory.
    EXPECT_EQ(std::filesystem::current_path(), scratch.path());

    CopyGameShaders(scratch.path());  // mended: the next user builds it
    EXPECT_NO_THROW(ShaderData::GetInstance()) << c.what;
    // Without this the next case would get the finished instance back and never build from its
    // spoiled files.
    ShaderData::DestroyInstance();
  }
}

}  // namespace
