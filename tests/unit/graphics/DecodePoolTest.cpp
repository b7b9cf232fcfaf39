#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "graphics/textures/DecodePool.h"
#include "support/TempDir.h"
#include "support/TestImage.h"

namespace {

// Pictures 1 .. n pixels wide, so each one taken shows which picture it is.
struct WidthPictures {
  explicit WidthPictures(int count) {
    for (int i = 0; i < count; ++i) {
      paths.push_back(dir.path() + "/p" + std::to_string(i) + ".png");
      EXPECT_TRUE(WriteSolidPng(paths.back(), i + 1, 1, {1, 2, 3, 255}));
    }
  }
  TempDir dir;
  std::vector<std::string> paths;
};

TEST(DecodePool, HandsEveryPictureOverInListOrderWithFewAheadOfTheTaker) {
  WidthPictures pictures(40);
  std::mutex mutex;
  size_t started = 0, taken = 0;
  long mostAhead = 0;  // how far past the pictures taken a decode began
  const size_t ahead = 3;
  DecodePool pool(pictures.paths.size(), 8, ahead, [&](size_t i) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      ++started;
      mostAhead = std::max(mostAhead, static_cast<long>(i) - static_cast<long>(taken));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200 * (i % 4)));  // out of order
    return DecodedImage::FromFile(pictures.paths[i]);
  });
  EXPECT_EQ(pool.Workers(), ahead) << "a worker beyond those that may decode at once would only wait";
  for (size_t i = 0; i < pictures.paths.size(); ++i) {
    const DecodedImage image = pool.Take(i);
    ASSERT_NE(image.Pixels(), nullptr);
    EXPECT_EQ(image.Width(), static_cast<int>(i) + 1);
    std::lock_guard<std::mutex> lock(mutex);
    ++taken;
  }
  EXPECT_LE(mostAhead, static_cast<long>(ahead));
  EXPECT_EQ(started, pictures.paths.size());
}

TEST(DecodePool, StartsNoMoreWorkersThanCanWork) {
  struct Case {
    size_t count, workers, ahead, started;
  };
  const Case cases[] = {{40, 8, 3, 3}, {40, 2, 8, 2}, {1, 8, 8, 1}, {0, 8, 8, 0}, {40, 8, 0, 1}};
  for (const Case& c : cases) {
    DecodePool pool(c.count, c.workers, c.ahead, [](size_t) { return DecodedImage(); });
    EXPECT_EQ(pool.Workers(), c.started) << c.count << " pictures, " << c.workers << " workers, " << c.ahead << " ahead";
    for (size_t i = 0; i < c.count; ++i) pool.Take(i);
  }
}

TEST(DecodePool, WithOnePictureAheadEveryPictureIsStillHandedOver) {
  // The taker must free the place of the picture it took, or the one worker
  // waits for a place while the taker waits for the next picture.
  struct Run {
    std::unique_ptr<DecodePool> pool;
    std::promise<void> done;
  };
  auto run = std::make_shared<Run>();
  run->pool = std::make_unique<DecodePool>(5, 1, 1, [](size_t i) { return DecodedImage::Failed(std::to_string(i)); });
  std::future<void> done = run->done.get_future();
  std::thread([run] {
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(run->pool->Take(i).Failure(), std::to_string(i));
    run->done.set_value();
  }).detach();  // left behind, hung, if the pool hangs: the test fails rather than waits
  ASSERT_EQ(done.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "the pool hung";
}

TEST(DecodePool, AFailedOrThrowingDecodeIsAPictureWithoutPixels) {
  WidthPictures pictures(3);
  for (size_t workers : {0u, 2u}) {  // with none, the taker decodes itself
    DecodePool pool(4, workers, 2, [&](size_t i) -> DecodedImage {
      if (i == 1) throw std::bad_alloc();
      if (i == 2) return DecodedImage::FromFile(pictures.dir.path() + "/none.png");
      return DecodedImage::FromFile(pictures.paths[i == 0 ? 0 : 2]);
    });
    EXPECT_EQ(pool.Workers(), workers);
    EXPECT_EQ(pool.Take(0).Width(), 1);
    const DecodedImage outOfMemory = pool.Take(1);
    EXPECT_EQ(outOfMemory.Pixels(), nullptr);
    EXPECT_FALSE(outOfMemory.FileIsDamaged()) << "memory that ran out is no damaged file";
    const DecodedImage missing = pool.Take(2);
    EXPECT_EQ(missing.Pixels(), nullptr);
    EXPECT_TRUE(missing.FileIsDamaged());
    EXPECT_EQ(pool.Take(3).Width(), 3);
  }
}

// The inner block destroys the pool before the count is read. With a window of 4, only indices 0
// to 4 may have begun.
TEST(DecodePool, LeavingEarlyStopsTheWorkersAfterThePicturesAlreadyBegun) {
  std::atomic<int> decoded{0};
  {
    DecodePool pool(1000, 4, 4, [&](size_t) {
      ++decoded;
      return DecodedImage();
    });
    pool.Take(0);
  }
  EXPECT_LE(decoded, 5);  // the one taken and at most `ahead` beyond it
}

}  // namespace
