/*
 * Loads pictures into GL textures and keeps them in a registry by name, which the draw code reads.
 * StartLoader hands AllTextures to a thread running LoadTextureRange, where a pool decodes ahead
 * while Load uploads and registers one picture at a time. Failures are collected on the way and
 * thrown later by FinishLoading or StopIfUnreadable. The registry and the failure lists share
 * mutex_; the loader's progress is told through atomics.
 */
#include "graphics/textures/TextureManager.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <iostream>
#include <system_error>
#include <vector>

#include "core/EngineException.h"
#include "core/FatalError.h"
#include "graphics/textures/DecodePool.h"
#include "graphics/textures/DecodedImage.h"
#include "graphics/gl/GlTextureBackend.h"
#include "graphics/textures/TextureInfo.h"
#include "platform/LargeBlocks.h"

TextureManager* TextureManager::instance_ = nullptr;

namespace {

// Pictures that may be decoding or decoded and waiting at once beside the
// loader: enough to keep its uploads fed, few enough that loading needs
// little memory beyond the textures themselves.
constexpr size_t kDecodedAhead = 8;

// field is a pointer to a member, so one body serves the four getters: &Texture::rows_ gives a
// uint32_t, &Texture::width_ an int32_t. Lookup copies the record under the lock, and the member
// is read from that copy afterwards.
template <class Field>
auto Get(const std::string& name, const char* function, Field field) {
  Texture record;
  if (!TextureManager::GetInstance()->Lookup(name, record)) {
    throw EngineException(38, std::string(function) + ": texture not found for name: " + name);
  }
  return record.*field;
}

}  // namespace

TextureManager* TextureManager::GetInstance() {
  if (!instance_) instance_ = new TextureManager();
  return instance_;
}

void TextureManager::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}

bool TextureManager::Exists() { return instance_ != nullptr; }

TextureManager::TextureManager() : backend_(std::make_unique<GlTextureBackend>()) {
  // Process-wide in the decoder; set before any loader thread exists and never changed.
  stbi_set_flip_vertically_on_load(1);
  // Pictures are decoded and freed on many threads; their memory must not stay behind.
  ReturnLargeBlocksToSystem();
}

// The join comes first because the loader still uses textures_ and backend_. stop_ is not set
// here: without an earlier StopLoader, the wait lasts until the whole list is loaded.
TextureManager::~TextureManager() {
  JoinLoaders();
  for (const auto& [name, texture] : textures_) backend_->DeleteTexture(texture->id_);
}

void TextureManager::SetBackend(std::unique_ptr<TextureBackend> backend) { backend_ = std::move(backend); }

void TextureManager::LoadTexture(const std::string& path, const std::string& name, uint32_t rows,
                                 uint32_t cols) {
  Load(path, name, rows, cols, false, nullptr, nullptr, 0);
}

void TextureManager::LoadTextureShared(const std::string& path, const std::string& name,
                                       SDL_GLContext context, uint32_t rows, uint32_t cols) {
  Load(path, name, rows, cols, true, context, nullptr, 0);
}

void TextureManager::Load(const std::string& path, const std::string& name, uint32_t rows,
                          uint32_t cols, bool shared, SDL_GLContext context, DecodePool* pool, size_t index) {
  if (path.empty() || name.empty()) return;
  std::cout << ("loading texture: " + name + " [" + path + "]\n") << std::flush;
  // Taken before the context is tried, so a context failure still uses up this index of the pool
  // and the next Take follows in order.
  const DecodedImage image = pool ? pool->Take(index) : DecodedImage::FromFile(path);
  Texture record;
  record.rows_ = rows;
  record.cols_ = cols;
  // Without its context the loader cannot make the texture: it is a failure
  // like an unreadable file, never a silent texture 0.
  if (shared && !backend_->MakeCurrent(context)) {
    SayContextFailureOnce();
    AddFailure(name, path, nullptr);
    Register(name, record);
    return;
  }
  record.id_ = backend_->CreateTexture(image.Pixels(), image.Width(), image.Height());
  if (image.Pixels()) {
    record.width_ = image.Width();
    record.height_ = image.Height();
    record.opaque_ = image.Opaque();
  } else {
    AddFailure(name, path, &image);
  }
  Register(name, record);
}

void TextureManager::SayContextFailureOnce() {
  if (contextFailureSaid_) return;
  contextFailureSaid_ = true;
  std::cerr << ("Texture loader: cannot make its OpenGL context current: " + backend_->ContextError() + "\n")
            << std::flush;
}

// Sorts a failure by its cause. A damaged file goes to unreadable_, which ends in a FatalError; a
// null image (no context) or another failure goes to errors_, thrown as code 22. Two names that
// share one damaged file give two lines in unreadable_ but one entry in unreadableFiles_.
void TextureManager::AddFailure(const std::string& name, const std::string& path, const DecodedImage* image) {
  std::lock_guard<std::mutex> lock(mutex_);
  const std::string line = "Failed to read texture \"" + name + "\"!";
  if (!image || !image->FileIsDamaged()) {
    errors_ += line + (image && !image->Failure().empty() ? " " + path + ": " + image->Failure() : "") + "\n";
    return;
  }
  unreadable_.push_back(path + ": " + line + " (" + image->Failure() + ")");
  if (std::find(unreadableFiles_.begin(), unreadableFiles_.end(), path) == unreadableFiles_.end()) {
    unreadableFiles_.push_back(path);
  }
}

void TextureManager::Register(const std::string& name, const Texture& record) {
  // When the name is taken, nothing would hold the texture just made, so it is deleted at once.
  if (!AddTextureRecord(name, record)) backend_->DeleteTexture(record.id_);
}

