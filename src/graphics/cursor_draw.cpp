// The grid, the origin mark, the standard cursor and the coordinate panel.
#include "graphics/cursor_draw.h"

#include <cmath>

#include "base/cp866.h"
#include "base/number_text.h"

namespace loghouse {
namespace {

// Draws the work-plane grid, the plane's axes and the cursor in exclusive-or over the picture, and
// writes the cursor's position beside the prompts. Points are given in the work plane's own
// coordinates and projected through the view to pixels. The drawing routines first select the
// viewport they need and put line style and exclusive-or mode back afterwards, since the surface
// keeps both between calls. PlanGrid does the grid's arithmetic without touching the surface, and
// DrawGrid follows its plan.
constexpr int kDashed = 1;

// Exclusive-or pixels are written by the depth-tested lines, which leave out
// their first point: a line from the left neighbour writes exactly (x, y).
void XorPixel(Surface& s, int x, int y) {
  s.MoveTo3D(x - 1, y, 0);
  s.LineTo3D(x, y, 0);
}

// The pixel at `a` is not written, so lines sharing that start don't cancel each other there.
void XorLine(Surface& s, const Pixel& a, const Pixel& b) {
  s.MoveTo3D(a.x, a.y, 0);
  s.LineTo3D(b.x, b.y, 0);
}

// The four arms of a small cross; its centre is the node's dot.
void XorCrossArms(Surface& s, const Pixel& p) {
  XorPixel(s, p.x - 1, p.y);
  XorPixel(s, p.x + 1, p.y);
  XorPixel(s, p.x, p.y - 1);
  XorPixel(s, p.x, p.y + 1);
}

int Nearest(double v) { return RoundToInt(v); }

}  // namespace

// Chooses the centre node, the node counts and the density. The scale is world units per pixel, so
// a grid whose step is two pixels or less in either direction keeps the plan's initial density.
GridPlan PlanGrid(const ViewState& view, const CursorState& cursor) {
  GridPlan plan;
  const float gx = cursor.gridStepX, gy = cursor.gridStepY;
  if (!(2 * view.scaleX < gx && 2 * view.scaleX < gy)) return plan;
  const auto at = [&](float x, float y) {
    const Vec3 w = PlaneToWorld(view.plane, {x, y, 0});
    return ProjectPoint(view, w.x, w.y, w.z);
  };
  // The projected origin and unit steps give the plane's two directions on the screen. Solving for
  // the pan point then yields its plane coordinates s and t.
  const Vec2 a = at(0, 0), b = at(1, 0), c = at(0, 1);
  const double e1u = b.u - a.u, e1v = b.v - a.v, e2u = c.u - a.u, e2v = c.v - a.v;
  const double det = e1u * e2v - e1v * e2u;
  double s = 0, t = 0;
  // A zero determinant means the plane is seen edge-on and has no single solution; s and t then
  // stay 0.
  if (det != 0) {
    s = ((view.panX - a.u) * e2v - (view.panY - a.v) * e2u) / det;
    t = ((view.panY - a.v) * e1u - (view.panX - a.u) * e1v) / det;
  }
  // A nearly edge-on plane gives huge values, which fall back to the plane's origin.
  if (std::abs(s) > 100000) s = 0;
  if (std::abs(t) > 100000) t = 0;
  // The centre snaps to a multiple of four steps, so the emphasised nodes stay at the same plane
  // points while the view pans. With step 100, s = 730 gives 730 / 400 = 1.825, rounded to 2,
  // hence 800.
  plan.s0 = float(4 * std::nearbyint(s / (4.0 * gx)) * gx);
  plan.t0 = float(4 * std::nearbyint(t / (4.0 * gy)) * gy);
  plan.nx = Nearest(double(view.winW) * view.scaleX / gx);
  plan.ny = Nearest(double(view.winH) * view.scaleY / gy);
  // With winW 800, scale 10 and step 100, nx is 80. A gridDensity of 8 gives 640, below 800, so
  // every node is drawn; 16 gives 1280, within 6400, so every fourth is.
  const double spread = double(plan.nx) * cursor.gridDensity;
  if (spread < view.winW)
    plan.density = GridDensity::full;
  else if (spread <= 8.0 * view.winW)
    plan.density = GridDensity::everyFourth;
  return plan;
}

void DrawGrid(Graphics& g, int colour) {
  const GridPlan plan = PlanGrid(g.view, g.cursor);
  if (plan.density == GridDensity::none) return;
  auto& s = g.surface;
  RestoreDrawingViewport(g);
  s.SetColor(colour);
  s.SetLineStyle(0, 0, 0);
  s.SetXorMode(1);
  const float gx = g.cursor.gridStepX, gy = g.cursor.gridStepY;
  const auto node = [&](int i, int j) {
    return PlaneToPixel(g.view, {plan.s0 + i * gx, plan.t0 + j * gy, 0});
  };
  const bool full = plan.density == GridDensity::full;
  for (int i = -plan.nx; i <= plan.nx; ++i) {
    for (int j = -plan.ny; j <= plan.ny; ++j) {
      const bool fourth = i % 4 == 0 && j % 4 == 0;
      if (!full && !fourth) continue;
      const Pixel p = node(i, j);
      XorPixel(s, p.x, p.y);
      // In the full grid every fourth node gets a cross; in the sparse one only the centre does,
      // the rest being single dots.
      if ((full && fourth) || (i == 0 && j == 0)) XorCrossArms(s, p);
    }
    // Checked once per column: a waiting key cuts the grid short, and the mode is still reset
    // below.
    if (s.KeyPressed()) break;
  }
  s.SetXorMode(0);
  s.SetColor(15);
}

void DrawOriginMark(Graphics& g) {
  static constexpr int kColours[3] = {11, 10, 14};
  static constexpr const char* kNames[3] = {"Xr", "Yr", "Zr"};
  auto& s = g.surface;
  const WorkPlane& plane = g.view.plane;
  RestoreDrawingViewport(g);
  const Vec3& o = plane.origin;
  const Pixel p0 = WorldToPixel(g.view, o.x, o.y, o.z);
  // 20 pixels in world units, so an axis parallel to the screen keeps that length at any zoom and
  // a tilted one looks shorter.
  const float length = 20 * g.view.scaleX;
  s.SetLineStyle(0, 0, 0);
  for (int axis = 0; axis < 3; ++axis) {
    const auto& r = plane.axes[std::size_t(axis)];
    const auto along = [&](double k) {
      return WorldToPixel(g.view, float(o.x + k * r[0]), float(o.y + k * r[1]), float(o.z + k * r[2]));
    };
    s.SetColor(kColours[axis]);
    s.SetXorMode(1);
    XorLine(s, p0, along(length));
    // The label is drawn in normal mode, so unlike the axis line it is not undone by drawing the
    // mark twice.
    s.SetXorMode(0);
    const Pixel label = along(1.25 * length);
    DrawTextAt(g, kNames[axis], label.x - 2, label.y + 3, 7, 7);
  }
  s.SetColor(15);
}

// Drawing it again with the same point, view and colour takes it off the picture.
void DrawStandardCursor(Graphics& g, const Vec3& c) {
  auto& s = g.surface;
  RestoreDrawingViewport(g);
  s.SetColor(g.colors.cursorColor);
  s.SetXorMode(1);
  s.SetLineStyle(kDashed, 0, 0);
  const Pixel centre = PlaneToPixel(g.view, c);
  const Pixel foot = PlaneToPixel(g.view, {c.x, c.y, 0});
  // The line down to the plane is left out when both ends share a pixel, as when z is 0.
  if (centre.x != foot.x || centre.y != foot.y) XorLine(s, centre, foot);
  // Each arm is one window width long in world units. At angle 0 the first line runs along the
  // plane's X and the second along its Y.
  const double L = double(g.view.winW) * g.view.scaleX, A = g.cursor.crossAngle;
  const double lc = L * std::cos(A), ls = L * std::sin(A);
  const auto at = [&](double dx, double dy) { return PlaneToPixel(g.view, {float(c.x + dx), float(c.y + dy), c.z}); };
  XorLine(s, at(-lc, -ls), at(lc, ls));
  XorLine(s, at(ls, -lc), at(-ls, lc));
  s.SetLineStyle(0, 0, 0);
  s.SetXorMode(0);
  s.SetColor(15);
}

void DrawCursorShape(Graphics& g, const Vec3& local) {
  if (g.slots.drawCursorShape)
    g.slots.drawCursorShape(g, local.x, local.y, local.z);
  else
    DrawStandardCursor(g, local);
}

std::array<std::string, 4> CursorPanelLines(const Vec3& local, const Vec3& world, int mouseFollow) {
  const auto line = [](const char* name, float l, float w) {
    return std::string(name) + "r" + FormatNumber(l, 8, 3) + " " + name + FormatNumber(w, 8, 3);
  };
  return {line("X", local.x, world.x), line("Y", local.y, world.y), line("Z", local.z, world.z),
          std::string(mouseFollow == 1 ? "/ - отключить мышку"_cp866 : "/ - включить мышку"_cp866)};
}

void ShowCursorCoordinates(Graphics& g, const Vec3& local) {
  auto& s = g.surface;
  const MenuLayout& m = g.ui.layout;
  // A panel line has 20 characters while its numbers fit 8 places: "Xr", 8, a space, "X", 8. A
  // charWidth of 12 gives cw 7 and a width of 160.
  const int cw = std::max(5, RoundToInt(0.6 * m.charWidth));
  const int width = (cw + 1) * 20;
  const int right = g.view.drawRight, top = g.view.drawBottom;
  s.SetDirectDraw(1);
  s.SetViewport(right - width, top, right, s.ScreenHeight() - 1);
  s.ClearViewport();
  s.SetColor(15);
  const auto lines = CursorPanelLines(local, PlaneToWorld(g.view.plane, local), g.cursor.mouseFollow);
  const int pitch = m.linePitch;
  // A pitch of 13 gives baselines 13, 27, 41 and 53.
  const int baselines[4] = {pitch, 2 * (pitch + 1) - 1, 3 * (pitch + 1) - 1, 4 * (pitch + 1) - 3};
  for (int k = 0; k < 4; ++k) DrawTextAt(g, lines[std::size_t(k)], 1, baselines[k], m.textHeight, cw);
  s.SetDirectDraw(0);
  RestoreDrawingViewport(g);
}

}  // namespace loghouse
