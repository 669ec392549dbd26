// The window backend over SDL2: a resizable window showing the renderer's
// window picture through a streaming texture, and SDL's events turned into
// the key stream and the mouse state.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/sdl_events.h"
#include "platform/x11_window.h"

namespace loghouse {

namespace {

// UTF-8 texts of the window.
constexpr const char* kWindowTitle = "САПР \"Тавирель\"";
constexpr const char* kCloseQuestion = "                  Закончить работу?";
constexpr const char* kCloseCaption = "Exit";
constexpr int kInitialWidth = 639, kInitialHeight = 479;
// The window's own background where the picture does not reach (a grey brush).
constexpr Uint8 kWindowGrey = 128;

bool AskCloseWithMessageBox(SDL_Window* window) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
  };
  const SDL_MessageBoxData box = {SDL_MESSAGEBOX_INFORMATION, window, kCloseCaption, kCloseQuestion,
                                  SDL_arraysize(buttons), buttons, nullptr};
  int pressed = 0;
  if (SDL_ShowMessageBox(&box, &pressed) < 0) {
    // Without the question the program keeps running; its own Exit still works.
    std::fprintf(stderr, "loghouse: the close question cannot be shown: %s\n", SDL_GetError());
    return false;
  }
  return pressed == 1;
}

std::optional<NavKey> NavKeyOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_LEFT: return NavKey::Left;
    case SDLK_RIGHT: return NavKey::Right;
    case SDLK_UP: return NavKey::Up;
    case SDLK_DOWN: return NavKey::Down;
    case SDLK_PAGEUP: return NavKey::PageUp;
    case SDLK_PAGEDOWN: return NavKey::PageDown;
    case SDLK_HOME: return NavKey::Home;
    case SDLK_END: return NavKey::End;
    case SDLK_CLEAR: return NavKey::Clear;
    default: break;
  }
  if (key.mod & KMOD_NUM) return std::nullopt;  // the keypad types digits
  switch (key.sym) {
    case SDLK_KP_4: return NavKey::Left;
    case SDLK_KP_6: return NavKey::Right;
    case SDLK_KP_8: return NavKey::Up;
    case SDLK_KP_2: return NavKey::Down;
    case SDLK_KP_9: return NavKey::PageUp;
    case SDLK_KP_3: return NavKey::PageDown;
    case SDLK_KP_7: return NavKey::Home;
    case SDLK_KP_1: return NavKey::End;
    case SDLK_KP_5: return NavKey::Clear;
    default: return std::nullopt;
  }
}

void HandleKeyDown(InputState& input, const SDL_Keysym& key) {
  const bool ctrl = key.mod & KMOD_CTRL, shift = key.mod & KMOD_SHIFT, alt = key.mod & KMOD_ALT;
  // Ctrl letters by their place on the keyboard, so that every layout gives 1..26.
  if (ctrl && !alt && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    QueueCtrlLetter(input, char('A' + (key.scancode - SDL_SCANCODE_A)));
    return;
  }
  switch (key.sym) {
    case SDLK_BACKSPACE: QueueKey(input, keys::kBackspace); return;
    case SDLK_TAB: QueueKey(input, keys::kTab); return;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: QueueKey(input, keys::kEnter); return;
    case SDLK_ESCAPE: QueueKey(input, keys::kEsc); return;
    default: break;
  }
  if (const auto nav = NavKeyOf(key)) QueueNavKey(input, *nav, ctrl, shift);
}

