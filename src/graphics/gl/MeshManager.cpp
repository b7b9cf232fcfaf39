/*
 * Keeps quads by name in static buffers and attaches them to the vertex arrays the sprites draw
 * through. LoadMeshes needs AllMeshes filled and a current context; it creates and attaches each
 * listed quad in turn. Every attachment replaces the one before in the same arrays, so the last
 * one stays, which works because the listed quads share one shape. Drawing then asks only for the
 * index count.
 */
#include "graphics/gl/MeshManager.h"

#include <array>

#include "core/EngineException.h"
#include "graphics/gl/GlContext.h"
#include "graphics/gl/MeshInfo.h"
#include "graphics/gl/ShaderData.h"

MeshManager* MeshManager::instance_ = nullptr;

namespace {

// The caller passes its own name so that the exception says which lookup failed.
const Mesh& FoundOrThrow(const std::string& name, const char* function) {
  const Mesh* mesh = MeshManager::GetInstance()->Find(name);
  if (!mesh) throw EngineException(44, std::string(function) + ": mesh not found with name: " + name);
  return *mesh;
}

GLuint StaticBuffer(GLenum target, const void* data, GLsizeiptr bytes) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(target, buffer);
  glBufferData(target, bytes, data, GL_STATIC_DRAW);
  // The element buffer binding belongs to the bound vertex array, so an array left bound here
  // would lose its index buffer.
  glBindBuffer(target, 0);
  return buffer;
}

}  // namespace

MeshManager* MeshManager::GetInstance() {
  if (!instance_) instance_ = new MeshManager();
  return instance_;
}

void MeshManager::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}

bool MeshManager::Exists() { return instance_ != nullptr; }

MeshManager::~MeshManager() {
  // Without a current context the buffers cannot be deleted, so only the map goes.
  if (!GlContextIsCurrent()) return;
  for (auto& [name, mesh] : meshes_) {
    const GLuint buffers[] = {mesh.positionBuffer_, mesh.uvBuffer_, mesh.indexBuffer_};
    glDeleteBuffers(3, buffers);
  }
}

void MeshManager::CreateMesh(float, float, const std::string& name) { AddQuad(name, -1.0f); }

void MeshManager::CreateSliderMesh() { AddQuad("UI_Slider", 0.0f); }

void MeshManager::AddQuad(const std::string& name, float bottom) {
  // Returning before any buffer is made keeps the first mesh; overwriting its entry would lose the
  // names of its buffers.
  if (meshes_.count(name)) return;
  // The corners run from upper right through upper left and lower left to lower right. The indices
  // split them along the diagonal 0-2, and a bottom of 0 instead of -1 leaves only the upper half.
  const std::array<float, 16> corners = {1, 1, 0, 1, -1, 1, 0, 1, -1, bottom, 0, 1, 1, bottom, 0, 1};
  const std::array<float, 8> uvs = {1, 1, 0, 1, 0, 0, 1, 0};
  const std::array<GLuint, 6> indices = {0, 1, 2, 0, 2, 3};
  Mesh mesh;
  mesh.positionBuffer_ = StaticBuffer(GL_ARRAY_BUFFER, corners.data(), sizeof(corners));
  mesh.uvBuffer_ = StaticBuffer(GL_ARRAY_BUFFER, uvs.data(), sizeof(uvs));
  mesh.indexBuffer_ = StaticBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.data(), sizeof(indices));
  mesh.indexCount_ = static_cast<GLsizei>(indices.size());
  meshes_[name] = mesh;
}

const Mesh* MeshManager::Find(const std::string& name) const {
  // The pointer leads into the map and stays valid while other meshes are added, until
  // DestroyInstance.
  const auto found = meshes_.find(name);
  return found == meshes_.end() ? nullptr : &found->second;
}

bool BindMeshAttributes(const std::string& name) {
  const Mesh& mesh = FindMesh(name);
  for (int type : {FullScreenShader, ObjectShader, ParticleShader}) {
    ShaderData* shaders = ShaderData::GetInstance();
    glBindVertexArray(shaders->GetVAO(type));
    const GLuint program = shaders->GetProgram(type);
    const GLint position = glGetAttribLocation(program, "inPosition");
    const GLint texCoord = glGetAttribLocation(program, "inTexCoord");
    // glVertexAttribPointer records the buffer bound at that moment, so each bind must come before
    // its pointer call.
    glBindBuffer(GL_ARRAY_BUFFER, mesh.positionBuffer_);
    // The location is -1 when the program has no active input of that name; that attribute is then
    // skipped.
    if (position >= 0) {
      glVertexAttribPointer(position, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
      glEnableVertexAttribArray(position);
    }
    glBindBuffer(GL_ARRAY_BUFFER, mesh.uvBuffer_);
    if (texCoord >= 0) {
      glVertexAttribPointer(texCoord, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
      glEnableVertexAttribArray(texCoord);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer_);
    // Unbind the array first, so it keeps its element buffer.
    glBindVertexArray(0);
  }
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  return true;
}

const Mesh& FindMesh(const std::string& name) { return FoundOrThrow(name, "FindMesh"); }

GLsizei GetVertCount(const std::string& name) { return FoundOrThrow(name, "GetVertCount").indexCount_; }

void LoadMeshes() {
  MeshManager* meshes = MeshManager::GetInstance();
  for (const MeshInfo& info : AllMeshes) {
    meshes->CreateMesh(info.width_, info.height_, info.name_);
    BindMeshAttributes(info.name_);
  }
  meshes->CreateSliderMesh();
}
