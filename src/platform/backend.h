// What a platform backend provides: the client area, showing the picture,
// events, waiting, the pointer. Two backends: the SDL window and headless.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "renderer/renderer.h"

namespace loghouse {

struct Platform;

class Backend {
 public:
  virtual ~Backend() = default;
  virtual void ClientSize(int& width, int& height) = 0;
  // Shows `windowPixels` of the renderer on the screen.
  virtual void Show(const RenderState& render) = 0;
  // Handles every event that is waiting, without blocking.
  virtual void PumpEvents(Platform& platform) = 0;
  // Blocks until at least one event has arrived and handles it; false when
  // no input can ever come.
  virtual bool WaitForEvent(Platform& platform) = 0;
  virtual void Delay(int milliseconds) = 0;
  virtual std::uint64_t Milliseconds() = 0;
  virtual void SetPointerVisible(bool visible) = 0;
  virtual void SetPointerScreen(Platform& platform, int x, int y) = 0;
  virtual void ClientOrigin(int& x, int& y) = 0;
  // Makes the client area width x height (the key script's <Size W H>); the
  // program learns of it as of any other change of the size.
  virtual void SetClientSize(Platform& platform, int width, int height) = 0;
};

std::unique_ptr<Backend> MakeHeadlessBackend(int width, int height);

// Opens the window; null with a message when there is no display.
std::unique_ptr<Backend> MakeSdlBackend(Platform& platform, std::string& message);

}  // namespace loghouse
