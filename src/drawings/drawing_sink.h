// The one way a picture leaves the picture code: the house view and the
// documents build their elements in the drawing store and hand each drawing
// to a sink. The screen painter, the extents pass, the nearest-object picker
// and the file and plot writers are sinks; the picture code never knows
// which one runs: what differs between them is a property of the sink (a
// screen redraw may be interrupted, a pen plot may follow the colours).
#pragma once

#include <span>

#include "base/vector_math.h"

namespace loghouse {

struct Drawing;
struct DrawingText;
struct DrawingRecord;

// What the elements that follow are, for the files that sort them by kind (the
// layers of a DXF file). `unknown` leaves it to the writer, which then goes by
// the colour: the documents draw dimensions green (10) or cyan (11) and
// openings red (12), and everything else is taken for logs, texts for texts.
enum class DrawingLayer { unknown, logs, openings, dimensions, texts, axes, frame, titleBlock };

class DrawingSink {
 public:
  virtual ~DrawingSink() = default;
  // True when the picture should stop drawing now. Only the screen painter
  // says so (a key waits); the extents pass and the writers always run whole.
  virtual bool Interrupted() { return false; }
  // True when the picture leaves the program (a file, a plot, the printer):
  // the documents then add what only paper needs, the title block of each
  // sheet and the numbers of the blanks, and the screen stays as it was.
  virtual bool LeavesProgram() const { return false; }
  // The colour of what follows and the shading class that goes with it.
  virtual void SetColor(int colour) { (void)colour; }
  virtual void SetColorClass(int colorClass) { (void)colorClass; }
  // The kind of what follows, until the next call; the texts of a drawing of
  // dimensions, axes or the title block stay with them, other texts are texts.
  virtual void SetLayer(DrawingLayer layer) { (void)layer; }
  // A whole drawing of the store. The default sends its objects and then its
  // texts one by one, stopping when Interrupted() says so.
  virtual void Draw(const Drawing& d);
  // Recorded pictures one after another, call by call as they were
  // recorded: each recorded drawing is restored into `scratch` and handed to
  // Draw; a true Interrupted() ends the record it comes in. A sink that can
  // take the records whole replaces this, making the same calls' effect.
  virtual void DrawRecorded(std::span<const DrawingRecord* const> records, Drawing& scratch);
  void DrawRecorded(const DrawingRecord& record, Drawing& scratch) {
    const DrawingRecord* one[] = {&record};
    DrawRecorded(one, scratch);
  }

  // The elements of a drawing, in world coordinates.
  virtual void Point(const Vec3& p) { (void)p; }
  virtual void Polyline(std::span<const Vec3> points) { (void)points; }
  // Pairs of points, each pair one segment.
  virtual void Segments(std::span<const Vec3> points) { (void)points; }
  virtual void Face(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) {
    (void)p1, (void)p2, (void)p3, (void)p4;
  }
  virtual void Text(const DrawingText& text) { (void)text; }
  // Between the objects and the texts of a drawing.
  virtual void ObjectsDone() {}
};

// Hands drawing `d` to the sink.
inline void DrawDrawing(DrawingSink& sink, const Drawing& d) { sink.Draw(d); }

}  // namespace loghouse
