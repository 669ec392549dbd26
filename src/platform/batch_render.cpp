// Drawing a batch of operations in horizontal bands on the worker threads.
// Every band walks the whole batch in order with its own copy of the pen and
// writes only the pixels of its own rows, so the bands never touch the same
// pixel and together write what the batch drawn whole would. Small batches
// (and one-thread runs) are drawn whole on the calling thread.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "base/face_rows.h"
#include "base/worker_pool.h"
#include "platform/raster.h"
#include "platform/renderer.h"

namespace loghouse {

namespace {

constexpr std::size_t kParallelOps = 2048;  // fewer operations are drawn whole
constexpr int kMaxBands = 64;               // one bit each in a band mask
constexpr int kMinBandRows = 8;
constexpr std::size_t kMaskChunk = 16384;   // operations per task of the mask pass

struct BandResult {
  Raster raster;
  bool penPending = false;
  int pendingColour = 0;
};

// Draws the operations of `batch` whose mask has `bit` (all when masks is null)
// on raster r, applying every operation's effect on the pen.
void DrawBand(Raster& r, int backgroundScheme, const RenderBatch& batch, const std::uint64_t* masks,
              std::uint64_t bit, BandResult& result) {
  const auto& points = batch.points;
  const auto& ops = batch.ops;
  bool pending = false;
  int pendingColour = 0;
  auto pen = [&] {
    if (pending) SetRasterColor(r, backgroundScheme, pendingColour), pending = false;
  };
  // The viewport rows of the band where its triangles may fill.
  const std::int64_t vpTop = r.viewport.top;
  const int faceTop = int(std::max<std::int64_t>(batch.faceTop, std::int64_t(r.rowTop) - vpTop));
  const int faceBottom = int(std::min<std::int64_t>(batch.faceBottom, std::int64_t(r.rowBottom) - vpTop));
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const BatchOp& op = ops[i];
    const bool here = !masks || (masks[i] & bit) != 0;
    switch (op.kind) {
      case BatchOpKind::color:
        pending = true, pendingColour = op.a;
        break;
      case BatchOpKind::lineStyle:
        r.lineStyle = op.a;
        break;
      case BatchOpKind::line3D:
        if (here) {
          pen();
          const PixelDepth& a = points[op.a];
          const PixelDepth& b = points[op.b];
          RasterLine3D(r, a.x, a.y, a.depth, b.x, b.y, b.depth);
        }
        break;
      case BatchOpKind::line2D:
        if (here) {
          pen();
          const PixelDepth& a = points[op.a];
          const PixelDepth& b = points[op.b];
          RasterLine2D(r, a.x, a.y, b.x, b.y);
        }
        break;
      case BatchOpKind::triangle:
        pending = true, pendingColour = op.colour;
        if (here) {
          pen();
          ForEachTriangleRow(points[op.a], points[op.b], points[op.c], faceTop, faceBottom,
                             [&](const DepthSpan& s) { RasterSpan(r, s.x1, s.y, s.depth1, s.x2, s.depth2); });
        }
        r.lineStyle = kLineSolid;
        break;
    }
  }
  result.penPending = pending;
  result.pendingColour = pendingColour;
}

// The absolute rows operation `op` may write, clipped to top..bottom; false when none.
bool OpRows(const RenderBatch& batch, const BatchOp& op, std::int64_t vpTop, std::int64_t top,
            std::int64_t bottom, std::int64_t& low, std::int64_t& high) {
  const auto& p = batch.points;
  switch (op.kind) {
    case BatchOpKind::line3D:
    case BatchOpKind::line2D:
      low = std::min(p[op.a].y, p[op.b].y);
      high = std::max(p[op.a].y, p[op.b].y);
      break;
    case BatchOpKind::triangle:
      low = std::max(std::min({p[op.a].y, p[op.b].y, p[op.c].y}), batch.faceTop);
      high = std::min(std::max({p[op.a].y, p[op.b].y, p[op.c].y}), batch.faceBottom);
      break;
    default:
      return false;
  }
  low = std::max(low + vpTop, top);
  high = std::min(high + vpTop, bottom);
  return low <= high;
}

void ApplyFinalState(RenderState& state, const RenderBatch& batch, const BandResult& band) {
  Raster r = band.raster;
  if (band.penPending) SetRasterColor(r, state.backgroundScheme, band.pendingColour);
  state.requestedColor = r.requestedColor;
  state.curColor = r.curColor;
  state.curPixel = r.curPixel;
  state.curPenColor = r.curPenColor;
  state.lineStyle = r.lineStyle;
  bool seen3D = false, seen2D = false;
  for (auto op = batch.ops.rbegin(); op != batch.ops.rend() && !(seen3D && seen2D); ++op) {
    if (op->kind == BatchOpKind::line3D && !seen3D) {
      const PixelDepth& b = batch.points[op->b];
      state.curX3D = b.x, state.curY3D = b.y, state.curDepth3D = b.depth;
      seen3D = true;
    } else if (op->kind == BatchOpKind::line2D && !seen2D) {
      const PixelDepth& b = batch.points[op->b];
      state.curX2D = b.x, state.curY2D = b.y;
      seen2D = true;
    }
  }
}

}  // namespace

