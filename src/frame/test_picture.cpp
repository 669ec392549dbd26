// The test picture: a frame, the three line styles, a shaded box with depth-tested
// edges, a dashed line passing behind it and one in front, marks and the palette.
#include "frame/test_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/platform.h"

namespace loghouse {

namespace {

struct Vertex {
  double x, y, depth;
};

// Fills a triangle row by row with depth-tested spans.
void FillTriangle(PlatformOps& ops, Vertex a, Vertex b, Vertex c) {
  std::array<Vertex, 3> v = {a, b, c};
  std::sort(v.begin(), v.end(), [](const Vertex& p, const Vertex& q) { return p.y < q.y; });
  const auto along = [](const Vertex& p, const Vertex& q, double y) {
    const double t = q.y == p.y ? 0 : (y - p.y) / (q.y - p.y);
    return Vertex{p.x + t * (q.x - p.x), y, p.depth + t * (q.depth - p.depth)};
  };
  for (int y = int(std::ceil(v[0].y)); y <= int(std::floor(v[2].y)); ++y) {
    const Vertex long_ = along(v[0], v[2], y);
    const Vertex short_ = y < v[1].y ? along(v[0], v[1], y) : along(v[1], v[2], y);
    ops.SpanXY(int(std::lround(long_.x)), y, int(long_.depth), int(std::lround(short_.x)), int(short_.depth));
  }
}

void FillQuad(PlatformOps& ops, int color, Vertex a, Vertex b, Vertex c, Vertex d) {
  ops.SetColor(color);
  FillTriangle(ops, a, b, c);
  FillTriangle(ops, a, c, d);
}

void Edge(PlatformOps& ops, Vertex a, Vertex b) {
  constexpr int kLift = 2;  // edges a little nearer than the faces they bound
  ops.MoveTo3D(int(std::lround(a.x)), int(std::lround(a.y)), int(a.depth) + kLift);
  ops.LineTo3D(int(std::lround(b.x)), int(std::lround(b.y)), int(b.depth) + kLift);
}

// Text-free marks of 4 pixels half-size: diagonal cross, square, upright cross, diamond.
void DrawMarks(PlatformOps& ops, int x, int y) {
  ops.SetColor(13);
  ops.LineXY(x - 4, y - 4, x + 4, y + 4);
  ops.LineXY(x - 4, y + 4, x + 4, y - 4);
  x += 20;
  ops.SetColor(9);
  ops.MoveTo(x - 4, y - 4);
  ops.LineTo(x + 4, y - 4);
  ops.LineTo(x + 4, y + 4);
  ops.LineTo(x - 4, y + 4);
  ops.LineTo(x - 4, y - 4);
  x += 20;
  ops.SetColor(11);
  ops.LineXY(x - 4, y, x + 4, y);
  ops.LineXY(x, y - 4, x, y + 4);
  x += 20;
  ops.SetColor(14);
  ops.MoveTo3D(x, y - 4, 5000);
  ops.LineTo3D(x + 4, y, 5000);
  ops.LineTo3D(x, y + 4, 5000);
  ops.LineTo3D(x - 4, y, 5000);
  ops.LineTo3D(x, y - 4, 5000);
}

}  // namespace

void DrawTestPicture(PlatformOps& ops) {
  ops.InitFrameBuffer();
  ops.AcquireWindowDC();
  const int width = ops.ScreenWidth(), height = ops.ScreenHeight();
  ops.SetViewport(0, 0, width - 1, height - 1);
  ops.SetBackgroundScheme(0);
  ops.SetColor(15);
  ops.ClearViewport();

  ops.SetLineStyle(kLineSolid, 0, 0);
  ops.MoveTo(10, 10);
  ops.LineTo(width - 11, 10);
  ops.LineTo(width - 11, height - 11);
  ops.LineTo(10, height - 11);
  ops.LineTo(10, 10);

  const int styles[] = {kLineSolid, kLineDotted, kLineDashed};
  const int styleColors[] = {14, 11, 10};
  for (int i = 0; i < 3; ++i) {
    ops.SetColor(styleColors[i]);
    ops.SetLineStyle(styles[i], 0x7777, 1);
    ops.LineXY(30, 30 + 12 * i, std::min(width - 30, 330), 30 + 12 * i);
  }
  ops.SetLineStyle(kLineSolid, 0, 0);

  // An isometric box in the green shading ramp (64 * class + 27 + step): three faces, then its edges over them at the same depth.
  const double cx = width / 2.0, cy = height / 2.0, s = std::max(std::min(width, height) / 4.0, 8.0);
  const double k = 0.866 * s;
  const Vertex back{cx, cy - s, 0}, right{cx + k, cy - s / 2, 500}, front{cx, cy, 1000}, left{cx - k, cy - s / 2, 500};
  const Vertex rightLow{cx + k, cy + s / 2, 500}, frontLow{cx, cy + s, 1000}, leftLow{cx - k, cy + s / 2, 500};
  FillQuad(ops, 64 * 2 + 27 + 50, back, right, front, left);          // top, lit
  FillQuad(ops, 64 * 2 + 27 + 32, left, front, frontLow, leftLow);    // left side
  FillQuad(ops, 64 * 2 + 27 + 14, front, right, rightLow, frontLow);  // right side, darkest
  ops.SetColor(15);
  for (const auto& [a, b] : {std::pair{back, right}, {right, front}, {front, left}, {left, back}, {front, frontLow},
                             {left, leftLow}, {right, rightLow}, {leftLow, frontLow}, {frontLow, rightLow}})
    Edge(ops, a, b);

  // Dashed 3-D lines across the box: one behind it (hidden by the faces), one in front.
  ops.SetLineStyle(kLineDashed, 0x7777, 1);
  ops.SetColor(12);
  ops.MoveTo3D(int(cx - 1.6 * s), int(cy + s / 4), -100);
  ops.LineTo3D(int(cx + 1.6 * s), int(cy + s / 4), -100);
  ops.SetColor(14);
  ops.MoveTo3D(int(cx - 1.6 * s), int(cy + s * 0.7), 3000);
  ops.LineTo3D(int(cx + 1.6 * s), int(cy - s * 0.2), 3000);
  ops.SetLineStyle(kLineSolid, 0, 0);

  DrawMarks(ops, 40, height - 40);

  // An exclusive-or cross at the centre: it inverts whatever lies below it.
  ops.SetColor(15);
  ops.SetXorMode(1);
  ops.MoveTo3D(int(cx) - 12, int(cy), 0);
  ops.LineTo3D(int(cx) + 12, int(cy), 0);
  ops.MoveTo3D(int(cx), int(cy) - 12, 0);
  ops.LineTo3D(int(cx), int(cy) + 12, 0);
  ops.SetXorMode(0);

  // The palette, one column per colour, along the bottom right.
  const int stripLeft = std::max(width - 30 - 529, 150);
  for (int index = 0; index < 529 && stripLeft + index < width - 20; ++index)
    for (int y = height - 50; y < height - 30; ++y) ops.PutPixelIndex(stripLeft + index, y, index);

  ops.SetColor(15);
  ops.UpdateScreen();
}

void RunTestPicture(PlatformOps& ops, bool untilEsc) {
  DrawTestPicture(ops);
  if (!untilEsc) {
    ops.ReadKey();
    return;
  }
  while (ops.ReadKey() != 27) {
  }
}

}  // namespace loghouse
