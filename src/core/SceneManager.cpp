/*
 * Owns the live scenes and walks them in list order to update and draw them. A scene joins at the
 * back through AppendScene and leaves through DeleteScene, when Update finds its fade-out spent or
 * DeleteAllScenes empties the list. A teardown may append successors, so DeleteScene takes the
 * scene out of the list before calling it.
 */
#include "core/SceneManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/EngineException.h"
#include "core/EngineGlobals.h"
#include "core/FatalError.h"

SceneManager* SceneManager::instance_ = nullptr;
SceneManager::SceneBuilder SceneManager::openingScene_;

// The opening builder is copied here, so changing openingScene_ later leaves this manager's
// firstScene_ as it was.
SceneManager::SceneManager() : ISystem("Scene Manager"), firstScene_(openingScene_) {}

SceneManager* SceneManager::GetInstance() {
  if (!instance_) instance_ = new SceneManager();
  return instance_;
}

void SceneManager::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}

void SceneManager::DeleteAllScenes() {
  if (!instance_) return;
  std::optional<EngineException> first;
  // The front is fetched anew on every turn, because a teardown may append to the list.
  while (!instance_->scenes_.empty()) {
    try {
      instance_->DeleteScene(instance_->scenes_.front().get());
    } catch (const EngineException& e) {
      if (!first) first = e;
    }
  }
  if (first) throw *first;
}

void SceneManager::Initialize() {
  if (firstScene_) AppendBuilt(firstScene_);
}

void SceneManager::Update(float dt) {
  std::vector<IScene*> leaving;
  // By index: a scene's update may append scenes, and this walk reaches them.
  for (size_t i = 0; i < scenes_.size(); ++i) {
    // The pointer survives an append during the scene's update: the vector may move its
    // unique_ptrs, but not the scenes.
    IScene* scene = scenes_[i].get();
    // Scenes keep the real frame time while paused; a scene may change the flag.
    const float d = isPaused ? unscaledDt : dt;
    scene->Update(d);
    if (scene->exiting_) {
      if (scene->fadeOutTime_ > 0.0f) {
        // With 0.03 left and frames of 0.016 the time goes to 0.014, then -0.002, and the third
        // frame marks the scene for deletion.
        scene->fadeOutTime_ -= d;
      } else {
        leaving.push_back(scene);
      }
    } else if (scene->fadingIn_) {
      if (scene->fadeInTime_ > 0.0f) {
        scene->fadeInTime_ -= d;
      } else {
        scene->fadingIn_ = false;
      }
    }
  }
  // Deleted after the walk, since erasing inside it would shift the indices and skip a scene.
  for (IScene* scene : leaving) DeleteScene(scene);
}

void SceneManager::Draw() {
  for (size_t i = 0; i < scenes_.size(); ++i) scenes_[i]->Draw();
}

IScene* SceneManager::FindScene(const std::string& name) const {
  for (const auto& scene : scenes_) {
    if (scene->name_ == name) return scene.get();
  }
  return nullptr;
}

bool SceneManager::AnyGameplayScene() const {
  for (const auto& scene : scenes_) {
    if (scene->IsGameplay()) return true;
  }
  return false;
}

void SceneManager::ExitScene(const std::string& name) {
  if (IScene* scene = FindScene(name)) scene->exiting_ = true;
}

void SceneManager::AppendScene(std::unique_ptr<IScene> scene) {
  if (scene) scenes_.push_back(std::move(scene));
}

void SceneManager::AppendBuilt(const SceneBuilder& build) {
  // Without the scene the window would keep a screen that answers nothing.
  AppendScene(BuildOrStop(build));
}

void SceneManager::AppendSuccessor(const SceneBuilder& build) {
  if (isRunning) AppendBuilt(build);
}

void SceneManager::DeleteScene(IScene* scene) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(),
                         [scene](const auto& entry) { return entry.get() == scene; });
  if (it == scenes_.end()) return;
  std::unique_ptr<IScene> owned = std::move(*it);
  scenes_.erase(it);
  owned->Teardown();  // may append successors; on a throw `owned` still frees it
}

bool IsGameplaySceneActive() { return SceneManager::GetInstance()->AnyGameplayScene(); }
