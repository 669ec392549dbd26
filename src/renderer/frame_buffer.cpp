// The renderer's buffers, drawing state, pixels and bars.
#include <algorithm>
#include <cassert>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/worker_pool.h"
#include "renderer/palette.h"
#include "renderer/renderer.h"

namespace loghouse {

namespace {

// Fills first..last-1 with `value` by stores that bypass the caches where
// the processor has them: a cleared buffer is not read before it is drawn
// on, and so the caches need not fetch it first. The thread that filled
// must call StreamingDone before others (or it) read what it filled.
void FillStreaming(std::uint32_t* first, std::uint32_t* last, std::uint32_t value) {
#if defined(__SSE2__)
  // A short fill is left in the caches: it is soon read again (a menu's cell, a text's background).
  constexpr std::ptrdiff_t kStreamedPixels = 256;
  if (last - first < kStreamedPixels) {
    std::fill(first, last, value);
    return;
  }
  while (first < last && (reinterpret_cast<std::uintptr_t>(first) & 15) != 0) *first++ = value;
  const __m128i v = _mm_set1_epi32(int(value));
  for (; last - first >= 4; first += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(first), v);
#endif
  std::fill(first, last, value);
}

void StreamingDone() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

PixelRect WholeClient(const RenderState& state) { return {0, 0, state.bufW - 1, state.bufH - 1}; }

}  // namespace

void InitFrameBuffer(RenderState& state, int width, int height) {
  state.bufW = std::max(width, 1);
  state.bufH = std::max(height, 1);
  const std::size_t count = std::size_t(state.bufW) * std::size_t(state.bufH);
  state.frameBuffer.assign(count, 0);
  state.depthBuffer.assign(count, DepthEmpty);
  state.windowPixels.assign(count, 0);
  state.windowChanged = true;
  state.viewport = WholeClient(state);
  state.windowClip = WholeClient(state);
}

void ClearFrameBuffer(RenderState& state) {
  std::fill(state.frameBuffer.begin(), state.frameBuffer.end(), 0u);
  std::fill(state.depthBuffer.begin(), state.depthBuffer.end(), DepthEmpty);
}

void UpdateScreen(RenderState& state) {
  if (state.fastDrawing == 0) return;  // the window already shows everything
  state.windowPixels = state.frameBuffer;
  state.windowChanged = true;
}

void SetFastDrawing(RenderState& state, int fast) {
  state.fastDrawing = fast ? 1 : 0;
  if (state.fastDrawing == 0) state.directDraw = 1;
}

void SetDirectDraw(RenderState& state, int flag) { state.directDraw = (flag || state.fastDrawing == 0) ? 1 : 0; }

void SetColor(RenderState& state, int index) {
  state.requestedColor = index;
  state.curColor = RemapColor(index, state.backgroundScheme);
  state.curPixel = PaletteColor(state.curColor);
  state.curPenColor = state.curPixel;
}

int GetColor(const RenderState& state) { return state.curColor; }

void SetBackgroundScheme(RenderState& state, int scheme) {
  assert(scheme >= 0 && scheme < kBackgroundSchemeCount);
  state.backgroundScheme = std::clamp(scheme, 0, kBackgroundSchemeCount - 1);
}

void SetXorMode(RenderState& state, int flag) { state.xorMode = flag ? 1 : 0; }

void SetLineStyle(RenderState& state, int style, int /*pattern*/, int /*thickness*/) { state.lineStyle = style; }

void SetViewport(RenderState& state, int left, int top, int right, int bottom) {
  state.viewport = {left, top, right, bottom};
  const PixelRect client = WholeClient(state);
  state.windowClip = {std::max(left, client.left), std::max(top, client.top), std::min(right, client.right),
                      std::min(bottom, client.bottom)};
  state.curPenColor = 0;  // a fresh device context draws with the default black pen
}

namespace {

// Rows y1..y2 of a window rectangle as the window system draws one: it covers
// left..right-1 and top..bottom-1, outlined with the pen and filled with the
// background's brush, over the part that the window clip and the buffer let through.
void ScreenBarRows(RenderState& state, int left, int top, int right, int bottom, int y1, int y2) {
  const PixelRect& clip = state.windowClip;
  const int x1 = std::max({left, clip.left, 0}), x2 = std::min({right - 1, clip.right, state.bufW - 1});
  y1 = std::max({y1, top, clip.top, 0}), y2 = std::min({y2, bottom - 1, clip.bottom, state.bufH - 1});
  if (x1 > x2 || y1 > y2) return;
  const std::uint32_t pen = state.curPenColor;
  const std::uint32_t fill = BackgroundBrushColor(state.backgroundScheme);
  for (int y = y1; y <= y2; ++y) {
    std::uint32_t* const row = &state.windowPixels[std::size_t(BufferEntry(state, 0, y))];
    const bool edgeRow = y == top || y == bottom - 1;
    FillStreaming(row + x1, row + x2 + 1, edgeRow ? pen : fill);
    if (left == x1) row[left] = pen;  // the left and right edges, where not clipped away
    if (right - 1 == x2) row[right - 1] = pen;
  }
}

// Rows y1..y2 of the frame buffer's rectangle, in the background colour.
void BufferBarRows(RenderState& state, int left, int top, int right, int bottom, int y1, int y2) {
  const std::uint32_t fill = PaletteColor(BackgroundColorIndex(state.backgroundScheme));
  const int x1 = std::max(left, 0), x2 = std::min(right, state.bufW - 1);
  y1 = std::max({y1, top, 0}), y2 = std::min({y2, bottom, state.bufH - 1});
  if (x1 > x2) return;
  for (int y = y1; y <= y2; ++y) {
    std::uint32_t* const row = &state.frameBuffer[std::size_t(BufferEntry(state, 0, y))];
    FillStreaming(row + x1, row + x2 + 1, fill);
  }
}

bool WindowBarVisible(const RenderState& state, int left, int top, int right, int bottom) {
  const PixelRect& clip = state.windowClip;
  return std::max({left, clip.left, 0}) <= std::min({right - 1, clip.right, state.bufW - 1}) &&
         std::max({top, clip.top, 0}) <= std::min({bottom - 1, clip.bottom, state.bufH - 1});
}

}  // namespace

void ScreenBar(RenderState& state, int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (!WindowBarVisible(state, left, top, right, bottom)) return;
  ScreenBarRows(state, left, top, right, bottom, top, bottom);
  StreamingDone();
  state.windowChanged = true;
}

void BufferBar(RenderState& state, int left, int top, int right, int bottom) {
  if (state.directDraw) ScreenBar(state, left, top, right, bottom);
  BufferBarRows(state, left, top, right, bottom, top, bottom);
  StreamingDone();
}

void ClearViewport(RenderState& state) {
  const PixelRect v = state.viewport;
  // The window, the frame buffer and the depths, in bands of rows on the
  // worker threads; what was drawn here before no longer hides what comes.
  int wl = v.left, wt = v.top, wr = v.right, wb = v.bottom;
  if (wl > wr) std::swap(wl, wr);
  if (wt > wb) std::swap(wt, wb);
  const bool window = state.directDraw && WindowBarVisible(state, wl, wt, wr, wb);
  const int x1 = std::max(v.left, 0), x2 = std::min(v.right, state.bufW - 1);
  const int top = std::max(std::min(v.top, wt), 0), bottom = std::min(std::max(v.bottom, wb), state.bufH - 1);
  if (top > bottom) return;
  const int rows = bottom - top + 1;
  const int tasks = TaskCount(std::size_t(rows), 32);
  RunInRanges(tasks, std::size_t(rows), [&](int, std::size_t begin, std::size_t end) {
    const int y1 = top + int(begin), y2 = top + int(end) - 1;
    if (window) ScreenBarRows(state, wl, wt, wr, wb, y1, y2);
    BufferBarRows(state, v.left, v.top, v.right, v.bottom, y1, y2);
    for (int y = std::max(y1, v.top); y <= std::min(y2, v.bottom) && x1 <= x2; ++y) {
      std::int32_t* const row = &state.depthBuffer[std::size_t(BufferEntry(state, 0, y))];
      FillStreaming(reinterpret_cast<std::uint32_t*>(row + x1), reinterpret_cast<std::uint32_t*>(row + x2 + 1),
                    std::uint32_t(DepthEmpty));
    }
    StreamingDone();
  });
  if (window) state.windowChanged = true;
}

std::uint32_t WindowPixel(const RenderState& state, int x, int y) {
  const std::ptrdiff_t entry = BufferEntry(state, x, y);
  return entry < 0 ? 0 : state.windowPixels[entry];
}

std::uint32_t BufferPixel(const RenderState& state, int x, int y) {
  const std::ptrdiff_t entry = BufferEntry(state, x, y);
  return entry < 0 ? 0 : state.frameBuffer[entry];
}

std::int32_t BufferDepth(const RenderState& state, int x, int y) {
  const std::ptrdiff_t entry = BufferEntry(state, x, y);
  return entry < 0 ? DepthEmpty : state.depthBuffer[entry];
}

}  // namespace loghouse
