#pragma once
#include <epoxy/gl.h>
#include <SDL2/SDL.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "graphics/gl/TextureBackend.h"

class DecodePool;
class DecodedImage;

// One registered texture.
struct Texture {
  GLuint id_ = 0;
  int32_t width_ = 1;  // pixels; 1 until an image is stored
  int32_t height_ = 1;
  uint32_t rows_ = 1;  // sprite-sheet grid
  uint32_t cols_ = 1;
  bool opaque_ = false;  // every pixel's alpha is full
};

// The texture registry, shared by the main thread and the one loader thread
// that loads AllTextures in the background with its own shared GL context;
// the loader's pictures are decoded ahead of it on a pool of workers.
class TextureManager {
 public:
  static TextureManager* GetInstance();  // created empty on first use
  static void DestroyInstance();  // waits for a running loader, then deletes every texture
  static bool Exists();

  // Loads one image on the calling thread with its current context. Empty path
  // or name: nothing. A failed image is registered at 1 x 1, its line collected.
  void LoadTexture(const std::string& path, const std::string& name, uint32_t rows, uint32_t cols);
  // The same on a loader thread, which first makes context current.
  void LoadTextureShared(const std::string& path, const std::string& name, SDL_GLContext context,
                         uint32_t rows, uint32_t cols);
  // Starts loading AllTextures in the background (main thread, main context current);
  // loads on the main thread when no loader thread can be had.
  void StartLoader();
  void LoadTextureRange(size_t start, size_t end, size_t stride, SDL_GLContext context);  // loader body
  // Joins the loader, deletes its context, then stops the game (FatalError)
  // naming every picture file that could not be read; failures that are no
  // file's (a loader without its context) are thrown once as code 22.
  void FinishLoading();
  // Stops the game (FatalError) when a picture loaded so far could not be
  // read: a damaged install, named file by file in one message.
  void StopIfUnreadable();
  // The window is closing: the loader stops after its current texture and is joined.
  void StopLoader();

  // Registers a record as it stands (no GL); a name already registered keeps its
  // first record. False when it was already there.
  bool AddTextureRecord(const std::string& name, const Texture& record);
  bool Lookup(const std::string& name, Texture& record) const;  // false when not registered
  void SetBackend(std::unique_ptr<TextureBackend> backend);     // before any texture loads

  std::atomic<int32_t> finished_{0};  // loader threads that completed their range
  std::atomic<int32_t> loaded_{0};    // AllTextures entries processed so far
  int32_t total_ = 0;                 // AllTextures entries when the loader started

  ~TextureManager();
  TextureManager(const TextureManager&) = delete;
  TextureManager& operator=(const TextureManager&) = delete;

 private:
  TextureManager();
  // The picture comes from the pool when there is one, else is decoded here.
  void Load(const std::string& path, const std::string& name, uint32_t rows, uint32_t cols,
            bool shared, SDL_GLContext context, DecodePool* pool, size_t index);
  void SayContextFailureOnce();  // the backend's reason on stderr, once a loading
  // The failure line; for a picture whose file is to blame, the file too.
  void AddFailure(const std::string& name, const std::string& path, const DecodedImage* image);
  void Register(const std::string& name, const Texture& record);
  void LoadRangeHere();
  void JoinLoaders();

  std::map<std::string, std::unique_ptr<Texture>> textures_;
  std::string errors_;
  std::vector<std::string> unreadable_;  // one line per picture file that could not be read
  std::vector<std::string> unreadableFiles_;  // those files, each once, in the order met
  std::vector<SDL_GLContext> loaderContexts_;
  std::vector<std::thread> loaderThreads_;
  mutable std::mutex mutex_;  // guards textures_, errors_ and the unreadable pictures
  std::atomic<bool> stop_{false};
  bool contextFailureSaid_ = false;  // written by the one thread that loads
  std::unique_ptr<TextureBackend> backend_;

  static TextureManager* instance_;
};

// Lookups by name for the draw code; each holds the registry's lock.
GLuint TextureGetID(const std::string& name);        // code 23 when not registered
// The whole record in one lookup, for a draw that needs more than the id; code 23 as above.
Texture TextureGetRecord(const std::string& name);
uint32_t TextureGetRows(const std::string& name);    // code 38 when not registered
uint32_t TextureGetCols(const std::string& name);    // code 38
int32_t TextureGetWidth(const std::string& name);    // code 38
int32_t TextureGetHeight(const std::string& name);   // code 38
