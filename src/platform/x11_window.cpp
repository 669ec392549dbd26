// WM_NAME in a form window managers decode, and the window destroyed from outside, through Xlib.
#include "platform/x11_window.h"

#include <SDL_syswm.h>

#include <atomic>


#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace loghouse {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

bool X11Window(SDL_Window* window, Display*& display, Window& handle) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  display = info.info.x11.display, handle = info.info.x11.window;
  return display != nullptr;
}

// Xlib's error handler takes no context, so the window it guards and what it
// saw live here; they are written before the handler is installed and by the
// handler on the one thread that talks to the display.
std::atomic<unsigned long> watchedWindow{0};
std::atomic<bool> watchedWindowGone{false};
XErrorHandler previousHandler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
  // The program has the one window (and SDL's drawables in it): a request
  // naming a window or drawable that does not exist means it was destroyed.
  // Once it is gone, SDL's own clean-up may fail in other ways too.
  if (watchedWindowGone.load() ||
      (watchedWindow.load() != 0 && (error->error_code == BadWindow || error->error_code == BadDrawable))) {
    watchedWindowGone = true;
    return 0;
  }
  return previousHandler ? previousHandler(display, error) : 0;
}

// Whether the watched window is still there: an unmapped window may be one
// that was destroyed, whose DestroyNotify SDL has not passed on yet.
bool WindowExists(Display* display) {
  XWindowAttributes attributes;
  const Status found = XGetWindowAttributes(display, Window(watchedWindow.load()), &attributes);
  XSync(display, False);
  return found != 0 && !watchedWindowGone.load();
}

}  // namespace

void SetDecodableWindowName(SDL_Window* window, const char* utf8) {
  Display* display = nullptr;
  Window handle = 0;
  if (!X11Window(window, display, handle)) return;
  char* list[] = {const_cast<char*>(utf8)};
  XTextProperty name{};
  // XStdICCTextStyle: STRING when every character is in Latin-1, else COMPOUND_TEXT.
  if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &name) < 0) return;
  XSetWMName(display, handle, &name);
  XFree(name.value);
  XFlush(display);
}

void WatchWindowDestroyed(SDL_Window* window) {
  Display* display = nullptr;
  Window handle = 0;
  if (!X11Window(window, display, handle)) return;
  watchedWindow = handle;
  watchedWindowGone = false;
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void GuardXErrors() {
  // SDL keeps the handler it finds for its own to call, and puts it back
  // before it closes its displays, where the last errors about a destroyed
  // window arrive: so it is installed before SDL starts.
  XErrorHandler before = XSetErrorHandler(&OnXError);
  if (before != &OnXError) previousHandler = before;
}

bool WatchedWindowGone() { return watchedWindowGone.load(); }

bool WindowWasDestroyed(const SDL_Event& event) {
  if (watchedWindowGone.load()) return true;
  if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if ((x.type == DestroyNotify && x.xdestroywindow.window == watchedWindow.load()) ||
      (x.type == UnmapNotify && x.xunmap.window == watchedWindow.load() && !WindowExists(x.xunmap.display))) {
    watchedWindowGone = true;
    return true;
  }
  return false;
}

#else

void SetDecodableWindowName(SDL_Window*, const char*) {}
void GuardXErrors() {}
void WatchWindowDestroyed(SDL_Window*) {}
bool WindowWasDestroyed(const SDL_Event&) { return false; }
bool WatchedWindowGone() { return false; }

#endif

}  // namespace loghouse
