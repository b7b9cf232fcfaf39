#include "ui/UIElementFile.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

#include <cereal/archives/json.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>

#include "core/EngineException.h"

std::unique_ptr<BaseUI> CreateUIElement(const std::string& path) {
  std::ifstream in(path);
  if (!in) return nullptr;
  std::shared_ptr<BaseUI> read;
  try {
    cereal::JSONInputArchive archive(in);
    archive(read);
  } catch (EngineException& error) {
    error.message_ = "UI element file \"" + path + "\": " + error.message_;
    throw;
  } catch (const std::exception& error) {
    std::cerr << "UI element file \"" << path << "\": " << error.what() << '\n';
    throw;
  }
  if (!read) return nullptr;
  return read->Clone();
}
