#include "core/LevelLoader.h"

#include <filesystem>
#include <iostream>

#include <cereal/details/helpers.hpp>

#include "core/DataBounds.h"
#include "core/EObject.h"
#include "core/EngineException.h"
#include "core/GameObjectManager.h"
#include "core/JsonList.h"
#include "platform/FileSystem.h"

namespace {

// Scenery without colliders needs nothing above core.
GameObject* BuildFlatScenery(const std::string& name) { return new EObject(name); }

const ObjectFactory* FindFactory(std::int32_t type) {
  static const ObjectFactory flatScenery = BuildFlatScenery;
  const auto found = ObjectFactories().find(type);
  if (found != ObjectFactories().end() && found->second) return &found->second;
  return type == static_cast<std::int32_t>(ObjectType::EObject) ? &flatScenery : nullptr;
}

// The file each level of the table was read from.
std::map<std::int32_t, std::string>& LevelFiles() {
  static std::map<std::int32_t, std::string> files;
  return files;
}

// A level that was put in the table without being read from a file has no entry here; number 7
// then reads as "level 7".
std::string LevelFile(std::int32_t n) {
  const auto found = LevelFiles().find(n);
  return found == LevelFiles().end() ? "level " + std::to_string(n) : found->second;
}

void SaySkipped(std::int32_t level, const LevelObject& record, const std::string& why) {
  std::cerr << LevelFile(level) << ": object \"" << record.name_ << "\" was skipped: " << why << std::endl;
}

// The record's object, placed; none when it lies out of bounds or its data
// cannot be read (a damaged or missing object folder), which is said with the
// level file and the object. Anything else (a stop, memory run out) is no
// object's fault and goes on up.
GameObject* BuildPlaced(const ObjectFactory& factory, const LevelObject& record, std::int32_t level) {
  try {
    CheckBounds({{"pos_.x", record.pos_.x, DataBounds::kPosition},
                 {"pos_.y", record.pos_.y, DataBounds::kPosition},
                 {"pos_.z", record.pos_.z, DataBounds::kPosition}});
    GameObject* object = factory(record.name_);
    if (object) object->SetStartPosition(record.pos_);
    return object;
  } catch (const EngineException& e) {
    SaySkipped(level, record, e.message_);
  } catch (const cereal::Exception& e) {
    SaySkipped(level, record, e.what());
  } catch (const std::filesystem::filesystem_error& e) {
    SaySkipped(level, record, e.what());
  }
  return nullptr;
}

}  // namespace

std::map<std::int32_t, std::vector<LevelObject>>& LevelTable() {
  static std::map<std::int32_t, std::vector<LevelObject>> table;
  return table;
}

void SetObjectFactory(std::int32_t type, ObjectFactory factory) { ObjectFactories()[type] = std::move(factory); }

// Unlike BuildPlaced, this sets no position and lets the factory's exceptions reach the caller.
GameObject* BuildObject(std::int32_t type, const std::string& name) {
  const ObjectFactory* factory = FindFactory(type);
  return factory ? (*factory)(name) : nullptr;
}

void LoadLevels(const std::string& folder) {
  LevelTable().clear();
  LevelFiles().clear();
  // Checked after both maps are cleared, so a missing folder leaves an empty table and not the
  // previous levels.
  if (!std::filesystem::is_directory(folder)) {
    throw std::filesystem::filesystem_error("Levels folder not found", folder,
                                            std::make_error_code(std::errc::no_such_file_or_directory));
  }
  std::int32_t number = 0;
  for (const std::string& level : ListSubfolders(folder)) {
    // The increment comes first, so the first folder is level 1. A read that throws ends the loop:
    // earlier levels stay in the table and later folders get no number.
    LevelFiles()[++number] = level + "/objects.json";
    ReadJsonList(LevelFiles()[number], LevelTable()[number]);
  }
}

void LoadLevel(std::int32_t n) {
  GameObjectManager* manager = GameObjectManager::GetInstance();
  manager->Clear();
  // find, not operator[], so that asking for an unknown level does not add an empty one to the
  // table.
  const auto level = LevelTable().find(n);
  if (level == LevelTable().end()) return;
  for (const LevelObject& record : level->second) {
    const ObjectFactory* factory = FindFactory(record.type_);
    if (!factory) continue;
    if (GameObject* object = BuildPlaced(*factory, record, n)) manager->AddObject(object);
  }
}
