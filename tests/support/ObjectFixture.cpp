/*
 * Writes the module files of game objects as JSON text into a temp folder and adds the registry
 * rows that lead to them. Box and Circle make member lists that Record wraps as a module, Define
 * saves such records under an object name, and Build makes an object from that name. The registry
 * and the object manager are process-wide and a new fixture empties the registry, so only one can
 * be in use at a time.
 */
#include "support/ObjectFixture.h"

#include <sstream>


#include "core/DataPaths.h"
#include "core/GameObject.h"
#include "core/EObject.h"
#include "core/GameObjectManager.h"
#include "gameplay/CollisionCategory.h"

namespace {

const char* const kKinds[] = {"Transform", "SquareCollider", "CircleCollider", "Graphics",
                              "Behavior",  "HealthModule",   "EditorModule"};

std::string Bool(bool value) { return value ? "true" : "false"; }

}  // namespace

ObjectFixture::ObjectFixture() {
  DataPaths().clear();
  // One row per module kind names the file to look for in an object's folder, such as
  // Graphics.json.
  for (const char* kind : kKinds) DataPaths().push_back({"Json", kind, std::string(kind) + ".json"});
}

ObjectFixture::~ObjectFixture() {
  GameObjectManager::GetInstance()->Clear();
  DataPaths().clear();
}

void ObjectFixture::Define(const std::string& name, const std::map<std::string, std::string>& extra) {
  defined_.insert(name);
  DataPaths().push_back({"ObjectFolder", name, dir_.path() + "/" + name + "/"});
  WriteModule(name, "Transform",
              Record("Transform", R"("name_": "Transform", "scale_": {"x": 1, "y": 1, "z": 1, "w": 1},
                                    "rotation_": 0, "onTop_": false)"));
  WriteModule(name, "Graphics", Record("Graphics", R"("name_": "Graphics", "textureName_": ")" + name +
                                                      R"(", "meshName_": "square1x1", "animations_": [], "numDirections_": 8)"));
  // Written last, so an entry for Transform or Graphics takes the place of the default record
  // above.
  for (const auto& [kind, record] : extra) WriteModule(name, kind, record);
}

void ObjectFixture::WriteModule(const std::string& name, const std::string& kind, const std::string& record) {
  dir_.Write(name + "/" + kind + ".json", "{\"value0\": " + record + "}");
}

// The data is a bare member list without braces: "a": 1 becomes {"Module": {}, "a": 1}, and empty
// data leaves {"Module": {}} with no stray comma.
std::string ObjectFixture::Record(const std::string& className, const std::string& data) {
  return R"({"polymorphic_id": 2147483649, "polymorphic_name": ")" + className +
         R"(", "ptr_wrapper": {"id": 2147483649, "data": {"Module": {})" + (data.empty() ? "" : ", " + data) + "}}}";
}

std::string ObjectFixture::Box(bool canMove, float width, float height, bool destructible, float xOffset,
                               float yOffset) {
  std::ostringstream s;
  s << R"("name_": "SquareCollider", "canMove_": )" << Bool(canMove) << R"(, "destructible_": )"
    << Bool(destructible) << R"(, "width_": )" << width << R"(, "height_": )" << height << R"(, "xOffset_": )"
    << xOffset << R"(, "yOffset_": )" << yOffset;
  return Record("SquareCollider", s.str());
}

std::string ObjectFixture::Circle(float radius, float xOffset, float yOffset) {
  std::ostringstream s;
  s << R"("name_": "CircleCollider", "canMove_": false, "destructible_": false, "radius_": )" << radius
    << R"(, "xOffset_": )" << xOffset << R"(, "yOffset_": )" << yOffset;
  return Record("CircleCollider", s.str());
}

void Place(GameObject& object, float x, float y) { object.SetStartPosition({x, y, 0.0f, 0.0f}); }

std::unique_ptr<GameObject> ObjectFixture::Build(const std::string& name, int type, float x, float y) {
  // A name already given to Define keeps its files, so a test can write its own records
  // beforehand.
  if (!defined_.count(name)) Define(name);
  auto object = std::make_unique<EObject>(name);
  // The type has to be set before the categories are assigned, because they depend on it as well
  // as on the name.
  object->type_ = static_cast<ObjectType>(type);
  AssignCollisionCategory(*object);
  Place(*object, x, y);
  return object;
}
