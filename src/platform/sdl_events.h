// The window backend's event handling, and synthetic SDL events that exercise
// it: tests push them into SDL's event queue and read the keys they produce.
// This header does not include SDL.
#pragma once

#include <string>

union SDL_Event;

namespace loghouse {

struct Platform;

// Turns one SDL event into keys, the mouse state, or the close question.
void HandleSdlEvent(Platform& platform, const SDL_Event& event);

// Synthetic events for the window backend; each returns false when SDL refused it.
// `keyName` is an SDL key name ("Left", "A", "Return", "Keypad Enter").
bool PushSdlKeyDown(const std::string& keyName, bool ctrl, bool shift);
bool PushSdlText(const std::string& utf8);
bool PushSdlMouseMotion(int x, int y);
bool PushSdlMouseButton(int button, int x, int y, int clicks);  // 1 left, 2 middle, 3 right
bool PushSdlWheel(int y);
bool PushSdlWindowClose();

}  // namespace loghouse
