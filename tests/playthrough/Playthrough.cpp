/*
 * Takes the game through its screens with taps and clicks timed in game time. Frame, called from
 * the input source's hook, steps the clock, notices a change of the top scene, hands over to the
 * method for that scene and then lets Watch check the time limit. The scene methods name what they
 * are waiting for through Wait and act once the scene has settled or shown long enough.
 * levelDone_, creditsSeen_ and quitConfirmed_ carry progress from scene to scene and decide when
 * the run is finished.
 */
#include "Playthrough.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>

#include "GameView.h"
#include "PlaythroughLog.h"
#include "core/InputSystem.h"

namespace {

constexpr int kSpace = 32;
constexpr int kLeftMouse = 1;
constexpr int kPauseBinding = 6;
constexpr long kClickHoldFrames = 6;
constexpr double kPointerRest = 0.4;  // seconds on a button before the click, for its hover

// Follows the player's own bindings; a list of six or fewer has no entry 6, and 27 is used
// instead.
int PauseKey() {
  const auto& bindings = InputSystem::GetInstance()->keyBindings_;
  return bindings.size() > kPauseBinding ? bindings[kPauseBinding] : 27;
}

}  // namespace

// The hook captures this and level_ holds a reference to input_, so a Playthrough must stay at one
// address for its whole life.
Playthrough::Playthrough(FixedStepClock& clock, Screenshots& shots, Until until)
    : clock_(clock), shots_(shots), input_([this] { Frame(); }), level_(input_, shots), until_(until) {}

bool Playthrough::Finished() const {
  switch (until_) {
    case Until::Level: return levelDone_;
    case Until::Credits: return levelDone_ && creditsSeen_;
    case Until::Quit: break;
  }
  return levelDone_ && creditsSeen_ && quitConfirmed_;
}

void Playthrough::Frame() {
  clock_.Step();
  // The clock has already stepped, so game time goes on while the game shuts down. A run to the
  // quit is not stopped here, as the game ends it after the prompt.
  if (stuck_ || (until_ != Until::Quit && Finished())) return;
  const std::string top = GameView::TopScene();
  if (top != scene_) OnSceneChange(top);
  if (scene_ == "Splash") Splash();
  else if (scene_ == "Loading") Wait("the loading screen to end", 600.0);
  else if (scene_ == "Menu") Menu();
  else if (scene_ == "Tutorial") Tutorial();
  else if (scene_ == "Game") {
    if (encountersAtStart_ < 0) encountersAtStart_ = GameView::EncountersLeft();
    if (GameView::SceneSettled("Game")) ShotOnce("level");
    std::string goal;
    level_.Frame(clock_.Seconds(), goal);
    // The goal is part of the wait, so a new goal starts a new limit: 300 s when its text begins
    // with "fight", 120 s otherwise.
    Wait(goal, goal.rfind("fight", 0) == 0 ? 300.0 : 120.0);
    if (clock_.Seconds() - lastStatus_ > 15.0) {
      lastStatus_ = clock_.Seconds();
      PlaythroughLog(level_.Status() + ": " + goal);
    }
    if (GameView::RescuedCount() > 0) ShotOnce("rescue");
  }
  else if (scene_ == "Ending") Ending();
  else if (scene_ == "Win") Win();
  else if (scene_ == "Credits") Credits();
  else if (scene_ == "Confirm") Confirm();
  else if (scene_ == "Pause") Pause();
  else Wait("a scene to show (after " + std::string(levelDone_ ? "the level" : "start-up") + ")", 60.0);
  Watch();
}

