#pragma once
#include <SDL2/SDL.h>

#include <functional>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "core/ISystem.h"

// The "GraphicsClient" engine system: the window, the main GL context, the
// frame's event pump and the draw pass that ends in the buffer swap.
class GraphicsClient : public ISystem {
 public:
  static GraphicsClient* GetInstance();  // created on first use
  static void DestroyInstance();

  void Initialize() override;
  void Update(float dt) override;
  void Draw() override;
  void Quit();  // the window was closed: context, window and SDL go

  // Switches the window to or from fullscreen and records the flag.
  void SetFullscreen(bool fullscreen);
  // The window size in pixels; 1280 x 720 while there is no window.
  void GetWindowSize(int& w, int& h) const;

  glm::vec4 clearColor_{0.0f, 0.0f, 0.5f, 1.0f};
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool fullscreen_ = true;

  // Opens the pause overlay when the window loses focus in play; the scenes install it.
  static std::function<void()> openPauseOverlay_;

 private:
  GraphicsClient() : ISystem("GraphicsClient") {}
  bool ToggleFullscreen();  // false when the desktop mode could not be read
  void PumpEvents();
  bool AsksToQuit(const SDL_Event& event) const;  // SDL's quit, or this window closed
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void PauseWithOverlay();  // pauses; over a playing scene the pause page opens too
  void FollowPlayer();
  static GraphicsClient* instance_;
};

extern bool showVelocities;  // Ctrl+U: draw every object's velocity line

// The graphics teardown of the shutdown sequence.
void ShutdownGraphics();

// Window pixels (origin top left, y down) to normalised device coordinates.
glm::mat4 GetScreenToNDC();
