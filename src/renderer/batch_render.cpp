// Drawing a batch of operations in horizontal bands on the worker threads.
// The bands are cut where they share out the work evenly (a picture is
// seldom spread evenly over the rows: a house fills the middle of its window),
// by an estimate of each row's work that the threads make at once, a run of
// operations each. In the same pass they note the rows each operation
// reaches, and what each block of operations reaches. Then every band goes
// through the operations in order, as the whole batch is drawn, skipping the
// blocks and operations that meet none of its rows, and writes only the
// pixels of its own rows. (Sorting the operations into bins of the bands
// first, copied or as numbers, cost more than all the skipping: every
// operation was written out once more.) The bands never touch the same pixel
// and together write what the batch drawn whole would. Small batches (and
// one-thread runs) are drawn whole on the calling thread.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/face_rows.h"
#include "base/worker_pool.h"
#include "renderer/raster.h"
#include "renderer/renderer.h"
#include "renderer/span_fill.h"

namespace loghouse {

namespace {

constexpr std::size_t kParallelOps = 2048;  // fewer operations are drawn whole
constexpr int kMaxBands = 64;
constexpr int kMinBandRows = 4;
constexpr std::size_t kMinRunOps = 4096;
constexpr std::size_t kBlockOps = 32;  // a band skips the operations of a block that meets none of its rows
constexpr std::size_t kEstimatedOps = 131072;  // fewer operations are drawn in bands of equal rows
// The estimate of work: a row of a face costs its width in pixels and this
// much for the span; a row of a line the pixels it steps through and this much.
constexpr std::int64_t kSpanCost = 16, kLineRowCost = 8;
// The estimate looks at every third operation only (and counts it three
// times): neighbouring operations draw much the same, and the estimate only
// shares out the rows.
constexpr std::size_t kEstimateStride = 3;


[[gnu::always_inline]] inline void DrawLine(Raster& r, const RenderBatch& batch, const BatchOp& op) {
  const PixelDepth& a = batch.points[op.a];
  const PixelDepth& b = batch.points[op.b];
  if (op.kind == BatchOpKind::line3D)
    RasterLine3D(r, a.x, a.y, a.depth, b.x, b.y, b.depth);
  else
    RasterLine2D(r, a.x, a.y, b.x, b.y);
}

void FillTriangle(Raster& r, const RenderBatch& batch, const BatchOp& op, int faceTop, int faceBottom) {
  FillTriangle(r, batch.points[std::size_t(op.a)], batch.points[std::size_t(op.b)], batch.points[std::size_t(op.c)],
               faceTop, faceBottom);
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
[[gnu::always_inline]] inline bool OpRows(const RenderBatch& batch, const BatchOp& op, std::int64_t vpTop, std::int64_t top,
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

// A run of operations of one batch, whose reach one task works out.
struct Run {
  const RenderBatch* batch;
  std::size_t begin, end;
  std::size_t firstReach;  // entry of the run's first operation in the reach array
  std::size_t firstBlock;  // and of its first block in the block array
  // What the run leaves: the colour and line style it sets last (if any),
  // and its last lines (-1: none).
  bool setsColour = false, setsStyle = false;
  int colour = 0, style = 0;
  std::ptrdiff_t last3D = -1, last2D = -1;
};

// The pen, line style and pen positions the runs leave, as the calls would.
void ApplyFinalState(RenderState& state, const std::vector<Run>& runs) {
  bool colourSet = false;
  int colour = 0, style = state.lineStyle;
  for (const Run& run : runs) {
    if (run.setsColour) colour = run.colour, colourSet = true;
    if (run.setsStyle) style = run.style;
  }
  if (colourSet) SetColor(state, colour);
  state.lineStyle = style;
  bool seen3D = false, seen2D = false;
  for (auto run = runs.rbegin(); run != runs.rend() && !(seen3D && seen2D); ++run) {
    if (run->last3D >= 0 && !seen3D) {
      const PixelDepth& b = run->batch->points[run->batch->ops[std::size_t(run->last3D)].b];
      state.curX3D = b.x, state.curY3D = b.y, state.curDepth3D = b.depth;
      seen3D = true;
    }
    if (run->last2D >= 0 && !seen2D) {
      const PixelDepth& b = run->batch->points[run->batch->ops[std::size_t(run->last2D)].b];
      state.curX2D = b.x, state.curY2D = b.y;
      seen2D = true;
    }
  }
}

// Notes what `run` leaves (the colour, the line style and the last lines),
// and, with `reach`, the rows each of its operations may write (a colour or
// a line style every row: a band follows them; none where it writes none)
// and what each block of its operations reaches and leaves. The run begins
// at a block's start.
void ReachOfRun(Run& run, OpReach* reach, BlockReach* blocks, std::int64_t top, std::int64_t bottom,
                std::int64_t vpTop) {
  const RenderBatch& batch = *run.batch;
  int c = 0, s = 0;
  bool setsColour = false, setsStyle = false;
  // Noted here and put in `run` at the end: the runs lie side by side, worked
  // on by other threads at the same time, and a store to `run` for every
  // line made the threads fight over the cache lines.
  std::ptrdiff_t last3D = -1, last2D = -1;
  for (std::size_t blockBegin = run.begin; blockBegin < run.end; blockBegin += kBlockOps) {
    const std::size_t blockEnd = std::min(run.end, blockBegin + kBlockOps);
    BlockReach block{INT32_MAX, INT32_MIN, 0, 0, false, false};
    for (std::size_t i = blockBegin; i < blockEnd; ++i) {
      const BatchOp& op = batch.ops[i];
      switch (op.kind) {
        case BatchOpKind::color: block.colour = op.a, block.setsColour = true; break;
        case BatchOpKind::lineStyle: block.style = op.a, block.setsStyle = true; break;
        case BatchOpKind::line3D: last3D = std::ptrdiff_t(i); break;
        case BatchOpKind::line2D: last2D = std::ptrdiff_t(i); break;
        case BatchOpKind::triangle:
          block.colour = op.colour, block.style = kLineSolid, block.setsColour = block.setsStyle = true;
          break;
      }
      if (!reach) continue;
      OpReach& q = reach[i - run.begin];
      if (op.kind == BatchOpKind::color || op.kind == BatchOpKind::lineStyle) {
        q = {INT32_MIN, INT32_MAX, 0, false};
        continue;
      }
      const bool face = op.kind == BatchOpKind::triangle;
      std::int64_t low = 0, high = 0;
      if (OpRows(batch, op, vpTop, top, bottom, low, high)) {
        q = {std::int32_t(low), std::int32_t(high), op.colour, face};
        block.low = std::min(block.low, q.low), block.high = std::max(block.high, q.high);
      } else {
        q = {INT32_MAX, INT32_MIN, op.colour, face};
      }
    }
    if (block.setsColour) c = block.colour, setsColour = true;
    if (block.setsStyle) s = block.style, setsStyle = true;
    if (blocks) blocks[(blockBegin - run.begin) / kBlockOps] = block;
  }
  run.last3D = last3D, run.last2D = last2D;
  run.setsColour = setsColour, run.colour = c;
  run.setsStyle = setsStyle, run.style = s;
}

// Adds run's estimate of work per row to `cost` (rows top..bottom, as
// differences: cost[k] - cost[k - 1] is the change at row top + k), with the
// rows ReachOfRun found for its operations in `reach`.
void EstimateRowCosts(const Run& run, const OpReach* reach, std::int64_t top, std::int64_t bottom,
                      std::vector<std::int64_t>& cost) {
  const RenderBatch& batch = *run.batch;
  const auto& p = batch.points;
  cost.assign(std::size_t(bottom - top + 2), 0);
  for (std::size_t i = run.begin; i < run.end; i += kEstimateStride) {
    const BatchOp& op = batch.ops[i];
    if (op.kind == BatchOpKind::color || op.kind == BatchOpKind::lineStyle) continue;
    const OpReach& q = reach[i - run.begin];
    if (q.low > q.high) continue;
    const std::int64_t low = q.low, high = q.high;
    std::int64_t perRow = 0;
    if (op.kind == BatchOpKind::triangle) {
      const std::int64_t left = std::min({p[op.a].x, p[op.b].x, p[op.c].x});
      const std::int64_t right = std::max({p[op.a].x, p[op.b].x, p[op.c].x});
      perRow = std::min<std::int64_t>(right - left + 1, 1 << 16) + kSpanCost;
    } else {
      const std::int64_t dx = std::llabs(std::int64_t(p[op.b].x) - p[op.a].x);
      const std::int64_t dy = std::llabs(std::int64_t(p[op.b].y) - p[op.a].y);
      perRow = std::min<std::int64_t>(dx / std::max<std::int64_t>(dy, 1) + 1, 1 << 16) + kLineRowCost;
    }
    perRow *= std::int64_t(kEstimateStride);
    cost[std::size_t(low - top)] += perRow;
    cost[std::size_t(high - top + 1)] -= perRow;
  }
}

// Cuts rows top..bottom into at most `bands` bands of about equal work (each
// at least kMinBandRows rows, as far as the rows allow): fills the first row
// of each band (the last entry one past the bottom); gives the count.
int CutBands(const std::vector<std::vector<std::int64_t>>& costs, std::size_t runs, std::int64_t rows, int bands,
             std::array<std::int64_t, kMaxBands + 1>& bandTop) {
  // The runs' changes added up run by run (each run's array read straight
  // through), then summed along the rows.
  std::vector<std::int64_t> rowCost(std::size_t(rows), 0);
  for (std::size_t r = 0; r < runs; ++r)
    for (std::int64_t k = 0; k < rows; ++k) rowCost[std::size_t(k)] += costs[r][std::size_t(k)];
  std::int64_t running = 0, total = 0;
  for (std::int64_t k = 0; k < rows; ++k) {
    running += rowCost[std::size_t(k)];
    rowCost[std::size_t(k)] = running + 1;  // an empty row still costs a little
    total += rowCost[std::size_t(k)];
  }
  int band = 0;
  bandTop[0] = 0;
  std::int64_t done = 0;
  for (std::int64_t k = 0; k < rows; ++k) {
    done += rowCost[std::size_t(k)];
    const bool full = double(done) * bands >= double(total) * (band + 1);
    if (full && k + 1 - bandTop[std::size_t(band)] >= kMinBandRows && rows - (k + 1) >= kMinBandRows &&
        band + 1 < bands) {
      ++band;
      bandTop[std::size_t(band)] = k + 1;
    }
  }
  bandTop[std::size_t(band) + 1] = rows;
  return band + 1;
}

}  // namespace

void DrawBatch(RenderState& state, const RenderBatch& batch, int bands) {
  DrawBatches(state, std::span<const RenderBatch>(&batch, 1), bands);
}

void DrawBatches(RenderState& state, std::span<const RenderBatch> batches, int bands) {
  std::size_t count = 0;
  for (const RenderBatch& batch : batches) count += batch.ops.size();
  if (count == 0) return;
  const std::int64_t top = std::max(state.viewport.top, 0);
  const std::int64_t bottom = std::min(state.viewport.bottom, state.bufH - 1);
  const std::int64_t rows = bottom - top + 1;
  const int threads = WorkerThreads();
  if (bands <= 0) bands = threads == 1 || count < kParallelOps ? 1 : 2 * threads;
  bands = int(std::clamp<std::int64_t>(std::min<std::int64_t>(bands, rows / kMinBandRows), 1, kMaxBands));
  if (bands == 1) {
    Raster whole = MakeRaster(state);
    for (const RenderBatch& batch : batches) DrawWhole(whole, state.backgroundScheme, batch);
    if (whole.windowChanged) state.windowChanged = true;
    std::vector<Run> runs;
    for (const RenderBatch& batch : batches) {
      runs.push_back({&batch, 0, batch.ops.size(), 0, 0});
      ReachOfRun(runs.back(), nullptr, nullptr, 0, -1, 0);  // only what the run leaves
    }
    ApplyFinalState(state, runs);
    return;
  }
  // Runs of operations: each batch in pieces of about a quarter of a
  // thread's share (whole blocks), so that the tasks even out.
  const std::size_t runOps =
      (std::max(kMinRunOps, count / std::size_t(4 * threads)) + kBlockOps - 1) / kBlockOps * kBlockOps;
  std::vector<Run> runs;
  std::vector<std::size_t> firstReach, firstBlock;  // of each batch
  std::size_t reachCount = 0, blockCount = 0;
  for (const RenderBatch& batch : batches) {
    firstReach.push_back(reachCount), firstBlock.push_back(blockCount);
    for (std::size_t begin = 0; begin < batch.ops.size(); begin += runOps)
      runs.push_back({&batch, begin, std::min(batch.ops.size(), begin + runOps), reachCount + begin,
                      blockCount + begin / kBlockOps});
    reachCount += batch.ops.size();
    blockCount += (batch.ops.size() + kBlockOps - 1) / kBlockOps;
  }
  const std::int64_t vpTop = state.viewport.top;
  auto& reach = state.opReach;
  auto& blocks = state.blockReach;
  reach.resize(reachCount);
  blocks.resize(blockCount);
  BlockReach* const blockAt = blocks.data();
  std::array<std::int64_t, kMaxBands + 1> bandTop{};
  const bool estimate = count >= kEstimatedOps;
  auto& costs = state.bandRowCosts;
  if (estimate && costs.size() < runs.size()) costs.resize(runs.size());
  RunParallel(int(runs.size()), [&](int r) {
    Run& run = runs[std::size_t(r)];
    ReachOfRun(run, &reach[run.firstReach], blockAt + run.firstBlock, top, bottom, vpTop);
    if (estimate) EstimateRowCosts(run, &reach[run.firstReach], top, bottom, costs[std::size_t(r)]);
  });
  if (estimate) {
    bands = CutBands(costs, runs.size(), rows, bands, bandTop);
  } else {
    // Too little work to be worth estimating: bands of equal rows.
    const std::int64_t bandRows = (rows + bands - 1) / bands;
    bands = int((rows + bandRows - 1) / bandRows);
    for (int band = 0; band <= bands; ++band) bandTop[std::size_t(band)] = std::min(rows, band * bandRows);
  }

  // Every band goes through all the operations in order, as the whole batch
  // is drawn, and skips those that reach none of its rows, a block at a time
  // where it can. The colours of what it skips are only noted: the pen is
  // chosen when a line needs it.
  std::array<bool, kMaxBands> changed{};
  RunParallel(bands, [&](int band) {
    Raster r = MakeRaster(state);
    r.rowTop = int(top + bandTop[std::size_t(band)]);
    r.rowBottom = int(top + bandTop[std::size_t(band) + 1] - 1);
    const std::int32_t rowTop = r.rowTop, rowBottom = r.rowBottom;
    bool penPending = false;
    int pen = 0;
    for (std::size_t b = 0; b < batches.size(); ++b) {
      const RenderBatch& batch = batches[b];
      int faceTop = 0, faceBottom = 0;
      FaceRows(r, batch, faceTop, faceBottom);
      const OpReach* q = &reach[firstReach[b]];
      const BlockReach* block = blockAt + firstBlock[b];
      const std::size_t n = batch.ops.size();
      for (std::size_t blockBegin = 0; blockBegin < n; blockBegin += kBlockOps, ++block) {
        if (block->low > rowBottom || block->high < rowTop) {
          if (block->setsColour) pen = block->colour, penPending = true;
          if (block->setsStyle) r.lineStyle = block->style;
          continue;
        }
        const std::size_t blockEnd = std::min(n, blockBegin + kBlockOps);
        for (std::size_t i = blockBegin; i < blockEnd; ++i) {
          if (q[i].low > rowBottom || q[i].high < rowTop) {
            if (q[i].face) pen = q[i].colour, penPending = true, r.lineStyle = kLineSolid;
            continue;
          }
          const BatchOp& op = batch.ops[i];
          switch (op.kind) {
            case BatchOpKind::color: pen = op.a, penPending = true; break;
            case BatchOpKind::lineStyle: r.lineStyle = op.a; break;
            case BatchOpKind::line3D:
            case BatchOpKind::line2D:
              if (penPending) SetRasterColor(r, state.backgroundScheme, pen), penPending = false;
              DrawLine(r, batch, op);
              break;
            case BatchOpKind::triangle:
              SetRasterColor(r, state.backgroundScheme, op.colour), penPending = false;
              FillTriangle(r, batch, op, faceTop, faceBottom);
              r.lineStyle = kLineSolid;
              break;
          }
        }
      }
    }
    changed[std::size_t(band)] = r.windowChanged;
  });
  for (int band = 0; band < bands; ++band)
    if (changed[std::size_t(band)]) state.windowChanged = true;
  ApplyFinalState(state, runs);
}

}  // namespace loghouse
