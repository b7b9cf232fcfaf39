#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include <glm/vec4.hpp>

#include "core/GameObject.h"
#include "support/TempDir.h"

// A data tree of module files in a temp folder, with the registry rows that
// find them. Objects built while it lives read their modules from here; the
// object manager and the registry are emptied when it goes.
class ObjectFixture {
 public:
  ObjectFixture();
  ~ObjectFixture();
  ObjectFixture(const ObjectFixture&) = delete;
  ObjectFixture& operator=(const ObjectFixture&) = delete;

  // Writes the Transform and Graphics files of an object name, plus one file
  // per extra entry: registry kind name ("SquareCollider", ...) to module record.
  void Define(const std::string& name, const std::map<std::string, std::string>& extra = {});
  // Writes one module file of an object name.
  void WriteModule(const std::string& name, const std::string& kind, const std::string& record);

  // A polymorphic module record of a registered class.
  static std::string Record(const std::string& className, const std::string& data);
  static std::string Box(bool canMove, float width, float height, bool destructible = false, float xOffset = 0,
                         float yOffset = 0);
  static std::string Circle(float radius, float xOffset = 0, float yOffset = 0);

  // A scenery-style object (base modules only) given any kind, at (x, y),
  // with the collision categories the game gives that name and kind; its
  // files are written on first use of the name.
  std::unique_ptr<GameObject> Build(const std::string& name, int type, float x = 0, float y = 0);

  const TempDir& dir() const { return dir_; }

 private:
  TempDir dir_;
  std::set<std::string> defined_;
};

// Positions an object (Transform and Physics' old translation).
void Place(GameObject& object, float x, float y);

// Appends a module made in code and returns it.
template <class T>
T* Attach(GameObject& object, T* module) {
  object.AddModule(module);
  return module;
}
