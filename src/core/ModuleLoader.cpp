#include "core/ModuleLoader.h"

#include <fstream>
#include <memory>

#include <cereal/archives/json.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>

#include "core/DataPaths.h"
#include "core/EngineException.h"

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

Module* LoadModule(const std::string& objectName, ModuleType kind) {
  if (objectName.empty()) throw EngineException(36, "Could not read in object name.");
  const std::string folder = GetDataPath("ObjectFolder", objectName);
  const std::string kindName = ModuleKindName(kind);
  if (kindName.empty()) return nullptr;
  const std::string path = folder + GetDataPath("Json", kindName);
  std::ifstream in(path);
  if (!in) return nullptr;
  std::shared_ptr<Module> read;
  // Either kind of error is told with the file it came from.
  try {
    cereal::JSONInputArchive archive(in);
    archive(read);
  } catch (const cereal::Exception& error) {
    throw cereal::Exception(path + ": " + error.what());
  } catch (const EngineException& error) {
    throw EngineException(error.code_, path + ": " + error.message_);
  }
  if (!read) return nullptr;
  Module* copy = read->Clone();
  copy->owner_ = nullptr;
  return copy;
}
