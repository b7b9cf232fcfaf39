#pragma once

// Fills the button action table with the actions below, by their names in the button files.
void InstallButtonActions();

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
// One step back: a settings or controls page returns to the page it was opened
// from; the pause page, and the first page over the main menu, resume.
void Back();
// Over the tutorial's pause page: resumes, and the tutorial gives way to the level.
void SkipTutorial();
// Every binding back to a new player's keys.
void DefaultKeys();
}  // namespace ButtonActions
