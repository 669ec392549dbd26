// The test surface over the headless platform: drawing through the program's
// own surface and renderer, input from the test's script.
#include "support/headless_surface.h"

#include <algorithm>
#include <utility>

#include "base/face_rows.h"

namespace loghouse::test_support {

// Counts the drawing calls a test makes and passes each on to PlatformSurface, which does the real
// drawing. Input goes the other way: keys, mouse position and size changes come from fields the
// test sets beforehand, so no call here waits for a user. The pixel readers look at the platform's
// render state, so they show what the forwarded calls have left there.
HeadlessSurface::HeadlessSurface(int width, int height) : HeadlessSurface(MakeHeadlessPlatform(width, height)) {}

// The base is initialised while `platform` still owns the object; moving the pointer afterwards
// does not move the Platform itself, so the base's reference stays good.
HeadlessSurface::HeadlessSurface(std::unique_ptr<Platform> platform)
    : PlatformSurface(*platform), platform_(std::move(platform)) {}

void HeadlessSurface::UpdateScreen() {
  ++updates;
  PlatformSurface::UpdateScreen();
}

void HeadlessSurface::LineTo(int x, int y) {
  ++lines2D;
  PlatformSurface::LineTo(x, y);
}

void HeadlessSurface::LineTo3D(int x, int y, int depth) {
  ++lines3D;
  PlatformSurface::LineTo3D(x, y, depth);
}

void HeadlessSurface::SpanXY(int x1, int y, int depth1, int x2, int depth2) {
  ++spans;
  PlatformSurface::SpanXY(x1, y, depth1, x2, depth2);
}

void HeadlessSurface::SpansXY(const DepthSpan* batch, std::size_t count) {
  spans += int(count);
  PlatformSurface::SpansXY(batch, count);
}

// Goes through DrawBatches as a span of one, so the counting is written in one place.
void HeadlessSurface::DrawBatch(const RenderBatch& batch) {
  DrawBatches(std::span<const RenderBatch>(&batch, 1));
}

void HeadlessSurface::DrawBatches(std::span<const RenderBatch> batches) {
  for (const RenderBatch& batch : batches)
    for (const BatchOp& op : batch.ops) {
      if (op.kind == BatchOpKind::line3D) ++lines3D;
      if (op.kind == BatchOpKind::line2D) ++lines2D;
      // A triangle counts as one span for each row the walk reports: one that yields 5 rows adds 5
      // to `spans`.
      if (op.kind == BatchOpKind::triangle)
        ForEachTriangleRow(batch.points[op.a], batch.points[op.b], batch.points[op.c], batch.faceTop,
                           batch.faceBottom, [&](const DepthSpan&) { ++spans; });
    }
  PlatformSurface::DrawBatches(batches);
}

bool HeadlessSurface::KeyPressed() {
  ++keyPressedCalls;
  // The call is counted before the comparison: with keyPressedAfter 2, calls one and two give
  // false and the third gives true; with 0 the first is already true.
  return keyPressedAfter >= 0 && keyPressedCalls > keyPressedAfter;
}

int HeadlessSurface::ReadKey() {
  ++readKeys;
  // A used-up queue answers Esc instead of blocking, and such reads still count in readKeys.
  if (keys.empty()) return 27;
  const int key = keys.front();
  keys.pop_front();
  return key;
}

bool HeadlessSurface::WaitForKeyOrSizeChange() {
  if (!platform_->input.sizeChanged) return false;
  platform_->input.sizeChanged = false;
  return true;
}

void HeadlessSurface::GetMouseState(int& x, int& y, int& buttons) {
  x = mouseX;
  y = mouseY;
  buttons = 0;
}

std::uint32_t HeadlessSurface::Pixel(int x, int y) const { return WindowPixel(render(), x, y); }

std::vector<std::uint32_t> HeadlessSurface::Pixels() const {
  const RenderState& state = render();
  std::vector<std::uint32_t> pixels;
  pixels.reserve(state.windowPixels.size());
  for (int y = 0; y < state.bufH; ++y)
    for (int x = 0; x < state.bufW; ++x) pixels.push_back(WindowPixel(state, x, y));
  return pixels;
}

int HeadlessSurface::CountPixels(std::uint32_t rgb) const {
  return int(std::count(render().windowPixels.begin(), render().windowPixels.end(), rgb));
}

}  // namespace loghouse::test_support
