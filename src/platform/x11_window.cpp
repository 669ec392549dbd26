// WM_NAME in a form window managers decode, through Xlib.
#include "platform/x11_window.h"

#include <SDL_syswm.h>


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

#else

void SetDecodableWindowName(SDL_Window*, const char*) {}

#endif

}  // namespace loghouse
