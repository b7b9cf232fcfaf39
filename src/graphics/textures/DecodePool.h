#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "graphics/textures/DecodedImage.h"

// Decodes a list of pictures on worker threads ahead of the one thread that
// takes them in list order. A worker starts on a picture only while fewer than
// `ahead` pictures are decoding or waiting to be taken, so memory stays at a
// few pictures however many workers there are.
class DecodePool {
 public:
  using Decoder = std::function<DecodedImage(size_t index)>;

  // Pictures 0 .. count-1, on at most `workers` threads, and never more than
  // `ahead` or count; with none (or none that could start) Take decodes itself.
  DecodePool(size_t count, size_t workers, size_t ahead, Decoder decode);
  ~DecodePool();  // stops the workers and joins them
  DecodePool(const DecodePool&) = delete;
  DecodePool& operator=(const DecodePool&) = delete;

  // Waits for the picture and hands it over; indices are taken in order, each once.
  DecodedImage Take(size_t index);
  size_t Workers() const { return threads_.size(); }
  // Workers one short of the machine's cores (at least one).
  static size_t DefaultWorkers();

 private:
  void Work();
  DecodedImage DecodeGuarded(size_t index) const;

  const size_t count_;
  const size_t ahead_;
  const Decoder decode_;
  std::mutex mutex_;
  std::condition_variable decoded_, taken_;
  size_t nextToStart_ = 0;  // the next picture a worker claims
  size_t nextToTake_ = 0;
  std::map<size_t, DecodedImage> waiting_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};
