// What the benchmarks share: the program's own headless drawing path at
// 1920 x 1080, and the worker threads set for one benchmark.
#pragma once

#include <cstdint>
#include <memory>

#include "base/worker_pool.h"
#include "platform/platform.h"
#include "platform/platform_surface.h"

namespace loghouse {

inline constexpr int kWidth = 1920, kHeight = 1080;

// The program's drawing path: the graphics core's surface over the platform
// slots, filled by the headless platform with the software renderer.
class HeadlessSurface : public PlatformSurface {
 public:
  HeadlessSurface() : PlatformSurface(ops_), platform_(MakeHeadlessPlatform(kWidth, kHeight)) {
    InstallPlatform(ops_, *platform_);
  }

  // FNV-1a over the window's pixels.
  std::uint32_t Checksum() const {
    std::uint32_t hash = 2166136261u;
    for (const std::uint32_t pixel : platform_->render.windowPixels) hash = (hash ^ pixel) * 16777619u;
    return hash;
  }

 private:
  PlatformOps ops_;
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
