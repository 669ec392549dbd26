// The sink that paints drawings on the screen: depth-tested view lines,
// point marks, shaded or outlined faces and stroke texts, in the colour the
// picture code selects. It is the only sink a waiting key interrupts.
//
// What one call of the sink paints (a whole drawing, a recorded picture, or
// one element) is projected once per point into a batch of pixel operations
// that the surface draws in one go, at the end of the call. A recorded
// picture is turned into its batch in parts on the worker threads.
#pragma once

#include <cstddef>
#include <span>

#include "base/render_batch.h"
#include "drawings/drawing_sink.h"
#include "output/canvas.h"
#include "output/paint_batch.h"

namespace loghouse {

class ScreenPainter : public DrawingSink {
 public:
  explicit ScreenPainter(Canvas& canvas);
  ~ScreenPainter() override;
  ScreenPainter(const ScreenPainter&) = delete;
  ScreenPainter& operator=(const ScreenPainter&) = delete;

  bool Interrupted() override;
  void SetColor(int colour) override;
  void SetColorClass(int colorClass) override;
  void Draw(const Drawing& d) override;
  // The records in batches of some thousand checkpoints, each built on the
  // worker threads and drawn before a waiting key is asked for (and stops it).
  using DrawingSink::DrawRecorded;
  void DrawRecorded(std::span<const DrawingRecord* const> records, Drawing& scratch) override;
  void Point(const Vec3& p) override;
  void Polyline(std::span<const Vec3> points) override;
  void Segments(std::span<const Vec3> points) override;
  void Face(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) override;
  void Text(const DrawingText& text) override;
  void ObjectsDone() override;

 private:
  friend class PaintScope;
  void Flush();
  // Steps begin..end-1 of a record.
  struct RecordStretch {
    const DrawingRecord* record;
    std::size_t begin, end;
  };
  // Draws the stretches, built in parts at once; false (nothing drawn) when
  // a text needs the surface itself.
  bool BuildInParts(std::span<const RecordStretch> stretches);
  void BuildInOrder(std::span<const RecordStretch> stretches);

  Canvas& canvas_;
  bool ownBatch_;  // the canvas's batch was taken by another painter
  RenderBatch own_;
  RenderBatch& batch_;
  PaintBatchBuilder builder_;
  int depth_ = 0;  // nesting of the sink's calls; the outermost flushes
};

// Paints drawing `d` on the canvas in the current colour; stops when a key waits.
void PaintDrawing(Canvas& canvas, const Drawing& d);

}  // namespace loghouse
