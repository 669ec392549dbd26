// The interface's drawing surface over the run's platform: the renderer's
// operations, the window catching up while a picture is drawn, and the input.
#include "platform/platform_surface.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/platform.h"

namespace loghouse {

namespace {

// Passes the interface's drawing calls to the renderer functions of the same names, on the render
// state of the run's platform, and its input calls to the platform's own functions. After an
// operation that puts pixels down, the window is shown if its interval has passed; calls that only
// set drawing state skip that test. UpdateScreen and Delay show a changed picture without waiting
// for the interval. The loghouse:: prefix is needed where a member has the same name, because the
// member would otherwise hide the function. Sizes are asked of the backend at each call and are at
// least 1.
int ClientWidth(Platform& platform) {
  int width = 1, height = 1;
  platform.backend->ClientSize(width, height);
  return std::max(width, 1);
}

int ClientHeight(Platform& platform) {
  int width = 1, height = 1;
  platform.backend->ClientSize(width, height);
  return std::max(height, 1);
}

}  // namespace

// This is the client's size now, which can differ from the buffers' size until InitFrameBuffer has
// run.
int PlatformSurface::ScreenWidth() const { return ClientWidth(platform_); }
int PlatformSurface::ScreenHeight() const { return ClientHeight(platform_); }

void PlatformSurface::InitFrameBuffer() {
  // A picture drawn in one window stays while the next window is drawn;
  // only a new client size starts the buffers afresh.
  const int width = ClientWidth(platform_), height = ClientHeight(platform_);
  // With buffers of 1280 x 800, a client of 1280 x 800 leaves them alone, while one of 1281 x 800
  // sets them up again.
  if (width != platform_.render.bufW || height != platform_.render.bufH)
    loghouse::InitFrameBuffer(platform_.render, width, height);
}

// The renderer must finish first, because the window is shown only when the render state says its
// picture changed.
void PlatformSurface::UpdateScreen() {
  loghouse::UpdateScreen(platform_.render);
  ShowWindowPicture(platform_);
}

void PlatformSurface::SetDirectDraw(int flag) { loghouse::SetDirectDraw(platform_.render, flag); }
void PlatformSurface::SetFastDrawing(int fast) { loghouse::SetFastDrawing(platform_.render, fast); }
void PlatformSurface::SetColor(int index) { loghouse::SetColor(platform_.render, index); }
int PlatformSurface::GetColor() const { return loghouse::GetColor(platform_.render); }
void PlatformSurface::SetBackgroundScheme(int scheme) { loghouse::SetBackgroundScheme(platform_.render, scheme); }

void PlatformSurface::SetLineStyle(int style, int pattern, int thickness) {
  loghouse::SetLineStyle(platform_.render, style, pattern, thickness);
}

void PlatformSurface::SetXorMode(int flag) { loghouse::SetXorMode(platform_.render, flag); }

void PlatformSurface::SetViewport(int left, int top, int right, int bottom) {
  loghouse::SetViewport(platform_.render, left, top, right, bottom);
}

// Every operation that puts pixels on the window lets the window catch up when it is due.

void PlatformSurface::ClearViewport() {
  loghouse::ClearViewport(platform_.render);
  ShowWindowPictureIfDue(platform_);
}

void PlatformSurface::BufferBar(int left, int top, int right, int bottom) {
  loghouse::BufferBar(platform_.render, left, top, right, bottom);
  ShowWindowPictureIfDue(platform_);
}

void PlatformSurface::MoveTo(int x, int y) { loghouse::MoveTo(platform_.render, x, y); }

void PlatformSurface::LineTo(int x, int y) {
  loghouse::LineTo(platform_.render, x, y);
  ShowWindowPictureIfDue(platform_);
}

void PlatformSurface::MoveTo3D(int x, int y, int depth) { loghouse::MoveTo3D(platform_.render, x, y, depth); }

void PlatformSurface::LineTo3D(int x, int y, int depth) {
  loghouse::LineTo3D(platform_.render, x, y, depth);
  ShowWindowPictureIfDue(platform_);
}

void PlatformSurface::SpanXY(int x1, int y, int depth1, int x2, int depth2) {
  loghouse::SpanXY(platform_.render, x1, y, depth1, x2, depth2);
  ShowWindowPictureIfDue(platform_);
}

void PlatformSurface::SpansXY(const DepthSpan* spans, std::size_t count) {
  loghouse::SpansXY(platform_.render, spans, count);
  ShowWindowPictureIfDue(platform_);
}

void PlatformSurface::DrawBatch(const RenderBatch& batch) {
  loghouse::DrawBatch(platform_.render, batch);
  ShowWindowPictureIfDue(platform_);
}

// The window is tested once after the whole list, so it does not catch up between two batches as
// it would with separate DrawBatch calls.
void PlatformSurface::DrawBatches(std::span<const RenderBatch> batches) {
  loghouse::DrawBatches(platform_.render, batches);
  ShowWindowPictureIfDue(platform_);
}

void PlatformSurface::XorPixels(std::span<const Pixel> pixels) {
  loghouse::XorPixels(platform_.render, pixels);
  ShowWindowPictureIfDue(platform_);
}

// The SDL backend switches the cursor on or off without counting, so one ShowPointer undoes any
// number of HidePointer calls.
void PlatformSurface::ShowPointer() { platform_.backend->SetPointerVisible(true); }
void PlatformSurface::HidePointer() { platform_.backend->SetPointerVisible(false); }

bool PlatformSurface::KeyPressed() { return loghouse::KeyPressed(platform_); }
// Keys come as unsigned char, so the result is 0 to 255 and never negative.
int PlatformSurface::ReadKey() { return loghouse::ReadKey(platform_); }
bool PlatformSurface::WaitForKeyOrSizeChange() { return loghouse::WaitForKeyOrSizeChange(platform_); }
// Only looks at the flag: it handles no events and leaves the change to be reported by
// WaitForKeyOrSizeChange.
bool PlatformSurface::SizeChangeWaiting() { return platform_.input.sizeChanged; }

// These are the values the last handled events left behind. A loop that watches the mouse must
// also call KeyPressed or a waiting function, or the values stand still.
void PlatformSurface::GetMouseState(int& x, int& y, int& buttons) {
  x = platform_.input.mouseX;
  y = platform_.input.mouseY;
  buttons = platform_.input.mouseButtons;
}

void PlatformSurface::Delay(int milliseconds) {
  // What was drawn before a pause is seen during it.
  ShowWindowPicture(platform_);
  // The SDL backend handles no events during the pause, so keys pressed meanwhile are seen at the
  // next poll. It does not sleep for zero or less.
  platform_.backend->Delay(milliseconds);
}

// Takes client coordinates and gives the backend screen ones: with the client's origin at 100, 50
// the point 10, 20 becomes 110, 70.
void PlatformSurface::MovePointer(int x, int y) {
  int originX = 0, originY = 0;
  platform_.backend->ClientOrigin(originX, originY);
  platform_.backend->SetPointerScreen(platform_, originX + x, originY + y);
}

// True does not mean that a key is queued, since a mouse movement or a script token also ends the
// wait.
bool PlatformSurface::WaitForInput() {
  loghouse::WaitForInput(platform_);
  return true;  // it returns only on input: a used-up headless script ends the run instead
}

}  // namespace loghouse
