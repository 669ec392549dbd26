// The state of the menu strip at the bottom of the window: its geometry, the
// menu item table, the screen buttons, the prompt lines, the interface
// language and the typing alphabet. One run (or one test) holds one MenuUi.
#pragma once

#include <array>
#include <cfloat>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/keys.h"

namespace loghouse {

// Sizes of the menu area, from the client area's width and height.
struct MenuLayout {
  int width = 640, height = 480;  // client area
  int textHeight = 7;
  int linePitch = 13;
  int menuAreaHeight = 56;
  int menuColumnWidth = 194;
  int charWidth = 7;
  int drawBottom = 424;  // top of the menu area, bottom of the drawing area
  int drawRight = 640;   // right edge of the drawing area
};
MenuLayout ComputeMenuLayout(int width, int height);

// The numbers a prompt takes, both ends included.
struct NumberRange {
  float min = -FLT_MAX, max = FLT_MAX;
  bool Holds(float value) const { return value >= min && value <= max; }
};
inline constexpr NumberRange kAnyNumber{};
// A sign, every integer digit of the largest float, a point, and the
// decimals that tell two floats apart: more characters mean nothing more.
inline constexpr std::size_t kMaxNumberText =
    1 + (std::numeric_limits<float>::max_exponent10 + 1) + 1 + std::numeric_limits<float>::max_digits10;

struct MenuItem {
  std::string label;      // at most 80 characters
  std::string valueText;  // filler and formatted number, at most 80 characters
  int kind = 0;           // 0 plain, 1 number item (chosen, its value is typed)
  float number = 0;
  // The numbers a number item takes; none: those its cell has room for.
  std::optional<NumberRange> range;
  // What the item was made from, so that a language switch can relabel it.
  std::string source;
  float shownValue = 0;
  int width = 0, decimals = 0;
};
inline constexpr int kMenuItemKindPlain = 0;
inline constexpr int kMenuItemKindNumber = 1;

// A rectangle of the client area that turns a click into a key.
struct ScreenButton {
  int left = 0, right = 0, top = 0, bottom = 0;  // hit when left <= x < right, top <= y < bottom
  unsigned char key = 0;                          // 0 for an extended key
  unsigned char extKey = 0;                       // the extended code, 0 if none
  std::string label;
};
inline constexpr std::size_t kMaxScreenButtons = 103;

struct MenuUi {
  MenuLayout layout;
  std::array<MenuItem, 10> items;  // 0 the title, 1..9 the items
  int menuCount = 0;
  std::vector<ScreenButton> buttons;  // at most kMaxScreenButtons
  std::array<std::string, 4> promptText;  // the texts prompt lines 0..3 show
  bool promptsShown = false;  // the strip shows the prompt lines (line 0 cleared it), not the menu
  std::array<bool, 4> promptIsTriString{};  // whether each was shown as a language variant
  // A "Русский;English;Polski" text the next menu shows on prompt line 0 in
  // place of its items (its keys still work), once: what an undo did.
  std::string notice;
  int uiLanguage = 0;    // 0 Russian, 1 English, 2 Polish
  int alphabetMode = 0;  // typing alphabet: 0 Latin, 1 Russian, 2 Greek
};

// --- The item table -------------------------------------------------------

void SetMenuItem(MenuUi& ui, int index, std::string_view triString);
void SetMenuValueItem(MenuUi& ui, int index, std::string_view triString, float value, int width,
                      int decimals);
void SetMenuNumberItem(MenuUi& ui, int index, std::string_view triString, float value, int width,
                       int decimals, std::optional<NumberRange> range = std::nullopt);
// The numbers item `index` takes when typed: its own range, or those whose
// value text still leaves a space in its cell with the current label.
NumberRange MenuItemRange(const MenuUi& ui, int index);
// Makes the labels and value texts again from their texts in the current
// language (after the language was switched while a menu waits).
void RelabelMenuItems(MenuUi& ui);
float GetMenuNumber(const MenuUi& ui, int index);
int GetMenuInteger(const MenuUi& ui, int index);

// --- Screen buttons -------------------------------------------------------

// Adds a button with coordinates relative to the button origin (x 0, y
// drawBottom); a button beyond the capacity is ignored.
void AddScreenButton(MenuUi& ui, int left, int top, int right, int bottom, unsigned char key,
                     unsigned char extKey, std::string_view label);
// The buttons of a menu: the title, the nine items down the columns, the four
// buttons over the title's third column and the 3 x 3 view block.
void DefineScreenButtons(MenuUi& ui);
// The last registered button that holds the point, or null.
const ScreenButton* HitScreenButton(const MenuUi& ui, int x, int y);

}  // namespace loghouse