class SdlBackend final : public Backend {
 public:
  ~SdlBackend() override {
    if (WatchedWindowGone()) {
      // SDL hides a window it thinks shown before it destroys it, and waits
      // for the window to be unmapped, which a destroyed window never is:
      // the unmapping already on its way tells SDL first. Should SDL still
      // think it shown, what remains is left to the end of the process.
      SDL_PumpEvents();
      if (window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) != 0) return;
    }
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  bool Open(std::string& message) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    GuardXErrors();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      message = std::string("cannot open the window: ") + SDL_GetError() + " (--headless runs without one)";
      return false;
    }
    window_ = SDL_CreateWindow(kWindowTitle, 0, 0, kInitialWidth, kInitialHeight,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      message = std::string("cannot open the window: ") + SDL_GetError();
      return false;
    }
    SetDecodableWindowName(window_, kWindowTitle);
    WatchWindowDestroyed(window_);
    SDL_StartTextInput();
    return true;
  }

  // Lets the window manager maximise the window before the first picture is
  // sized to it; gives up after a moment when nothing happens.
  void AwaitMaximised(Platform& platform) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) return;
    const Uint64 deadline = SDL_GetTicks64() + 300;
    SDL_Event event;
    for (Uint64 now = SDL_GetTicks64(); now < deadline; now = SDL_GetTicks64()) {
      if (!SDL_WaitEventTimeout(&event, int(deadline - now))) continue;
      HandleSdlEvent(platform, event);
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) break;
    }
  }

  void ClientSize(int& width, int& height) override { SDL_GetWindowSize(window_, &width, &height); }

  void Show(const RenderState& render) override {
    if (!texture_ || textureW_ != render.bufW || textureH_ != render.bufH) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, render.bufW,
                                   render.bufH);
      textureW_ = render.bufW;
      textureH_ = render.bufH;
    }
    if (texture_) {
      void* pixels = nullptr;
      int pitch = 0;
      if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
        // The renderer keeps rows bottom-up; the texture wants them top-down.
        const std::size_t rowBytes = std::size_t(render.bufW) * sizeof(std::uint32_t);
        for (int y = 0; y < render.bufH; ++y)
          std::memcpy(static_cast<char*>(pixels) + std::size_t(y) * pitch,
                      &render.windowPixels[std::size_t(render.bufH - 1 - y) * render.bufW], rowBytes);
        SDL_UnlockTexture(texture_);
      }
    }
    Present();
  }

  // Shows the last picture again, at its own size in the client's corner.
  void Present() {
    SDL_SetRenderDrawColor(renderer_, kWindowGrey, kWindowGrey, kWindowGrey, 255);
    SDL_RenderClear(renderer_);
    if (texture_) {
      const SDL_Rect place = {0, 0, textureW_, textureH_};
      SDL_RenderCopy(renderer_, texture_, nullptr, &place);
    }
    SDL_RenderPresent(renderer_);
  }

  void PumpEvents(Platform& platform) override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleSdlEvent(platform, event);
  }

  bool WaitForEvent(Platform& platform) override {
    SDL_Event event;
    if (!SDL_WaitEvent(&event)) {
      std::fprintf(stderr, "loghouse: waiting for input failed: %s\n", SDL_GetError());
      return false;
    }
    HandleSdlEvent(platform, event);
    PumpEvents(platform);
    return true;
  }

  void Delay(int milliseconds) override {
    if (milliseconds > 0) SDL_Delay(Uint32(milliseconds));
  }
  std::uint64_t Milliseconds() override { return SDL_GetTicks64(); }
  void SetPointerVisible(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }
  // The mouse state follows at once, so that nobody reads the old position
  // before the motion event of the warp arrives.
  void SetPointerScreen(Platform& platform, int x, int y) override {
    SDL_WarpMouseGlobal(x, y);
    int originX = 0, originY = 0;
    ClientOrigin(originX, originY);
    MouseMoved(platform.input, x - originX, y - originY);
  }
  void ClientOrigin(int& x, int& y) override { SDL_GetWindowPosition(window_, &x, &y); }
  // The window system answers with a size-changed event.
  void SetClientSize(Platform&, int width, int height) override { SDL_SetWindowSize(window_, width, height); }

  SDL_Window* window() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
};

}  // namespace

void HandleSdlEvent(Platform& platform, const SDL_Event& event) {
  // Another client destroyed the window: the run ends as when the user
  // closed it and answered Yes, and the recovery file stays for the next run.
  if (WindowWasDestroyed(event)) throw EndOfRun{0};
  InputState& input = platform.input;
  switch (event.type) {
    case SDL_KEYDOWN:
      HandleKeyDown(input, event.key.keysym);
      break;
    case SDL_TEXTINPUT:
      QueueTypedText(input, event.text.text);
      break;
    case SDL_MOUSEMOTION: {
      // While a button is held the window keeps the mouse and reports
      // positions outside it.
      int x = event.motion.x, y = event.motion.y;
      ClampToClientArea(platform, x, y);
      MouseMoved(input, x, y);
      break;
    }
    case SDL_MOUSEBUTTONDOWN: {
      int x = event.button.x, y = event.button.y;
      ClampToClientArea(platform, x, y);
      if (event.button.button == SDL_BUTTON_LEFT) MouseButtonPressed(input, MouseButton::Left, x, y);
      if (event.button.button == SDL_BUTTON_RIGHT) MouseButtonPressed(input, MouseButton::Right, x, y);
      if (event.button.button == SDL_BUTTON_MIDDLE) {
        const bool otherButtons = (SDL_GetMouseState(nullptr, nullptr) & ~SDL_BUTTON_MMASK) != 0;
        const bool modifiers = (SDL_GetModState() & (KMOD_CTRL | KMOD_SHIFT)) != 0;
        MouseButtonPressed(input, MouseButton::Middle, x, y, !otherButtons && !modifiers);
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      const int y = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      WheelTurned(input, y);
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        if (platform.confirmClose && platform.confirmClose()) throw EndOfRun{0};
      } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // Until the program draws its screen at the new size, the old
        // picture stays in the corner.
        input.sizeChanged = true;
      } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        // The window keeps its own copy of the picture, so it is simply shown again.
        if (auto* sdl = dynamic_cast<SdlBackend*>(platform.backend.get())) sdl->Present();
      }
      break;
    default:
      break;
  }
}

std::unique_ptr<Backend> MakeSdlBackend(Platform& platform, std::string& message) {
  auto backend = std::make_unique<SdlBackend>();
  if (!backend->Open(message)) return nullptr;
  SDL_Window* window = backend->window();
  platform.confirmClose = [window] { return AskCloseWithMessageBox(window); };
  SdlBackend& sdl = *backend;
  platform.backend = std::move(backend);
  sdl.AwaitMaximised(platform);
  return std::move(platform.backend);
}

}  // namespace loghouse
