// How a drawing of the store, or a recorded picture, reaches a sink element by element.
#include "drawings/drawing_sink.h"

#include <cstdlib>

#include "drawings/drawing.h"
#include "drawings/drawing_record.h"

namespace loghouse {

void SendElements(DrawingSink& sink, const DrawingView& d, bool interruptible) {
  // A view without entries has no entry 0 to hold the count, so emptiness is tested before it is
  // read.
  const int count = d.objects.empty() ? 0 : d.objects[0].first;
  bool stopped = false;
  const auto& p = d.points;
  for (int j = 1; j <= count; ++j) {
    if (interruptible && sink.Interrupted()) {
      stopped = true;
      break;
    }
    const auto o = GetObject(d, j);
    // A negative first marks broken segments, and its magnitude is the starting point. A single
    // point goes out as Point whatever the kind, and a range that ends before it starts sends
    // nothing.
    const int f = std::abs(o.first);
    if (f > o.last) continue;
    if (f == o.last) {
      sink.Point(p[f]);
    } else if (o.first > 0 && o.kind <= kPolyline) {
      sink.Polyline(p.subspan(std::size_t(f), std::size_t(o.last - f + 1)));
    } else if (o.first < 0 || o.kind == kSegments) {
      const int n = o.last - f + 1;
      // Only whole pairs are sent: points 4..8 give n = 5, and 4..7 go out.
      if (n >= 2) sink.Segments(p.subspan(std::size_t(f), std::size_t(n - n % 2)));
    } else if (o.kind == kQuadFace && f + 3 <= o.last) {
      sink.Face(p[f], p[f + 1], p[f + 2], p[f + 3]);
    }
  }
  // Sent after a stop as well, so a sink gets it once for each drawing.
  sink.ObjectsDone();
  if (stopped) return;
  for (const auto& t : d.texts) {
    if (interruptible && sink.Interrupted()) break;
    sink.Text(t);
  }
}

void DrawingSink::Draw(const Drawing& d) { SendElements(*this, ViewOf(d), true); }

void DrawingSink::DrawRecorded(std::span<const DrawingRecord* const> records, Drawing& scratch) {
  for (const DrawingRecord* record : records) {
    for (const auto& entry : record->steps) {
      // This break stands outside the switch, so it leaves the record's steps; the next record
      // still starts and runs until a checkpoint of its own is answered with true.
      if (entry.step == DrawingRecord::Step::checkpoint && Interrupted()) break;
      switch (entry.step) {
        case DrawingRecord::Step::color: SetColor(entry.value); break;
        case DrawingRecord::Step::colorClass: SetColorClass(entry.value); break;
        case DrawingRecord::Step::drawing:
          RestoreDrawing(*record, record->drawings[std::size_t(entry.value)], scratch);
          Draw(scratch);
          break;
        case DrawingRecord::Step::checkpoint: break;
      }
    }
  }
}

}  // namespace loghouse
