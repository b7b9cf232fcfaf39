#pragma once
#include <functional>
#include <map>
#include <string>

// Every button action by the name a button file gives; filled before main runs.
extern std::map<std::string, std::function<void()>> ButtonActionTable;

// Runs the named action. A name the table lacks writes the standard library's
// empty-function text and a newline to stdout; the caller goes on regardless.
void RunButtonAction(const std::string& name);

// The pause overlay's page after "Settings" (page 1) or "Controls" (page 2) on
// page `page`: the other page opens, the same one closes to 0 unless the
// overlay came from the main menu; any other page stays.
int PageAfterSettings(int page, bool fromMainMenu);
int PageAfterControls(int page, bool fromMainMenu);

namespace ButtonActions {
void Credits();
void Play();
void SettingsMainMenu();
void Resume();
void Settings();
void Controls();
void MainMenuPrompt();
void MainMenu();
void QuitPrompt();
void QuitYes();
void PromptYes();
void PromptNo();
}  // namespace ButtonActions
