/*
 * Chooses at most one new action per frame and sends it to the scripted input. Act follows the top
 * scene by name, then hands over to Play, Click or Tap. These share lastAction_ as a throttle:
 * each sets it to now or to a time ahead, and Act waits until 0.25 s past it.
 */
#include "RestlessPlayer.h"

#include "GameView.h"

namespace {

constexpr int kUp = 87, kLeft = 65, kDown = 83, kRight = 68;
constexpr int kShoot = 1, kDash = 2, kSpace = 32, kPause = 27;

}  // namespace

void RestlessPlayer::Act(double t) {
  const std::string scene = GameView::TopScene();
  if (scene != scene_) {
    // Movement keys stay held until released, so without this they would carry over into the next
    // screen.
    for (int key : {kUp, kLeft, kDown, kRight}) input_.SetHeld(key, false);
    scene_ = scene;
    sceneStart_ = t;
    if (scene == "Game") ++levelEntries_;
    if (scene == "Game" && firstPlay_ < 0.0) firstPlay_ = t;
  }
  if (input_.Busy() || t - lastAction_ < 0.25) return;
  if (scene == "Game") {
    Play(t);
  } else if (scene == "Menu") {
    Click("Play", t);
  } else if (scene == "Win") {
    Click("MainMenu", t);
  } else if (scene == "Confirm") {
    Click("PromptNo", t);
  } else if (scene == "Pause") {
    Tap(kPause, t);
  } else if ((scene == "Splash" || scene == "Tutorial" || scene == "Ending") && t - sceneStart_ > 1.0 &&
             t - lastAction_ > 0.8) {
    Tap(kSpace, t);
  }
}

// A few random keys held, the mouse anywhere, shots and dashes now and then.
void RestlessPlayer::Play(double t) {
  std::uniform_real_distribution<double> chance(0.0, 1.0);
  for (int key : {kUp, kLeft, kDown, kRight}) input_.SetHeld(key, chance(random_) < 0.35);
  input_.MoveMouse(std::uniform_int_distribution<int>(0, 1279)(random_),
                   std::uniform_int_distribution<int>(0, 719)(random_));
  if (chance(random_) < 0.5) {
    input_.Tap(kShoot);
    ++shots_;
  } else if (chance(random_) < 0.2) {
    input_.Tap(kDash);
    ++dashes_;
  }
  // A time up to 0.8 s ahead, so the next random choice comes about 0.25 to 1.05 s from now.
  lastAction_ = t + std::uniform_real_distribution<double>(0.0, 0.8)(random_);
}

// A click takes two calls: the first moves the pointer, a later one presses. A missing button, or
// a scene less than a second old, leaves lastAction_ alone, so the next frame tries again.
void RestlessPlayer::Click(const std::string& action, double t) {
  const auto pixel = GameView::ButtonPixel(action);
  if (!pixel || t - sceneStart_ < 1.0) return;
  if (input_.MouseAt() != *pixel) {
    input_.MoveMouse(pixel->x, pixel->y);  // rest on it first, so it sees the pointer arrive
    lastAction_ = t;
    return;
  }
  input_.Tap(kShoot, 3);
  lastAction_ = t + 1.0;
}

void RestlessPlayer::Tap(int key, double t) {
  input_.Tap(key);
  lastAction_ = t;
}
