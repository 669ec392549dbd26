// The drawing operations the graphics core calls on the window layer: a frame
// buffer with a depth buffer, 2-D and depth-tested 3-D lines, spans, colours,
// viewports and the key queue. The window layer implements it over SDL2 (or
// headless); tests draw through the headless one or record the calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "base/depth_span.h"
#include "base/render_batch.h"

namespace loghouse {

class Surface {
 public:
  virtual ~Surface() = default;

  virtual int ScreenWidth() const = 0;   // client area, at least 1
  virtual int ScreenHeight() const = 0;
  // Takes the buffer size from the client area; a new size starts both
  // buffers empty, the same size keeps what they hold.
  virtual void InitFrameBuffer() = 0;
  virtual void UpdateScreen() = 0;
  virtual void SetDirectDraw(int flag) = 0;
  // 0: the picture grows on the window while it is drawn; 1: it is shown when done.
  virtual void SetFastDrawing(int fast) { (void)fast; }

  virtual void SetColor(int index) = 0;  // palette index, remapped by the background scheme
  virtual int GetColor() const = 0;
  virtual void SetBackgroundScheme(int scheme) = 0;
  virtual void SetLineStyle(int style, int pattern, int thickness) = 0;
  virtual void SetXorMode(int flag) = 0;

  // Clip rectangle (absolute, inclusive); its left/top are the origin of line coordinates.
  virtual void SetViewport(int left, int top, int right, int bottom) = 0;
  virtual void ClearViewport() = 0;  // fills the viewport with the background, empties its depths
  virtual void BufferBar(int left, int top, int right, int bottom) = 0;

  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  virtual void MoveTo3D(int x, int y, int depth) = 0;
  virtual void LineTo3D(int x, int y, int depth) = 0;
  virtual void SpanXY(int x1, int y, int depth1, int x2, int depth2) = 0;
  // Draws the spans in order, each as SpanXY draws it; a surface that can take
  // the whole batch in one call replaces this.
  virtual void SpansXY(const DepthSpan* spans, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
      SpanXY(spans[i].x1, spans[i].y, spans[i].depth1, spans[i].x2, spans[i].depth2);
  }
  // Draws the batch as the calls it stands for would; a surface that can take
  // it whole (in bands, on several threads) replaces this.
  virtual void DrawBatch(const RenderBatch& batch) { ReplayBatch(*this, batch); }
  // Batches one after another, as if they were one.
  virtual void DrawBatches(std::span<const RenderBatch> batches) {
    for (const RenderBatch& batch : batches) DrawBatch(batch);
  }
  // Marks each pixel as the depth-tested line from its left neighbour draws
  // it (in exclusive-or mode, the pixel alone), in order; a surface that can
  // mark many pixels at once replaces this.
  virtual void XorPixels(std::span<const Pixel> pixels) {
    for (const Pixel& p : pixels) {
      MoveTo3D(p.x - 1, p.y, 0);
      LineTo3D(p.x, p.y, 0);
    }
  }

  virtual void ShowPointer() = 0;
  virtual void HidePointer() = 0;

  // Keys: a waiting key is left in the queue by KeyPressed; ReadKey waits for one.
  virtual bool KeyPressed() = 0;
  virtual int ReadKey() = 0;
  // Blocks until a key waits (false) or the client area has changed size
  // (true, once for each change), so that the screen can be laid out and
  // drawn again before the key is read. ReadKey leaves a size change waiting
  // for this. A surface whose size never changes returns false at once.
  virtual bool WaitForKeyOrSizeChange() { return false; }
  // True when a size change waits for WaitForKeyOrSizeChange; does not wait.
  virtual bool SizeChangeWaiting() { return false; }
  virtual void GetMouseState(int& x, int& y, int& buttons) = 0;
  virtual void Delay(int /*milliseconds*/) {}
  // Moves the mouse pointer to client pixel (x, y).
  virtual void MovePointer(int /*x*/, int /*y*/) {}
  // Blocks until the user does something (a key, a move, a click); returns at
  // once when a key is waiting. False when no input can come that way (a
  // surface without a user), so that a loop that follows the mouse stops.
  virtual bool WaitForInput() { return false; }
};

}  // namespace loghouse
