#include "graphics/textures/DecodePool.h"

#include <algorithm>
#include <exception>
#include <new>
#include <system_error>

DecodePool::DecodePool(size_t count, size_t workers, size_t ahead, Decoder decode)
    : count_(count), ahead_(std::max<size_t>(ahead, 1)), decode_(std::move(decode)) {
  // No more workers than pictures may be decoding at once: the rest would only wait.
  for (size_t i = 0; i < std::min({workers, count, ahead_}); ++i) {
    try {
      threads_.emplace_back(&DecodePool::Work, this);
    } catch (const std::system_error&) {
      break;  // fewer workers; with none, Take decodes on the caller's thread
    }
  }
}

DecodePool::~DecodePool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  taken_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

size_t DecodePool::DefaultWorkers() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 2 ? cores - 1 : 1;
}

// A picture whose decoding throws (out of memory) is a picture that failed,
// through no fault of its file.
DecodedImage DecodePool::DecodeGuarded(size_t index) const {
  try {
    return decode_(index);
  } catch (const std::bad_alloc&) {
    return DecodedImage::Failed("there was not enough memory to decode it");
  } catch (const std::exception& e) {
    return DecodedImage::Failed(e.what());
  }
}

void DecodePool::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    taken_.wait(lock, [this] { return stopping_ || nextToStart_ >= count_ || nextToStart_ < nextToTake_ + ahead_; });
    if (stopping_ || nextToStart_ >= count_) return;
    const size_t index = nextToStart_++;
    lock.unlock();
    DecodedImage image = DecodeGuarded(index);
    lock.lock();
    waiting_.emplace(index, std::move(image));
    decoded_.notify_all();
  }
}

DecodedImage DecodePool::Take(size_t index) {
  if (threads_.empty()) return DecodeGuarded(index);
  std::unique_lock<std::mutex> lock(mutex_);
  decoded_.wait(lock, [&] { return waiting_.count(index) > 0; });
  DecodedImage image = std::move(waiting_.at(index));
  waiting_.erase(index);
  nextToTake_ = index + 1;
  lock.unlock();
  taken_.notify_all();
  return image;
}
