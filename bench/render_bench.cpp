// One frame of the render passes over a small level: a 4 x 4 chunk map with
// its shadow map, 300 on-screen objects (240 scenery sprites, 60 characters
// with shadows), 5 effects, the minimap, the arrows and the cursor. Prints ms
// per frame for the passes alone (queuing) and, when a window opens (run it
// under Xvfb from the staged run tree, build/run), for the whole frame with
// the flush through the software renderer and the buffer swap.
#include <GL/glew.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/EngineSteps.h"
#include "core/DataPaths.h"
#include "core/EngineException.h"
#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/SceneManager.h"
#include "core/Transform.h"
#include "graphics/AnimationManager.h"
#include "graphics/Camera.h"
#include "graphics/DrawQueue.h"
#include "graphics/GraphicsClient.h"
#include "graphics/MapManager.h"
#include "graphics/MeshManager.h"
#include "graphics/RenderPasses.h"
#include "graphics/TextureManager.h"
#include "graphics/VFXManager.h"
// Header-only: the scene that only carries a name.
#include "../tests/support/NamedScene.h"

namespace fs = std::filesystem;

namespace {

class Sprite : public GameObject {
 public:
  Sprite(const std::string& name, ObjectType type) : GameObject(name) { type_ = type; }
  void Update(float) override {}
};

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// Module files for the two object names and the three map folders.
void WriteData(const fs::path& root) {
  DataPaths() = {{"Json", "Transform", "Transform.json"}, {"Json", "Graphics", "Graphics.json"}};
  for (const char* name : {"Rock", "Basmu"}) {
    DataPaths().push_back({"ObjectFolder", name, (root / name).string() + "/"});
    const std::string wrap = R"({"value0": {"polymorphic_id": 2147483649, "polymorphic_name": ")";
    Write(root / name / "Transform.json",
          wrap + R"(Transform", "ptr_wrapper": {"id": 2147483649, "data": {"Module": {}, "name_": "Transform",
                "scale_": {"x": 60, "y": 60, "z": 1, "w": 1}, "rotation_": 0, "onTop_": false}}}})");
    Write(root / name / "Graphics.json",
          wrap + R"(Graphics", "ptr_wrapper": {"id": 2147483649, "data": {"Module": {}, "name_": "Graphics",
                "textureName_": ")" + std::string(name) + R"(", "meshName_": "square1x1", "animations_": [],
                "numDirections_": 1}}}})");
  }
  for (int k = 1; k <= 16; ++k) Write(root / "Assets/Environment/Backgrounds/Overworld1" / ("floor" + std::to_string(k) + ".png"), "");
  Write(root / "Assets/Environment/Backgrounds/OverworldShadow/shadowL1.png", "");
  Write(root / "Assets/Environment/Backgrounds/TutorialShadow/shadowT1.png", "");
}

// A small textured image when GL is up, else a size-only record.
void AddTexture(const std::string& name, int w, int h, bool gl) {
  Texture record{0, w, h, 1, 1};
  if (gl) {
    std::vector<unsigned char> pixels(16 * 16 * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>((i * 37 + name.size() * 91) % 256);
    glGenTextures(1, &record.id_);
    glBindTexture(GL_TEXTURE_2D, record.id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
  TextureManager::GetInstance()->AddTextureRecord(name, record);
}

void RegisterArt(bool gl) {
  for (int k = 1; k <= 16; ++k) AddTexture("floor" + std::to_string(k), 1024, 576, gl);
  AddTexture("shadowL1", 4096, 2304, gl);
  AddTexture("shadowT1", 4096, 2304, gl);
  for (const char* name : {"Rock", "Basmu", "character_shadow", "spark", "ui_Minimap", "ui_MinimapBorder",
                           "ui_MinimapPlayer", "ui_MinimapCompass", "ui_MinimapKodama", "ui_MinimapEnemy",
                           "ui_MinimapTree", "ui_MinimapBarrier", "ui_PlayerCursorArrow", "ui_EnemyCursorArrow",
                           "ui_Cursor"}) {
    AddTexture(name, 64, 64, gl);
  }
  AnimationManager::GetInstance()->AddAnimation({"spark", 1, 0.1f, true});
}

void BuildLevel(const fs::path& root) {
  const fs::path previous = fs::current_path();
  fs::current_path(root);  // the map registry reads its folders from here
  MapManager::GetInstance();
  fs::current_path(previous);
  Write(root / "VFX/spark.json", R"({"value0": {"anim_": "spark", "isometric_": false, "follows_": false,
                                     "offset_": {"x": 0, "y": 0, "z": 0, "w": 0}}})");
  VFXManager::GetInstance()->LoadVFX((root / "VFX").string());
  for (int i = 0; i < 5; ++i) VFXManager::GetInstance()->CreateVFX("spark", glm::vec4(i * 300.0f - 600.0f, -700, 0, 1), 1.0f, nullptr, false);
  SceneManager::GetInstance()->AppendScene(std::make_unique<NamedScene>("Game"));
  GameObjectManager* objects = GameObjectManager::GetInstance();
  for (int i = 0; i < 300; ++i) {
    const bool character = i % 5 == 0;
    auto* object = new Sprite(character ? "Basmu" : "Rock", character ? ObjectType::NPCObject : ObjectType::EObject);
    object->SetStartPosition({(i % 20) * 180.0f - 1710.0f, (i / 20) * 130.0f - 950.0f, 0, 1});
    objects->AddObject(object);
  }
  Camera::GetInstance()->Update();
  objects->Update(0.0f);  // culling marks every object on screen
}

void QueuePasses() {
  VFXManager::GetInstance()->Draw();
  QueueRenderPasses();
}

double MsPerFrame(int frames, const std::function<void()>& frame) {
  for (int i = 0; i < 10; ++i) frame();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) frame();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

}  // namespace

int main() {
  ConnectLayers();  // the game's own rules and views, as the game connects them
  GraphicsClient* client = GraphicsClient::GetInstance();
  bool gl = false;
  try {
    client->fullscreen_ = false;
    client->Initialize();
    MeshManager::GetInstance()->CreateMesh(1.0f, 1.0f, "square1x1");
    BindMeshAttributes("square1x1");
    SDL_GL_SetSwapInterval(0);
    gl = client->window_ != nullptr;
  } catch (const EngineException& e) {
    std::fprintf(stderr, "no window (%s): passes only\n", e.message_.c_str());
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "no video (%s): passes only\n", e.what());
  }
  const fs::path root = fs::temp_directory_path() / "quilm-render-bench";
  WriteData(root);
  RegisterArt(gl);
  BuildLevel(root);

  int onScreen = 0;
  for (const GameObject* object : GameObjectManager::GetInstance()->objects_) onScreen += object->onScreen_;
  size_t calls = 0;
  const double passes = MsPerFrame(500, [&] {
    QueuePasses();
    calls = drawQueue.size();
    drawQueue.clear();
  });
  std::printf("render passes: %d objects on screen, %zu draw calls, %.3f ms per frame (queuing only)\n", onScreen,
              calls, passes);
  if (gl) {
    const double frame = MsPerFrame(100, [&] {
      glClear(GL_COLOR_BUFFER_BIT);
      QueuePasses();
      FlushDrawCalls();
      SDL_GL_SwapWindow(client->window_);
    });
    std::printf("render frame: %.3f ms per frame (passes, flush on %s, swap)\n", frame,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  }
  VFXManager::DestroyInstance();
  GameObjectManager::GetInstance()->Clear();
  ShutdownGraphics();
  fs::remove_all(root);
  return 0;
}
