#include "graphics/TextureManager.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <system_error>
#include <vector>

#include "core/EngineException.h"
#include "graphics/GlTextureBackend.h"
#include "graphics/TextureInfo.h"

TextureManager* TextureManager::instance_ = nullptr;

namespace {

// Decoded RGBA pixels, bottom row first; none when the file could not be read.
struct Image {
  stbi_uc* pixels = nullptr;
  int width = 0;
  int height = 0;
  ~Image() { stbi_image_free(pixels); }
};

// Far larger than any picture of the game (the biggest is 3072 x 1728); a
// damaged header claiming more would have the decoder allocate gigabytes
// before it fails. Such a picture is a failed texture like an unreadable one.
constexpr int kMaxSide = 16384;
constexpr long long kMaxPixels = 8192LL * 8192LL;
constexpr size_t kMaxFileBytes = size_t{256} << 20;

// The whole file, read once (it may be a pipe, which cannot be read twice);
// false when it cannot be read or is beyond any picture's size.
bool ReadWhole(const std::string& path, std::vector<stbi_uc>& bytes) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  stbi_uc chunk[65536];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0 && bytes.size() <= kMaxFileBytes) {
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  std::fclose(file);
  return bytes.size() <= kMaxFileBytes;
}

// False for a PNG with a chunk longer than the file: the decoder would grow
// its buffer to the claimed length before it finds the data missing.
bool ChunksFit(const std::vector<stbi_uc>& bytes) {
  static const stbi_uc kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < 8 || !std::equal(kSignature, kSignature + 8, bytes.begin())) return true;
  size_t at = 8;
  while (at + 8 <= bytes.size()) {
    const size_t length = (size_t{bytes[at]} << 24) | (size_t{bytes[at + 1]} << 16) | (size_t{bytes[at + 2]} << 8) |
                          size_t{bytes[at + 3]};
    if (length > bytes.size() - at - 8) return false;
    at += 12 + length;  // length, type, data, check sum
  }
  return true;
}

void Decode(const std::string& path, Image& image) {
  std::vector<stbi_uc> bytes;
  if (!ReadWhole(path, bytes) || bytes.empty() || !ChunksFit(bytes)) return;
  const int length = static_cast<int>(bytes.size());
  int channels = 0;
  const bool sized = stbi_info_from_memory(bytes.data(), length, &image.width, &image.height, &channels) &&
                     image.width <= kMaxSide && image.height <= kMaxSide &&
                     static_cast<long long>(image.width) * image.height <= kMaxPixels;
  if (sized) image.pixels = stbi_load_from_memory(bytes.data(), length, &image.width, &image.height, &channels, 4);
}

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
}

TextureManager::~TextureManager() {
  // Joined first, since the loader could still add to textures_ during the walk. stop_ is not set
  // here, so a running loader finishes its list unless StopLoader came before.
  JoinLoaders();
  for (const auto& [name, texture] : textures_) backend_->DeleteTexture(texture->id_);
}

// Textures are deleted through the backend set at that time, so ids made by an earlier one would
// reach the wrong object.
void TextureManager::SetBackend(std::unique_ptr<TextureBackend> backend) { backend_ = std::move(backend); }

void TextureManager::LoadTexture(const std::string& path, const std::string& name, uint32_t rows,
                                 uint32_t cols) {
  Load(path, name, rows, cols, false, nullptr);
}

void TextureManager::LoadTextureShared(const std::string& path, const std::string& name,
                                       SDL_GLContext context, uint32_t rows, uint32_t cols) {
  Load(path, name, rows, cols, true, context);
}

void TextureManager::Load(const std::string& path, const std::string& name, uint32_t rows,
                          uint32_t cols, bool shared, SDL_GLContext context) {
  if (path.empty() || name.empty()) return;
  std::cout << ("loading texture: " + name + " [" + path + "]\n") << std::flush;
  Image image;
  Decode(path, image);
  Texture record;
  record.rows_ = rows;
  record.cols_ = cols;
  // Without its context the loader cannot make the texture: it is a failure
  // like an unreadable file, never a silent texture 0.
  if (shared && !backend_->MakeCurrent(context)) {
    AddFailure(name);
    Register(name, record);
    return;
  }
  record.id_ = backend_->CreateTexture(image.pixels, image.width, image.height);
  if (image.pixels) {
    record.width_ = image.width;
    record.height_ = image.height;
  } else {
    AddFailure(name);
  }
  Register(name, record);
}

void TextureManager::AddFailure(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  errors_ += "Failed to read texture \"" + name + "\"!\n";
}

void TextureManager::Register(const std::string& name, const Texture& record) {
  // On a duplicate name the first record wins, and the texture just made is deleted because no
  // record would own its id.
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
  SDL_GLContext context = backend_->CreateLoaderContext();
  if (context) {
    // Stored before the thread starts, so JoinLoaders deletes the context even if the thread
    // cannot be created.
    loaderContexts_.push_back(context);
    try {
      loaderThreads_.emplace_back(&TextureManager::LoadTextureRange, this, size_t{0},
                                  static_cast<size_t>(total_), size_t{1}, context);
      return;
    } catch (const std::system_error& e) {
      std::cerr << "Texture loader thread did not start (" << e.what() << "); loading here." << std::endl;
    }
  }
  // Reached without a context or a thread; StartLoader then returns only after the whole list has
  // been gone through.
  LoadRangeHere();
}

void TextureManager::LoadTextureRange(size_t start, size_t end, size_t stride, SDL_GLContext context) {
  if (stride == 0) stride = 1;
  for (size_t i = start; i < end && !stop_; i += stride) {
    const TextureInfo entry = AllTextures[i];
    LoadTextureShared(entry.path_, entry.name_, context, entry.rows_, entry.cols_);
    ++loaded_;
  }
  // Every upload is complete before the main thread may use these textures.
  backend_->Finish();
  ++finished_;
  backend_->MakeCurrent(nullptr);
}

void TextureManager::LoadRangeHere() {
  for (const TextureInfo& entry : AllTextures) {
    LoadTexture(entry.path_, entry.name_, entry.rows_, entry.cols_);
    ++loaded_;
  }
  ++finished_;
}

void TextureManager::FinishLoading() {
  JoinLoaders();
  std::string errors;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Taking the text out leaves errors_ empty, so a second call does not throw the same failures
    // again.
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
  // Contexts go only after their threads have ended; both lists are emptied, so a repeated call
  // does nothing.
  for (SDL_GLContext context : loaderContexts_) backend_->DeleteContext(context);
  loaderContexts_.clear();
}

GLuint TextureGetID(const std::string& name) {
  Texture record;
  if (!TextureManager::GetInstance()->Lookup(name, record)) {
    throw EngineException(23, "[TextureGetID(string)] A texture with the name \"" + name + "\" doesn't exist.");
  }
  return record.id_;
}

// Each of these locks and searches anew; a caller that needs several fields can take them from one
// TextureGetRecord.
uint32_t TextureGetRows(const std::string& name) { return Get(name, "TextureGetRows", &Texture::rows_); }
uint32_t TextureGetCols(const std::string& name) { return Get(name, "TextureGetCols", &Texture::cols_); }
int32_t TextureGetWidth(const std::string& name) { return Get(name, "TextureGetWidth", &Texture::width_); }
int32_t TextureGetHeight(const std::string& name) { return Get(name, "TextureGetHeight", &Texture::height_); }
