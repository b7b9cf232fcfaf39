/*
 * Saves numbered PNG pictures by running ImageMagick's import on the game's X window, or on the
 * whole root window when no id is found.
 */
#include "Screenshots.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "graphics/GraphicsClient.h"

unsigned long GameWindowId() {
  SDL_Window* window = GraphicsClient::GetInstance()->window_;
  SDL_SysWMinfo info;
  // SDL reads this version before filling the info, so it must be set ahead of the query.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return static_cast<unsigned long>(info.info.x11.window);
}

Screenshots::Screenshots(std::string folder) : folder_(std::move(folder)) {
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
}

bool Screenshots::Take(const std::string& name) {
  char file[64];
  // The count rises even when the capture fails, so numbers can skip.
  std::snprintf(file, sizeof file, "%02d-%s.png", ++count_, name.c_str());
  const std::string path = folder_ + "/" + file;
  const unsigned long id = GameWindowId();
  const std::string window = id ? std::to_string(id) : std::string("root");
  const std::string command = "import -window " + window + " '" + path + "' 2>/dev/null";
  return std::system(command.c_str()) == 0;
}
