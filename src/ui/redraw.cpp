// Layout, frames, the redraw pipeline and fitting.
#include "ui/redraw.h"

#include <cmath>

#include "base/language.h"
#include "base/cp866.h"
#include "ui/cursor_draw.h"
#include "output/extents_sink.h"
#include "output/screen_painter.h"

namespace loghouse {

// Lays out the screen, draws the window frames and marks, and runs the redraw and fit of the
// picture. FitAll measures the picture first, sets the view from its box and ends in RedrawAll,
// which clears the current window, paints the picture, lays the overlay on top and then updates
// the screen. The steps share g.view and the surface's one current viewport: helpers that need the
// whole window switch to it and go back to the drawing viewport, which is inset by winMargin. The
// several-window versions run the same steps after SelectWindow has made each window current.
void ClearClientArea(Canvas& c) {
  // A viewport covers left..right-1 and top..bottom-1: the whole client area
  // is cleared, its last column and row too, where the drawing window's frame
  // lies (left there it was a grey line at the right edge of the title screen).
  c.surface.SetViewport(0, 0, c.surface.ScreenWidth(), c.surface.ScreenHeight());
  c.surface.ClearViewport();
}

static void ComputeDrawingArea(Graphics& g) {
  const int w = g.surface.ScreenWidth(), h = g.surface.ScreenHeight();
  g.ui.layout = ComputeMenuLayout(w, h);
  g.view.drawLeft = 0;
  g.view.drawTop = 0;
  g.view.drawRight = g.ui.layout.drawRight;
  g.view.drawBottom = g.ui.layout.drawBottom;
}

void InitDisplay(Graphics& g) {
  ComputeDrawingArea(g);
  g.view.windowCount = 1;
  SetWindowGeometry(g.view, 1);
  g.view.scaleX = g.view.scaleY = g.view.scaleZ = 1;
  g.view.panX = g.view.panY = g.view.panZ = 0;
  g.view.winMargin = 2;
}

// InitDisplay must come first, since the shift steps below are quarters of the window size it
// sets. The view is remembered only after its matrix and work plane are set, so the stored view is
// the complete starting one.
void OpenGraphics(Graphics& g) {
  InitDisplay(g);
  auto& v = g.view;
  for (auto& slot : v.savedViews) slot = ViewSlot{};
  for (auto& slot : v.windowViews) slot = ViewSlot{};
  // Has to follow the loops above, which would otherwise empty this slot again.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) v.windowViews[7].matrix[i][j] = float(kStandardViews[4][i][j]);
  v.viewMatrix = kIdentity3;
  ApplyViewMatrix(v);
  v.plane = WorkPlane{};
  g.cursor.pos = {};
  SetGridStep(g.cursor, 10);
  v.shiftStepX = v.winW / 4;
  v.shiftStepY = v.winH / 4;
  v.arrowsRotate = 1;
  v.axesMarkerOn = 1;
  RememberView(v, 1, 0);
  ClearClientArea(g);
}

void SetDrawingViewport(Canvas& c) { RestoreDrawingViewport(c); }

static void SetWindowViewport(Canvas& c) {
  const auto& v = c.view;
  c.surface.SetViewport(v.winLeft, v.winTop, v.winLeft + v.winW - 1, v.winTop + v.winH - 1);
}

void DrawActiveWindowMark(Graphics& g) {
  SetWindowViewport(g);
  g.surface.SetColor(15);
  for (int y = 0; y < 8; ++y) g.surface.MoveTo(0, y), g.surface.LineTo(6, y);
  DrawTextAt(g, "0", 9, 8, g.ui.layout.textHeight, g.ui.layout.textHeight);
  SetDrawingViewport(g);
}

void SelectWindow(Graphics& g, int window) {
  // A number outside 1..7 leaves the current window, its view and its mark as they were.
  if (window < 1 || window > 7) return;
  // Erase the mark of the window that was current.
  SetWindowViewport(g);
  // The old mark is painted over while g.view still holds the old window's geometry; after
  // SetWindowGeometry its place would no longer be known here.
  g.surface.SetColor(0);
  g.surface.BufferBar(g.view.winLeft, g.view.winTop, g.view.winLeft + 23, g.view.winTop + 8);
  SetWindowGeometry(g.view, window);
  SetDrawingViewport(g);
  if (window >= 2) RestoreView(g.view, 2, window);
  DrawActiveWindowMark(g);
}

void DrawWindowFrame(Canvas& c) {
  const auto& v = c.view;
  auto& s = c.surface;
  SetWindowViewport(c);
  s.SetColor(c.colors.frameColor);
  s.SetLineStyle(0, 0, 0);
  const int w = v.winW, h = v.winH;
  s.MoveTo(1, 1), s.LineTo(w - 1, 1), s.LineTo(w - 1, h - 3), s.LineTo(1, h - 3), s.LineTo(1, 1);
  // Short ticks inside the frame at the middle of its four sides.
  s.MoveTo(2, h / 2), s.LineTo(3, h / 2);
  s.MoveTo(w - 2, h / 2), s.LineTo(w - 3, h / 2);
  s.MoveTo(w / 2, 2), s.LineTo(w / 2, 3);
  s.MoveTo(w / 2, h - 4), s.LineTo(w / 2, h - 5);
  SetDrawingViewport(c);
}

void LayOutClientArea(Graphics& g) {
  g.surface.InitFrameBuffer();
  ComputeDrawingArea(g);
  SetWindowGeometry(g.view, g.view.curWindow);
}

void InitScreenLayout(Graphics& g) {
  // The buffers follow the client area; the other windows' pictures stay.
  g.surface.InitFrameBuffer();
  ComputeDrawingArea(g);
  const int window = g.view.curWindow;
  SetWindowGeometry(g.view, window);
  SetWindowViewport(g);
  g.surface.ClearViewport();
  DrawWindowFrame(g);
  DrawActiveWindowMark(g);
  SetDrawingViewport(g);
}

void ShowUndefinedSlot(Graphics& g, std::string_view slotName) {
  std::string text(LabelVariant("Не определена процедура ;Procedure not defined ;Nie okre~slona procedura "_cp866,
                                g.ui.uiLanguage) +
                   std::string(slotName));
  ShowPrompt(g, 0, text, false);
  g.surface.ReadKey();
}

// Column `axis` of the matrix is that axis as projected: row 0 gives the shift to the right, row 1
// the shift up, subtracted because screen y grows downwards. With the identity matrix and length
// 40, X ends 40 pixels to the right, Y 40 pixels up, and Z shrinks to the point (x, y).
void DrawAxesMark(Canvas& c, int x, int y, int length, const Matrix3& m, bool labels) {
  static constexpr int kColours[3] = {11, 10, 14};
  static constexpr const char* kNames[3] = {"X", "Y", "Z"};
  auto& s = c.surface;
  for (int axis = 0; axis < 3; ++axis) {
    const double du = m[0][axis] * length, dv = m[1][axis] * length;
    s.SetColor(kColours[axis]);
    s.MoveTo(x, y);
    s.LineTo(x + int(std::lround(du)), y - int(std::lround(dv)));
    // Labels stand a quarter of the length beyond the line's end: for a shift of 40 the letter
    // starts at 50 - 2 = 48 pixels from x.
    if (labels)
      DrawTextAt(c, kNames[axis], x + int(std::lround(1.25 * du)) - 2,
                 y - int(std::lround(1.25 * dv)) + 3, 7, 7);
  }
}

void DrawOverlay(Graphics& g) {
  if (g.view.axesMarkerOn) {
    // The mark is placed from the edges of the whole window, so the viewport is widened for it and
    // narrowed again before the grid is drawn.
    SetWindowViewport(g);
    DrawAxesMark(g, 50, g.view.winH - 50, 40, g.view.projCoef, true);
    SetDrawingViewport(g);
  }
  DrawGrid(g, g.cursor.gridColor);
  if (g.view.originMarkerOn) DrawOriginMark(g);
  if (g.slots.drawOverlay) g.slots.drawOverlay(g);
  g.surface.SetColor(15);
}

void RedrawAll(Graphics& g) {
  g.surface.SetDirectDraw(0);
  g.surface.HidePointer();
  InitScreenLayout(g);
  // Without a draw slot the message waits for a key, and then the view is still remembered and the
  // overlay drawn.
  if (CurrentPicture(g).draw) {
    ScreenPainter painter(g);
    DrawCurrentPicture(g, painter);
  } else {
    ShowUndefinedSlot(g, "WID_RIS");
  }
  RememberView(g.view, 1, 0);
  DrawOverlay(g);
  g.surface.ShowPointer();
  g.surface.UpdateScreen();
}

static void ForEachShownWindow(Graphics& g, void (*action)(Graphics&)) {
  // The empty range 0..-1 stands for one window, so the action then does not run at all. Two
  // windows are numbers 2 and 3, four are 4 to 7, and the last one visited stays current.
  int first = 0, last = -1;
  if (g.view.windowCount == 2) first = 2, last = 3;
  if (g.view.windowCount == 4) first = 4, last = 7;
  for (int w = first; w <= last; ++w) {
    SelectWindow(g, w);
    action(g);
  }
}

void RedrawAllWindows(Graphics& g) { ForEachShownWindow(g, RedrawAll); }
void FitAllWindows(Graphics& g) { ForEachShownWindow(g, FitAll); }

Box2 DrawingExtents(Graphics& g, bool paper) {
  ExtentsSink sink(g.view, paper);
  DrawCurrentPicture(g, sink);
  return sink.box;
}

Box2 PictureExtents(Graphics& g) {
  if (const auto extents = CurrentPicture(g).extents) return extents(g);
  ShowUndefinedSlot(g, "WID_GRAN");
  // A box with a size of 1 each way, so that FitAll still has something to fit.
  return {0, 0, 1, 1};
}

void FitAll(Graphics& g) {
  const Box2 box = PictureExtents(g);
  FitBox(g.view, box.u1, box.v1, box.u2, box.v2);
  RememberView(g.view, 1, 0);
  // SelectWindow loads this stored view for windows 2 to 7, so the fit must be kept here or the
  // next selection would bring back the earlier view.
  RememberView(g.view, 2, g.view.curWindow);
  RedrawAll(g);
}

}  // namespace loghouse
