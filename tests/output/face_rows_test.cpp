// The rows of a shaded face: for every row the crossings of its edges are
// interpolated by integer division from the first (or the last) vertex, rows
// outside the client area are left out, and the rows reach the surface in
// order. Checked against that division written out, for random triangles
// (large, thin, flat, partly above and below the client area, with depths that
// need more than 32 bits in the interpolation).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "base/colors.h"
#include "ui/redraw.h"
#include "output/view_draw.h"
#include "support/headless_surface.h"

namespace loghouse {
namespace {

class RowRecorder : public test_support::HeadlessSurface {
 public:
  RowRecorder() : HeadlessSurface(320, 200) {}
  void SpanXY(int x1, int y, int depth1, int x2, int depth2) override {
    rows.push_back({x1, y, depth1, x2, depth2});
  }
  void SpansXY(const DepthSpan* batch, std::size_t count) override { rows.insert(rows.end(), batch, batch + count); }
  std::vector<DepthSpan> rows;
};

bool operator==(const DepthSpan& a, const DepthSpan& b) {
  return a.x1 == b.x1 && a.y == b.y && a.depth1 == b.depth1 && a.x2 == b.x2 && a.depth2 == b.depth2;
}

// The rows of a triangle with projected vertices v, as the division gives them.
std::vector<DepthSpan> RowsByDivision(PixelDepth v[3], int top, int bottom) {
  std::vector<DepthSpan> rows;
  if (std::max({v[0].y, v[1].y, v[2].y}) < top || std::min({v[0].y, v[1].y, v[2].y}) > bottom) return rows;
  std::sort(v, v + 3, [](const PixelDepth& a, const PixelDepth& b) { return a.y < b.y; });
  auto at = [](const PixelDepth& from, const PixelDepth& to, int y, int& x, int& d) {
    const std::int64_t dy = to.y == from.y ? 1 : std::int64_t(to.y) - from.y;
    x = from.x + int(((std::int64_t(to.x) - from.x) * (y - from.y)) / dy);
    d = from.depth + int(((std::int64_t(to.depth) - from.depth) * (y - from.y)) / dy);
  };
  for (int y = std::max(v[0].y, top); y <= std::min(v[1].y, bottom); ++y) {
    DepthSpan s{0, y, 0, 0, 0};
    at(v[0], v[1], y, s.x1, s.depth1);
    at(v[0], v[2], y, s.x2, s.depth2);
    rows.push_back(s);
  }
  for (int y = std::max(v[1].y + 1, top); y <= std::min(v[2].y, bottom); ++y) {
    DepthSpan s{0, y, 0, 0, 0};
    at(v[2], v[1], y, s.x1, s.depth1);
    at(v[2], v[0], y, s.x2, s.depth2);
    rows.push_back(s);
  }
  return rows;
}

TEST(FaceRows, EveryRowIsTheTruncatedInterpolationOfItsEdges) {
  RowRecorder surface;
  Graphics g(surface);
  OpenGraphics(g);
  InitScreenLayout(g);
  g.view.shadedView = 1;
  SetDrawColor(g.colors, surface, 11);  // a colour class above 0: every face is filled
  const int top = -g.view.winTop - g.view.winMargin, bottom = surface.ScreenHeight() - 1 + top;
  std::mt19937 random(3);
  std::uniform_real_distribution<float> spread(-150, 150), wide(-400, 400), deep(-4e9f, 4e9f);
  std::uniform_int_distribution<int> kind(0, 3);
  int rowsSeen = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    Vec3 p[3];
    for (Vec3& q : p) {
      const int k = kind(random);
      q = {k == 1 ? wide(random) : spread(random), k == 2 ? wide(random) : spread(random), spread(random)};
      if (k == 3) q.z = deep(random);  // depths far apart: products beyond 32 bits
    }
    if (trial % 5 == 0) p[2].y = p[1].y;  // a flat edge
    surface.rows.clear();
    DrawTriangle3D(g, p[0], p[1], p[2]);
    PixelDepth v[3];
    for (int k = 0; k < 3; ++k) v[k] = WorldToPixelDepth(g.view, p[k].x, p[k].y, p[k].z);
    const auto expected = RowsByDivision(v, top, bottom);
    ASSERT_EQ(surface.rows.size(), expected.size()) << "trial " << trial;
    for (std::size_t i = 0; i < expected.size(); ++i)
      ASSERT_TRUE(surface.rows[i] == expected[i])
          << "trial " << trial << " row " << expected[i].y << ": " << surface.rows[i].x1 << ","
          << surface.rows[i].depth1 << " " << surface.rows[i].x2 << "," << surface.rows[i].depth2 << " expected "
          << expected[i].x1 << "," << expected[i].depth1 << " " << expected[i].x2 << "," << expected[i].depth2;
    rowsSeen += int(expected.size());
  }
  EXPECT_GT(rowsSeen, 20000);
}

}  // namespace
}  // namespace loghouse
