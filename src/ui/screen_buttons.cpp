// The screen buttons of the menu area: their layout and hit testing.
#include "base/cp866.h"
#include "base/language.h"
#include "ui/menu_state.h"

namespace loghouse {

// Builds the list of screen buttons and finds the one under a point. DefineScreenButtons empties
// the list and refills it through AddScreenButton, which moves each box from menu-area to screen
// coordinates, and HitScreenButton searches the result. The boxes are computed from ui.layout and
// the captions from ui.uiLanguage, so the list has to be defined again when either changes.
void AddScreenButton(MenuUi& ui, int left, int top, int right, int bottom, unsigned char key,
                     unsigned char extKey, std::string_view label) {
  // A button beyond the limit is dropped without notice.
  if (ui.buttons.size() >= kMaxScreenButtons) return;
  const int originY = ui.layout.drawBottom;
  ScreenButton button;
  button.left = left;
  button.right = right;
  // Tops count from the lower edge of the drawing area: with drawBottom 600, a top of -1 becomes
  // 599.
  button.top = top + originY;
  button.bottom = bottom + originY;
  button.key = key;
  button.extKey = extKey;
  button.label = std::string(label.substr(0, 80));
  ui.buttons.push_back(std::move(button));
}

void DefineScreenButtons(MenuUi& ui) {
  ui.buttons.clear();
  const int cw = ui.layout.menuColumnWidth;
  const int rp = ui.layout.linePitch + 1;
  AddScreenButton(ui, 0, -1, 2 * cw, rp - 1, keys::kEnter, 0, "");
  for (int k = 1; k <= 9; ++k) {
    // Digits run down the columns: 5 gives column 1, row 2, below the top row that Enter and the
    // title buttons take.
    const int column = (k - 1) / 3, row = (k - 1) % 3 + 1;
    AddScreenButton(ui, column * cw, row * rp - 1, (column + 1) * cw, (row + 1) * rp - 1,
                    static_cast<unsigned char>('0' + k), 0, "");
  }
  struct TitleButton {
    unsigned char key;
    // The captions are kept apart rather than as one "Russian;English" text,
    // because the background button's caption begins with ";".
    std::string_view russian, english, polish;
  };
  static constexpr TitleButton kTitleButtons[] = {{'/', "/-кнопки "_cp866, "/-buttons ", "/-przyciski "},
                                                  {';', ";-цвет фона "_cp866, ";-background ", ";-kolor t~la "},
                                                  {'X', "X-сетка "_cp866, "X-grid ", "X-siatka "},
                                                  {'?', "?-Help ", "?-Help ", "?-Help "}};
  // Integer division: a column of 202 pixels gives quarters of 50, and its last 2 pixels belong to
  // no title button.
  const int quarter = cw / 4;
  for (int i = 0; i < 4; ++i) {
    const TitleButton& b = kTitleButtons[i];
    AddScreenButton(ui, 2 * cw + i * quarter, -1, 2 * cw + (i + 1) * quarter, rp - 1, b.key, 0,
                    ui.uiLanguage == kEnglish  ? b.english
                    : ui.uiLanguage == kPolish ? b.polish
                                               : b.russian);
  }
  struct BlockButton {
    unsigned char key, extKey;
    std::string_view label;  // empty for the arrows, which are drawn as strokes
  };
  static constexpr BlockButton kViewBlock[3][3] = {
      {{'B', 0, " B "}, {0, keys::kUp, ""}, {0, keys::kPgUp, " Up "}},
      {{0, keys::kLeft, ""}, {'R', 0, " R "}, {0, keys::kRight, ""}},
      {{'Z', 0, " Z "}, {0, keys::kDown, ""}, {0, keys::kPgDn, " Dn "}},
  };
  // Square cells, a third of the menu area's height each, to the right of the three menu columns.
  const int s = ui.layout.menuAreaHeight / 3;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const BlockButton& b = kViewBlock[row][column];
      const int x = 3 * cw + column * s, y = row * s;
      AddScreenButton(ui, x, y, x + s, y + s, b.key, b.extKey, b.label);
    }
}

// Right and bottom edges are outside a box, so x equal to the column width hits 4, not 1. Where
// boxes overlap, the one added last wins. The result is null when nothing is hit, and it points
// into ui.buttons, so it must not be kept past the next DefineScreenButtons.
const ScreenButton* HitScreenButton(const MenuUi& ui, int x, int y) {
  const ScreenButton* hit = nullptr;
  for (const ScreenButton& b : ui.buttons)
    if (b.left <= x && x < b.right && b.top <= y && y < b.bottom) hit = &b;
  return hit;
}

}  // namespace loghouse
