// The software renderer: a colour frame buffer with a depth buffer of the same
// size, the window's own picture, the drawing state, and every drawing primitive.
//
// Two pictures are kept. `frameBuffer` is the off-screen picture that depth-tested
// drawing goes into; `windowPixels` is what the window shows. Operations that
// "draw on the window" write `windowPixels`; `UpdateScreen` copies the frame
// buffer there in fast mode. Both have the geometry of the client area at the
// last `InitFrameBuffer`, rows stored bottom-up: pixel (x, y) is entry
// (bufH - 1 - y) * bufW + x. Pixels outside the buffer are dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/depth_span.h"
#include "base/render_batch.h"

namespace loghouse {

// Depth of a pixel nothing has been drawn on; larger depths are nearer.
inline constexpr std::int32_t DepthEmpty = static_cast<std::int32_t>(0xC0FF0000u);  // -1,057,030,144

enum LineStyleKind : int { kLineSolid = 0, kLineDotted = 2, kLineDashed = 4 };  // any value but 0 and 2 is dashed

// The absolute rows an operation of a batch may write, low..high (none when
// low > high), as a band tests it before it reads the operation; and, for a
// face, its colour, which a band that skips the face still takes.
struct OpReach {
  std::int32_t low, high;
  std::int16_t colour;
  bool face;
};

// What a block of operations reaches (the rows of its lines and faces), and
// the colour and line style it leaves, if it sets them: a band that meets
// none of its rows takes only those.
struct BlockReach {
  std::int32_t low, high;
  std::int32_t colour, style;
  bool setsColour, setsStyle;
};

struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;  // inclusive
};

struct RenderState {
  int bufW = 1, bufH = 1;
  std::vector<std::uint32_t> frameBuffer = std::vector<std::uint32_t>(1, 0);  // FrameBuffer, 0x00RRGGBB
  std::vector<std::int32_t> depthBuffer = std::vector<std::int32_t>(1, DepthEmpty);
  std::vector<std::uint32_t> windowPixels = std::vector<std::uint32_t>(1, 0);
  bool windowChanged = false;  // windowPixels changed since the window last showed them

  int curColor = 15;        // CurColor: the palette index in use after remapping
  int requestedColor = 15;  // RequestedColor: the index last asked for; 0 erases depth-tested drawing
  std::uint32_t curPixel = 0xFFFFFF;     // CurPixel: the frame buffer pixel of curColor
  std::uint32_t curPenColor = 0xFFFFFF;  // CurPenColor: colour the window is drawn in
  int backgroundScheme = 0;              // BackgroundScheme 0..4
  int fastDrawing = 0;                   // FastDrawing: 0 slow (the picture grows on the window), 1 fast
  int directDraw = 1;                    // DirectDraw: depth-tested drawing also draws on the window
  int xorMode = 0;                       // XorMode: 3-D lines draw by exclusive-or
  int lineStyle = kLineSolid;            // LineStyle
  PixelRect viewport;                    // Viewport; its left/top are the origin of line coordinates
  PixelRect windowClip;                  // where window drawing may go
  int curX2D = 0, curY2D = 0;            // CurPos2D
  int curX3D = 0, curY3D = 0, curDepth3D = 0;  // CurPos3D
  // Scratch of DrawBatch, kept so that a redraw allocates nothing: the rows
  // each operation and each block of operations reaches.
  std::vector<OpReach> opReach;
  std::vector<BlockReach> blockReach;
  std::vector<std::vector<std::int64_t>> bandRowCosts;  // each run's estimate of work per row
};

// Entry of pixel (x, y), or -1 when the pixel lies outside the buffer.
inline std::ptrdiff_t BufferEntry(const RenderState& state, int x, int y) {
  if (x < 0 || y < 0 || x >= state.bufW || y >= state.bufH) return -1;
  return std::ptrdiff_t(state.bufH - 1 - y) * state.bufW + x;
}

// --- buffers and state (frame_buffer.cpp) ---

// Sizes both pictures to a client area of width x height (each at least 1),
// clears them, and sets the viewport and window clip to the whole area.
void InitFrameBuffer(RenderState& state, int width, int height);
void ClearFrameBuffer(RenderState& state);  // black pixels, empty depths
void UpdateScreen(RenderState& state);      // fast mode: the window shows the frame buffer
void SetFastDrawing(RenderState& state, int fast);
void SetDirectDraw(RenderState& state, int flag);
void SetColor(RenderState& state, int index);
int GetColor(const RenderState& state);
void SetBackgroundScheme(RenderState& state, int scheme);
void SetXorMode(RenderState& state, int flag);
void SetLineStyle(RenderState& state, int style, int pattern, int thickness);
// The window is clipped to the viewport, and its pen must be chosen again with SetColor.
void SetViewport(RenderState& state, int left, int top, int right, int bottom);

// Rectangles, absolute: on the window only (outlined with the pen, filled
// with the background's brush), or in the frame buffer too.
void ScreenBar(RenderState& state, int left, int top, int right, int bottom);
void BufferBar(RenderState& state, int left, int top, int right, int bottom);
void ClearViewport(RenderState& state);

// --- lines and spans (lines.cpp); coordinates relative to the viewport origin ---

void MoveTo(RenderState& state, int x, int y);
void LineTo(RenderState& state, int x, int y);
void LineXY(RenderState& state, int x1, int y1, int x2, int y2);
void MoveTo3D(RenderState& state, int x, int y, int depth);
void LineTo3D(RenderState& state, int x, int y, int depth);
// A depth-tested horizontal span on row y from (x1, depth1) to (x2, depth2).
void SpanXY(RenderState& state, int x1, int y, int depth1, int x2, int depth2);
// SpanXY for each span, in order.
void SpansXY(RenderState& state, const DepthSpan* spans, std::size_t count);

// --- batches (batch_render.cpp) ---

// Draws the batch as its calls would, in `bands` horizontal bands on the
// worker threads (0: as many as the threads and the batch's size make worth
// it; 1: whole, on this thread). Leaves the pen, line style and current
// positions as the calls would.
void DrawBatch(RenderState& state, const RenderBatch& batch, int bands = 0);
// The batches one after another, drawn as if they were one.
void DrawBatches(RenderState& state, std::span<const RenderBatch> batches, int bands = 0);
// MoveTo3D(x - 1, y, 0), LineTo3D(x, y, 0) for each pixel, in order; in
// exclusive-or mode with solid lines, in bands on the worker threads.
void XorPixels(RenderState& state, std::span<const Pixel> pixels);

// The pixel that the window shows / the frame buffer holds at (x, y); 0 outside.
std::uint32_t WindowPixel(const RenderState& state, int x, int y);
std::uint32_t BufferPixel(const RenderState& state, int x, int y);
std::int32_t BufferDepth(const RenderState& state, int x, int y);

}  // namespace loghouse
