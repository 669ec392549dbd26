// Menus, prompt lines and typed numbers: the loop every command talks to the
// user through, and the key reader that performs the view and display keys
// itself while a menu waits.
#pragma once

#include <cfloat>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "base/cp866.h"
#include "ui/menu_ops.h"
#include "ui/menu_state.h"

namespace loghouse {

// The key a global key is known by: its Latin capital or control code, for
// the Latin letters in both cases and their twins of the Russian layout
// (code page 866); 0 when the key is not a global key.
unsigned char GlobalKeyCanonical(unsigned char key);

// Performs one global key; returns false (doing nothing) for other keys.
bool DoGlobalKey(MenuUi& ui, MenuOps& ops, unsigned char key);

// Thrown by a global key that changed the house under every menu waiting
// (an undo or a redo): what those menus and their commands refer to may be
// gone, so they all end. The main menu and each main-menu command catch it.
struct CommandInterrupted {};

// What one key read by a waiting menu turned out to be.
enum class MenuKeyKind {
  viewKey,     // a view key: performed, the picture redrawn
  displayKey,  // a global display key: performed, the menu must be drawn again
  key,         // a key for the menu's caller (a click outside every button is Space)
};
struct MenuKey {
  MenuKeyKind kind = MenuKeyKind::key;
  unsigned char key = 0;  // for MenuKeyKind::key
};

// Reads one key and performs the view and display keys.
MenuKey ReadMenuKey(MenuUi& ui, MenuOps& ops);

// Waits for one byte of the key stream where the program waits for the user:
// when the window changes size meanwhile, the screen is laid out and drawn
// again at the new size (ops.sizeChanged) and the wait goes on.
unsigned char ReadKeyAtWait(MenuOps& ops);

// Shows the title and items 1..count of ui.items and returns the key chosen.
// Digits beyond count are ignored, except those in `hiddenKeys` (keys a menu
// accepts without showing an item for them); choosing a number item asks for
// its value.
unsigned char ShowMenu(MenuUi& ui, MenuOps& ops, int count, std::string_view hiddenKeys = {});

// Prints the language variant of `text` on prompt line 0..3 (line 0 clears
// the menu area first) and keeps it. A text that is the same in every
// language and may hold ";" passes triString = false.
void ShowPrompt(MenuUi& ui, MenuOps& ops, int line, std::string_view text, bool triString = true);

// Waits for one key, as "press any key" and yes/no questions do: a navigation
// key is taken whole (its 0 and its code) and gives 0, so that its code is not
// left behind to be read as a letter.
unsigned char ReadAnyKey(MenuOps& ops);

// Reads a typed number after the prompt: 1 stored, 0 empty input (value
// unchanged), -1 refused (value unchanged). At most kMaxNumberText
// characters are taken (a key past them is refused with a message); a number
// outside `range` is refused with a message that gives the range, and the
// prompt waits for another.
int InputNumber(MenuUi& ui, MenuOps& ops, std::string_view prompt, float& value, NumberRange range = kAnyNumber);
int InputInteger(MenuUi& ui, MenuOps& ops, std::string_view prompt, int& value, NumberRange range = kAnyNumber);

// The second prompt line of a message that waits for a key, in each language.
inline constexpr std::string_view kPressAnyKeyLine =
    " Нажмите любую клавишу; Press any key; Naci~snij dowolny klawisz"_cp866;

}  // namespace loghouse
