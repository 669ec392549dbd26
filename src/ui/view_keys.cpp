// View and display keys.
#include "ui/view_keys.h"

#include "ui/cursor_input.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "ui/color_menus.h"
#include "ui/cursor_input.h"
#include "base/language.h"
#include "base/cp866.h"
#include "base/keys.h"
#include "ui/menu_screen.h"
#include "ui/redraw.h"
#include "ui/work_plane.h"

namespace loghouse {

// Turns view keys into changes of the view state and then into redraws. PerformViewKey is the
// dispatcher: turning, shifting and zooming only alter g.view, and the dispatcher then calls
// ViewChanged once, while the saved-view, window-layout and zoom-window operations do their own
// remembering and redrawing. Window numbers depend on the layout: 1 alone, 2 and 3 for two
// windows, 4 to 7 for four. The current window's view has to be remembered before a layout change
// or a switch to another window.
void ViewChanged(Graphics& g) {
  RememberView(g.view, 1, 0);
  RememberView(g.view, 2, g.view.curWindow);
  RedrawAll(g);
}

// The step is multiplied by the scale, so one key press moves the picture by the same share of the
// window at any zoom. With shiftStepX 160 and scaleX 0.5, dx = 1 adds 80 to panX.
static void Shift(ViewState& v, int dx, int dy) {
  v.panX += dx * v.shiftStepX * v.scaleX;
  v.panY += dy * v.shiftStepY * v.scaleY;
}

// arrowsRotate decides what the plain arrows do, and Ctrl gives the other action, so both are
// within reach in either mode. Shift with an arrow turns about axis 3 in both modes. The opposite
// turn uses the same cosine with the sine negated. Only the state changes here; the caller has to
// redraw.
void TurnOrShiftKey(Canvas& g, int code) {
  auto& v = g.view;
  const double s = v.angleSin, c = v.angleCos;
  const bool rotate = v.arrowsRotate == 1;
  switch (code) {
    case keys::kLeft: rotate ? RotateView(v, 2, s, c) : Shift(v, 1, 0); break;
    case keys::kRight: rotate ? RotateView(v, 2, -s, c) : Shift(v, -1, 0); break;
    case keys::kUp: rotate ? RotateView(v, 1, -s, c) : Shift(v, 0, -1); break;
    case keys::kDown: rotate ? RotateView(v, 1, s, c) : Shift(v, 0, 1); break;
    case keys::kCtrlLeft: rotate ? Shift(v, 1, 0) : RotateView(v, 2, s, c); break;
    case keys::kCtrlRight: rotate ? Shift(v, -1, 0) : RotateView(v, 2, -s, c); break;
    case keys::kCtrlUp: rotate ? Shift(v, 0, -1) : RotateView(v, 1, -s, c); break;
    case keys::kCtrlDown: rotate ? Shift(v, 0, 1) : RotateView(v, 1, s, c); break;
    case keys::kShiftUp: case keys::kShiftLeft: RotateView(v, 3, s, c); break;
    case keys::kShiftRight: case keys::kShiftDown: RotateView(v, 3, -s, c); break;
    default: return;
  }
}

// The mouse pixel relative to the drawing viewport, when it is in the drawing area.
static bool MouseInDrawing(Canvas& c, int& px, int& py) {
  int x = 0, y = 0, buttons = 0;
  c.surface.GetMouseState(x, y, buttons);
  // Wide enough for any position and viewport origin.
  const auto relative = [](int at, int left, int margin) {
    // The difference is clamped before it is narrowed, so an extreme position ends at the int
    // limits instead of wrapping round.
    return int(std::clamp<long long>(static_cast<long long>(at) - left - margin, INT_MIN, INT_MAX));
  };
  px = relative(x, c.view.winLeft, c.view.winMargin);
  py = relative(y, c.view.winTop, c.view.winMargin);
  // The test uses screen coordinates with the right and bottom edges excluded, not the relative px
  // and py. Those two are filled in before it, so a caller may use them even when the result is
  // false.
  return x >= c.view.drawLeft && x < c.view.drawRight && y >= c.view.drawTop &&
         y < c.view.drawBottom;
}

// A smaller scale means a closer view, so this is asked before zooming in only; zooming out needs
// no such check.
static bool ZoomInAllowed(const ViewState& v) { return v.scaleX > kMinScale; }

// The result of MouseInDrawing is ignored on purpose of the wheel and zoom keys: they zoom about
// the mouse pixel wherever it is, unlike "+" and "_", which do nothing outside the drawing area.
void ZoomAtMouse(Canvas& c, float k, bool in) {
  int px = 0, py = 0;
  MouseInDrawing(c, px, py);
  ZoomAboutPixel(c.view, px, py, k, in);
}

// The rubber band of the zoom window, drawn in exclusive-or as the cursor
// shape: a dashed cross over the whole window at the cursor, or a dashed
// rectangle from the first corner to it.
static void DrawRubberBand(Canvas& c, const Vec3& local, const Pixel* corner) {
  // In exclusive-or mode a second drawing at the same point removes the first, so the band can
  // follow the cursor without a redraw of the picture. Line style, write mode and colour are set
  // back at the end so that later drawing is solid and overwrites.
  auto& s = c.surface;
  RestoreDrawingViewport(c);
  s.SetColor(c.colors.cursorColor);
  s.SetXorMode(1);
  s.SetLineStyle(1, 0, 0);
  const Pixel p = PlaneToPixel(c.view, local);
  const auto line = [&s](int x1, int y1, int x2, int y2) {
    s.MoveTo3D(x1, y1, 0);
    s.LineTo3D(x2, y2, 0);
  };
  if (!corner) {
    line(0, p.y, c.view.winW, p.y);
    line(p.x, 0, p.x, c.view.winH);
  } else {
    line(corner->x, corner->y, p.x, corner->y);
    line(p.x, corner->y, p.x, p.y);
    line(p.x, p.y, corner->x, p.y);
    line(corner->x, p.y, corner->x, corner->y);
  }
  s.SetLineStyle(0, 0, 0);
  s.SetXorMode(0);
  s.SetColor(15);
}

// Reads two corners with the cursor input and fits the view to the box between them. The view is
// changed only after both corners are in; an ending key at either question leaves through the
// early return.
void ZoomWindow(Graphics& g) {
  // The cursor shape of the caller comes back however the zoom ends.
  struct ShapeBack {
    // The old shape is copied into this guard before the slot is overwritten below. Its destructor
    // puts it back on each return path, including the two early ones.
    Graphics& g;
    decltype(GraphicsSlots::drawCursorShape) shape;
    ~ShapeBack() { g.slots.drawCursorShape = std::move(shape); }
  } back{g, g.slots.drawCursorShape};
  g.slots.drawCursorShape = [](Graphics& gr, float x, float y, float z) { DrawRubberBand(gr, {x, y, z}, nullptr); };
  const auto read = [&g](std::string_view prompt, Key& key) {
    // An installed reader takes the place of the standard one. It gets the key as an int, so the
    // key goes through k and is copied back for the check after the call.
    if (g.slots.readCursorPoint) {
      int k = key;
      const Vec3 p = g.slots.readCursorPoint(g, prompt, k);
      key = k;
      return p;
    }
    return ReadCursorPoint(g, prompt, key);
  };
  // These keys give up the zoom, Enter included; a point read with another key counts as a corner.
  auto ends = [](int key) { return key == keys::kEnter || key == keys::kEsc || key == '[' || key == ']'; };
  Key key = 0;
  const Vec3 a = read("Окно. Укажите угол;Window. Pick a corner;Okno. Wska~z naro~znik"_cp866, key);
  if (ends(key)) return;
  const Pixel corner = PlaneToPixel(g.view, WorldToPlane(g.view.plane, a));
  // The shape outlives this statement in the slot, so it captures the corner by value and hands
  // DrawRubberBand the address of its own copy.
  g.slots.drawCursorShape = [corner](Graphics& gr, float x, float y, float z) {
    DrawRubberBand(gr, {x, y, z}, &corner);
  };
  const Vec3 b = read("Окно. Укажите другой угол;Window. Pick the other corner;Okno. Wska~z drugi naro~znik"_cp866, key);
  if (ends(key)) return;
  // The corners may be picked in either order: u values 30 and 10 give the box 10 to 30. The
  // comparison is made in the projected plane, because the box must be upright on the screen and
  // not in the world.
  const auto pa = ProjectPoint(g.view, a.x, a.y, a.z), pb = ProjectPoint(g.view, b.x, b.y, b.z);
  FitBox(g.view, std::min(pa.u, pb.u), std::min(pa.v, pb.v), std::max(pa.u, pb.u),
         std::max(pa.v, pb.v));
  RememberView(g.view, 2, g.view.curWindow);
  RememberView(g.view, 1, 0);
  RedrawAll(g);
}

void DrawViewMarks(Canvas& g, bool standard) {
  for (int i = 1; i <= 9; ++i) {
    // The marks stand 70 pixels apart, from x = 20 for view 1 to x = 580 for view 9.
    const int x = 70 * i - 50;
    g.surface.SetColor(g.colors.textColor);
    DrawTextAt(g, std::string(1, char('0' + i)), x, 18, 7, 14);
    Matrix3 m = standard ? kStandardViews[i] : kIdentity3;
    if (!standard)
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m[r][c] = g.view.savedViews[i].matrix[r][c];
    DrawAxesMark(g, x, 30, 12, m, false);
  }
  g.surface.SetColor(g.colors.textColor);
}

void RememberViewKey(Graphics& g) {
  ClearMenuArea(g);
  DrawTextAt(g, LabelVariant("Запомнить вид (1...9) :;Remember the view (1...9) :;Zapami~etaj widok (1...9) :"_cp866, g.ui.uiLanguage), 1, 8, 7, 7);
  DrawViewMarks(g, false);
  const int d = ReadWholeKey(g) - '0';
  RememberView(g.view, 1, d);
  RememberView(g.view, 2, d);
  RestoreDrawingViewport(g);
}

// A digit 1 to 9 restores a saved view, and 0 leads to a second question about the standard ones.
// Another key leaves the view as it is, but the steps at the end still run, since the prompt has
// cleared the menu area and the viewport must be put back.
void RecallViewKey(Graphics& g) {
  ClearMenuArea(g);
  DrawTextAt(g, LabelVariant("Вызвать вид (0-Стандартный, 1...9) :;Recall a view (0-Standard, 1...9) :;"
                                "Przywo~laj widok (0-Standardowy, 1...9) :"_cp866, g.ui.uiLanguage),
             1, 8, 7, 7);
  DrawViewMarks(g, false);
  const int d = ReadWholeKey(g) - '0';
  if (d >= 1 && d <= 9) {
    RestoreView(g.view, 1, d);
  } else if (d == 0) {
    ClearMenuArea(g);
    DrawTextAt(g, LabelVariant("Вызвать стандартный вид (1...9) :;Recall a standard view (1...9) :;"
                                  "Przywo~laj widok standardowy (1...9) :"_cp866, g.ui.uiLanguage),
               1, 8, 7, 7);
    DrawViewMarks(g, true);
    const int k = ReadWholeKey(g) - '0';
    if (k >= 1 && k <= 9) RestoreView(g.view, 0, k);
  }
  RememberView(g.view, 2, g.view.curWindow);
  RememberView(g.view, 1, 0);
  RestoreDrawingViewport(g);
  RedrawAll(g);
}

static void ClearDrawingArea(Canvas& c) {
  const auto& v = c.view;
  // drawRight and drawBottom are the first pixels outside the area, while the viewport takes its
  // last pixels, hence the - 1.
  c.surface.SetViewport(v.drawLeft, v.drawTop, v.drawRight - 1, v.drawBottom - 1);
  c.surface.ClearViewport();
}

void ShowOneWindow(Graphics& g) {
  RememberView(g.view, 2, g.view.curWindow);
  g.view.windowCount = 1;
  SelectWindow(g, 1);
  RedrawAll(g);
}

// The whole area is cleared first, so nothing of the former layout stays between the new windows.
// Drawing all windows changes the current one, so window 2 is selected last.
void ShowTwoWindows(Graphics& g) {
  ClearDrawingArea(g);
  RememberView(g.view, 2, g.view.curWindow);
  g.view.windowCount = 2;
  RedrawAllWindows(g);
  SelectWindow(g, 2);
}

void ShowFourWindows(Graphics& g) {
  ClearDrawingArea(g);
  RememberView(g.view, 2, g.view.curWindow);
  // Windows 4, 5 and 6 take standard views 1, 2 and 3; window 7 keeps the view it had. This must
  // come after RememberView, which would otherwise write the old view over a standard one when the
  // current window is among these three.
  for (int w = 4; w <= 6; ++w)
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) g.view.windowViews[w].matrix[r][c] = float(kStandardViews[w - 3][r][c]);
  g.view.windowCount = 4;
  RedrawAllWindows(g);
  SelectWindow(g, 4);
}

