// Background colour menu and colour chooser.
#include "ui/color_menus.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "base/language.h"
#include "base/cp866.h"
#include "base/keys.h"
#include "ui/redraw.h"

namespace loghouse {

// Draws two prompts in the menu strip and feeds each key to a small state routine that decides
// what happens. The background menu keeps the four prompt lines, shows its own, hands one key to
// BackgroundMenuKey and repaints everything. The chooser draws its chart once, then loops: values
// and mark are drawn, a key is read, the mark is erased and ChooserKey names the next action. The
// selection and the caller's value table are shared with ChooserKey through the ColorChooser.
void BackgroundMenu(Graphics& g, int& key) {
  const auto saved = g.ui.promptText;
  const auto savedIsTriString = g.ui.promptIsTriString;
  // The first line holds a ";" (the key of the next scheme): its parts are
  // chosen one by one.
  const int language = g.ui.uiLanguage;
  // The parts are already in the chosen language, so false goes with the joined text. The scheme
  // is counted from 0 but shown from 1.
  ShowPrompt(g, 0,
             LabelVariant("         Цвет фона ;         Background ;         Kolor t~la "_cp866, language) +
                 std::to_string(g.colors.backgroundScheme + 1) + "   ; - " +
                 LabelVariant("следующий;next;nast~epny"_cp866, language),
             false);
  ShowPrompt(g, 1, " 1 Черный           4 Светло-серый; 1 Black            4 Light grey; 1 Czarny           4 Jasnoszary"_cp866);
  ShowPrompt(g, 2, " 2 Темно-серый      5 Белый; 2 Dark grey        5 White; 2 Ciemnoszary      5 Bia~ly"_cp866);
  ShowPrompt(g, 3, " 3 Серый; 3 Grey; 3 Szary"_cp866);
  key = g.surface.ReadKey();
  if (BackgroundMenuKey(g.colors, key) == BackgroundKeyResult::redrawOnly) {
    RedrawAll(g);
    return;
  }
  // The surface gets the new scheme before RedrawAll, so the repaint already uses it.
  g.surface.SetBackgroundScheme(g.colors.backgroundScheme);
  RedrawAll(g);
  for (int line = 0; line < 4; ++line) ShowPrompt(g, line, saved[line], savedIsTriString[std::size_t(line)]);
}

// Pads to two characters, so 7 gives " 7"; longer numbers keep all their digits, and 16 bytes hold
// any 32-bit int.
static std::string TwoChars(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d", value);
  return text;
}

void ChooseColorValue(Graphics& g, std::string_view title, int& colour,
                      std::array<int32_t, 16>& values, const InputNumberFn& inputNumber) {
  const std::string shownTitle = LabelVariant(title, g.ui.uiLanguage);
  auto& s = g.surface;
  const int u = s.ScreenWidth() / 20, w = u - 2, h = u / 5;
  auto x = [u](int i) { return 84 + i * u; };
  // A colour outside the table (such as the -1 of an earlier refusal) starts at colour 0.
  ColorChooser chooser{colour >= 0 && colour <= 15 ? colour : 0, &values};
  // Set after the chooser has taken its starting selection, so refusing needs no assignment of its
  // own.
  colour = -1;
  auto drawValues = [&](int textColour) {
    s.SetColor(textColour);
    for (int i = 0; i < 16; ++i) DrawTextAt(g, TwoChars(values[i]), x(i) + 8, 39, 7, h);
  };
  auto drawMark = [&](int markColour) {
    s.SetColor(markColour);
    DrawTextAt(g, "=====", x(chooser.selected) + 2, 32, 7, h);
    s.SetColor(g.colors.textColor);
  };
  bool drawAll = true;
  while (true) {
    if (drawAll) {
      ClearMenuArea(g);
      for (int i = 0; i < 16; ++i) {
        s.SetColor(i);
        s.SetLineStyle(0, 0, 0);
        // Colours 0 to 7 get the dashed style on the odd rows 3 to 15 alone; 8 to 15 fill every
        // row from 2 to 16.
        if (i < 8) s.SetLineStyle(4, 0x7777, 1);
        for (int y = 2; y <= 16; ++y) {
          if (i < 8 && y % 2 == 0) continue;
          s.MoveTo(x(i) + 2, y);
          s.LineTo(x(i) + w, y);
        }
        s.SetLineStyle(0, 0, 0);
        s.SetColor(g.colors.textColor);
        s.MoveTo(x(i) + 2, 2), s.LineTo(x(i) + w, 2), s.LineTo(x(i) + w, 16);
        s.LineTo(x(i) + 2, 16), s.LineTo(x(i) + 2, 2);
        DrawTextAt(g, TwoChars(i), x(i) + 8, 25, 7, h);
      }
      DrawTextAt(g, LabelVariant(" Цвет; Colour; Kolor"_cp866, g.ui.uiLanguage), 1, 25, 7, h);
      DrawTextAt(g, shownTitle, 1, 39, 7, h);
      drawAll = false;
    }
    drawValues(g.colors.textColor);
    DrawTextAt(g,
               LabelVariant("                      Штриховые линии                   Сплошные линии;"
                            "                      Dashed lines                      Solid lines;"
                            "                      Linie kreskowe                    Linie ci~ag~le"_cp866,
                            g.ui.uiLanguage),
               84, 53, 7, h);
    drawMark(g.colors.textColor);
    const int key = ReadWholeKey(g);
    // The mark is placed by chooser.selected, so it must be erased before ChooserKey can move the
    // selection.
    drawMark(g.colors.menuBackColor);
    // Erased while the table still holds the old numbers; otherwise changed digits would be drawn
    // over them.
    if (IsExtendedKey(key)) drawValues(g.colors.menuBackColor);
    switch (ChooserKey(chooser, key)) {
      case ChooserAction::redrawValues:
      case ChooserAction::ignore:
        break;
      case ChooserAction::inputValue: {
        float v = float(values[chooser.selected]);
        // Without an input function, or with a result other than 1, the table entry stays. A
        // stored 2.5 rounds to 3.
        if (inputNumber && inputNumber(g, shownTitle + " = ", v) == 1)
          values[chooser.selected] = int32_t(std::lround(v));
        drawAll = true;
        break;
      }
      case ChooserAction::accept:
        colour = chooser.selected;
        [[fallthrough]];
      case ChooserAction::refuse:
        s.SetColor(g.colors.textColor);
        RestoreDrawingViewport(g);
        return;
    }
  }
}

}  // namespace loghouse
