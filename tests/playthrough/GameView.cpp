/*
 * Answers the scripted player's questions by reading the game's singletons directly. Nothing is
 * cached, so an answer holds for the moment of the call, and the object pointers handed out still
 * belong to the game. The pixel functions share one path: a place is expressed in device
 * coordinates, then the client's window picture turns those into a window pixel.
 */
#include "GameView.h"

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/SceneManager.h"
#include "core/SquareCollider.h"
#include "gameplay/Behavior.h"
#include "gameplay/Encounter.h"
#include "gameplay/EncounterManager.h"
#include "gameplay/Hitpoints.h"
#include "gameplay/KodamaBehavior.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/PlayerBehavior.h"
#include "gameplay/PlayerObject.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsClient.h"
#include "ui/Button.h"
#include "ui/UIManager.h"

namespace GameView {

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const auto& scene : SceneManager::GetInstance()->scenes_) names.push_back(scene->name_);
  return names;
}

bool SceneLive(const std::string& name) {
  const IScene* scene = SceneManager::GetInstance()->FindScene(name);
  return scene && !scene->exiting_;
}

std::string TopScene() {
  const auto& scenes = SceneManager::GetInstance()->scenes_;
  // Searched from the back, since later scenes lie on top: when the last scene is leaving, the one
  // before it is returned.
  for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
    if (!(*it)->exiting_) return (*it)->name_;
  }
  return "";
}

bool SceneSettled(const std::string& name) {
  const IScene* scene = SceneManager::GetInstance()->FindScene(name);
  return scene && !scene->exiting_ && !scene->fadingIn_;
}

bool LevelComplete() { return SceneManager::GetInstance()->levelComplete_; }

GameObject* Player() { return FindPlayerObject(); }

glm::vec2 BoxCentre(const GameObject& object) {
  if (const auto* box = object.Get<SquareCollider>()) return box->Centre();
  const glm::vec4 p = object.Position();
  return {p.x, p.y};
}

int PlayerHp() {
  const GameObject* player = Player();
  const auto* hp = player ? player->Get<Hitpoints>() : nullptr;
  return hp ? hp->currHP_ : 0;
}

bool PlayerDead() {
  const GameObject* player = Player();
  const auto* behavior = player ? player->GetBehavior<PlayerBehavior>() : nullptr;
  return behavior && behavior->state_ == PlayerBehavior::kDeath;
}

std::vector<GameObject*> Enemies() {
  std::vector<GameObject*> enemies;
  for (GameObject* object : GameObjectManager::GetInstance()->objects_) {
    // An enemy in its death state stays listed while alive_ holds, so callers check the state
    // themselves.
    if (object->alive_ && object->type_ == ObjectType::NPCObject && (object->name_ == "Basmu" || object->name_ == "Fly")) {
      enemies.push_back(object);
    }
  }
  return enemies;
}

std::vector<GameObject*> EnemyShots() {
  std::vector<GameObject*> shots;
  for (GameObject* object : GameObjectManager::GetInstance()->objects_) {
    if (object->alive_ && object->name_ == "EnemyProjectile") shots.push_back(object);
  }
  return shots;
}

std::vector<GameObject*> Spirits() { return LevelProgress::GetInstance()->kodamas_; }

bool SpiritFound(const GameObject& spirit) {
  const auto* behavior = spirit.GetBehavior<KodamaBehavior>();
  return behavior && behavior->found_;
}

bool SpiritRescued(const GameObject& spirit) {
  const auto* behavior = spirit.GetBehavior<KodamaBehavior>();
  return behavior && behavior->rescued_;
}

int RescuedCount() { return LevelProgress::GetInstance()->rescuedCount_; }

GameObject* Tree() { return GameObjectManager::GetInstance()->FindObject("KodamaTree"); }

bool EncounterActive() { return EncounterManager::GetInstance()->AnyActive(); }

// Counts a fight under way too, since an active encounter stays in the list until it is cleared.
int EncountersLeft() { return static_cast<int>(EncounterManager::GetInstance()->encounters_.size()); }

std::string ArenaLeftBehind(glm::vec2 at) {
  // Turns the isometric diagonals into axes: a step of (2, 1) becomes (2, 0) and (-2, 1) becomes
  // (0, 2), so the tilted ring can be tested as a plain rectangle.
  const auto uv = [](glm::vec2 p) { return glm::vec2(p.x / 2 + p.y, p.y - p.x / 2); };
  const GameObjectManager* objects = GameObjectManager::GetInstance();
  for (const Encounter& encounter : EncounterManager::GetInstance()->encounters_) {
    if (!encounter.active_) continue;
    // Starts inverted so the first box sets both bounds; if no barrier box is found, low.x stays
    // above high.x and the encounter is passed over below.
    glm::vec2 low(1e9f), high(-1e9f);
    for (std::int32_t id : encounter.barrierIds_) {
      const GameObject* barrier = objects->FindObjectById(id);
      const auto* box = barrier ? barrier->Get<SquareCollider>() : nullptr;
      if (!box) continue;
      const glm::vec2 half(box->width_ / 2, box->height_ / 2);
      low = glm::min(low, uv(box->Centre()) - half);
      high = glm::max(high, uv(box->Centre()) + half);
    }
    const glm::vec2 p = uv(at);
    // With low (-50, -50) and high (1050, 650), a point at (1100, 0) is outside; one exactly on
    // the edge counts as inside.
    if (low.x <= high.x && (p.x < low.x || p.y < low.y || p.x > high.x || p.y > high.y)) return encounter.name_;
  }
  return "";
}

std::optional<glm::vec2> NearestEncounter(glm::vec2 from) {
  std::optional<glm::vec2> best;
  for (const Encounter& encounter : EncounterManager::GetInstance()->encounters_) {
    const glm::vec2 centre = (encounter.lowerLeft_ + encounter.upperRight_) / 2.0f;
    // The empty case is tested first, so best is never read without a value; on equal distance the
    // earlier encounter stays.
    if (!best || glm::length(centre - from) < glm::length(*best - from)) best = centre;
  }
  return best;
}

namespace {

glm::ivec2 DeviceToPixel(glm::vec2 device) {
  return glm::ivec2(GraphicsClient::GetInstance()->WindowPicture().ToWindow(device));
}

}  // namespace

std::optional<glm::ivec2> ButtonPixel(const std::string& action) {
  for (const auto& layer : UIManager::GetInstance()->layers_) {
    if (!layer->active_) continue;
    for (const auto& element : layer->elements_) {
      const auto* button = dynamic_cast<const Button*>(element.get());
      // Buttons are placed in device coordinates already, so the camera plays no part.
      if (button && button->action_ == action) return DeviceToPixel(button->position_ + button->offset_);
    }
  }
  return std::nullopt;
}

glm::ivec2 WorldToPixel(glm::vec2 world) {
  const Camera* camera = Camera::GetInstance();
  // aspect_ is height over width: a viewWidth_ of 1600 and an aspect_ of 0.5 give half extents
  // (800, 400), so with the camera at (100, 0) the world point (900, 200) becomes device (1, 0.5).
  // Points beyond the view are not clamped here.
  const glm::vec2 half(camera->viewWidth_ / 2.0f, camera->viewWidth_ * camera->aspect_ / 2.0f);
  return DeviceToPixel((world - glm::vec2(camera->position_.x, camera->position_.y)) / half);
}

}  // namespace GameView
