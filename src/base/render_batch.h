// A run of drawing operations that a surface takes in one call: colours, line
// styles, depth-tested and flat lines and filled triangles, in viewport pixel
// coordinates, applied in order. A batch means the same as the calls it
// stands for (ReplayBatch makes them); a renderer may draw it in horizontal
// bands at once, as long as every pixel ends the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/view.h"

namespace loghouse {

class Surface;

enum class BatchOpKind : std::uint8_t {
  color,      // SetColor(a)
  lineStyle,  // SetLineStyle(a, 0, 0)
  line3D,     // MoveTo3D(points[a]), LineTo3D(points[b])
  line2D,     // MoveTo(points[a]), LineTo(points[b]); depths unused
  triangle,   // SetColor(colour), the rows of points a, b, c as spans, SetLineStyle(0, 0, 0)
};

struct BatchOp {
  BatchOpKind kind = BatchOpKind::color;
  std::int16_t colour = 0;  // of a triangle
  std::int32_t a = 0, b = 0, c = 0;
};

struct alignas(64) RenderBatch {
  std::vector<PixelDepth> points;  // viewport pixels and depths the operations refer to
  std::vector<BatchOp> ops;
  // The viewport rows triangles fill (rows outside are left out, as the
  // client area ends there).
  int faceTop = 0, faceBottom = -1;

  bool empty() const { return ops.empty(); }
  void clear() {
    points.clear();
    ops.clear();
  }
  int AddPoint(const PixelDepth& p) {
    points.push_back(p);
    return int(points.size()) - 1;
  }
  void Add(BatchOpKind kind, std::int32_t a, std::int32_t b = 0, std::int32_t c = 0, int colour = 0) {
    ops.push_back({kind, std::int16_t(colour), a, b, c});
  }
};

// Makes the calls the batch stands for on `surface`, in order (triangle rows
// reach SpansXY in runs of at most 128).
void ReplayBatch(Surface& surface, const RenderBatch& batch);

}  // namespace loghouse
