// The shaded log: a prism of hexagonal section (half width w2 at the top and
// bottom faces, 1.4 w2 at the axis) built of quadrilateral faces, with the top
// and bottom faces and the slanted sides broken at the cuts.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawings/house_view.h"

namespace loghouse {

namespace {

struct Prism {
  Drawing& d;
  const Log& log;

  Vec3 At(float a, float b, float z) const {
    return {log.x + a * log.dirX - b * log.dirY, log.y + a * log.dirY + b * log.dirX, z};
  }
  void Quad(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) {
    BeginQuad(d);
    for (const Vec3* p : {&p1, &p2, &p3, &p4}) AddPoint(d, p->x, p->y, p->z);
    EndObject(d);
  }
  // A piece of a flat face at height z between b = -w and +w, from a1 to a2.
  void Flat(float a1, float a2, float w, float z) {
    a1 = std::max(a1, 0.0f), a2 = std::min(a2, log.length);
    if (a2 <= a1) return;
    Quad(At(a1, -w, z), At(a2, -w, z), At(a2, w, z), At(a1, w, z));
  }
};

// The pieces of a face between its cuts: (start, end) on the axis line and on the edge line.
struct Piece {
  float axis1, axis2, edge1, edge2;
};

std::vector<Piece> SidePieces(const std::vector<LogCut>& cuts, float length) {
  std::vector<Piece> pieces;
  float axisFrom = 0, edgeFrom = 0;
  for (const LogCut& cut : cuts) {
    const float c = cut.position, w = std::fabs(cut.width) / 2;
    const float widen = cut.kind == kOpeningCut ? 1.0f : 1.4f;
    pieces.push_back({axisFrom, c - w, edgeFrom, c - widen * w});
    axisFrom = c + w;
    edgeFrom = c + widen * w;
  }
  pieces.push_back({axisFrom, length, edgeFrom, length});
  return pieces;
}

void DrawFaceSide(Prism& prism, const std::vector<LogCut>& cuts, float w2, float z, float edgeZ) {
  const float L = prism.log.length;
  // The top (or bottom) face, with the floors of opening cuts.
  float from = 0;
  for (const LogCut& cut : cuts) {
    const float c = cut.position, w = std::fabs(cut.width) / 2;
    prism.Flat(from, c - w, w2, edgeZ);
    from = cut.kind == kOpeningCut ? c + w : c + 1.4f * w;
  }
  prism.Flat(from, L, w2, edgeZ);
  const float inward = edgeZ > z ? -1.0f : 1.0f;
  for (const LogCut& cut : cuts)
    if (cut.width < 0) {
      const float c = cut.position, w = std::fabs(cut.width) / 2;
      prism.Flat(c - w, c + w, w2, edgeZ + inward * cut.depth);
    }
  // The slanted sides, on both sides of the axis.
  for (const Piece& p : SidePieces(cuts, L)) {
    const float a1 = std::max(p.axis1, 0.0f), a2 = std::min(p.axis2, L);
    const float e1 = std::max(p.edge1, 0.0f), e2 = std::min(p.edge2, L);
    if (a2 <= a1 && e2 <= e1) continue;
    for (float side : {-1.0f, 1.0f})
      prism.Quad(prism.At(a1, side * 1.4f * w2, z), prism.At(a2, side * 1.4f * w2, z),
                 prism.At(std::max(e2, e1), side * w2, edgeZ), prism.At(e1, side * w2, edgeZ));
  }
}

}  // namespace

int DrawShadedLog(Drawing& d, const Log& log, int colour) {
  ClearDrawing(d, colour);
  static constexpr int kClassOfDirection[5] = {0, 3, 6, 4, 5};
  if (log.direction < 1 || log.direction > 4) return 0;
  Prism prism{d, log};
  const float w2 = log.width / 2, h2 = log.height / 2, z = log.z, L = log.length;
  for (float a : {0.0f, L}) {
    if (log.half <= 0)
      prism.Quad(prism.At(a, -1.4f * w2, z), prism.At(a, 1.4f * w2, z), prism.At(a, w2, z - h2),
                 prism.At(a, -w2, z - h2));
    if (log.half >= 0)
      prism.Quad(prism.At(a, -1.4f * w2, z), prism.At(a, 1.4f * w2, z), prism.At(a, w2, z + h2),
                 prism.At(a, -w2, z + h2));
  }
  if (log.half != 0) prism.Flat(0, L, 1.4f * w2, z);
  if (log.half >= 0) DrawFaceSide(prism, log.upperCuts, w2, z, z + h2);
  if (log.half <= 0) DrawFaceSide(prism, log.lowerCuts, w2, z, z - h2);
  return kClassOfDirection[log.direction];
}

}  // namespace loghouse
