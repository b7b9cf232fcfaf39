// The object manager's frame pass (delete, cull, update, collide, rescue
// count) with 300 on-screen objects: 240 static scenery boxes on a grid and 60
// moving characters with a box and a circle. Prints ms per frame.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/EngineSteps.h"
#include "core/CircleCollider.h"
#include "core/DataPaths.h"
#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/Physics.h"
#include "core/SquareCollider.h"
#include "graphics/Camera.h"
#include "platform/Random.h"

namespace fs = std::filesystem;

namespace {

// Times GameObjectManager::Update over a scene built in code. main writes the JSON records for the
// objects' shared name into a temporary folder and points DataPaths at them, then sets a wide cull
// rectangle and fills the manager with rocks and walkers. After a stretch of untimed frames it
// times a long run at a fixed step, prints the average and removes the folder.
class BenchObject : public GameObject {
 public:
  BenchObject(const std::string& name, ObjectType type) : GameObject(name) { type_ = type; }
  // Characters turn back at the edge of the field, so all stay on screen.
  void Update(float dt) override {
    UpdateModules(dt);
    const glm::vec4 p = Position();
    Physics* physics = Get<Physics>();
    // The sign is set from the side the object is on, not flipped: at x = 1810 a velocity of 50
    // becomes -50 and stays so while the object is still outside, where flipping each frame would
    // trap it there. Rocks run this too, but the outermost start at exactly -1800 and -1100, which
    // the strict comparisons let pass.
    if (std::abs(p.x) > 1800) physics->velocity_.x = p.x > 0 ? -std::abs(physics->velocity_.x) : std::abs(physics->velocity_.x);
    if (std::abs(p.y) > 1100) physics->velocity_.y = p.y > 0 ? -std::abs(physics->velocity_.y) : std::abs(physics->velocity_.y);
  }
};

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// data is pasted in after the Module entry, so it must be bare comma-separated members without
// outer braces; the closing braces end data, ptr_wrapper, value0 and the root.
std::string Record(const std::string& cls, const std::string& data) {
  return R"({"value0": {"polymorphic_id": 2147483649, "polymorphic_name": ")" + cls +
         R"(", "ptr_wrapper": {"id": 2147483649, "data": {"Module": {}, )" + data + "}}}}";
}

void WriteObjectFiles(const fs::path& root) {
  DataPaths() = {{"Json", "Transform", "Transform.json"},
                 {"Json", "Graphics", "Graphics.json"},
                 {"ObjectFolder", "Thing", (root / "Thing").string() + "/"}};
  WriteFile(root / "Thing/Transform.json",
            Record("Transform", R"("name_": "Transform", "scale_": {"x": 40, "y": 40, "z": 1, "w": 1},
                                   "rotation_": 0, "onTop_": false)"));
  WriteFile(root / "Thing/Graphics.json",
            Record("Graphics", R"("name_": "Graphics", "textureName_": "Thing", "meshName_": "square1x1",
                                  "animations_": [], "numDirections_": 0)"));
}

SquareCollider* AddBox(GameObject& object, bool canMove, float size) {
  auto* box = new SquareCollider();
  box->canMove_ = canMove;
  box->width_ = box->height_ = size;
  object.AddModule(box);
  return box;
}

void BuildScene(GameObjectManager& manager) {
  for (int i = 0; i < 240; ++i) {
    auto* rock = new BenchObject("Thing", ObjectType::IObject);
    // 20 columns by 12 rows, 180 apart: i = 25 is column 5, row 1, at (-900, -920).
    rock->SetStartPosition({(i % 20) * 180.0f - 1800.0f, (i / 20) * 180.0f - 1100.0f, 0, 1});
    AddBox(*rock, false, 60);
    manager.AddObject(rock);
  }
  for (int i = 0; i < 60; ++i) {
    auto* walker = new BenchObject("Thing", ObjectType::NPCObject);
    // The offset of 90 from the rock grid starts each walker midway between four rocks: i = 25
    // stands at (90, -290).
    walker->SetStartPosition({(i % 10) * 360.0f - 1710.0f, (i / 10) * 360.0f - 1010.0f, 0, 1});
    AddBox(*walker, true, 40);
    auto* circle = new CircleCollider();
    circle->radius_ = 20;
    walker->AddModule(circle);
    walker->Get<Physics>()->velocity_ = {static_cast<float>(Random::Next() % 200) - 100.0f,
                                         static_cast<float>(Random::Next() % 200) - 100.0f, 0, 0};
    manager.AddObject(walker);
  }
}

}  // namespace

int main() {
  ConnectLayers();  // the game's own rules and views, as the game connects them
  const fs::path root = fs::temp_directory_path() / "quilm-object-bench";
  WriteObjectFiles(root);
  // Reaches well past the 1800 by 1100 field, so a walker that overshoots before turning is still
  // inside.
  Camera::GetInstance()->cullRect_ = {-3000, -2000, 3000, 2000};
  GameObjectManager* manager = GameObjectManager::GetInstance();
  BuildScene(*manager);

  // Push-backs report their side on stdout; keep it out of the figures.
  std::ostringstream sink;
  std::streambuf* out = std::cout.rdbuf(sink.rdbuf());
  const int frames = 2000;
  // Untimed warm-up, 1.6 s of game time, keeps first-frame costs out of the average.
  for (int i = 0; i < 100; ++i) manager->Update(0.016f);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) manager->Update(0.016f);
  const auto end = std::chrono::steady_clock::now();
  // cout must get its own buffer back before sink is destroyed at the end of main.
  std::cout.rdbuf(out);

  int onScreen = 0;
  for (const GameObject* object : manager->objects_) onScreen += object->onScreen_;
  const double ms = std::chrono::duration<double, std::milli>(end - start).count() / frames;
  std::printf("object pass: %zu objects, %d on screen, %.3f ms per frame (goal <= 2 ms)\n",
              manager->objects_.size(), onScreen, ms);
  GameObjectManager::DestroyInstance();
  fs::remove_all(root);
  return 0;
}