void DrawBatch(RenderState& state, const RenderBatch& batch, int bands) {
  if (batch.ops.empty()) return;
  const std::int64_t top = std::max(state.viewport.top, 0);
  const std::int64_t bottom = std::min(state.viewport.bottom, state.bufH - 1);
  const std::int64_t rows = bottom - top + 1;
  if (bands <= 0) {
    const int threads = WorkerThreads();
    bands = threads == 1 || batch.ops.size() < kParallelOps ? 1 : std::min(kMaxBands, 4 * threads);
  }
  bands = int(std::clamp<std::int64_t>(std::min<std::int64_t>(bands, rows / kMinBandRows), 1, kMaxBands));
  if (bands == 1) {
    BandResult whole{MakeRaster(state)};
    DrawBand(whole.raster, state.backgroundScheme, batch, nullptr, 1, whole);
    if (whole.raster.windowChanged) state.windowChanged = true;
    ApplyFinalState(state, batch, whole);
    return;
  }
  const std::int64_t bandRows = (rows + bands - 1) / bands;
  bands = int((rows + bandRows - 1) / bandRows);
  // Which bands each operation reaches.
  auto& masks = state.bandMasks;
  masks.resize(batch.ops.size());
  const std::int64_t vpTop = state.viewport.top;
  const int chunks = int((batch.ops.size() + kMaskChunk - 1) / kMaskChunk);
  RunParallel(chunks, [&](int chunk) {
    const std::size_t end = std::min(batch.ops.size(), (std::size_t(chunk) + 1) * kMaskChunk);
    for (std::size_t i = std::size_t(chunk) * kMaskChunk; i < end; ++i) {
      std::int64_t low = 0, high = 0;
      if (!OpRows(batch, batch.ops[i], vpTop, top, bottom, low, high)) {
        masks[i] = 0;
        continue;
      }
      const int first = int((low - top) / bandRows), last = int((high - top) / bandRows);
      const std::uint64_t upTo = last >= 63 ? ~std::uint64_t(0) : (std::uint64_t(1) << (last + 1)) - 1;
      masks[i] = upTo & ~((std::uint64_t(1) << first) - 1);
    }
  });
  std::array<BandResult, kMaxBands> results;
  RunParallel(bands, [&](int band) {
    BandResult& result = results[band];
    result.raster = MakeRaster(state);
    result.raster.rowTop = int(top + band * bandRows);
    result.raster.rowBottom = int(std::min(bottom, top + (band + 1) * bandRows - 1));
    DrawBand(result.raster, state.backgroundScheme, batch, masks.data(), std::uint64_t(1) << band, result);
  });
  for (int band = 0; band < bands; ++band)
    if (results[band].raster.windowChanged) state.windowChanged = true;
  ApplyFinalState(state, batch, results[0]);
}

}  // namespace loghouse
