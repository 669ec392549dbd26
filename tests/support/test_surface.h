// A surface for tests: a small software raster with a depth buffer, the
// palette and background remapping of the window layer, a scripted key queue
// and counters of what was drawn. Also PNG reading and writing for golden
// pictures.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "base/surface.h"

namespace loghouse::test {

class TestSurface : public Surface {
 public:
  TestSurface(int width, int height);

  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  void InitFrameBuffer() override;
  void UpdateScreen() override { ++updates; }
  void SetDirectDraw(int) override {}
  void SetColor(int index) override;
  int GetColor() const override { return colour_; }
  void SetBackgroundScheme(int scheme) override { scheme_ = scheme; }
  void SetLineStyle(int style, int, int) override { style_ = style; }
  void SetXorMode(int flag) override { xor_ = flag != 0; }
  void SetViewport(int left, int top, int right, int bottom) override;
  void ClearViewport() override;
  void BufferBar(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void MoveTo3D(int x, int y, int depth) override;
  void LineTo3D(int x, int y, int depth) override;
  void SpanXY(int x1, int y, int depth1, int x2, int depth2) override;
  void ShowPointer() override {}
  void HidePointer() override {}
  bool KeyPressed() override;
  int ReadKey() override;
  void GetMouseState(int& x, int& y, int& buttons) override { x = mouseX, y = mouseY, buttons = 0; }

  // Pixel (x, y) of the client area as 0x00RRGGBB.
  uint32_t Pixel(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
  const std::vector<uint32_t>& Pixels() const { return pixels_; }
  int CountPixels(uint32_t rgb) const;

  std::deque<int> keys;        // keys ReadKey returns, oldest first
  int keyPressedAfter = -1;    // KeyPressed turns true after this many calls (-1 never)
  int keyPressedCalls = 0;
  int mouseX = 0, mouseY = 0;
  int lines2D = 0, lines3D = 0, spans = 0, updates = 0, readKeys = 0;

 private:
  void Plot(int x, int y);                 // absolute, 2-D
  void Plot3D(int x, int y, int depth);    // absolute, depth-tested
  bool Inside(int x, int y) const;
  int width_, height_;
  std::vector<uint32_t> pixels_;
  std::vector<int32_t> depth_;
  int colour_ = 15, requested_ = 15, scheme_ = 0, style_ = 0;
  uint32_t pixel_ = 0xFFFFFF;
  bool xor_ = false;
  int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  int x2_ = 0, y2_ = 0, x3_ = 0, y3_ = 0, d3_ = 0;
};

uint32_t PaletteColour(int index);

// Writes an RGB PNG; returns false on failure.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels);
bool ReadPng(const std::string& path, int& width, int& height, std::vector<uint32_t>& pixels);

// Compares the pixels with the golden picture tests/data/golden/<name>.png.
// On a mismatch writes <name>.out.png and <name>.diff.png next to it and
// returns a readable message; returns "" when they match. With the variable
// LOGHOUSE_UPDATE_GOLDEN set, (re)writes the golden picture instead.
std::string CompareWithGolden(const std::string& name, int width, int height,
                              const std::vector<uint32_t>& pixels);
// The same for the picture <base>.png anywhere (<base>.out.png and
// <base>.diff.png beside it on a mismatch).
std::string CompareWithPicture(const std::string& base, int width, int height,
                               const std::vector<uint32_t>& pixels);

}  // namespace loghouse::test
