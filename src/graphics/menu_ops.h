// What the menus, prompts and editors need from the keyboard, the mouse, the
// screen and the view. The graphics layer fills these slots; a test fills them
// with a scripted key source and recorders. An empty slot does nothing.
#pragma once

#include <functional>
#include <string_view>

#include "graphics/menu_state.h"

namespace loghouse {

enum class MenuColor { text, menuBack };

struct MenuOps {
  // Keys and mouse.
  std::function<unsigned char()> readKey;             // waits for one byte of the key stream
  std::function<void(int& x, int& y)> mousePosition;  // last mouse position, client pixels
  std::function<void(bool shown)> showPointer;
  std::function<void(int ms)> delay;

  // Drawing in the menu area.
  std::function<void(const MenuUi&)> drawMenu;
  // Clears the menu area; leaves its viewport (from drawBottom - 2) and the text colour selected.
  std::function<void()> clearMenuArea;
  // Sets the viewport of the prompt lines (x 0..W, y drawBottom..H).
  std::function<void()> promptViewport;
  std::function<void()> restoreViewport;  // the drawing area's viewport again
  std::function<void(MenuColor)> selectColor;
  // Draws text at x, baseline y of the current viewport, at TextHeight and CharWidth.
  std::function<void(std::string_view text, int x, int y)> drawText;
  std::function<void(int mode)> setTextMode;  // 0 normal, 1 editing
  // Told the text a prompt line now holds, for layers that redraw the lines.
  std::function<void(int line, std::string_view text, bool triString)> promptShown;

  // The view.
  std::function<bool(int x, int y)> inDrawingArea;  // the client pixel lies in the drawing area
  std::function<float()> horizontalScale;
  std::function<void(float factor, bool in)> zoomAtMouse;
  std::function<void(bool in)> zoomStep;      // PgUp (in) and PgDn
  std::function<void(int code)> turnOrShift;  // arrows, Ctrl- and Shift-arrows
  std::function<void()> viewChanged;          // remember the view and redraw
  std::function<void()> redrawAll;
  // The interface language was switched (Ctrl-K); the slot redraws the picture.
  std::function<void(int language)> languageChanged;
  // The action of a global key, given as its Latin capital or control code.
  std::function<void(unsigned char key)> globalKey;
};

// Calls the slot when it is filled.
template <typename Slot, typename... Args>
void CallSlot(const Slot& slot, Args&&... args) {
  if (slot) slot(std::forward<Args>(args)...);
}

}  // namespace loghouse
