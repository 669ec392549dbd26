// The one interface between the program and the outside world: the window (or
// a headless frame buffer), the software renderer's buffers that are drawn
// into it, the keys and the mouse. The interface reaches it through
// `PlatformSurface` (platform/platform_surface.h), the drawing surface over a
// `Platform`; the program opens it through platform/open_platform.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/key_queue.h"
#include "platform/key_script.h"
#include "platform/open_platform.h"
#include "renderer/renderer.h"

namespace loghouse {

class Backend;

// Everything the platform holds for one run; a test can build its own.
struct Platform {
  RenderState render;
  InputState input;
  KeyScript script;
  std::string shotFile;
  bool shotFailed = false;         // a screenshot could not be written
  bool keyLog = false;
  std::unique_ptr<Backend> backend;
  // Asks whether to end the program when the window's close box is pressed.
  std::function<bool()> confirmClose;
  std::uint64_t lastShownMs = 0;   // when the window last showed the picture

  Platform();
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
};

// A platform without window or script for tests: a headless client of width x height.
std::unique_ptr<Platform> MakeHeadlessPlatform(int width, int height);

// The input and the window behind the surface.
// Moves a mouse position into the client area, as a window reports it: a
// position outside it becomes the nearest pixel of its edge.
void ClampToClientArea(Platform& platform, int& x, int& y);

bool KeyPressed(Platform& platform);
unsigned char ReadKey(Platform& platform);
// Waits until a key is queued (false; the key stays) or the client area has
// changed size (true, once for each change; a key typed before it comes first).
bool WaitForKeyOrSizeChange(Platform& platform);
void WaitForInput(Platform& platform);
// Shows the window's picture now when it changed.
void ShowWindowPicture(Platform& platform);
// Shows it when it changed and was last shown long enough ago, so that a
// picture grows on the window while it is drawn.
void ShowWindowPictureIfDue(Platform& platform);
// Writes what the window shows as a PNG; false (with a message on standard error) on failure.
bool WriteScreenshot(Platform& platform, const std::string& path);

}  // namespace loghouse
