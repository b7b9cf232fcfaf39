#include "graphics/GraphicsClient.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>
#include <iostream>

#include "core/EngineException.h"
#include "core/EngineGlobals.h"
#include "core/FatalError.h"
#include "core/GameObjectManager.h"
#include "core/InputSystem.h"
#include "core/SceneManager.h"
#include "graphics/Camera.h"
#include "graphics/DrawQueue.h"
#include "graphics/GlContext.h"
#include "graphics/GraphicsRegistries.h"
#include "graphics/RenderPasses.h"
#include "graphics/StartupAssets.h"
#include "graphics/TextData.h"

GraphicsClient* GraphicsClient::instance_ = nullptr;
std::function<void()> GraphicsClient::openPauseOverlay_;
bool showVelocities = false;

namespace {

constexpr int kF11 = 122;
constexpr int kCtrl = 17;
constexpr int kKeyU = 85;
constexpr int kRefWidth = 1280;
constexpr int kRefHeight = 720;

// What every screen is drawn with: the shaders, the start-up art and the font.
// Without them the game could only show a window that looks alive.
void LoadDrawingBasics() {
  BuildOrStop(LoadStartupAssets);
  BuildOrStop([] { TextData::GetInstance(); });
}

}  // namespace

bool GraphicsClient::AsksToQuit(const SDL_Event& event) const {
  if (event.type == SDL_QUIT) return true;
  // While the texture loader's hidden window lives, SDL sends no quit when
  // this one closes: it is not the last window.
  return event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE && window_ &&
         event.window.windowID == SDL_GetWindowID(window_);
}

GraphicsClient* GraphicsClient::GetInstance() {
  if (!instance_) instance_ = new GraphicsClient();
  return instance_;
}

void GraphicsClient::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}

void GraphicsClient::Initialize() {
  StartVideoOrStop();
  // Nothing is depth tested (depth only sorts the draw queue), so the window
  // gets no depth buffer to clear every frame. X11 picks the window's visual
  // at creation, hence before it.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_ = SDL_CreateWindow("Quilm", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kRefWidth,
                             kRefHeight, SDL_WINDOW_OPENGL);
  if (!window_) throw NoDisplayError("Initialize, line 118: failed to create window.");
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN : 0);
  SDL_ShowCursor(SDL_DISABLE);
  std::cout << "SDL version: " << SDL_MAJOR_VERSION << "." << SDL_MINOR_VERSION << std::endl;

  context_ = CreateMainContextOrStop(window_);

  glDisable(GL_CULL_FACE);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_BLEND);

  LoadDrawingBasics();
  SDL_GL_MakeCurrent(window_, context_);
}

void GraphicsClient::Update(float) {
  InputSystem* input = InputSystem::GetInstance();
  if (input->GetKeyState(kF11) == KeyState::Pressed && !ToggleFullscreen()) return;
  PumpEvents();
  // The driving pad pulled out mid-play leaves the player without controls, as a lost focus does.
  if (input->DrivingPadUnplugged() && !isPaused && IsGameplaySceneActive()) PauseWithOverlay();
  FollowPlayer();
  glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

bool GraphicsClient::ToggleFullscreen() {
  if (!fullscreen_) {
    SetFullscreen(true);
    return true;
  }
  fullscreen_ = false;
  SDL_SetWindowFullscreen(window_, 0);
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) < 0) {
    std::cerr << "An error came up when fullscreening. Error was: " << SDL_GetError() << std::endl;
    return false;
  }
  SDL_SetWindowDisplayMode(window_, &mode);
  return true;
}

void GraphicsClient::SetFullscreen(bool fullscreen) {
  fullscreen_ = fullscreen;
  if (window_) SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN : 0);
}

void GraphicsClient::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (AsksToQuit(event)) {
      Quit();
      throw EngineException(73, "Update: SDL_Quit() has been called! Quitting game.");
    }
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
  }
}

void GraphicsClient::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_RESIZED: {
      glViewport(0, 0, event.data1, event.data2);
      int w = 0, h = 0;
      GetWindowSize(w, h);
      Camera::GetInstance()->aspect_ = static_cast<float>(h) / static_cast<float>(w);
      break;
    }
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (!IsGameplaySceneActive()) isPaused = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (!isPaused) PauseWithOverlay();
      break;
    default:
      break;
  }
}

void GraphicsClient::PauseWithOverlay() {
  isPaused = true;
  if (IsGameplaySceneActive() && openPauseOverlay_) openPauseOverlay_();
}

void GraphicsClient::FollowPlayer() {
  Camera* camera = Camera::GetInstance();
  if (!camera->followPlayer_) return;
  glm::vec4 player;
  if (!FindPlayerPosition(player)) return;
  int w = 0, h = 0;
  GetWindowSize(w, h);
  const float sx = static_cast<float>(w) / kRefWidth;
  const float sy = static_cast<float>(h) / kRefHeight;
  camera->position_ = glm::vec4(player.x * sx, player.y * sy, player.z, player.w);
}

void GraphicsClient::Draw() {
  try {
    QueueRenderPasses();
  } catch (...) {
    // The frame is cut short here; its calls must not pile up into the next one.
    drawQueue.clear();
    throw;
  }
  FlushDrawCalls();
  InputSystem* input = InputSystem::GetInstance();
  if (input->GetKeyState(kKeyU) == KeyState::Pressed && input->GetKeyState(kCtrl) == KeyState::Held) {
    showVelocities = !showVelocities;
  }
  if (showVelocities) DrawDebugVelocities();
  SDL_GL_SwapWindow(window_);
}

void GraphicsClient::Quit() {
  // The loader thread uses the window and GL: it must be gone before they are.
  StopTextureLoader();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
  SDL_Quit();
}

void GraphicsClient::GetWindowSize(int& w, int& h) const {
  w = kRefWidth;
  h = kRefHeight;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
}

void ShutdownGraphics() {
  GraphicsClient::DestroyInstance();
  DestroyGraphicsRegistries();
  SDL_ShowCursor(SDL_ENABLE);
}

glm::mat4 GetScreenToNDC() {
  int w = 0, h = 0;
  GraphicsClient::GetInstance()->GetWindowSize(w, h);
  const glm::mat4 scale = glm::scale(glm::mat4(1.0f), glm::vec3(2.0f / w, -2.0f / h, 1.0f));
  return scale * glm::translate(glm::mat4(1.0f), glm::vec3(-w / 2.0f, -h / 2.0f, 0.0f));
}
