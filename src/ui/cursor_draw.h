// What the cursor and the work plane draw: the grid of the plane and its
// density rules, the plane's origin mark, the standard cursor cross with its
// height line, and the coordinate panel at the right end of the menu strip.
// Everything but the panel and the mark's labels is drawn in exclusive-or, so
// drawing it a second time erases it.
#pragma once

#include <array>
#include <string>

#include "ui/graphics.h"

namespace loghouse {

// What the grid shows at the current scale.
enum class GridDensity { none, full, everyFourth };
struct GridPlan {
  GridDensity density = GridDensity::none;
  float s0 = 0, t0 = 0;  // plane point of the centre node, a multiple of four steps
  int nx = 0, ny = 0;    // nodes drawn on each side of it
};
GridPlan PlanGrid(const ViewState& view, const CursorState& cursor);
// Dots at the nodes and small crosses at every fourth node, in `colour`.
void DrawGrid(Graphics& g, int colour);
// The plane's local axes at its origin, labelled "Xr", "Yr", "Zr".
void DrawOriginMark(Canvas& c);

// The cross through local point c, turned by the cross angle, and a line down
// to its foot on the plane when it is above or below it.
void DrawStandardCursor(Graphics& g, const Vec3& local);
// The application's cursor shape, or the standard one.
void DrawCursorShape(Graphics& g, const Vec3& local);

// The four lines of the coordinate panel: local and world coordinates, and
// what "/" does to the mouse.
std::array<std::string, 4> CursorPanelLines(const Vec3& local, const Vec3& world, int mouseFollow,
                                            int uiLanguage = 0);
void ShowCursorCoordinates(Graphics& g, const Vec3& local);

}  // namespace loghouse
