// Synthetic SDL events, pushed into SDL's queue as the window system would.
#include <SDL.h>

#include <cstring>

#include "platform/sdl_events.h"

namespace loghouse {

namespace {

// Builds synthetic SDL events and queues them for the window backend. Each function zeroes an
// event, fills in the fields of its kind, takes the window id from FirstWindowId and hands the
// event to Push. SDL_PushEvent gives 1 when queued, 0 when filtered and a negative number on
// error, so the last two become false.
bool Push(SDL_Event& event) { return SDL_PushEvent(&event) == 1; }

// Without a focused window it falls back to id 1, the first id SDL gives out; with no such window
// the events carry id 0.
Uint32 FirstWindowId() {
  SDL_Window* window = SDL_GetKeyboardFocus();
  if (!window) window = SDL_GetWindowFromID(1);
  return window ? SDL_GetWindowID(window) : 0;
}

}  // namespace

bool PushSdlKeyDown(const std::string& keyName, bool ctrl, bool shift) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.windowID = FirstWindowId();
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = SDL_GetKeyFromName(keyName.c_str());
  event.key.keysym.scancode = SDL_GetScancodeFromName(keyName.c_str());
  if (event.key.keysym.sym == SDLK_UNKNOWN) return false;
  event.key.keysym.mod = Uint16((ctrl ? KMOD_LCTRL : 0) | (shift ? KMOD_LSHIFT : 0));
  return Push(event);
}

bool PushSdlText(const std::string& utf8) {
  SDL_Event event{};
  // The text needs room for its closing zero too, since memcpy below copies size + 1 bytes.
  if (utf8.size() >= sizeof(event.text.text)) return false;
  event.type = SDL_TEXTINPUT;
  event.text.windowID = FirstWindowId();
  std::memcpy(event.text.text, utf8.c_str(), utf8.size() + 1);
  return Push(event);
}

bool PushSdlMouseMotion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = FirstWindowId();
  event.motion.x = x;
  event.motion.y = y;
  return Push(event);
}

bool PushSdlMouseButton(int button, int x, int y, int clicks) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.windowID = FirstWindowId();
  event.button.button = Uint8(button);
  event.button.state = SDL_PRESSED;
  event.button.clicks = Uint8(clicks);
  event.button.x = x;
  event.button.y = y;
  return Push(event);
}

bool PushSdlWheel(int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.windowID = FirstWindowId();
  event.wheel.y = y;
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  return Push(event);
}

bool PushSdlWindowClose() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = FirstWindowId();
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  return Push(event);
}

}  // namespace loghouse
