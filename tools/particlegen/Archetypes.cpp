#include "Archetypes.h"

#include <memory>
#include <string>

#include "graphics/particles/EllipsePattern.h"
#include "graphics/particles/LinearPattern.h"
#include "graphics/particles/QuadraticPattern.h"
#include "graphics/particles/SinWavePattern.h"

// Scenery updates its modules itself and the manager updates every emitter
// again, so emitters on scenery (the trees, the menu's invisible collider) run
// at twice the real time: their rates and durations are halved on screen.

namespace {

constexpr float kPi = 3.14159265f;

glm::vec4 V(float x, float y) { return glm::vec4(x, y, 0.0f, 0.0f); }

// A stage of minDuration + r * rangeDuration seconds, started inside the box
// minPos + r * rangePos (new particles only).
KeyFrame Stage(float minDuration, float rangeDuration, glm::vec4 minPos = V(0, 0), glm::vec4 rangePos = V(0, 0)) {
  KeyFrame kf;
  kf.minDuration_ = minDuration;
  kf.rangeDuration_ = rangeDuration;
  kf.minInitPos_ = minPos;
  kf.rangeInitPos_ = rangePos;
  return kf;
}

// Speed and heading (radians, relative to the owner's heading).
KeyFrame Moving(KeyFrame kf, float minSpeed, float rangeSpeed, float minDir, float rangeDir) {
  kf.minVelMag_ = minSpeed;
  kf.rangeVelMag_ = rangeSpeed;
  kf.minVelDir_ = minDir;
  kf.rangeVelDir_ = rangeDir;
  return kf;
}

KeyFrame Spinning(KeyFrame kf, float minSpin, float rangeSpin) {
  kf.minRotVel_ = minSpin;
  kf.rangeRotVel_ = rangeSpin;
  return kf;
}

// Rises to the top of an arc after minTime + r * rangeTime seconds.
std::shared_ptr<MovementPattern> Arc(float minTime, float rangeTime, glm::vec4 minTop, glm::vec4 rangeTop) {
  auto arc = std::make_shared<QuadraticPattern>();
  arc->minExtremaDuration_ = minTime;
  arc->rangeExtremaDuration_ = rangeTime;
  arc->minExtremaPos_ = minTop;
  arc->rangeExtremaPos_ = rangeTop;
  return arc;
}

// Drifts sideways, bobbing; the bob's speed is about 4 * amplitude * value / 100.
std::shared_ptr<MovementPattern> Wave(float minAmplitude, float rangeAmplitude, float minValue, float rangeValue) {
  auto wave = std::make_shared<SinWavePattern>();
  wave->minAmplitude_ = minAmplitude;
  wave->rangeAmplitude_ = rangeAmplitude;
  wave->minPeriod_ = minValue;
  wave->rangePeriod_ = rangeValue;
  wave->flipAmplitude_ = true;
  return wave;
}

// Circles its emission point in a flattened ring.
std::shared_ptr<MovementPattern> Orbit(float minX, float rangeX, float minY, float rangeY, float minSpeed,
                                       float rangeSpeed, bool clockwise) {
  auto orbit = std::make_shared<EllipsePattern>();
  orbit->minXAxis_ = minX;
  orbit->rangeXAxis_ = rangeX;
  orbit->minYAxis_ = minY;
  orbit->rangeYAxis_ = rangeY;
  orbit->minAngleVel_ = minSpeed;
  orbit->rangeAngleVel_ = rangeSpeed;
  orbit->clockwise_ = clockwise;
  orbit->randomDistrib_ = true;
  return orbit;
}

// An endless emitter: removed only with its object or by the code that made it.
EmitterArchetype Endless(const std::string& name, std::vector<std::string> assets, float rate, int total,
                         bool followObject) {
  EmitterArchetype a;
  a.name_ = name;
  a.assets_ = std::move(assets);
  a.emitOnObj_ = followObject;
  a.emitsIndef_ = true;
  a.minTotal_ = total;
  a.minEmission_ = rate;
  return a;
}

EmitterArchetype TreeEmbers() {
  EmitterArchetype a = Endless("Embers", {"particle_ember", "particle_ember", "particle_mote"}, 5.0f, 40, false);
  a.frameData_.push_back(
      MakeFrameData(Stage(4.0f, 2.0f, V(-90, 40), V(180, 160)), Arc(4.0f, 2.0f, V(-30, 120), V(60, 80))));
  return a;
}

EmitterArchetype EnemyEmbers(const std::string& name, std::vector<std::string> assets, float rate, int total,
                             float spread, float rise) {
  EmitterArchetype a = Endless(name, std::move(assets), rate, total, true);
  a.frameData_.push_back(MakeFrameData(Stage(1.2f, 0.8f, V(-spread / 2, -10), V(spread, spread * 0.6f)),
                               Arc(1.5f, 0.5f, V(-20, rise), V(40, rise / 2))));
  return a;
}

EmitterArchetype SpiritLights() {
  EmitterArchetype a = Endless("KodamaLights", {"particle_light", "particle_mote"}, 3.0f, 20, true);
  a.frameData_.push_back(
      MakeFrameData(Stage(3.0f, 2.0f, V(0, 40), V(0, 30)), Orbit(60, 30, 22, 10, 1.2f, 0.8f, false)));
  return a;
}

EmitterArchetype Heal() {
  EmitterArchetype a;
  a.name_ = "Heal";
  a.assets_ = {"particle_heal", "particle_heal", "particle_mote"};
  a.emitOnObj_ = true;
  a.emitsGrad_ = false;  // the whole burst at once
  a.minTotal_ = 20;
  a.rangeTotal_ = 8;
  a.frameData_.push_back(MakeFrameData(Spinning(Stage(0.9f, 0.4f, V(-70, -50), V(140, 70)), -1.5f, 3.0f),
                               Arc(1.0f, 0.4f, V(-25, 130), V(50, 70))));
  a.frameData_.push_back(MakeFrameData(Moving(Spinning(Stage(0.5f, 0.3f), -1.0f, 2.0f), 10, 10, 0, 2 * kPi),
                               std::make_shared<LinearPattern>()));
  return a;
}

// Fireflies around the window of one spirit house of the tree.
EmitterArchetype HouseLit(int house) {
  const float windows[5][2] = {{-48, -72}, {43, 10}, {-14, 96}, {62, -134}, {-72, -168}};
  const std::string name = "KodamaHouseLit0" + std::to_string(house + 1);
  EmitterArchetype a = Endless(name, {"particle_firefly", "particle_firefly", "particle_mote"}, 2.0f, 16, false);
  const float x = windows[house][0];
  const float y = windows[house][1];
  a.frameData_.push_back(MakeFrameData(Moving(Stage(4.0f, 3.0f, V(x - 50, y - 40), V(100, 80)), 10, 10, 0, kPi),
                               Wave(80, 80, 2, 2)));
  return a;
}

EmitterArchetype MenuLights() {
  EmitterArchetype a = Endless("MenuLights", {"particle_mote", "particle_light", "particle_firefly"}, 5.0f, 80, false);
  a.frameData_.push_back(MakeFrameData(Moving(Stage(7.0f, 5.0f, V(-1900, -1050), V(3800, 2100)), 20, 30, 0, kPi),
                               Wave(120, 120, 1.5f, 2.0f)));
  return a;
}

}  // namespace

std::vector<EmitterArchetype> GameArchetypes() {
  std::vector<EmitterArchetype> all = {
      TreeEmbers(),
      EnemyEmbers("EnemyEmbers1", {"particle_corrupt", "particle_ember"}, 6.0f, 20, 80, 70),
      EnemyEmbers("EnemyEmbers2", {"particle_corrupt", "particle_corrupt", "particle_ember"}, 12.0f, 40, 110, 90),
      SpiritLights(),
      Heal(),
      MenuLights(),
  };
  for (int house = 0; house < 5; ++house) all.push_back(HouseLit(house));
  return all;
}
