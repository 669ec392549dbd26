// What the benchmarks share: the program's own headless drawing path at
// 1920 x 1080, and the worker threads set for one benchmark.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "base/worker_pool.h"
#include "platform/platform.h"
#include "platform/platform_surface.h"

namespace loghouse {

inline constexpr int kWidth = 1920, kHeight = 1080;

// The program's drawing path: the platform's own surface over a headless
// platform with the software renderer.
class HeadlessSurface : public PlatformSurface {
 public:
  HeadlessSurface() : HeadlessSurface(MakeHeadlessPlatform(kWidth, kHeight)) {}

  // FNV-1a over the window's pixels.
  std::uint32_t Checksum() const {
    std::uint32_t hash = 2166136261u;
    for (const std::uint32_t pixel : platform_->render.windowPixels) hash = (hash ^ pixel) * 16777619u;
    return hash;
  }

 private:
  // The platform is made before the surface over it and kept beside it.
  explicit HeadlessSurface(std::unique_ptr<Platform> platform)
      : PlatformSurface(*platform), platform_(std::move(platform)) {}

  std::unique_ptr<Platform> platform_;
};

// Sets the worker threads for one benchmark and back to the default after it.
class Threads {
 public:
  explicit Threads(int threads) { SetWorkerThreads(threads); }
  ~Threads() { SetWorkerThreads(0); }
  Threads(const Threads&) = delete;
  Threads& operator=(const Threads&) = delete;
};

}  // namespace loghouse
