// The graphics core's drawing surface over the platform operation slots.
#pragma once

#include "base/surface.h"
#include "platform/platform.h"

namespace loghouse {

// Forwards every drawing and input operation of the graphics core to the
// platform's slots, so that replacing a slot changes what the core reaches.
class PlatformSurface : public Surface {
 public:
  // Gives code written against Surface its drawing, input and pointer calls by passing each one to
  // the operation of the same kind on one shared PlatformOps. Nothing is cached here: colour,
  // viewport and pen position live behind the operations, so calls must arrive in the order the
  // drawing needs. Two calls do more than forward: MovePointer changes coordinates first, and
  // WaitForInput supplies its own result.
  explicit PlatformSurface(PlatformOps& ops) : ops_(ops) {}

  // This can be const although it calls through ops_: the constness of the surface does not extend
  // to the object a reference member names.
  int ScreenWidth() const override { return ops_.ScreenWidth(); }
  int ScreenHeight() const override { return ops_.ScreenHeight(); }
  void InitFrameBuffer() override { ops_.InitFrameBuffer(); }
  void UpdateScreen() override { ops_.UpdateScreen(); }
  void SetDirectDraw(int flag) override { ops_.SetDirectDraw(flag); }
  void SetFastDrawing(int fast) override { ops_.SetFastDrawing(fast); }
  void SetColor(int index) override { ops_.SetColor(index); }
  int GetColor() const override { return ops_.GetColor(); }
  void SetBackgroundScheme(int scheme) override { ops_.SetBackgroundScheme(scheme); }
  void SetLineStyle(int style, int pattern, int thickness) override { ops_.SetLineStyle(style, pattern, thickness); }
  void SetXorMode(int flag) override { ops_.SetXorMode(flag); }
  void SetViewport(int left, int top, int right, int bottom) override { ops_.SetViewport(left, top, right, bottom); }
  void ClearViewport() override { ops_.ClearViewport(); }
  void BufferBar(int left, int top, int right, int bottom) override { ops_.BufferBar(left, top, right, bottom); }
  void MoveTo(int x, int y) override { ops_.MoveTo(x, y); }
  void LineTo(int x, int y) override { ops_.LineTo(x, y); }
  void MoveTo3D(int x, int y, int depth) override { ops_.MoveTo3D(x, y, depth); }
  void LineTo3D(int x, int y, int depth) override { ops_.LineTo3D(x, y, depth); }
  void SpanXY(int x1, int y, int depth1, int x2, int depth2) override { ops_.SpanXY(x1, y, depth1, x2, depth2); }
  void SpansXY(const DepthSpan* spans, std::size_t count) override { ops_.SpansXY(spans, count); }
  void DrawBatch(const RenderBatch& batch) override { ops_.DrawBatch(batch); }
  void DrawBatches(std::span<const RenderBatch> batches) override { ops_.DrawBatches(batches); }
  void XorPixels(std::span<const Pixel> pixels) override { ops_.XorPixels(pixels); }
  void ShowPointer() override { ops_.ShowPointer(); }
  void HidePointer() override { ops_.HidePointer(); }
  bool KeyPressed() override { return ops_.KeyPressed(); }
  int ReadKey() override { return ops_.ReadKey(); }
  bool WaitForKeyOrSizeChange() override { return ops_.WaitForKeyOrSizeChange(); }
  void GetMouseState(int& x, int& y, int& buttons) override { ops_.GetMouseState(x, y, buttons); }
  void Delay(int milliseconds) override { ops_.Delay(milliseconds); }
  // Takes a position in the client area, while the slot wants one on the screen. The origin is
  // asked for on each call because the window may have moved: with the origin at (100, 50),
  // position (20, 30) becomes (120, 80).
  void MovePointer(int x, int y) override {
    int originX = 0, originY = 0;
    ops_.ClientOrigin(originX, originY);
    ops_.SetPointerScreen(originX + x, originY + y);
  }
  // Returns true as soon as the slot comes back, whereas WaitForKeyOrSizeChange hands on the
  // slot's own answer.
  bool WaitForInput() override {
    ops_.WaitForInput();
    return true;
  }

 private:
  // Not owned: the operations must outlive this surface.
  PlatformOps& ops_;
};

}  // namespace loghouse
