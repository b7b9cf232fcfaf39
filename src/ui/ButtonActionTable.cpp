#include "ui/ButtonActionTable.h"

#include <iostream>

namespace {

// Flushed, like the game's other progress lines.
void ReportNoAction() { std::cout << std::bad_function_call().what() << '\n' << std::flush; }

}  // namespace

void RunButtonAction(const std::string& name) {
  auto it = ButtonActionTable.find(name);
  // The second test catches an entry with an empty function, which would throw when called.
  if (it == ButtonActionTable.end() || !it->second) {
    ReportNoAction();
    return;
  }
  it->second();
}
