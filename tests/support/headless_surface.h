// A surface for tests that draws the way the program does: the platform's own
// surface over a headless platform, whose software renderer fills the frame
// buffer and the window's picture. The test
// scripts the input (a key queue, the mouse position) and reads the window's
// pixels and counters of the drawing calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_surface.h"

namespace loghouse::test_support {

class HeadlessSurface : public PlatformSurface {
 public:
  HeadlessSurface(int width, int height);

  void UpdateScreen() override;
  void LineTo(int x, int y) override;
  void LineTo3D(int x, int y, int depth) override;
  void SpanXY(int x1, int y, int depth1, int x2, int depth2) override;
  void SpansXY(const DepthSpan* spans, std::size_t count) override;
  // Counted as the calls they stand for, drawn by the platform in bands.
  void DrawBatch(const RenderBatch& batch) override;
  void DrawBatches(std::span<const RenderBatch> batches) override;
  bool KeyPressed() override;
  int ReadKey() override;  // the next of `keys`; Esc when they are used up
  // True once after the platform's client size was changed (SetClientSize), else false at once.
  bool WaitForKeyOrSizeChange() override;
  void GetMouseState(int& x, int& y, int& buttons) override;

  Platform& platform() { return *platform_; }
  const RenderState& render() const { return platform_->render; }

  // Pixel (x, y) of what the window shows, as 0x00RRGGBB.
  std::uint32_t Pixel(int x, int y) const;
  // What the window shows, rows from the top (as golden pictures hold them).
  std::vector<std::uint32_t> Pixels() const;
  int CountPixels(std::uint32_t rgb) const;

  std::deque<int> keys;        // keys ReadKey returns, oldest first
  int keyPressedAfter = -1;    // KeyPressed turns true after this many calls (-1 never)
  int keyPressedCalls = 0;
  int mouseX = 0, mouseY = 0;
  int lines2D = 0, lines3D = 0, spans = 0, updates = 0, readKeys = 0;

 private:
  // The platform is made before the surface over it and kept beside it.
  explicit HeadlessSurface(std::unique_ptr<Platform> platform);

  std::unique_ptr<Platform> platform_;
};

}  // namespace loghouse::test_support
