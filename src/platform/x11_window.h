// The X11 side of the window that SDL leaves out: a WM_NAME that window
// managers reading only it can decode, and the end of the run when another
// client destroys the window. On other video drivers these do nothing.
#pragma once

#include <SDL.h>

namespace loghouse {

// Sets WM_NAME to `utf8` typed STRING (ISO Latin-1) when the title can be
// written so, else COMPOUND_TEXT; _NET_WM_NAME keeps the UTF-8 title SDL gave it.
void SetDecodableWindowName(SDL_Window* window, const char* utf8);

// Installs the handler of X errors that WatchWindowDestroyed relies on;
// called before SDL_Init.
void GuardXErrors();

// Asks for the window's X events and makes X errors about windows harmless
// once the window is gone: without this, Xlib ends the process with status 1
// on the first request to a window another client destroyed.
void WatchWindowDestroyed(SDL_Window* window);

// True when `event` says the watched window was destroyed, or an X request
// already failed because it was.
bool WindowWasDestroyed(const SDL_Event& event);

// True once the watched window is known to be destroyed.
bool WatchedWindowGone();

}  // namespace loghouse
