// The grid, the origin mark, the standard cursor and the coordinate panel.
#include "ui/cursor_draw.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/fast_projection.h"
#include "base/language.h"
#include "base/cp866.h"
#include "base/number_text.h"
#include "base/worker_pool.h"

namespace loghouse {
namespace {

// Projects points of the work plane to pixels and draws the grid, axes, cursor and coordinate
// panel from them. PlanGrid picks the centre node and density, and DrawGrid turns that plan into
// one list of marks in g.gridMarks. Erasing by a second drawing works only while the view, plane,
// steps, position and colour are the same as in the first. The drawing routines switch
// exclusive-or off again and leave colour 15 set.
constexpr int kDashed = 1;

// Sets neither mode nor colour: the caller must have exclusive-or on already.
void XorLine(Surface& s, const Pixel& a, const Pixel& b) {
  s.MoveTo3D(a.x, a.y, 0);
  s.LineTo3D(b.x, b.y, 0);
}

int Nearest(double v) { return RoundToInt(v); }

}  // namespace

GridPlan PlanGrid(const ViewState& view, const CursorState& cursor) {
  GridPlan plan;
  const float gx = cursor.gridStepX, gy = cursor.gridStepY;
  // A step must be wider than two pixels in both directions, or the plan stays at none. With a
  // positive scale this also keeps zero steps out of the divisions below.
  if (!(2 * view.scaleX < gx && 2 * view.scaleX < gy)) return plan;
  const auto at = [&](float x, float y) {
    const Vec3 w = PlaneToWorld(view.plane, {x, y, 0});
    return ProjectPoint(view, w.x, w.y, w.z);
  };
  const Vec2 a = at(0, 0), b = at(1, 0), c = at(0, 1);
  const double e1u = b.u - a.u, e1v = b.v - a.v, e2u = c.u - a.u, e2v = c.v - a.v;
  // The projected unit steps along the plane's axes form a 2 by 2 system, solved for the plane
  // point that lands on (panX, panY). A plane seen edge-on gives det 0, and the centre stays at
  // the plane's origin.
  const double det = e1u * e2v - e1v * e2u;
  double s = 0, t = 0;
  if (det != 0) {
    s = ((view.panX - a.u) * e2v - (view.panY - a.v) * e2u) / det;
    t = ((view.panY - a.v) * e1u - (view.panX - a.u) * e1v) / det;
  }
  // A nearly edge-on plane has a tiny det and gives huge results; these go back to 0 rather than
  // to the limit.
  if (std::abs(s) > 100000) s = 0;
  if (std::abs(t) > 100000) t = 0;
  // Crosses are counted from the centre node, so whole groups of four steps keep them on the same
  // plane points when the picture shifts. With a step of 10, s = 93 gives 80.
  plan.s0 = float(4 * std::nearbyint(s / (4.0 * gx)) * gx);
  plan.t0 = float(4 * std::nearbyint(t / (4.0 * gy)) * gy);
  // A window 800 wide at scale 0.5 with step 10 gives 40 nodes on each side.
  plan.nx = Nearest(double(view.winW) * view.scaleX / gx);
  plan.ny = Nearest(double(view.winH) * view.scaleY / gy);
  // With gridDensity 10 and a window 800 wide, nx = 40 gives 400 and the full grid, nx = 200 gives
  // 2000 and every fourth node, and nx = 1000 gives none.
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
  // A dense grid has tens of thousands of marks. Their pixels are worked out
  // on the worker threads, each column into its own place of one list, and
  // the list goes to the surface in one call, which the renderer can mark in
  // bands. A waiting key still stops the grid after the column it came in.
  const bool full = plan.density == GridDensity::full;
  // Without the full density only every fourth node in both directions has a mark.
  const int step = full ? 1 : 4;
  // Starting at a multiple of four keeps node 0 in the sparse grid: nx = 10 gives -8, -4, 0, 4, 8.
  const int firstI = full ? -plan.nx : -(plan.nx / 4) * 4;
  const int firstJ = full ? -plan.ny : -(plan.ny / 4) * 4;
  // No column or no row when the window is too small for any node.
  const int columns = plan.nx < firstI ? 0 : (plan.nx - firstI) / step + 1;
  const int rows = plan.ny < firstJ ? 0 : (plan.ny - firstJ) / step + 1;
  // A node's dot is one mark; a node with a cross has four more, its arms.
  const auto crossed = [&](int i, int j) { return (full && i % 4 == 0 && j % 4 == 0) || (i == 0 && j == 0); };
  // Running totals: entry c is where column c begins in the list and the last entry is the size,
  // so tasks can write without locking.
  std::vector<std::size_t> columnStart(std::size_t(columns) + 1, 0);
  for (int c = 0; c < columns; ++c) {
    const int i = firstI + c * step;
    std::size_t marks = std::size_t(rows);
    // With no rows the cross counts below would still add marks that the fill never writes.
    if (rows == 0) marks = 0;
    else if (full && i % 4 == 0) marks += 4 * std::size_t((plan.ny - (-(plan.ny / 4) * 4)) / 4 + 1);
    else if (i == 0) marks += 4;
    columnStart[std::size_t(c) + 1] = columnStart[std::size_t(c)] + marks;
  }
  std::vector<Pixel>& marks = g.gridMarks;
  marks.resize(columnStart.back());
  const float gx = g.cursor.gridStepX, gy = g.cursor.gridStepY;
  const FastProjection projection(g.view);  // the pixels PlaneToPixel gives, at less cost
  // A few hundred marks are not worth waking the worker threads for.
  constexpr std::size_t kMarksPerTask = 2048;
  // At most one task per column, four per worker thread and one per 2048 marks: 10000 marks give
  // no more than 4 tasks.
  const int tasks = int(std::min<std::size_t>({std::size_t(columns), 4 * std::size_t(WorkerThreads()),
                                               std::max<std::size_t>(1, marks.size() / kMarksPerTask)}));
  RunParallel(tasks, [&](int task) {
    // Neighbouring shares meet without gap or overlap: 10 columns in 4 tasks split at 2, 5 and 7.
    // The product is 64-bit so that it cannot overflow.
    for (int c = int(std::int64_t(columns) * task / tasks); c < int(std::int64_t(columns) * (task + 1) / tasks); ++c) {
      const int i = firstI + c * step;
      std::size_t k = columnStart[std::size_t(c)];
      const auto mark = [&](int x, int y) { marks[k++] = {x, y}; };
      for (int j = firstJ; j <= plan.ny; j += step) {
        const Vec3 w = PlaneToWorld(g.view.plane, {plan.s0 + i * gx, plan.t0 + j * gy, 0});
        const Pixel p = projection.WorldToPixel(w.x, w.y, w.z);
        mark(p.x, p.y);
        if (crossed(i, j)) mark(p.x - 1, p.y), mark(p.x + 1, p.y), mark(p.x, p.y - 1), mark(p.x, p.y + 1);
      }
      // The counting loop and crossed() must agree, or a column would run into the next one's
      // place.
      assert(k == columnStart[std::size_t(c) + 1]);
    }
  });
  std::size_t shown = marks.size();
  for (int c = 0; c < columns; ++c) {
    if (!s.KeyPressed()) continue;
    shown = columnStart[std::size_t(c) + 1];
    break;
  }
  s.XorPixels(std::span<const Pixel>(marks.data(), shown));
  s.SetXorMode(0);
  s.SetColor(15);
}

void DrawOriginMark(Canvas& c) {
  static constexpr int kColours[3] = {11, 10, 14};
  static constexpr const char* kNames[3] = {"Xr", "Yr", "Zr"};
  auto& s = c.surface;
  const WorkPlane& plane = c.view.plane;
  RestoreDrawingViewport(c);
  const Vec3& o = plane.origin;
  const Pixel p0 = WorldToPixel(c.view, o.x, o.y, o.z);
  // Scaling by scaleX keeps the axes the same size on the screen at any zoom.
  const float length = 20 * c.view.scaleX;
  s.SetLineStyle(0, 0, 0);
  for (int axis = 0; axis < 3; ++axis) {
    const auto& r = plane.axes[std::size_t(axis)];
    const auto along = [&](double k) {
      return WorldToPixel(c.view, float(o.x + k * r[0]), float(o.y + k * r[1]), float(o.z + k * r[2]));
    };
    s.SetColor(kColours[axis]);
    s.SetXorMode(1);
    XorLine(s, p0, along(length));
    // The label is plain text, so exclusive-or goes off first; it sits a quarter of the length
    // beyond the line's end.
    s.SetXorMode(0);
    const Pixel label = along(1.25 * length);
    DrawTextAt(c, kNames[axis], label.x - 2, label.y + 3, 7, 7);
  }
  s.SetColor(15);
}

void DrawStandardCursor(Graphics& g, const Vec3& c) {
  auto& s = g.surface;
  RestoreDrawingViewport(g);
  s.SetColor(g.colors.cursorColor);
  s.SetXorMode(1);
  s.SetLineStyle(kDashed, 0, 0);
  const Pixel centre = PlaneToPixel(g.view, c);
  const Pixel foot = PlaneToPixel(g.view, {c.x, c.y, 0});
  // Seen from straight above, point and foot share a pixel and no height line is drawn, whatever
  // the height.
  if (centre.x != foot.x || centre.y != foot.y) XorLine(s, centre, foot);
  // Each arm is as long as the window is wide, in plane units. At angle 0 the first line runs
  // along local X and the second along local Y.
  const double L = double(g.view.winW) * g.view.scaleX, A = g.cursor.crossAngle;
  const double lc = L * std::cos(A), ls = L * std::sin(A);
  const auto at = [&](double dx, double dy) { return PlaneToPixel(g.view, {float(c.x + dx), float(c.y + dy), c.z}); };
  XorLine(s, at(-lc, -ls), at(lc, ls));
  XorLine(s, at(ls, -lc), at(-ls, lc));
  s.SetLineStyle(0, 0, 0);
  s.SetXorMode(0);
  s.SetColor(15);
}

// The cursor loop calls this again to erase, so a shape in the slot must also undo itself when
// drawn twice.
void DrawCursorShape(Graphics& g, const Vec3& local) {
  if (g.slots.drawCursorShape)
    g.slots.drawCursorShape(g, local.x, local.y, local.z);
  else
    DrawStandardCursor(g, local);
}

std::array<std::string, 4> CursorPanelLines(const Vec3& local, const Vec3& world, int mouseFollow, int uiLanguage) {
  const auto line = [](const char* name, float l, float w) {
    return std::string(name) + "r" + FormatNumber(l, 8, 3) + " " + name + FormatNumber(w, 8, 3);
  };
  return {line("X", local.x, world.x), line("Y", local.y, world.y), line("Z", local.z, world.z),
          LabelVariant(mouseFollow == 1 ? "/ - отключить мышку;/ - mouse off;/ - wy~l~acz mysz"_cp866
                                        : "/ - включить мышку;/ - mouse on;/ - w~l~acz mysz"_cp866,
                       uiLanguage)};
}

void ShowCursorCoordinates(Graphics& g, const Vec3& local) {
  auto& s = g.surface;
  const MenuLayout& m = g.ui.layout;
  const int cw = std::max(5, RoundToInt(0.6 * m.charWidth));
  const int width = (cw + 1) * 20;
  const int right = g.view.drawRight, top = g.view.drawBottom;
  s.SetDirectDraw(1);
  // Set before the clearing, so that only the panel between the picture's bottom and the screen's
  // is wiped.
  s.SetViewport(right - width, top, right, s.ScreenHeight() - 1);
  s.ClearViewport();
  s.SetColor(15);
  const auto lines = CursorPanelLines(local, PlaneToWorld(g.view.plane, local), g.cursor.mouseFollow, g.ui.uiLanguage);
  const int pitch = m.linePitch;
  // A pitch of 10 gives 10, 21, 32 and 41; the last line sits two pixels higher than even spacing
  // would put it.
  const int baselines[4] = {pitch, 2 * (pitch + 1) - 1, 3 * (pitch + 1) - 1, 4 * (pitch + 1) - 3};
  for (int k = 0; k < 4; ++k) DrawTextAt(g, lines[std::size_t(k)], 1, baselines[k], m.textHeight, cw);
  s.SetDirectDraw(0);
  RestoreDrawingViewport(g);
}

}  // namespace loghouse
