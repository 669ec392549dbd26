// Dimensions built in the drawing store.
#include "documents/dimension_line.h"

#include <cmath>
#include <cstdio>

namespace loghouse {

namespace {

// Dimensions shorter than this get their line carried past both ends.
constexpr float kShortDimension = 12;
constexpr float kShortExtension = 8;

Vec3 At(float x, float y) { return {x, y, 0}; }

}  // namespace

std::string DimensionValueText(float value) {
  char text[48];
  const double v = value;
  if (!std::isfinite(v)) return "?";
  const double whole = std::round(v);
  if (std::fabs(v - whole) <= 0.01)
    std::snprintf(text, sizeof text, "%.0f", whole == 0 ? 0.0 : whole);
  else
    std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

DimensionGeometry DimensionLayout(const DimensionParams& s) {
  DimensionGeometry g;
  const float nl = std::hypot(s.nx, s.ny);
  const float nx = nl > 0 ? s.nx / nl : 0, ny = nl > 0 ? s.ny / nl : 1;
  // The measured direction, read left to right or bottom to top.
  float tx = ny, ty = -nx;
  if (tx < 0 || (tx == 0 && ty < 0)) tx = -tx, ty = -ty;
  const float level = s.x1 * nx + s.y1 * ny + s.offset;
  const float a1 = s.x1 * tx + s.y1 * ty, a2 = s.x2 * tx + s.y2 * ty;
  const float length = std::fabs(a2 - a1);
  g.value = s.divisor != 0 ? length / s.divisor : 0;
  g.text = std::string(s.before) + DimensionValueText(g.value) + std::string(s.after);
  auto point = [&](float along, float across) { return At(along * tx + across * nx, along * ty + across * ny); };
  // Extension lines from the points to 1.5 mm beyond the dimension line.
  const float d1 = level - (s.x1 * nx + s.y1 * ny), d2 = level - (s.x2 * nx + s.y2 * ny);
  const float over1 = d1 >= 0 ? 1.5f : -1.5f, over2 = d2 >= 0 ? 1.5f : -1.5f;
  g.extension1[0] = At(s.x1, s.y1);
  g.extension1[1] = point(a1, level + over1);
  g.extension2[0] = At(s.x2, s.y2);
  g.extension2[1] = point(a2, level + over2);
  const float lo = std::fmin(a1, a2), hi = std::fmax(a1, a2);
  const float extra = length < kShortDimension ? kShortExtension : 0;
  g.line[0] = point(lo - extra, level);
  g.line[1] = point(hi + extra, level);
  // Ticks at 45 degrees through the ends of the measured length.
  const float t = 0.4f * s.textHeight;
  g.tick1[0] = point(a1 - t, level - t);
  g.tick1[1] = point(a1 + t, level + t);
  g.tick2[0] = point(a2 - t, level - t);
  g.tick2[1] = point(a2 + t, level + t);
  // The text over the line, centred on its middle (plus the shift); it reads
  // along (tx, ty) with its top toward (-ty, tx).
  const float charWidth = 0.75f * s.textHeight;
  const float textLength = charWidth * float(g.text.size());
  const float ux = -ty, uy = tx;
  const float middle = (a1 + a2) / 2 + s.textShift, gap = 0.3f * s.textHeight;
  const float bx = middle * tx + level * nx + gap * ux, by = middle * ty + level * ny + gap * uy;
  g.text1 = At(bx - tx * textLength / 2, by - ty * textLength / 2);
  g.text2 = At(bx + tx * textLength / 2, by + ty * textLength / 2);
  g.text3 = At(g.text1.x + ux * s.textHeight, g.text1.y + uy * s.textHeight);
  return g;
}

void DimensionLine(Drawing& d, const DimensionParams& dim) {
  const DimensionGeometry g = DimensionLayout(dim);
  BeginSegments(d);
  for (const Vec3* pair : {g.extension1, g.extension2, g.line, g.tick1, g.tick2})
    for (int k = 0; k < 2; ++k) AddPoint(d, pair[k].x, pair[k].y, 0);
  EndObject(d);
  AddText(d, g.text, g.text1, g.text2, g.text3, 0);
}

void HorizontalChain(Drawing& d, const std::vector<float>& positions, float y, float offset, float divisor,
                     float textHeight) {
  for (std::size_t i = 1; i < positions.size(); ++i) {
    DimensionParams dim;
    dim.x1 = positions[i - 1], dim.y1 = y;
    dim.x2 = positions[i], dim.y2 = y;
    dim.nx = 0, dim.ny = 1;
    dim.offset = offset;
    dim.divisor = divisor;
    dim.textHeight = textHeight;
    DimensionLine(d, dim);
  }
}

}  // namespace loghouse
