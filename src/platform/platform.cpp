// The platform's run: opening a backend, key reading with the key script,
// showing the picture while it is drawn, and screenshots.
#include "platform/platform.h"

#include <algorithm>
#include <cstdio>

#include "platform/backend.h"
#include "platform/png_file.h"

namespace loghouse {

namespace {

// While a picture is drawn the window shows it at least this often.
constexpr std::uint64_t kShowIntervalMs = 30;

// x and y are copies, so the clamp here does not reach the caller. The position is added to the
// client's origin because the backend moves the pointer in screen coordinates, while the input
// keeps client coordinates.
void MovePointerInClient(Platform& platform, int x, int y) {
  ClampToClientArea(platform, x, y);
  int originX = 0, originY = 0;
  platform.backend->ClientOrigin(originX, originY);
  platform.backend->SetPointerScreen(platform, originX + x, originY + y);
  MouseMoved(platform.input, x, y);
}

void PlayToken(Platform& platform, const ScriptToken& token) {
  switch (token.kind) {
    case ScriptToken::Kind::Keys:
      QueueKeyStream(platform.input, token.keys);
      break;
    case ScriptToken::Kind::Move:
      MovePointerInClient(platform, token.x, token.y);
      break;
    // The pointer goes to the place first, so that the press is reported where the mouse already
    // is. The second clamp gives the press the same pixel as the move: in a client 1280 wide, x
    // 5000 becomes 1279 in both.
    case ScriptToken::Kind::Click: {
      MovePointerInClient(platform, token.x, token.y);
      int x = token.x, y = token.y;
      ClampToClientArea(platform, x, y);
      MouseButtonPressed(platform.input, token.button, x, y);
      break;
    }
    // A failed picture does not stop the script; it is remembered in shotFailed and turns up in
    // the exit status.
    case ScriptToken::Kind::Shot:
      WriteScreenshot(platform, token.file);
      break;
    case ScriptToken::Kind::Size:
      platform.backend->SetClientSize(platform, token.x, token.y);
      break;
  }
}

}  // namespace

// Defined here because destroying the unique_ptr to Backend needs the complete class, which
// platform.h only declares.
Platform::Platform() = default;
Platform::~Platform() = default;

OpenPlatformResult::OpenPlatformResult() = default;
OpenPlatformResult::OpenPlatformResult(OpenPlatformResult&&) noexcept = default;
OpenPlatformResult& OpenPlatformResult::operator=(OpenPlatformResult&&) noexcept = default;
OpenPlatformResult::~OpenPlatformResult() = default;

// On each failure the result leaves with a null platform, and the half-made one is destroyed with
// the local pointer.
OpenPlatformResult OpenPlatform(const PlatformOptions& options) {
  OpenPlatformResult result;
  auto platform = std::make_unique<Platform>();
  if (!options.keysFile.empty()) {
    KeyScriptResult script = ReadKeyScript(options.keysFile);
    if (!script.ok) {
      result.status = 2;
      result.message = script.message;
      return result;
    }
    platform->script = std::move(script.script);
  }
  platform->shotFile = options.shotFile;
  platform->keyLog = options.keyLog;
  if (options.headless) {
    platform->backend = MakeHeadlessBackend(options.width, options.height);
  } else {
    // The SDL backend already handles window events while it opens, so it needs the platform
    // itself, not just the options.
    platform->backend = MakeSdlBackend(*platform, result.message);
    if (!platform->backend) {
      result.status = 1;
      return result;
    }
  }
  int width = 1, height = 1;
  // The backend is asked for the size because a window may have been maximised while it opened.
  // The buffers must match what the client really has.
  platform->backend->ClientSize(width, height);
  InitFrameBuffer(platform->render, width, height);
  platform->input.sizeChanged = false;  // the program lays out its first screen at this size
  result.platform = std::move(platform);
  return result;
}

std::unique_ptr<Platform> MakeHeadlessPlatform(int width, int height) {
  auto platform = std::make_unique<Platform>();
  platform->backend = MakeHeadlessBackend(width, height);
  InitFrameBuffer(platform->render, width, height);
  return platform;
}

// A failure of an earlier script screenshot counts too, not only that of the last picture. Only
// status 0 is changed to 1; a status of 2 stays 2.
int ClosePlatform(Platform& platform, int status) {
  if (!platform.shotFile.empty()) WriteScreenshot(platform, platform.shotFile);
  return status == 0 && platform.shotFailed ? 1 : status;
}

// The time is read after showing, so a slow showing does not use up the interval before the next
// one.
void ShowWindowPicture(Platform& platform) {
  if (!platform.render.windowChanged) return;
  platform.backend->Show(platform.render);
  platform.render.windowChanged = false;
  platform.lastShownMs = platform.backend->Milliseconds();
}

// With the last showing at 1000 ms, a call at 1029 does nothing and one at 1030 shows. A change
// skipped here keeps windowChanged set, so a later call or the next wait shows it.
void ShowWindowPictureIfDue(Platform& platform) {
  if (!platform.render.windowChanged) return;
  const std::uint64_t now = platform.backend->Milliseconds();
  if (now - platform.lastShownMs >= kShowIntervalMs) ShowWindowPicture(platform);
}

bool WriteScreenshot(Platform& platform, const std::string& path) {
  const RenderState& render = platform.render;
  const std::string error = WritePng(path, render.windowPixels, render.bufW, render.bufH);
  if (error.empty()) return true;
  std::fprintf(stderr, "loghouse: screenshot not written: %s\n", error.c_str());
  platform.shotFailed = true;
  return false;
}

// The inner max keeps the upper bound at 0 or more even for an empty client, since std::clamp
// requires its low bound not to exceed its high one.
void ClampToClientArea(Platform& platform, int& x, int& y) {
  int width = 1, height = 1;
  platform.backend->ClientSize(width, height);
  x = std::clamp(x, 0, std::max(width, 1) - 1);
  y = std::clamp(y, 0, std::max(height, 1) - 1);
}

// Handling the waiting events here keeps the window answering while the program only polls. Those
// events can end the run by throwing EndOfRun. The key stays in the queue.
bool KeyPressed(Platform& platform) {
  platform.backend->PumpEvents(platform);
  ShowWindowPictureIfDue(platform);
  return !platform.input.keyQueue.empty();
}

// Returning does not promise a key: a script token may only move the mouse or take a screenshot,
// and an event may only change the size. Callers therefore loop and test again.
void WaitForInput(Platform& platform) {
  ShowWindowPicture(platform);
  if (!platform.input.keyQueue.empty()) return;
  // The script types only while the program waits, one token per wait.
  if (ScriptToken token; NextScriptToken(platform.script, token)) {
    PlayToken(platform, token);
    return;
  }
  if (!platform.backend->WaitForEvent(platform)) throw EndOfRun{0};
}

unsigned char ReadKey(Platform& platform) {
  while (!KeyPressed(platform)) WaitForInput(platform);
  // The loop above ends only with a key in the queue, so there is one to take.
  const unsigned char key = *TakeKey(platform.input);
  if (platform.keyLog) std::fprintf(stderr, "key %d\n", key);
  return key;
}

bool WaitForKeyOrSizeChange(Platform& platform) {
  for (;;) {
    if (KeyPressed(platform)) return false;
    // Clearing the flag makes several size changes that arrived before this test count as one.
    if (platform.input.sizeChanged) {
      platform.input.sizeChanged = false;
      return true;
    }
    WaitForInput(platform);
  }
}

}  // namespace loghouse
