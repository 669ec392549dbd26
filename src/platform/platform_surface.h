// The drawing surface of the interface, implemented by the platform itself:
// every drawing call goes straight to the software renderer of the run's
// platform, and every key and mouse call to its input.
#pragma once

#include <cstddef>
#include <span>

#include "base/surface.h"

namespace loghouse {

struct Platform;

// The window (or the headless frame buffer) of one run, as the interface
// draws on it and reads its keys. While a picture is drawn the window is
// shown again every few milliseconds, so that it grows on the screen.
class PlatformSurface : public Surface {
 public:
  explicit PlatformSurface(Platform& platform) : platform_(platform) {}

  int ScreenWidth() const override;
  int ScreenHeight() const override;
  void InitFrameBuffer() override;
  void UpdateScreen() override;
  void SetDirectDraw(int flag) override;
  void SetFastDrawing(int fast) override;
  void SetColor(int index) override;
  int GetColor() const override;
  void SetBackgroundScheme(int scheme) override;
  void SetLineStyle(int style, int pattern, int thickness) override;
  void SetXorMode(int flag) override;
  void SetViewport(int left, int top, int right, int bottom) override;
  void ClearViewport() override;
  void BufferBar(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void MoveTo3D(int x, int y, int depth) override;
  void LineTo3D(int x, int y, int depth) override;
  void SpanXY(int x1, int y, int depth1, int x2, int depth2) override;
  void SpansXY(const DepthSpan* spans, std::size_t count) override;
  void DrawBatch(const RenderBatch& batch) override;             // in bands on the worker threads
  void DrawBatches(std::span<const RenderBatch> batches) override;
  void XorPixels(std::span<const Pixel> pixels) override;         // in bands on the worker threads
  void ShowPointer() override;
  void HidePointer() override;
  bool KeyPressed() override;
  int ReadKey() override;
  bool WaitForKeyOrSizeChange() override;
  bool SizeChangeWaiting() override;
  void GetMouseState(int& x, int& y, int& buttons) override;
  void Delay(int milliseconds) override;
  void MovePointer(int x, int y) override;
  bool WaitForInput() override;

 private:
  Platform& platform_;
};

}  // namespace loghouse
