/*
 * Reads one module of an object from its JSON file. The kind gives a registry name, the registry
 * gives the folder and file parts of the path, and the file's content decides which class is
 * built. A kind without a file travels through as an empty name and then an empty path, which
 * LoadModule answers with null.
 */
#include "core/ModuleLoader.h"

#include <fstream>
#include <memory>

#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>

#include "core/DataPaths.h"
#include "core/EngineException.h"
#include "core/JsonFile.h"

std::string ModuleKindName(ModuleType kind) {
  switch (kind) {
    case ModuleType::Transform: return "Transform";
    case ModuleType::SquareCollider: return "SquareCollider";
    case ModuleType::CircleCollider: return "CircleCollider";
    case ModuleType::Behavior: return "Behavior";
    case ModuleType::GraphicsModule: return "Graphics";
    case ModuleType::Hitpoints: return "HealthModule";
    case ModuleType::EditorModule: return "EditorModule";
    default: return "";
  }
}

std::string ModuleFilePath(const std::string& objectName, ModuleType kind) {
  const std::string kindName = ModuleKindName(kind);
  if (kindName.empty()) return "";
  return GetDataPath("ObjectFolder", objectName) + GetDataPath("Json", kindName);
}

EngineException MissingModule(const std::string& message, const std::string& objectName, ModuleType kind) {
  return EngineException(49, message + " Object: \"" + objectName + "\", file: \"" +
                                 ModuleFilePath(objectName, kind) + "\"");
}

Module* LoadModule(const std::string& objectName, ModuleType kind) {
  if (objectName.empty()) throw EngineException(36, "Could not read in object name.");
  const std::string path = ModuleFilePath(objectName, kind);
  if (path.empty()) return nullptr;
  // Opened once just to see that it is there, so an absent file gives null and only a present one
  // can raise a read error.
  if (!std::ifstream(path)) return nullptr;
  std::shared_ptr<Module> read;
  ReadJsonFile(path, read);
  if (!read) return nullptr;
  // The shared pointer frees the object it read when this function returns, so the caller gets a
  // separate heap copy to own.
  Module* copy = read->Clone();
  copy->owner_ = nullptr;
  return copy;
}
