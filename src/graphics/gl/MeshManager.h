#pragma once
#include <epoxy/gl.h>

#include <map>
#include <string>

// One unit quad (-1..1 in x and y) in three static buffers.
struct Mesh {
  GLuint positionBuffer_ = 0;  // four corners, four floats each
  GLuint uvBuffer_ = 0;        // four texture coordinates, two floats each
  GLuint indexBuffer_ = 0;     // two triangles, unsigned 32-bit indices
  GLsizei indexCount_ = 6;
};

// The quads the sprites are drawn with, by name.
class MeshManager {
 public:
  static MeshManager* GetInstance();  // created empty on first use
  static void DestroyInstance();      // deletes every mesh's buffers
  static bool Exists();

  // The unit quad under name; the size does not shape it (the model matrix does).
  // A name already registered keeps its first mesh.
  void CreateMesh(float width, float height, const std::string& name);
  // "UI_Slider": the same quad spanning 0..1 in y; never attached or drawn.
  void CreateSliderMesh();
  const Mesh* Find(const std::string& name) const;  // none when not registered

  ~MeshManager();
  MeshManager(const MeshManager&) = delete;
  MeshManager& operator=(const MeshManager&) = delete;

 private:
  MeshManager() = default;
  void AddQuad(const std::string& name, float bottom);

  std::map<std::string, Mesh> meshes_;
  static MeshManager* instance_;
};

// Attaches the mesh's buffers to the vertex arrays of shader types 0, 1 and 2
// (building the shaders on first use); true.
bool BindMeshAttributes(const std::string& name);
const Mesh& FindMesh(const std::string& name);  // code 44 when not registered
GLsizei GetVertCount(const std::string& name);  // index count; code 44 when not registered
// Creates and attaches every mesh of AllMeshes, then "UI_Slider".
void LoadMeshes();
