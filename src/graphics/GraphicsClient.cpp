#include "graphics/GraphicsClient.h"

#include <epoxy/gl.h>

#include <iostream>
#include <utility>

#include "core/DebugKeys.h"
#include "core/EngineException.h"
#include "core/FatalError.h"
#include "core/GameObjectManager.h"
#include "core/InputSystem.h"
#include "core/WindowedSize.h"
#include "graphics/Camera.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/gl/GlContext.h"
#include "graphics/GraphicsRegistries.h"
#include "graphics/passes/RenderPasses.h"
#include "graphics/StartupAssets.h"
#include "graphics/text/TextData.h"

GraphicsClient* GraphicsClient::instance_ = nullptr;
bool showVelocities = false;

namespace {

constexpr int kF11 = 122;
constexpr int kKeyU = 85;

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
  window_ = SDL_CreateWindow("Quilm", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, windowedSize_.x,
                             windowedSize_.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window_) throw NoDisplayError("Initialize, line 118: failed to create window.");
  SDL_SetWindowMinimumSize(window_, kMinWindowedWidth, kMinWindowedHeight);
  SetFullscreen(fullscreen_);
  SDL_ShowCursor(SDL_DISABLE);
  std::cout << "SDL version: " << SDL_MAJOR_VERSION << "." << SDL_MINOR_VERSION << std::endl;

  context_ = CreateMainContextOrStop(window_);

  glDisable(GL_CULL_FACE);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_BLEND);

  LoadDrawingBasics();
  SDL_GL_MakeCurrent(window_, context_);
  FitViewport();
}

void GraphicsClient::Update(float) {
  InputSystem* input = InputSystem::GetInstance();
  if (input->GetKeyState(kF11) == KeyState::Pressed) SetFullscreen(!fullscreen_);
  PumpEvents();
  FollowPlayer();
  // A switch to or from fullscreen need not bring a resize event: the size is checked every frame.
  FitViewport();
  ClearFrame();
}

void GraphicsClient::FitViewport() {
  int w = kReferenceWidth, h = kReferenceHeight;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  viewport_ = FitPicture(w, h);
  glViewport(viewport_.origin.x, viewport_.origin.y, viewport_.size.x, viewport_.size.y);
}

void GraphicsClient::ClearFrame() {
  if (viewport_.HasBars()) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport_.origin.x, viewport_.origin.y, viewport_.size.x, viewport_.size.y);
  }
  glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

void GraphicsClient::SetFullscreen(bool fullscreen) {
  if (!window_) {
    fullscreen_ = fullscreen;
    return;
  }
  // The desktop's own mode: the display is never switched to another video mode.
  // A refused switch leaves the window as it was, and the flag (what Quilm.ini
  // keeps and the settings box shows) says what the window is; the frame goes on.
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) < 0) {
    std::cerr << "An error came up when fullscreening. Error was: " << SDL_GetError() << std::endl;
    fullscreen_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    return;
  }
  fullscreen_ = fullscreen;
  if (!fullscreen) SDL_SetWindowSize(window_, windowedSize_.x, windowedSize_.y);
}

void GraphicsClient::SetWindowedSize(glm::ivec2 size) {
  if (!IsWindowedSize(size)) return;
  windowedSize_ = size;
  if (window_ && !fullscreen_) SDL_SetWindowSize(window_, size.x, size.y);
}

void GraphicsClient::RecordWindowedSize(int width, int height) {
  if (fullscreen_ || !window_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED)) return;
  if (IsWindowedSize({width, height})) windowedSize_ = {width, height};
}

void GraphicsClient::PumpEvents() {
  focusChanges_.clear();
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
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      RecordWindowedSize(event.data1, event.data2);  // Update fits the viewport after the pump
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focusChanges_.push_back(FocusChange::Gained);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focusChanges_.push_back(FocusChange::Lost);
      break;
    default:
      break;
  }
}

std::vector<FocusChange> GraphicsClient::TakeFocusChanges() { return std::exchange(focusChanges_, {}); }

void GraphicsClient::FollowPlayer() {
  Camera* camera = Camera::GetInstance();
  if (!camera->followPlayer_) return;
  glm::vec4 player;
  if (FindPlayerPosition(player)) camera->position_ = player;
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
  if (DebugCtrlKeyPressed(kKeyU)) showVelocities = !showVelocities;
  if (showVelocities) DrawDebugVelocities();
  SDL_GL_SwapWindow(window_);
}

void GraphicsClient::Quit() {
  // The loader thread uses the window and GL: it must be gone before they are.
  StopTextureLoader();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  // Null pointers make SetFullscreen and GetWindowSize act as they do before a window exists.
  context_ = nullptr;
  window_ = nullptr;
  SDL_Quit();
}

void GraphicsClient::GetWindowSize(int& w, int& h) const {
  w = kReferenceWidth;
  h = kReferenceHeight;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
}

PictureViewport GraphicsClient::WindowPicture() const {
  int w = 0, h = 0;
  GetWindowSize(w, h);
  return FitPicture(w, h);
}

void ShutdownGraphics() {
  GraphicsClient::DestroyInstance();
  DestroyGraphicsRegistries();
  SDL_ShowCursor(SDL_ENABLE);
}

glm::mat4 GetScreenToNDC() { return GraphicsClient::GetInstance()->WindowPicture().WindowToDevice(); }