// Until the assignment near the end, scene_ still names the scene being left. The progress flags
// are set from it first, because Finished reads them to decide whether to close the window.
void Playthrough::OnSceneChange(const std::string& scene) {
  if (scene_ == "Game") {
    level_.Track();  // the last rescue ends the level in the frame it happens
    // Spirits led home together are rescued in that one frame: it is the shot.
    if (GameView::RescuedCount() > 0) ShotOnce("rescue");
    level_.ReleaseAll();
    if (GameView::LevelComplete()) levelDone_ = true;
  }
  // The credits count when they are left, not when they appear, so a shorter run does not close in
  // the middle of them.
  if (scene_ == "Credits") creditsSeen_ = true;
  if (until_ != Until::Quit && Finished()) {
    PlaythroughLog("played as far as asked; closing the window");
    CloseWindow();
    return;
  }
  scene_ = scene;
  sceneStart_ = clock_.Seconds();
  PlaythroughLog("scene " + (scene.empty() ? std::string("(none)") : scene) + " at game time " +
                 std::to_string(clock_.Seconds()));
}

// Called again with the same words, it keeps the first start time; a different scene or text
// restarts it. Text that changed every frame would therefore never reach its limit.
void Playthrough::Wait(const std::string& what, double limitSeconds) {
  const std::string key = scene_ + ": " + what;
  if (key == waitingFor_) return;
  waitingFor_ = key;
  waitStart_ = clock_.Seconds();
  waitLimit_ = limitSeconds;
}

void Playthrough::Watch() {
  if (clock_.Seconds() - waitStart_ <= waitLimit_) return;
  // From the next frame on this makes Frame return early, so the report, the screenshot and the
  // closing happen once.
  stuck_ = true;
  glm::vec2 at(0.0f);
  if (const GameObject* player = GameView::Player()) at = GameView::BoxCentre(*player);
  char where[96];
  std::snprintf(where, sizeof where, "player at (%.0f, %.0f)", at.x, at.y);
  std::string scenes;
  for (const std::string& name : GameView::SceneNames()) scenes += (scenes.empty() ? "" : ", ") + name;
  PlaythroughLog("STUCK in scene " + scene_ + " [" + scenes + "], " + where + level_.ArenaNote() + ", waiting for " +
                 waitingFor_ + " for " + std::to_string(static_cast<int>(waitLimit_)) + " s of game time");
  shots_.Take("stuck");
  level_.ReleaseAll();
  CloseWindow();
}

// SDL copies the event into its queue, so the local may go out of scope; the game meets it as a
// request to quit.
void Playthrough::CloseWindow() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

void Playthrough::ShotOnce(const std::string& name) {
  // The name is recorded before the attempt, so a failed shot is logged once and not tried again
  // every frame.
  if (!shotsTaken_.insert(name).second) return;
  if (!shots_.Take(name)) PlaythroughLog("could not take the screenshot " + name);
}

// Made to be called frame after frame until it returns true. A pointer that arrives at 10.0 s
// clicks on the first frame from 10.4 s; if the button's pixel changes meanwhile, the pointer
// follows and the rest begins again.
bool Playthrough::ClickButton(const std::string& action) {
  if (input_.Busy() || clock_.Seconds() - lastAction_ < 1.0) return false;
  const auto pixel = GameView::ButtonPixel(action);
  if (!pixel) return false;
  if (input_.MouseAt() != *pixel) {
    // Rest on the button first so it sees the pointer arrive, then click.
    input_.MoveMouse(pixel->x, pixel->y);
    pointerArrived_ = clock_.Seconds();
  }
  if (clock_.Seconds() - pointerArrived_ < kPointerRest) return false;
  input_.Tap(kLeftMouse, kClickHoldFrames);
  lastAction_ = clock_.Seconds();
  PlaythroughLog("click " + action + " at (" + std::to_string(pixel->x) + ", " + std::to_string(pixel->y) + ")");
  return true;
}

void Playthrough::Splash() {
  Wait("the splash to give way", 30.0);
  // A key held since before the splash does not count, so press afresh.
  if (clock_.Seconds() - sceneStart_ > 0.5 && clock_.Seconds() - lastAction_ > 2.0) {
    input_.Tap(kSpace);
    lastAction_ = clock_.Seconds();
  }
}