bool TextureManager::AddTextureRecord(const std::string& name, const Texture& record) {
  std::lock_guard<std::mutex> lock(mutex_);
  return textures_.emplace(name, std::make_unique<Texture>(record)).second;
}

bool TextureManager::Lookup(const std::string& name, Texture& record) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = textures_.find(name);
  if (found == textures_.end()) return false;
  record = *found->second;
  return true;
}

void TextureManager::StartLoader() {
  loaded_ = 0;
  total_ = static_cast<int32_t>(AllTextures.size());
  stop_ = false;
  contextFailureSaid_ = false;
  SDL_GLContext context = backend_->CreateLoaderContext();
  if (context) {
    // Stored before the thread starts, so JoinLoaders deletes the context even when std::thread
    // throws and the list is loaded here instead.
    loaderContexts_.push_back(context);
    try {
      loaderThreads_.emplace_back(&TextureManager::LoadTextureRange, this, size_t{0},
                                  static_cast<size_t>(total_), size_t{1}, context);
      return;
    } catch (const std::system_error& e) {
      std::cerr << "Texture loader thread did not start (" << e.what() << "); loading here." << std::endl;
    }
  }
  LoadRangeHere();
}

void TextureManager::LoadTextureRange(size_t start, size_t end, size_t stride, SDL_GLContext context) {
  if (stride == 0) stride = 1;
  // Rounds up so a last partial step counts: start 0, end 10, stride 3 gives (10 - 0 + 2) / 3 = 4,
  // the entries 0, 3, 6 and 9. The start < end test keeps the unsigned subtraction from wrapping.
  const size_t count = start < end ? (end - start + stride - 1) / stride : 0;
  // The pictures decode ahead on the pool; the GL steps stay here, in list order.
  DecodePool pool(count, DecodePool::DefaultWorkers(), kDecodedAhead, [start, stride](size_t k) {
    // Read by the pool's workers while the loop below reads the same list, with no lock:
    // AllTextures must not change until the loader is joined.
    const TextureInfo& entry = AllTextures[start + k * stride];
    if (entry.path_.empty() || entry.name_.empty()) return DecodedImage();
    return DecodedImage::FromFile(entry.path_);
  });
  for (size_t k = 0; k < count && !stop_; ++k) {
    const TextureInfo entry = AllTextures[start + k * stride];
    if (entry.path_.empty() || entry.name_.empty()) pool.Take(k);  // nothing to load; keeps the order
    Load(entry.path_, entry.name_, entry.rows_, entry.cols_, true, context, &pool, k);
    ++loaded_;
  }
  // Every upload is complete before the main thread may use these textures.
  backend_->Finish();
  ++finished_;
  // Lets go of the context on this thread, since JoinLoaders deletes it from another.
  backend_->MakeCurrent(nullptr);
}

// The fallback runs with the caller's current context and no pool, and does not look at stop_. It
// raises loaded_ and finished_ as the thread would, so code watching them sees the same end.
void TextureManager::LoadRangeHere() {
  for (const TextureInfo& entry : AllTextures) {
    LoadTexture(entry.path_, entry.name_, entry.rows_, entry.cols_);
    ++loaded_;
  }
  ++finished_;
}

void TextureManager::StopIfUnreadable() {
  std::vector<std::string> lines, files;
  {
    // Swapped out under the lock, so the message is built without holding up the loader and a
    // second call does not report the same pictures again.
    std::lock_guard<std::mutex> lock(mutex_);
    lines.swap(unreadable_);
    files.swap(unreadableFiles_);
  }
  if (lines.empty()) return;
  std::string message = "Pictures of the game cannot be read:";
  for (const std::string& line : lines) message += "\n" + line;
  std::string named;
  for (const std::string& file : files) named += (named.empty() ? "" : "\n") + file;
  throw FatalError(message, named);
}

void TextureManager::FinishLoading() {
  // Joining first makes both failure lists final. When a file is damaged, StopIfUnreadable throws
  // and the lines in errors_ stay where they are.
  JoinLoaders();
  StopIfUnreadable();
  std::string errors;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    errors.swap(errors_);
  }
  if (!errors.empty()) throw EngineException(22, errors);
}

void TextureManager::StopLoader() {
  stop_ = true;
  JoinLoaders();
}

void TextureManager::JoinLoaders() {
  for (std::thread& thread : loaderThreads_) {
    if (thread.joinable()) thread.join();
  }
  loaderThreads_.clear();
  // Contexts go after the threads that had them current; clearing both lists makes a further call
  // do nothing.
  for (SDL_GLContext context : loaderContexts_) backend_->DeleteContext(context);
  loaderContexts_.clear();
}

Texture TextureGetRecord(const std::string& name) {
  Texture record;
  if (!TextureManager::GetInstance()->Lookup(name, record)) {
    throw EngineException(23, "[TextureGetID(string)] A texture with the name \"" + name + "\" doesn't exist.");
  }
  return record;
}

GLuint TextureGetID(const std::string& name) { return TextureGetRecord(name).id_; }

uint32_t TextureGetRows(const std::string& name) { return Get(name, "TextureGetRows", &Texture::rows_); }
uint32_t TextureGetCols(const std::string& name) { return Get(name, "TextureGetCols", &Texture::cols_); }
int32_t TextureGetWidth(const std::string& name) { return Get(name, "TextureGetWidth", &Texture::width_); }
int32_t TextureGetHeight(const std::string& name) { return Get(name, "TextureGetHeight", &Texture::height_); }
