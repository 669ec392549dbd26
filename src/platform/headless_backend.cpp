// The headless backend: a client area of a given size and no window. Input
// comes only from the key script, which can also change the size; Delay does
// not wait.
#include <algorithm>

#include "platform/backend.h"
#include "platform/platform.h"

namespace loghouse {

namespace {

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

  void ClientSize(int& width, int& height) override {
    width = width_;
    height = height_;
  }
  void Show(const RenderState&) override {}
  void PumpEvents(Platform&) override {}
  bool WaitForEvent(Platform&) override { return false; }  // nobody else will type
  void Delay(int) override {}
  std::uint64_t Milliseconds() override { return 0; }
  void SetPointerVisible(bool) override {}
  // The client area sits at the screen's corner.
  void SetPointerScreen(Platform& platform, int x, int y) override {
    ClampToClientArea(platform, x, y);
    MouseMoved(platform.input, x, y);
  }
  void ClientOrigin(int& x, int& y) override { x = y = 0; }
  void SetClientSize(Platform& platform, int width, int height) override {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    platform.input.sizeChanged = true;
  }

 private:
  int width_, height_;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(int width, int height) {
  return std::make_unique<HeadlessBackend>(width, height);
}

}  // namespace loghouse
