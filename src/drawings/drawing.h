// The drawing entity store: points, objects (polylines, segment lists,
// quadrilateral faces) and texts that every document and house outline is
// built in, and the queries every output reads it through. Indices count
// from 1. Points and objects are held in memory without a fixed capacity.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/vector_math.h"
#include "base/view.h"
#include "drawings/drawing_sink.h"

namespace loghouse {

inline constexpr int kPolyline = 1;
inline constexpr int kSegments = 2;
inline constexpr int kQuadFace = 4;
inline constexpr int kMaxDrawingTexts = 124;
inline constexpr int kMaxDrawingTextLength = 120;

struct DrawingObject {
  int32_t first = 0;  // negated for a segment list
  uint8_t kind = 0;
  uint8_t colour = 0;
};

struct DrawingText {
  std::string text;  // at most 120 characters
  Vec3 corner1, corner2, corner3;
  uint8_t colour = 0;
  uint8_t style = 0;
};

struct Drawing {
  int32_t pointCount = 0;
  int32_t objectCount = 0;
  std::vector<Vec3> points{Vec3{}};                    // entry 0 unused
  std::vector<DrawingObject> objects{DrawingObject{}};  // entry 0: first = objectCount
  std::vector<DrawingText> texts;                      // textCount = size
  bool lastEnded = true;  // the last object begun has been ended
  uint8_t drawingColour = 15;

  int textCount() const { return int(texts.size()); }
};

// --- Building ---------------------------------------------------------------

void ClearDrawing(Drawing& d, int currentColour);
void BeginPolyline(Drawing& d);
void BeginSegments(Drawing& d);
void BeginQuad(Drawing& d);
void AddPoint(Drawing& d, float x, float y, float z);
void EndObject(Drawing& d);
// Begins a polyline with the points of an arc of radius r from a1 to a2
// (radians) in the plane of the axis vectors u and v; n >= 2 gives n points,
// otherwise about one segment per 16 screen pixels of `unit` drawing units.
// The caller ends the object.
void AddArc(Drawing& d, const Vec3& centre, const Vec3& u, const Vec3& v, float r, float a1,
            float a2, float unit, int n);
void AddText(Drawing& d, std::string_view text, const Vec3& c1, const Vec3& c2, const Vec3& c3,
             int style);
// A text whose left edge is centred on (x, y, z), along the direction (cos, sin).
void AddTextAt(Drawing& d, std::string_view text, float x, float y, float z, float sinA,
               float cosA, float height, float charWidth, int style);
void ShiftDrawing(Drawing& d, float dx, float dy, float dz);
void DrawingPlaneToWorld(Drawing& d, const WorkPlane& plane);

// --- Queries ----------------------------------------------------------------

// Point i; false (and p unchanged) for an index never written.
bool GetPoint(const Drawing& d, int i, Vec3& p);
void SetPoint(Drawing& d, int i, float x, float y, float z);
struct ObjectInfo {
  int32_t first = 0;  // signed as stored
  int32_t last = 0;
  int kind = 0;
  int colour = 0;
};
ObjectInfo GetObject(const Drawing& d, int j);
const DrawingText& GetText(const Drawing& d, int k);

}  // namespace loghouse