// Cycles within the numbers of the layout: 2, 3, 2 for two windows and 4, 5, 6, 7, 4 for four.
// With a single window there is nowhere to go and nothing is redrawn.
void NextWindow(Graphics& g) {
  auto& v = g.view;
  if (v.windowCount == 1) return;
  RememberView(v, 2, v.curWindow);
  int next = v.curWindow + 1;
  if (v.windowCount == 2 && next > 3) next = 2;
  if (v.windowCount == 4 && (next > 7 || next < 4)) next = 4;
  SelectWindow(g, next);
  RedrawAll(g);
}

void ToggleShading(Graphics& g) {
  g.view.shadedView = 1 - g.view.shadedView;
  if (g.slots.drawOverlay) g.slots.drawOverlay(g);
  RedrawAll(g);
}

// True means the key is used up, even when it had no visible effect, such as zooming in at the
// smallest scale. False hands the key back to the caller, which may give it a meaning of its own.
bool PerformViewKey(Graphics& g, int key) {
  auto& v = g.view;
  if (IsExtendedKey(key)) {
    const int code = ExtendedCode(key);
    switch (code) {
      case keys::kLeft: case keys::kRight: case keys::kUp: case keys::kDown:
      case keys::kCtrlLeft: case keys::kCtrlRight: case keys::kCtrlUp: case keys::kCtrlDown:
      case keys::kShiftLeft: case keys::kShiftRight: case keys::kShiftUp: case keys::kShiftDown:
        TurnOrShiftKey(g, code);
        break;
      // Zooming in stops at the smallest scale.
      case keys::kPgUp:
        if (ZoomInAllowed(v)) ZoomStep(v, true);
        break;
      case keys::kPgDn: ZoomStep(v, false); break;
      case keys::kWheelForward: case keys::kZoomIn:
        if (ZoomInAllowed(v)) ZoomAtMouse(g, 1.2f, true);
        break;
      case keys::kWheelBack: case keys::kZoomOut: ZoomAtMouse(g, 1.2f, false); break;
      default: return false;
    }
    ViewChanged(g);
    return true;
  }
  switch (key) {
    case '+': case '_': {
      int px = 0, py = 0;
      if (!MouseInDrawing(g, px, py)) return false;
      if (key == '_' || ZoomInAllowed(v)) ZoomAboutPixel(v, px, py, 1.4f, key == '+');
      ViewChanged(g);
      return true;
    }
    case '-': case '=': {  // redraw only, with the mouse in the drawing area
      int px = 0, py = 0;
      if (!MouseInDrawing(g, px, py)) return false;
      RedrawAll(g);
      return true;
    }
    // The four keys set what the arrows do and how far, so nothing needs redrawing. "," turns by
    // 15 degrees and "<" by 5; "." shifts by a quarter of the window and ">" by an eighth, for
    // example 160 and 80 pixels at a width of 640.
    case ',': v.arrowsRotate = 1, v.angleSin = std::sin(M_PI / 12), v.angleCos = std::cos(M_PI / 12); return true;
    case '<': v.arrowsRotate = 1, v.angleSin = std::sin(M_PI / 36), v.angleCos = std::cos(M_PI / 36); return true;
    case '.': v.arrowsRotate = 0, v.shiftStepX = v.winW / 4, v.shiftStepY = v.winH / 4; return true;
    case '>': v.arrowsRotate = 0, v.shiftStepX = v.winW / 8, v.shiftStepY = v.winH / 8; return true;
    case 'B': FitAll(g); return true;
    case 'G': PlaneDepthKey(g); return true;
    case 'E': PlaneParallelKey(g); return true;
    case 'X': GridStepKey(g); return true;
    case 'Z': ZoomWindow(g); return true;
    case keys::kCtrlV: RememberViewKey(g); return true;
    case 'V': RecallViewKey(g); return true;
    case '!': ShowOneWindow(g); return true;
    case '@': ShowTwoWindows(g); return true;
    case '$': ShowFourWindows(g); return true;
    case keys::kTab: NextWindow(g); return true;
    case keys::kCtrlR: {
      // Drawing every window selects each in turn; the user's window is current after.
      const int user = v.curWindow;
      RedrawAllWindows(g);
      SelectWindow(g, user);
      RedrawAll(g);
      return true;
    }
    case keys::kCtrlB: {
      const int user = v.curWindow;
      FitAllWindows(g);
      SelectWindow(g, user);
      FitAll(g);
      return true;
    }
    case 'R': ClearClientArea(g); RedrawAll(g); return true;
    // Unlike "R", which redraws just the current window, these keys draw all windows and the menu
    // again.
    case '/': case '%': {
      const int user = v.curWindow;
      ClearClientArea(g);
      RedrawAllWindows(g);
      SelectWindow(g, user);
      RedrawAll(g);
      RedrawMenu(g);
      return true;
    }
    case keys::kCtrlQ: ToggleShading(g); return true;
    case keys::kCtrlN:
      if (g.slots.drawOverlay) g.slots.drawOverlay(g);
      RedrawAll(g);
      return true;
    // A program need not fill this slot. The key then reports the slot by name and still counts as
    // performed.
    case keys::kCtrlD:
      if (g.slots.deleteLastObject)
        g.slots.deleteLastObject(g);
      else
        ShowUndefinedSlot(g, "WID_DELLAST");
      return true;
    case keys::kCtrlY:
      if (g.slots.redoLastChange)
        g.slots.redoLastChange(g);
      else
        ShowUndefinedSlot(g, "WID_REDO");
      return true;
    case '?':  // the information menu, when the program has one
      if (!g.slots.infoMenu) return false;
      g.slots.infoMenu(g);
      return true;
    case ';': {
      int out = 0;
      BackgroundMenu(g, out);
      return true;
    }
    default: return false;
  }
}

}  // namespace loghouse
