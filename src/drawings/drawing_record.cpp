// Recording a picture's sink calls and reading the recorded drawings back.
#include "drawings/drawing_record.h"

#include <algorithm>
#include <cstdlib>

namespace loghouse {

// Keeps a picture as a list of steps in the order the sink calls came. A drawing's points, objects
// and texts are appended to arrays shared by the whole record, and a Stored entry keeps their
// offsets and counts. ViewOf cuts one drawing out of those arrays again, and RestoreDrawing copies
// such a view back into a store.
void DrawingRecord::clear() {
  steps.clear();
  drawings.clear();
  points.clear();
  objects.clear();
  texts.clear();
}

void DrawingRecord::AddDrawing(const Drawing& d) {
  Stored s;
  // The offsets are read before the insertions, while the array size still equals the index of the
  // first new entry.
  s.firstPoint = std::int32_t(points.size());
  s.pointCount = d.pointCount;
  // The extra entry is the unused entry 0, copied so that indices still count from 1 within the
  // stored part.
  const std::size_t pointEntries = std::min(d.points.size(), std::size_t(d.pointCount) + 1);
  points.insert(points.end(), d.points.begin(), d.points.begin() + std::ptrdiff_t(pointEntries));
  s.firstObject = std::int32_t(objects.size());
  s.objectCount = d.objectCount;
  // Besides the objects this takes entry 0 and the sentinel, so 3 objects give 5 entries; without
  // the sentinel the last object's end would be lost.
  const std::size_t objectEntries = std::min(d.objects.size(), std::size_t(d.objectCount) + 2);
  s.objectEntries = std::int32_t(objectEntries);
  objects.insert(objects.end(), d.objects.begin(), d.objects.begin() + std::ptrdiff_t(objectEntries));
  s.firstText = std::int32_t(texts.size());
  s.textCount = d.textCount();
  texts.insert(texts.end(), d.texts.begin(), d.texts.end());
  s.lastEnded = d.lastEnded;
  s.drawingColour = d.drawingColour;
  steps.push_back({Step::drawing, std::int32_t(drawings.size())});
  drawings.push_back(s);
}

DrawingView ViewOf(const Drawing& d) {
  return {d.points, d.objects, d.texts, d.pointCount, d.objectCount, d.lastEnded};
}

// The spans point into the record's arrays, so a later AddDrawing or clear can leave them
// dangling.
DrawingView ViewOf(const DrawingRecord& r, const DrawingRecord::Stored& s) {
  const std::size_t pointEntries = std::min(std::size_t(s.pointCount) + 1, r.points.size() - s.firstPoint);
  return {std::span<const Vec3>(r.points).subspan(s.firstPoint, pointEntries),
          std::span<const DrawingObject>(r.objects).subspan(s.firstObject, s.objectEntries),
          std::span<const DrawingText>(r.texts).subspan(s.firstText, s.textCount),
          s.pointCount,
          s.objectCount,
          s.lastEnded};
}

// An ended object stops just before the next entry's first point. That entry may be negated for a
// segment list, hence the abs: -6 gives 5. An index out of range returns all zeros.
ObjectInfo GetObject(const DrawingView& d, int j) {
  ObjectInfo info;
  if (j < 0 || std::size_t(j) >= d.objects.size()) return info;
  const auto& o = d.objects[j];
  info.first = o.first;
  info.kind = o.kind;
  info.colour = o.colour;
  // The last object, while it is not ended, runs to the last point added
  // (the entry after it still holds a sentinel of an earlier drawing).
  if (j == d.objectCount && !d.lastEnded)
    info.last = d.pointCount;
  else
    info.last = std::size_t(j) + 1 < d.objects.size() ? std::abs(d.objects[j + 1].first) - 1 : d.pointCount;
  return info;
}

void RestoreDrawing(const DrawingRecord& r, const DrawingRecord::Stored& s, Drawing& d) {
  const DrawingView v = ViewOf(r, s);
  d.pointCount = s.pointCount;
  d.objectCount = s.objectCount;
  d.points.assign(v.points.begin(), v.points.end());
  if (d.points.empty()) d.points.push_back({});
  d.objects.assign(v.objects.begin(), v.objects.end());
  // Entry 0 must exist, because ClearDrawing and Begin write to it without a check.
  if (d.objects.empty()) d.objects.push_back({});
  d.texts.assign(v.texts.begin(), v.texts.end());
  d.lastEnded = s.lastEnded;
  d.drawingColour = s.drawingColour;
}

// Answering false lets the drawing code run to its end, while the checkpoint keeps the place where
// it asked.
bool RecordingDrawingSink::Interrupted() {
  record_.steps.push_back({DrawingRecord::Step::checkpoint, 0});
  return false;
}

void RecordingDrawingSink::SetColor(int colour) { record_.steps.push_back({DrawingRecord::Step::color, colour}); }

void RecordingDrawingSink::SetColorClass(int colorClass) {
  record_.steps.push_back({DrawingRecord::Step::colorClass, colorClass});
}

void RecordingDrawingSink::Draw(const Drawing& d) { record_.AddDrawing(d); }

}  // namespace loghouse
