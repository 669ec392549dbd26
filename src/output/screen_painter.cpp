// Painting drawings of the store on the screen.
#include "output/screen_painter.h"

#include <algorithm>

#include "base/worker_pool.h"
#include "drawings/drawing.h"
#include "drawings/drawing_record.h"
#include "output/view_draw.h"

namespace loghouse {

namespace {

// A waiting key is asked for between batches of this many checkpoints (a
// log each) per worker thread: one thread draws about two thousand logs in a
// frame's time (shaded; twice as many as a wire frame), so a key cuts a long
// redraw short within about a frame. The batches are large so that a house
// of some thousand logs is drawn in one go on a few threads: every batch
// waits for its slowest part, and then for its slowest band.
constexpr std::size_t kCheckpointsPerThread = 2048;
constexpr std::size_t kMinDrawingsPerPart = 16;

}  // namespace

// Each call of the sink opens a scope; the outermost one hands the batch to
// the surface when it closes.
class PaintScope {
 public:
  explicit PaintScope(ScreenPainter& p) : p_(p) {
    if (p_.depth_++ == 0) {
      FaceRowLimits(p_.canvas_, p_.batch_.faceTop, p_.batch_.faceBottom);
      p_.builder_.StyleUnknown();  // others may have drawn on the surface since
      p_.builder_.ViewChanged();
    }
  }
  ~PaintScope() {
    if (--p_.depth_ == 0) p_.Flush();
  }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;

