#include "core/LevelLoader.h"

#include <filesystem>

#include "core/EObject.h"
#include "core/GameObjectManager.h"
#include "core/IObject.h"
#include "core/JsonList.h"
#include "platform/FileSystem.h"

namespace {

std::map<std::int32_t, ObjectFactory>& Factories() {
  static std::map<std::int32_t, ObjectFactory> factories = {
      {1, [](const std::string& name) -> GameObject* { return new IObject(name); }},
      {2, [](const std::string& name) -> GameObject* { return new EObject(name); }},
  };
  return factories;
}

const ObjectFactory* FindFactory(std::int32_t type) {
  const auto found = Factories().find(type);
  return found == Factories().end() || !found->second ? nullptr : &found->second;
}

}  // namespace

std::map<std::int32_t, std::vector<LevelObject>>& LevelTable() {
  static std::map<std::int32_t, std::vector<LevelObject>> table;
  return table;
}

void SetObjectFactory(std::int32_t type, ObjectFactory factory) { Factories()[type] = std::move(factory); }

GameObject* BuildObject(std::int32_t type, const std::string& name) {
  const ObjectFactory* factory = FindFactory(type);
  return factory ? (*factory)(name) : nullptr;
}

void LoadLevels(const std::string& folder) {
  LevelTable().clear();
  if (!std::filesystem::is_directory(folder)) {
    throw std::filesystem::filesystem_error("Levels folder not found", folder,
                                            std::make_error_code(std::errc::no_such_file_or_directory));
  }
  std::int32_t number = 0;
  for (const std::string& level : ListSubfolders(folder)) {
    ReadJsonList(level + "/objects.json", LevelTable()[++number]);
  }
}

void LoadLevel(std::int32_t n) {
  GameObjectManager* manager = GameObjectManager::GetInstance();
  manager->Clear();
  const auto level = LevelTable().find(n);
  if (level == LevelTable().end()) return;
  for (const LevelObject& record : level->second) {
    const ObjectFactory* factory = FindFactory(record.type_);
    if (!factory) continue;
    GameObject* object = (*factory)(record.name_);
    if (object) object->SetStartPosition(record.pos_);
    manager->AddObject(object);
  }
}
