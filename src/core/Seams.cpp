/*
 * Holds the process-wide slots that one layer fills and another calls through, and checks that
 * they are filled. The accessors return references to function-local statics, so the filling and
 * the calling side share one object whichever comes first. UnfilledSeams collects the names of the
 * empty slots and RequireSeams turns them into a single error, so it has to run after the layers
 * are connected.
 */
#include "core/Seams.h"

#include <stdexcept>

#include "core/IScene.h"

ViewLink& View() {
  static ViewLink link;
  return link;
}

CameraView CurrentCameraView() { return View().camera ? View().camera() : CameraView{}; }

CollisionRules& Collisions() {
  static CollisionRules rules;
  return rules;
}

ObjectPassHooks& ObjectPass() {
  static ObjectPassHooks hooks;
  return hooks;
}

std::map<std::int32_t, ObjectFactory>& ObjectFactories() {
  static std::map<std::int32_t, ObjectFactory> factories;
  return factories;
}

SceneBuilder& OpeningScene() {
  static SceneBuilder builder;
  return builder;
}

std::vector<std::function<void()>>& HudPassList() {
  static std::vector<std::function<void()>> passes;
  return passes;
}

std::vector<std::string>& WorldMaps() {
  static std::vector<std::string> maps;
  return maps;
}

// A plain global, unlike the function-local statics above: it is built during static
// initialisation, so another file's static initialisers cannot count on it existing yet.
std::map<std::string, std::function<void()>> ButtonActionTable;

namespace {

// The object types whose level records only a higher layer can build.
const struct {
  std::int32_t type;
  const char* name;
} kFilledFactories[] = {{0, "ObjectFactories[0] player"}, {1, "ObjectFactories[1] scenery"},
                        {3, "ObjectFactories[3] characters"}};

bool HasFactory(std::int32_t type) {
  const auto found = ObjectFactories().find(type);
  // A type mapped to an empty function counts as having no factory. The lookup uses find because
  // operator[] would add an entry just by asking.
  return found != ObjectFactories().end() && found->second;
}

}  // namespace

std::vector<std::string> UnfilledSeams() {
  const ViewLink& view = View();
  const CollisionRules& rules = Collisions();
  const ObjectPassHooks& pass = ObjectPass();
  const std::pair<bool, const char*> parts[] = {
      {static_cast<bool>(view.camera), "View.camera"},
      {static_cast<bool>(view.screenToNDC), "View.screenToNDC"},
      {static_cast<bool>(rules.playerTouches), "Collisions.playerTouches"},
      {static_cast<bool>(rules.shotMissed), "Collisions.shotMissed"},
      {static_cast<bool>(rules.shotMeets), "Collisions.shotMeets"},
      {static_cast<bool>(pass.afterPass), "ObjectPass.afterPass"},
      {static_cast<bool>(pass.added), "ObjectPass.added"},
      {static_cast<bool>(pass.deleting), "ObjectPass.deleting"},
      {static_cast<bool>(pass.cleared), "ObjectPass.cleared"},
  };
  std::vector<std::string> unfilled;
  for (const auto& [filled, name] : parts) {
    if (!filled) unfilled.push_back(name);
  }
  for (const auto& factory : kFilledFactories) {
    if (!HasFactory(factory.type)) unfilled.push_back(factory.name);
  }
  if (!OpeningScene()) unfilled.push_back("OpeningScene");
  if (HudPassList().empty()) unfilled.push_back("HudPassList");
  if (WorldMaps().empty()) unfilled.push_back("WorldMaps");
  if (ButtonActionTable.empty()) unfilled.push_back("ButtonActionTable");
  return unfilled;
}

void RequireSeams() {
  const std::vector<std::string> unfilled = UnfilledSeams();
  if (unfilled.empty()) return;
  std::string names;
  // With View.camera and WorldMaps empty the list reads "View.camera, WorldMaps"; the separator is
  // left out before the first name.
  for (const std::string& name : unfilled) names += (names.empty() ? "" : ", ") + name;
  throw std::logic_error("A layer was left unconnected: nothing fills " + names + ".");
}
