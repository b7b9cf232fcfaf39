#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IScene.h"
#include "core/ISystem.h"

// The "Scene Manager" engine system: the live scenes in the order they were
// appended, updated and drawn every frame, each deleted once it has asked to
// leave and its fade-out has run out.
class SceneManager : public ISystem {
 public:
  using SceneBuilder = std::function<std::unique_ptr<IScene>()>;

  static SceneManager* GetInstance();  // created on first use
  static void DestroyInstance();       // deletes it and clears the global pointer

  // Shutdown: takes each scene out of the front of the list and tears it down,
  // until the list is empty. Every scene is released; the first error is
  // rethrown once the list is empty.
  static void DeleteAllScenes();

  void Initialize() override;  // builds the first scene (the splash) and appends it
  void Update(float dt) override;
  void Draw() override;

  // The first scene whose name equals the given one exactly, or null.
  IScene* FindScene(const std::string& name) const;
  // Whether any scene of the list is a gameplay scene.
  bool AnyGameplayScene() const;
  // Marks the first scene of that name as leaving; nothing without one.
  void ExitScene(const std::string& name);
  // The list owns the scene from now on.
  void AppendScene(std::unique_ptr<IScene> scene);
  // Builds a scene and appends it. A scene that cannot be built (a damaged
  // file) stops the game with FatalError, naming what the build said.
  void AppendBuilt(const SceneBuilder& build);
  // A leaving scene's successor: built and appended only while the game runs,
  // never at shutdown.
  void AppendSuccessor(const SceneBuilder& build);

  std::vector<std::unique_ptr<IScene>> scenes_;
  bool levelComplete_ = false;  // every spirit of the level is rescued
  SceneBuilder firstScene_;     // Initialize's builder; tests replace it

  // Every new manager's firstScene_: the scenes install the splash at start-up.
  static SceneBuilder openingScene_;

 private:
  SceneManager();
  // Takes the scene out of the list and tears it down; it is released either way.
  void DeleteScene(IScene* scene);
  static SceneManager* instance_;
};

// True while a gameplay scene (the tutorial, the level or the ending) is live.
bool IsGameplaySceneActive();
