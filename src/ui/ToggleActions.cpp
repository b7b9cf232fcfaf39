/*
 * Ties toggle names to functions that take the new on/off value, and reads the current value back
 * under the same names.
 */
#include "ui/ToggleActions.h"

#include <iostream>

#include "core/TutorialProgress.h"
#include "graphics/GraphicsClient.h"

namespace {

// One set of entries serves both tables, because the bool argument tells on from off.
std::map<std::string, std::function<void(bool)>> GameToggles() { return {{"Fullscreen", SetFullscreen}, {"Tutorial", PlayTutorialAgain}}; }

}  // namespace

std::map<std::string, std::function<void(bool)>> ToggleOnActions = GameToggles();
std::map<std::string, std::function<void(bool)>> ToggleOffActions = GameToggles();

void ResetToggleActions() {
  ToggleOnActions = GameToggles();
  ToggleOffActions = GameToggles();
}

void SetFullscreen(bool on) { GraphicsClient::GetInstance()->SetFullscreen(on); }

// Inverted to match ToggleState: on = true stores finished = false, which reads back as ticked.
void PlayTutorialAgain(bool on) { SetTutorialFinished(!on); }

std::optional<bool> ToggleState(const std::string& name) {
  if (name == "Fullscreen") return GraphicsClient::GetInstance()->fullscreen_;
  if (name == "Tutorial") return !TutorialFinished();  // finishing it unticks the box
  return std::nullopt;
}

void RunToggleAction(const std::map<std::string, std::function<void(bool)>>& table, const std::string& name,
                     bool on) {
  auto it = table.find(name);
  // Calling an empty std::function would throw std::bad_function_call; an unknown name or empty
  // entry prints that exception's text instead and runs nothing.
  if (it == table.end() || !it->second) {
    std::cout << std::bad_function_call().what() << '\n' << std::flush;
    return;
  }
  it->second(on);
}
