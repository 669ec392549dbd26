// What the menus, prompts and editors need from the keyboard, the mouse, the
// screen and the view. The graphics state fills these slots over itself; a
// test fills them with a scripted key source and recorders. The key source,
// the mouse, the view keys and the redraw must be filled (an empty one is a
// programming error); an empty drawing slot draws nothing.
#pragma once

#include <cassert>
#include <functional>
#include <string_view>

#include "base/keys.h"
#include "ui/menu_state.h"

namespace loghouse {

enum class MenuColor { text, menuBack };

struct MenuOps {
  // Keys and mouse.
  std::function<unsigned char()> readKey;             // waits for one byte of the key stream
  // Blocks until a key waits (false) or the window has changed size (true);
  // empty: the size never changes.
  std::function<bool()> waitForKeyOrSizeChange;
  // Lays the screen out at the window's new size and draws what it shows again.
  std::function<void()> sizeChanged;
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

  // The view. Performs a view or display key and says whether it was one:
  // an extended key as Extended(code), the zoom keys "+", "_", "-" and "=",
  // and a global key as its canonical code.
  std::function<bool(Key key)> viewKey;
  std::function<void()> redrawAll;
};

// Calls a drawing slot when it is filled.
template <typename Slot, typename... Args>
void CallSlot(const Slot& slot, Args&&... args) {
  if (slot) slot(std::forward<Args>(args)...);
}

// Calls a slot that must be filled.
template <typename Slot, typename... Args>
auto CallRequired(const Slot& slot, Args&&... args) {
  assert(slot && "a required menu operation is not connected");
  return slot(std::forward<Args>(args)...);
}

}  // namespace loghouse
