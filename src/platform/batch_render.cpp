// Drawing a batch of operations in horizontal bands on the worker threads.
// The operations are first sorted into the bands they reach (in runs that
// the threads sort at once, each entry with the colour and line style it is
// drawn in); then every band draws its entries in order, writing only the
// pixels of its own rows. The bands never touch the same pixel and together
// write what the batch drawn whole would. Small batches (and one-thread runs)
// are drawn whole on the calling thread.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "base/face_rows.h"
#include "base/worker_pool.h"
#include "platform/raster.h"
#include "platform/renderer.h"

namespace loghouse {

namespace {

constexpr std::size_t kParallelOps = 2048;  // fewer operations are drawn whole
constexpr int kMaxBands = 64;
constexpr int kMaxRuns = 64;
constexpr int kMinBandRows = 8;
constexpr std::size_t kMinRunOps = 4096;

void DrawLine(Raster& r, const RenderBatch& batch, const BatchOp& op) {
  const PixelDepth& a = batch.points[op.a];
  const PixelDepth& b = batch.points[op.b];
  if (op.kind == BatchOpKind::line3D)
    RasterLine3D(r, a.x, a.y, a.depth, b.x, b.y, b.depth);
  else
    RasterLine2D(r, a.x, a.y, b.x, b.y);
}

void FillTriangle(Raster& r, const RenderBatch& batch, const BatchOp& op, int faceTop, int faceBottom) {
  ForEachTriangleRow(batch.points[op.a], batch.points[op.b], batch.points[op.c], faceTop, faceBottom,
                     [&](const DepthSpan& s) { RasterSpan(r, s.x1, s.y, s.depth1, s.x2, s.depth2); });
}

// The viewport rows of raster r where triangles may fill.
void FaceRows(const Raster& r, const RenderBatch& batch, int& top, int& bottom) {
  const std::int64_t vpTop = r.viewport.top;
  top = int(std::max<std::int64_t>(batch.faceTop, std::int64_t(r.rowTop) - vpTop));
  bottom = int(std::min<std::int64_t>(batch.faceBottom, std::int64_t(r.rowBottom) - vpTop));
}

// The whole batch on one raster, in order.
void DrawWhole(Raster& r, int backgroundScheme, const RenderBatch& batch) {
  int faceTop = 0, faceBottom = 0;
  FaceRows(r, batch, faceTop, faceBottom);
  for (const BatchOp& op : batch.ops) {
    switch (op.kind) {
      case BatchOpKind::color: SetRasterColor(r, backgroundScheme, op.a); break;
      case BatchOpKind::lineStyle: r.lineStyle = op.a; break;
      case BatchOpKind::line3D:
      case BatchOpKind::line2D: DrawLine(r, batch, op); break;
      case BatchOpKind::triangle:
        SetRasterColor(r, backgroundScheme, op.colour);
        FillTriangle(r, batch, op, faceTop, faceBottom);
        r.lineStyle = kLineSolid;
        break;
    }
  }
}

// The absolute rows operation `op` may write, clipped to top..bottom; false when none.
bool OpRows(const RenderBatch& batch, const BatchOp& op, std::int64_t vpTop, std::int64_t top,
            std::int64_t bottom, std::int64_t& low, std::int64_t& high) {
  const auto& p = batch.points;
  if (op.kind == BatchOpKind::triangle) {
    low = std::max(std::min({p[op.a].y, p[op.b].y, p[op.c].y}), batch.faceTop);
    high = std::min(std::max({p[op.a].y, p[op.b].y, p[op.c].y}), batch.faceBottom);
  } else {
    low = std::min(p[op.a].y, p[op.b].y);
    high = std::max(p[op.a].y, p[op.b].y);
  }
  low = std::max(low + vpTop, top);
  high = std::min(high + vpTop, bottom);
  return low <= high;
}

// The pen and line style after the operations first..end-1, starting from
// `colour` and `style` (colour -1: the batch's first pen).
void StateAfter(const RenderBatch& batch, std::size_t first, std::size_t end, int& colour, int& style) {
  bool colourFound = false, styleFound = false;
  for (std::size_t i = end; i-- > first && !(colourFound && styleFound);) {
    const BatchOp& op = batch.ops[i];
    if (op.kind == BatchOpKind::color && !colourFound) colour = op.a, colourFound = true;
    if (op.kind == BatchOpKind::triangle) {
      if (!colourFound) colour = op.colour, colourFound = true;
      if (!styleFound) style = kLineSolid, styleFound = true;
    }
    if (op.kind == BatchOpKind::lineStyle && !styleFound) style = op.a, styleFound = true;
  }
}

void ApplyFinalState(RenderState& state, const RenderBatch& batch) {
  int colour = -1, style = state.lineStyle;
  StateAfter(batch, 0, batch.ops.size(), colour, style);
  if (colour >= 0) SetColor(state, colour);
  state.lineStyle = style;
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
  const int threads = WorkerThreads();
  if (bands <= 0) bands = threads == 1 || batch.ops.size() < kParallelOps ? 1 : 4 * threads;
  bands = int(std::clamp<std::int64_t>(std::min<std::int64_t>(bands, rows / kMinBandRows), 1, kMaxBands));
  if (bands == 1) {
    Raster whole = MakeRaster(state);
    DrawWhole(whole, state.backgroundScheme, batch);
    if (whole.windowChanged) state.windowChanged = true;
    ApplyFinalState(state, batch);
    return;
  }
  const std::int64_t bandRows = (rows + bands - 1) / bands;
  bands = int((rows + bandRows - 1) / bandRows);

  // Runs of operations, each sorted into the bands by one task.
  const std::size_t count = batch.ops.size();
  const int runs = int(std::clamp<std::size_t>(count / kMinRunOps, 1, std::min(kMaxRuns, 4 * threads)));
  const std::size_t runOps = (count + runs - 1) / runs;
  std::array<int, kMaxRuns> runColour{}, runStyle{};  // the state each run begins in
  int colour = -1, style = state.lineStyle;
  for (int run = 0; run < runs; ++run) {
    runColour[run] = colour, runStyle[run] = style;
    StateAfter(batch, run * runOps, std::min(count, (run + 1) * runOps), colour, style);
  }
  auto& bins = state.bandBins;
  if (bins.size() < std::size_t(runs) * bands) bins.resize(std::size_t(runs) * bands);
  const std::int64_t vpTop = state.viewport.top;
  RunParallel(runs, [&](int run) {
    std::vector<BandEntry>* const bin = &bins[std::size_t(run) * bands];
    for (int b = 0; b < bands; ++b) bin[b].clear();
    int c = runColour[run], s = runStyle[run];
    const std::size_t end = std::min(count, (run + 1) * runOps);
    for (std::size_t i = run * runOps; i < end; ++i) {
      const BatchOp& op = batch.ops[i];
      if (op.kind == BatchOpKind::color) {
        c = op.a;
        continue;
      }
      if (op.kind == BatchOpKind::lineStyle) {
        s = op.a;
        continue;
      }
      const bool triangle = op.kind == BatchOpKind::triangle;
      std::int64_t low = 0, high = 0;
      if (OpRows(batch, op, vpTop, top, bottom, low, high)) {
        const BandEntry entry{std::int32_t(i), triangle ? op.colour : c, s};
        const int last = int((high - top) / bandRows);
        for (int b = int((low - top) / bandRows); b <= last; ++b) bin[b].push_back(entry);
      }
      if (triangle) c = op.colour, s = kLineSolid;
    }
  });
  std::array<bool, kMaxBands> changed{};
  RunParallel(bands, [&](int band) {
    Raster r = MakeRaster(state);
    r.rowTop = int(top + band * bandRows);
    r.rowBottom = int(std::min(bottom, top + (band + 1) * bandRows - 1));
    const Raster first = r;  // the pen the batch begins with
    int faceTop = 0, faceBottom = 0;
    FaceRows(r, batch, faceTop, faceBottom);
    int pen = -1;
    for (int run = 0; run < runs; ++run) {
      for (const BandEntry& e : bins[std::size_t(run) * bands + band]) {
        if (e.colour != pen) {
          pen = e.colour;
          if (pen < 0) {
            r.requestedColor = first.requestedColor, r.curColor = first.curColor;
            r.curPixel = first.curPixel, r.curPenColor = first.curPenColor;
          } else {
            SetRasterColor(r, state.backgroundScheme, pen);
          }
        }
        const BatchOp& op = batch.ops[std::size_t(e.op)];
        if (op.kind == BatchOpKind::triangle) {
          FillTriangle(r, batch, op, faceTop, faceBottom);
        } else {
          r.lineStyle = e.style;
          DrawLine(r, batch, op);
        }
      }
    }
    changed[band] = r.windowChanged;
  });
  for (int band = 0; band < bands; ++band)
    if (changed[band]) state.windowChanged = true;
  ApplyFinalState(state, batch);
}

}  // namespace loghouse