 private:
  ScreenPainter& p_;
};

// ownBatch_ must be read before the body sets the taken flag, and initialised before batch_, which
// depends on it. The builder holds a reference to the canvas's shading class, so SetColorClass
// reaches it without a further call.
ScreenPainter::ScreenPainter(Canvas& canvas)
    : canvas_(canvas),
      ownBatch_(canvas.paintBatchTaken),
      batch_(ownBatch_ ? own_ : canvas.paintBatch),
      builder_(canvas, batch_, canvas.colors.colorClass) {
  canvas_.paintBatchTaken = true;
  batch_.clear();
}

ScreenPainter::~ScreenPainter() {
  Flush();
  // A painter using its own batch leaves the flag set, since the claim belongs to the painter that
  // took the canvas's batch.
  if (!ownBatch_) canvas_.paintBatchTaken = false;
}

void ScreenPainter::Flush() {
  if (!batch_.empty()) canvas_.surface.DrawBatch(batch_);
  batch_.clear();
  // The builder's text point is an index into the batch just cleared, so it must be dropped here.
  builder_.Flushed();
}

bool ScreenPainter::Interrupted() { return canvas_.surface.KeyPressed(); }

// Outside a scope no flush would follow, so the colour goes straight to the surface. Inside one it
// is batched, to take effect between the right operations.
void ScreenPainter::SetColor(int colour) {
  if (depth_ == 0)
    SetDrawColor(canvas_.colors, canvas_.surface, colour);
  else
    builder_.SetColor(colour);
}

void ScreenPainter::SetColorClass(int colorClass) { canvas_.colors.colorClass = colorClass; }

void ScreenPainter::Draw(const Drawing& d) {
  PaintScope scope(*this);
  DrawingSink::Draw(d);
  builder_.LineStyle0();
}

void ScreenPainter::BuildInOrder(std::span<const RecordStretch> stretches) {
  for (const RecordStretch& stretch : stretches) {
    const DrawingRecord& record = *stretch.record;
    for (std::size_t i = stretch.begin; i < stretch.end; ++i) {
      const auto& entry = record.steps[i];
      switch (entry.step) {
        case DrawingRecord::Step::color: SetColor(entry.value); break;
        case DrawingRecord::Step::colorClass: SetColorClass(entry.value); break;
        case DrawingRecord::Step::drawing:
          // What Draw paints, without asking for a key before every element.
          SendElements(*this, ViewOf(record, record.drawings[std::size_t(entry.value)]), false);
          builder_.LineStyle0();
          break;
        case DrawingRecord::Step::checkpoint: break;
      }
    }
  }
}

bool ScreenPainter::BuildInParts(std::span<const RecordStretch> stretches) {
  // A place in the stretches: stretch k, step i.
  struct Place {
    std::size_t k, i;
  };
  // The parts are cut by an estimate of their work: a drawing's points, and
  // its texts, each worth as much as a log label's strokes.
  constexpr std::size_t kTextWork = 48;
  const auto work = [](const DrawingRecord& record, const DrawingRecord::Entry& e) -> std::size_t {
    const auto& stored = record.drawings[std::size_t(e.value)];
    return 1 + std::size_t(stored.pointCount) + kTextWork * std::size_t(stored.textCount);
  };
  std::size_t drawings = 0, total = 0;
  for (const RecordStretch& stretch : stretches)
    for (std::size_t i = stretch.begin; i < stretch.end; ++i)
      if (const auto& e = stretch.record->steps[i]; e.step == DrawingRecord::Step::drawing)
        ++drawings, total += work(*stretch.record, e);
  const std::size_t parts =
      std::min<std::size_t>(2 * std::size_t(WorkerThreads()), drawings / kMinDrawingsPerPart);
  if (parts < 2) return false;
  // Where the parts begin (after drawings), with the shading class in use there.
  std::vector<Place> starts{{0, stretches[0].begin}};
  std::vector<int> classes{canvas_.colors.colorClass};
  int colorClass = canvas_.colors.colorClass;
  std::size_t done = 0, seen = 0;
  for (std::size_t k = 0; k < stretches.size(); ++k) {
    const DrawingRecord& record = *stretches[k].record;
    for (std::size_t i = stretches[k].begin; i < stretches[k].end; ++i) {
      const auto& entry = record.steps[i];
      if (entry.step == DrawingRecord::Step::color) colorClass = ColorClassOf(entry.value);
      if (entry.step == DrawingRecord::Step::colorClass) colorClass = entry.value;
      if (entry.step != DrawingRecord::Step::drawing) continue;
      done += work(record, entry), ++seen;
      if (done * parts >= total * starts.size() && starts.size() < parts && seen < drawings) {
        starts.push_back({k, i + 1});
        classes.push_back(colorClass);
      }
    }
  }
  starts.push_back({stretches.size(), 0});
  const std::size_t count = starts.size() - 1;
  auto& batches = canvas_.paintParts;
  if (batches.size() < count) batches.resize(count);
  std::vector<char> failed(count, 0);
  RunParallel(int(count), [&](int part) {
    RenderBatch& batch = batches[std::size_t(part)];
    batch.clear();
    int partClass = classes[std::size_t(part)];
    PaintBatchBuilder builder(canvas_, batch, partClass);
    const Place from = starts[std::size_t(part)], to = starts[std::size_t(part) + 1];
    for (std::size_t k = from.k; k < stretches.size() && k <= to.k && !builder.needsSurface; ++k) {
      const DrawingRecord& record = *stretches[k].record;
      const std::size_t begin = k == from.k ? from.i : stretches[k].begin;
      const std::size_t end = k == to.k ? to.i : stretches[k].end;
      for (std::size_t i = begin; i < end && !builder.needsSurface; ++i) {
        const auto& entry = record.steps[i];
        switch (entry.step) {
          case DrawingRecord::Step::color: builder.SetColor(entry.value); break;
          case DrawingRecord::Step::colorClass: builder.SetColorClass(entry.value); break;
          case DrawingRecord::Step::drawing:
            SendElements(builder, ViewOf(record, record.drawings[std::size_t(entry.value)]), false);
            builder.LineStyle0();
            break;
          case DrawingRecord::Step::checkpoint: break;
        }
      }
    }
    failed[std::size_t(part)] = builder.needsSurface;
  });
  if (std::find(failed.begin(), failed.end(), 1) != failed.end()) return false;
  // What was batched before goes first; the parts follow as they are.
  Flush();
  for (std::size_t k = 0; k < count; ++k) FaceRowLimits(canvas_, batches[k].faceTop, batches[k].faceBottom);
  canvas_.surface.DrawBatches(std::span<const RenderBatch>(batches.data(), count));
  canvas_.colors.colorClass = colorClass;
  builder_.StyleUnknown();
  return true;
}

void ScreenPainter::DrawRecorded(std::span<const DrawingRecord* const> records, Drawing&) {
  PaintScope scope(*this);
  if (Interrupted()) return;
  // The records' steps in chunks of kCheckpointsPerThread checkpoints per
  // thread, a chunk reaching from one record into the next; each chunk is
  // built and drawn in one go, and a waiting key is asked for between chunks.
  const std::size_t checkpointsPerChunk = kCheckpointsPerThread * std::size_t(WorkerThreads());
  std::vector<RecordStretch> chunk;
  std::size_t checkpoints = 0;
  const auto drawChunk = [&] {
    if (!BuildInParts(chunk)) BuildInOrder(chunk);
    Flush();
    chunk.clear();
    checkpoints = 0;
  };
  for (std::size_t r = 0; r < records.size(); ++r) {
    const DrawingRecord& record = *records[r];
    std::size_t begin = 0;
    while (begin < record.steps.size()) {
      std::size_t end = begin;
      while (end < record.steps.size() && checkpoints < checkpointsPerChunk)
        if (record.steps[end++].step == DrawingRecord::Step::checkpoint) ++checkpoints;
      chunk.push_back({&record, begin, end});
      begin = end;
      if (checkpoints < checkpointsPerChunk) continue;
      drawChunk();
      const bool more = begin < record.steps.size() || r + 1 < records.size();
      if (more && Interrupted()) return;
    }
  }
  if (!chunk.empty()) drawChunk();
}

// Called alone, an element is flushed as its scope closes; within Draw or a replay it just joins
// the open batch. The other element methods work alike.
void ScreenPainter::Point(const Vec3& p) {
  PaintScope scope(*this);
  builder_.Point(p);
}

void ScreenPainter::Polyline(std::span<const Vec3> points) {
  PaintScope scope(*this);
  builder_.Polyline(points);
}

void ScreenPainter::Segments(std::span<const Vec3> points) {
  PaintScope scope(*this);
  builder_.Segments(points);
}

void ScreenPainter::Face(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) {
  PaintScope scope(*this);
  builder_.Face(p1, p2, p3, p4);
}

void ScreenPainter::ObjectsDone() {
  if (depth_ == 0) {
    canvas_.surface.SetLineStyle(0, 0, 0);
    return;
  }
  builder_.LineStyle0();
}

void ScreenPainter::Text(const DrawingText& t) {
  PaintScope scope(*this);
  if (!builder_.TextNeedsSurface(t)) {
    builder_.Text(t);
    return;
  }
  // A text sink of its own, or a stroke from where the pen stands: what is
  // batched goes first, and the text is drawn on the surface itself.
  Flush();
  // The text is about to draw on the surface directly, so the style the builder remembers may no
  // longer hold.
  builder_.StyleUnknown();
  const auto& view = canvas_.view;
  const auto a = WorldToPixel(view, t.corner1.x, t.corner1.y, t.corner1.z);
  const auto b = WorldToPixel(view, t.corner2.x, t.corner2.y, t.corner2.z);
  const auto c = WorldToPixel(view, t.corner3.x, t.corner3.y, t.corner3.z);
  DrawScreenText(canvas_, t.text, float(a.x), float(a.y), float(b.x), float(b.y), float(c.x), float(c.y),
                 t.style);
}

void PaintDrawing(Canvas& canvas, const Drawing& d) {
  ScreenPainter painter(canvas);
  painter.Draw(d);
}

}  // namespace loghouse
