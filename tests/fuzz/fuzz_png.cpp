#include <memory>

#include "FuzzReader.h"
#include "core/FatalError.h"
#include "graphics/gl/TextureBackend.h"
#include "graphics/textures/TextureManager.h"

namespace {

// Texture records without GL: the decoder and the registry run as in the game.
class NoGlBackend : public TextureBackend {
 public:
  GLuint CreateTexture(const unsigned char*, int, int) override { return 1; }
  void DeleteTexture(GLuint) override {}
  SDL_GLContext CreateLoaderContext() override { return nullptr; }
  bool MakeCurrent(SDL_GLContext) override { return true; }
  void Finish() override {}
  void DeleteContext(SDL_GLContext) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::ReadAsFile(data, size, "Fuzz.png", [] {
    TextureManager::DestroyInstance();
    TextureManager::GetInstance()->SetBackend(std::make_unique<NoGlBackend>());
    TextureManager::GetInstance()->LoadTexture("Fuzz.png", "Fuzz", 1, 1);
    try {
      // An unreadable picture of the list is a damaged install: the game stops, naming it.
      TextureManager::GetInstance()->FinishLoading();
    } catch (const EngineException&) {
    } catch (const FatalError&) {
    }
  });
}
