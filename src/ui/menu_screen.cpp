// Drawing the menu strip and the menu operations over the graphics state.
#include "ui/menu_screen.h"

#include <string>

#include "base/keys.h"
#include "ui/redraw.h"
#include "ui/view_keys.h"

namespace loghouse {
namespace {

// The arrow of a view button as strokes on a grid of quarter sides: points
// (in quarters, x right, y down) of the shaft and the two halves of the head.
struct ArrowStrokes {
  unsigned char extKey;
  int shaft[4];
  int headLeft[4];
  int headRight[4];
};
// On this grid 2 is the middle of a side: the up arrow runs from (2, 3) to its tip at (2, 1). Each
// shaft ends at the tip, and both head strokes start there.
constexpr ArrowStrokes kArrows[] = {
    {keys::kUp, {2, 3, 2, 1}, {2, 1, 1, 2}, {2, 1, 3, 2}},
    {keys::kDown, {2, 1, 2, 3}, {2, 3, 1, 2}, {2, 3, 3, 2}},
    {keys::kLeft, {3, 2, 1, 2}, {1, 2, 2, 1}, {1, 2, 2, 3}},
    {keys::kRight, {1, 2, 3, 2}, {3, 2, 2, 1}, {3, 2, 2, 3}},
};

void DrawArrow(Canvas& c, const ScreenButton& b, const ArrowStrokes& a) {
  // Whole-number division drops the remainder, so a button 30 wide has qx = 7 and its middle falls
  // at left + 14.
  const int qx = (b.right - b.left) / 4, qy = (b.bottom - b.top) / 4;
  auto stroke = [&](const int (&p)[4]) {
    c.surface.MoveTo(b.left + p[0] * qx, b.top + p[1] * qy);
    c.surface.LineTo(b.left + p[2] * qx, b.top + p[3] * qy);
  };
  stroke(a.shaft);
  stroke(a.headLeft);
  stroke(a.headRight);
}

void WholeClientViewport(Canvas& c) {
  c.surface.SetViewport(0, 0, c.surface.ScreenWidth() - 1, c.surface.ScreenHeight() - 1);
}

}  // namespace

void DrawScreenButton(Canvas& c, const MenuUi& ui, const ScreenButton& b) {
  auto& s = c.surface;
  // A button's right and bottom lie just outside it, so taking 2 off leaves the same one-pixel
  // margin as adding 1 at the left and top: columns 0 to 193 get a bevel from 1 to 192.
  const int l = b.left + 1, t = b.top + 1, r = b.right - 2, bt = b.bottom - 2;
  s.SetColor(c.colors.bevelLightColor);
  // The pen goes round without lifting: the dark strokes start at the top right corner where the
  // light ones stop, so nothing may move it in between.
  s.MoveTo(l, bt), s.LineTo(l, t), s.LineTo(r, t);
  s.SetColor(c.colors.bevelDarkColor);
  s.LineTo(r, bt), s.LineTo(l, bt);
  s.SetColor(c.colors.textColor);
  DrawTextFit(c, b.label, b.left + 4, (b.top + b.bottom + ui.layout.textHeight) / 2,
              ui.layout.textHeight, ui.layout.charWidth, b.right - b.left - 2);
}

void DrawMenu(Graphics& g) {
  MenuUi& ui = g.ui;
  // RedrawScreen reads this flag after a size change to choose between the menu and the prompt
  // lines.
  ui.promptsShown = false;
  const MenuLayout& m = ui.layout;
  // The buttons are rebuilt from the current layout before they are drawn, and the code below
  // relies on their order: 0 the title, 1..9 the items.
  DefineScreenButtons(ui);
  ClearMenuArea(g);
  auto& s = g.surface;
  // Clearing leaves the menu area's own viewport selected, but the frame and buttons use client
  // coordinates and would land too low in it.
  WholeClientViewport(g);
  s.SetColor(g.colors.menuBackColor);
  s.MoveTo(0, m.drawBottom), s.LineTo(m.drawRight - 1, m.drawBottom);
  s.LineTo(m.drawRight - 1, m.drawBottom + m.menuAreaHeight - 1);
  s.LineTo(0, m.drawBottom + m.menuAreaHeight - 1), s.LineTo(0, m.drawBottom);
  for (const ScreenButton& b : ui.buttons) DrawScreenButton(g, ui, b);
  s.SetColor(g.colors.textColor);
  for (const ScreenButton& b : ui.buttons)
    for (const ArrowStrokes& a : kArrows)
      if (b.key == 0 && b.extKey == a.extKey) DrawArrow(g, b, a);
  const ScreenButton& title = ui.buttons[0];
  DrawTextFit(g, std::string(9, ' ') + ui.items[0].label + ui.items[0].valueText, title.left + 1,
              title.bottom - 5, m.textHeight, m.charWidth, 2 * (m.menuColumnWidth - m.charWidth));
  // Buttons past menuCount keep their bevel but get no text; the limit of 9 keeps k inside the
  // item table and its number a single digit.
  for (int k = 1; k <= ui.menuCount && k <= 9; ++k) {
    const ScreenButton& b = ui.buttons[std::size_t(k)];
    const MenuItem& item = ui.items[std::size_t(k)];
    DrawTextFit(g, std::string(" ") + char('0' + k) + " " + item.label + item.valueText, b.left + 1,
                b.bottom - 5, m.textHeight, m.charWidth, m.menuColumnWidth - m.charWidth);
  }
  // Picture drawing that follows expects this viewport; with the whole client area still selected
  // it could run over the strip.
  RestoreDrawingViewport(g);
  s.SetColor(15);
}

MenuOps MakeMenuOps(Graphics& g) {
  MenuOps ops;
  ops.readKey = [&g] { return static_cast<unsigned char>(g.surface.ReadKey()); };
  ops.waitForKeyOrSizeChange = [&g] { return g.surface.WaitForKeyOrSizeChange(); };
  ops.sizeChanged = [&g] { RedrawScreen(g); };
  ops.mousePosition = [&g](int& x, int& y) {
    int buttons = 0;
    g.surface.GetMouseState(x, y, buttons);
  };
  ops.showPointer = [&g](bool shown) { shown ? g.surface.ShowPointer() : g.surface.HidePointer(); };
  ops.drawMenu = [&g](const MenuUi&) { DrawMenu(g); };
  ops.clearMenuArea = [&g] { ClearMenuArea(g); };
  ops.promptViewport = [&g] {
    g.surface.SetViewport(0, g.view.drawBottom, g.surface.ScreenWidth(), g.surface.ScreenHeight());
  };
  ops.restoreViewport = [&g] { RestoreDrawingViewport(g); };
  ops.selectColor = [&g](MenuColor c) {
    g.surface.SetColor(c == MenuColor::text ? g.colors.textColor : g.colors.menuBackColor);
  };
  ops.drawText = [&g](std::string_view text, int x, int y) {
    DrawTextAt(g, text, x, y, g.ui.layout.textHeight, g.ui.layout.charWidth);
  };
  ops.setTextMode = [&g](int mode) { g.textMode = mode; };
  // A picture redraw lays out the screen afresh, which clears the window's
  // menu strip too; the menu that waits is drawn again over it.
  ops.viewKey = [&g](Key key) {
    // The false result, given before any redraw, is how ReadMenuKey learns that a navigation key
    // moved nothing and that it must call redrawAll itself.
    if (!PerformViewKey(g, key)) return false;
    RedrawMenu(g);
    return true;
  };
  ops.redrawAll = [&g] {
    RedrawAll(g);
    RedrawMenu(g);
  };
  return ops;
}

void RedrawMenu(Graphics& g) {
  if (g.ui.menuCount > 0) DrawMenu(g);
}

void RedrawScreen(Graphics& g) {
  // A screen set in this slot replaces windows, menu and prompts alike, so none of them is drawn
  // after it.
  if (g.slots.drawScreen) {
    LayOutClientArea(g);
    g.slots.drawScreen(g);
    g.surface.UpdateScreen();
    return;
  }
  // Every window is laid out again; the user's window stays current.
  const int window = g.view.curWindow;
  if (g.view.windowCount > 1) {
    RedrawAllWindows(g);
    SelectWindow(g, window);
  } else {
    RedrawAll(g);
  }
  if (!g.ui.promptsShown && g.ui.menuCount > 0) {
    DrawMenu(g);
  } else {
    // These are copies because ShowPrompt stores each text it prints in the same arrays while the
    // loop is still reading them.
    const auto text = g.ui.promptText;
    const auto triString = g.ui.promptIsTriString;
    for (int line = 0; line < 4; ++line) {
      const std::size_t i = std::size_t(line);
      if (line == 0 || !text[i].empty()) ShowPrompt(g, line, text[i], triString[i]);
    }
  }
  g.surface.UpdateScreen();
}

}  // namespace loghouse
