// The X11 side of the window that SDL leaves out: a WM_NAME that window
// managers reading only it can decode. On other video drivers it does nothing.
#pragma once

#include <SDL.h>

namespace loghouse {

// Sets WM_NAME to `utf8` typed STRING (ISO Latin-1) when the title can be
// written so, else COMPOUND_TEXT; _NET_WM_NAME keeps the UTF-8 title SDL gave it.
void SetDecodableWindowName(SDL_Window* window, const char* utf8);

}  // namespace loghouse