void Playthrough::Menu() {
  // The menu is visited up to three times, and the flags pick the errand: start the level, then
  // watch the credits, then quit.
  const char* action = !levelDone_ ? "Play" : (!creditsSeen_ ? "Credits" : "QuitPrompt");
  Wait(std::string("the menu's ") + action + " button to answer", 30.0);
  if (!GameView::SceneSettled("Menu")) return;
  ShotOnce(!levelDone_ ? "menu" : (!creditsSeen_ ? "menu-again" : "menu-last"));
  ClickButton(action);
}

void Playthrough::Tutorial() {
  Wait("the tutorial's pages to run out", 60.0);
  if (!GameView::SceneSettled("Tutorial")) return;
  if (clock_.Seconds() - sceneStart_ < 1.5) return;
  ShotOnce("tutorial");
  if (!input_.Busy() && clock_.Seconds() - lastAction_ > 0.6) {
    input_.Tap(kSpace);
    lastAction_ = clock_.Seconds();
  }
}

void Playthrough::Ending() {
  Wait("the ending to pass", 60.0);
  const double in = clock_.Seconds() - sceneStart_;
  // This comes half a second before the first press is allowed, so no tap made here has turned a
  // page yet.
  if (in > 4.0) ShotOnce("ending");
  // Pages turn with the space bar once the Elder speaks; earlier presses do nothing.
  if (in > 4.5 && !input_.Busy() && clock_.Seconds() - lastAction_ > 1.2) {
    input_.Tap(kSpace);
    lastAction_ = clock_.Seconds();
  }
}

void Playthrough::Win() {
  Wait("the win screen's Main Menu button to answer", 30.0);
  if (clock_.Seconds() - sceneStart_ < 1.0) return;
  ShotOnce("win");
  ClickButton("MainMenu");
}

void Playthrough::Credits() {
  // Nothing is pressed here: the credits have to run out within the limit, and OnSceneChange then
  // notes them as seen.
  Wait("the credits to end", 300.0);
  if (clock_.Seconds() - sceneStart_ > 12.0) ShotOnce("credits");
}

void Playthrough::Confirm() {
  Wait("the prompt's Yes to answer", 30.0);
  if (clock_.Seconds() - sceneStart_ < 0.5) return;
  ShotOnce("quit-prompt");
  // Testing the flag first keeps Yes to a single click. The flag is set at that click, before the
  // game has actually quit.
  if (!quitConfirmed_ && ClickButton("PromptYes")) quitConfirmed_ = true;
}

void Playthrough::Pause() {
  // Nothing here opens the pause menu; it came from a focus change, so resume.
  Wait("the pause menu to close", 30.0);
  if (!input_.Busy() && clock_.Seconds() - lastAction_ > 1.0) {
    input_.Tap(PauseKey());
    lastAction_ = clock_.Seconds();
    PlaythroughLog("the game paused by itself; resuming");
  }
}

void Playthrough::PrintSummary(double wallSeconds) const {
  const double game = clock_.Seconds();
  char line[160];
  std::snprintf(line, sizeof line, "game time %.1f s, wall time %.1f s, %ld frames, %.1f frames per second", game,
                wallSeconds, input_.frame_, wallSeconds > 0 ? static_cast<double>(input_.frame_) / wallSeconds : 0.0);
  PlaythroughLog(line);
  level_.PrintSummary();
  // encountersAtStart_ is still -1 if the level was never reached; that prints as 0.
  PlaythroughLog("encounters in the level " + std::to_string(std::max(encountersAtStart_, 0)) + ", cleared " +
                 std::to_string(level_.clears_));
  const char* done = until_ == Until::Level     ? "played through: start to the won level"
                     : until_ == Until::Credits ? "played through: start to the credits after the win"
                                                : "played through: start to credits, quit from the menu";
  PlaythroughLog(Finished() ? done : "did NOT play through");
}
