// A recorded picture: the calls a picture makes on a sink (colours, colour
// classes, whole drawings, and the points where a screen redraw may stop),
// kept in flat arrays so that the picture is built once and replayed into
// every sink until what it shows changes. Replaying gives a sink exactly the
// calls the picture made.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "drawings/drawing.h"

namespace loghouse {

struct DrawingRecord {
  enum class Step : std::uint8_t {
    color,       // SetColor(value)
    colorClass,  // SetColorClass(value)
    drawing,     // Draw(drawing number value)
    checkpoint,  // the picture asked Interrupted() here, and stops when it says so
  };
  struct Entry {
    Step step;
    std::int32_t value;
  };
  // One drawing of the store as it was handed over: its points 0..pointCount,
  // its object entries 0..objectCount + 1 (as far as they existed) and texts.
  struct Stored {
    std::int32_t firstPoint = 0, pointCount = 0;
    std::int32_t firstObject = 0, objectEntries = 0, objectCount = 0;
    std::int32_t firstText = 0, textCount = 0;
    bool lastEnded = true;
    std::uint8_t drawingColour = 15;
  };

  std::vector<Entry> steps;
  std::vector<Stored> drawings;
  std::vector<Vec3> points;
  std::vector<DrawingObject> objects;
  std::vector<DrawingText> texts;

  void clear();
  void AddDrawing(const Drawing& d);
};

// A drawing as the elements are read from it, in the store or in a record.
struct DrawingView {
  std::span<const Vec3> points;            // entry 0 unused
  std::span<const DrawingObject> objects;  // entry 0: first = objectCount
  std::span<const DrawingText> texts;
  std::int32_t pointCount = 0, objectCount = 0;
  bool lastEnded = true;
};
DrawingView ViewOf(const Drawing& d);
DrawingView ViewOf(const DrawingRecord& r, const DrawingRecord::Stored& s);
// Object j of the view, as GetObject reads it from the store.
ObjectInfo GetObject(const DrawingView& d, int j);
// Makes `d` the stored drawing again.
void RestoreDrawing(const DrawingRecord& r, const DrawingRecord::Stored& s, Drawing& d);

// Hands the elements of `d` to the sink: its objects, ObjectsDone, its
// texts. With `interruptible`, Interrupted() is asked before each element and
// a true answer stops there (the texts are skipped once an object stopped).
void SendElements(DrawingSink& sink, const DrawingView& d, bool interruptible);

// A sink that records every call into `record` (and never stops).
class RecordingDrawingSink : public DrawingSink {
 public:
  explicit RecordingDrawingSink(DrawingRecord& record) : record_(record) {}
  bool Interrupted() override;
  void SetColor(int colour) override;
  void SetColorClass(int colorClass) override;
  void Draw(const Drawing& d) override;

 private:
  DrawingRecord& record_;
};

}  // namespace loghouse
