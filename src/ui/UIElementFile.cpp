/*
 * Returns a clone because some elements fill runtime fields there, such as base scales and timers,
 * which loading does not set.
 */
#include "ui/UIElementFile.h"

#include <fstream>

#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>

#include "core/JsonFile.h"

std::unique_ptr<BaseUI> CreateUIElement(const std::string& path) {
  if (!std::ifstream(path)) return nullptr;
  std::shared_ptr<BaseUI> read;
  ReadJsonFile(path, read);
  if (!read) return nullptr;
  return read->Clone();
}
