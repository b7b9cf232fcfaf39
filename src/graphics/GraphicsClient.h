#pragma once
#include <SDL2/SDL.h>

#include <functional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/ISystem.h"
#include "core/WindowedSize.h"
#include "graphics/PictureViewport.h"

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

  // Switches the window to the desktop's fullscreen or back to its windowed
  // size. A switch SDL refuses is said on stderr and leaves the flag as the window is.
  void SetFullscreen(bool fullscreen);
  // Sets the windowed size (a size outside the windowed bounds is ignored): at
  // once when windowed, else when the window leaves fullscreen.
  void SetWindowedSize(glm::ivec2 size);
  // The window size in pixels; 1280 x 720 while there is no window.
  void GetWindowSize(int& w, int& h) const;
  // The picture within the window, in the window's pixels (those the pointer is given in).
  PictureViewport WindowPicture() const;
  // Fits the GL viewport to the window's drawable: the picture scaled and centred.
  void FitViewport();
  // Clears the frame: the picture to clearColor_, any bars beside it to black.
  void ClearFrame();

  glm::vec4 clearColor_{0.0f, 0.0f, 0.5f, 1.0f};
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool fullscreen_ = true;
  // The last size the window had when not fullscreen; leaving fullscreen gives it back.
  glm::ivec2 windowedSize_{kDefaultWindowedWidth, kDefaultWindowedHeight};
  PictureViewport viewport_;  // the last one set, in drawable pixels

  // Opens the pause overlay when the window loses focus in play; the scenes install it.
  static std::function<void()> openPauseOverlay_;

 private:
  GraphicsClient() : ISystem("GraphicsClient") {}
  void PumpEvents();
  bool AsksToQuit(const SDL_Event& event) const;  // SDL's quit, or this window closed
  void HandleWindowEvent(const SDL_WindowEvent& event);
  // A resize of the plain window (not fullscreen, not maximised) is the player's new size.
  void RecordWindowedSize(int width, int height);
  void PauseWithOverlay();  // pauses; over a playing scene the pause page opens too
  void FollowPlayer();
  static GraphicsClient* instance_;
};

extern bool showVelocities;  // Ctrl+U: draw every object's velocity line

// The graphics teardown of the shutdown sequence.
void ShutdownGraphics();

// Window pixels (origin top left, y down) to normalised device coordinates:
// the picture spans -1..1, a point on a bar lies beyond.
glm::mat4 GetScreenToNDC();
