// The drawing entity store: object ranges and the sentinel, point objects,
// segment lists, texts, arcs, moving the drawing, picking, painting with a
// waiting key, and the extents pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "drawings/drawing.h"
#include "ui/redraw.h"
#include "output/extents_sink.h"
#include "output/nearest_object.h"
#include "output/screen_painter.h"
#include "support/headless_surface.h"

namespace loghouse {
namespace {

// Objects and points are numbered from 1, and an object's last point is not stored: it follows
// from where the next object begins. The checks below pin this for a filled, an empty and a
// negated neighbour.
TEST(Drawing, ObjectRangesFollowTheNextObjectsFirstAndTheSentinel) {
  Drawing d;
  ClearDrawing(d, 12);
  BeginPolyline(d);
  AddPoint(d, 0, 0, 0);
  AddPoint(d, 1, 0, 0);
  BeginPolyline(d);  // begun with no point: an empty range
  BeginSegments(d);
  AddPoint(d, 2, 0, 0);
  AddPoint(d, 3, 0, 0);
  EndObject(d);
  EXPECT_EQ(d.objectCount, 3);
  // Slot 0 of the object table is no object; its first carries the object count, here 3.
  EXPECT_EQ(d.objects[0].first, 3);
  auto o = GetObject(d, 1);
  EXPECT_EQ(o.first, 1);
  EXPECT_EQ(o.last, 2);
  EXPECT_EQ(o.colour, 12);
  // Object 2 got no point, so it begins at 3, the same place as object 3, and ends at 3 - 1 = 2. A
  // loop from first to last then runs zero times.
  o = GetObject(d, 2);
  EXPECT_EQ(o.last, o.first - 1);
  o = GetObject(d, 3);
  EXPECT_EQ(o.first, -3);  // a segment list is stored negated
  EXPECT_EQ(o.last, 4);
  EXPECT_EQ(o.kind, kSegments);
  // The sentinel: first = pointCount + 1 with the last object's kind and colour.
  EXPECT_EQ(d.objects[4].first, 5);
  EXPECT_EQ(d.objects[4].kind, kSegments);
  // A new drawing that has not ended its object yet does not read the old sentinel.
  ClearDrawing(d, 1);
  // In the drawing before, object 2 began at point 3. Were that leftover taken as the next
  // object's begin, object 1 would seem to end at point 2 although it has only one point.
  BeginPolyline(d);
  AddPoint(d, 0, 0, 0);
  EXPECT_EQ(GetObject(d, 1).last, 1);
}

TEST(Drawing, TextsAreCutAndTheHundredTwentyFifthReplacesTheLast) {
  Drawing d;
  ClearDrawing(d, 15);
  // Only the 125th text is long (200 characters); the 124 before it have 5 each, so the length
  // alone tells which text sits in the last place.
  for (int k = 1; k <= 125; ++k) AddText(d, std::string(k == 125 ? 200 : 5, 'a' + k % 26), {}, {}, {}, 0);
  EXPECT_EQ(d.textCount(), 124);
  // A size of 120 proves both rules at once: without the replacement it would be 5, without the
  // cut 200.
  EXPECT_EQ(GetText(d, 124).text.size(), 120u);
}

TEST(Drawing, AddTextAtGivesTheSameBoxForBothDirections) {
  Drawing d;
  ClearDrawing(d, 15);
  // The two numbers after the position are the Y part and then the X part of the direction, so 0,
  // 1 writes along +X. The 4 is the character height and the 3 the advance per character.
  AddTextAt(d, "abcd", 10, 20, 5, 0, 1, 4, 3, 0);
  AddTextAt(d, "abcd", 10, 20, 5, 0, -1, 4, 3, 0);
  AddTextAt(d, "abcd", 10, 20, 5, 1, 0, 4, 3, 0);  // upward along Y
  const auto& a = GetText(d, 1);
  // The given point is the middle of the text's starting edge: the height 4 is laid half below and
  // half above y = 20, giving 18 and 22, and four characters of 3 run from x = 10 to 22.
  EXPECT_FLOAT_EQ(a.corner1.y, 18);
  EXPECT_FLOAT_EQ(a.corner2.x, 22);
  EXPECT_FLOAT_EQ(a.corner3.y, 22);
  EXPECT_FLOAT_EQ(a.corner1.z, 5);
  // With the X part -1 the box still runs from 10 to 22; it does not turn round to run from 10 to
  // -2.
  const auto& b = GetText(d, 2);
  EXPECT_FLOAT_EQ(b.corner1.x, a.corner1.x);
  EXPECT_FLOAT_EQ(b.corner2.x, a.corner2.x);
  EXPECT_FLOAT_EQ(b.corner3.y, a.corner3.y);
  const auto& c = GetText(d, 3);
  // Turned a quarter, the text runs from y = 20 to 32 and its height points along -X, from 12 to
  // 8, still centred on x = 10.
  EXPECT_FLOAT_EQ(c.corner1.x, 12);
  EXPECT_FLOAT_EQ(c.corner2.y, 32);
  EXPECT_FLOAT_EQ(c.corner3.x, 8);
}

TEST(Drawing, ArcPointCounts) {
  Drawing d;
  ClearDrawing(d, 15);
  // A last argument other than 0 is the number of points wanted; the 0 in the calls below leaves
  // the number to AddArc.
  AddArc(d, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 10, 0, 1, 1, 19);
  EndObject(d);
  auto o = GetObject(d, 1);
  EXPECT_EQ(o.last - o.first + 1, 19);
  AddArc(d, {5, 5, 0}, {1, 0, 0}, {0, 1, 0}, 100, 0, float(2 * std::numbers::pi), 1, 0);
  EndObject(d);
  o = GetObject(d, 2);
  EXPECT_EQ(o.last - o.first + 1, 44);
  Vec3 p, q;
  GetPoint(d, o.first, p);
  GetPoint(d, o.last, q);
  // Both ends of the full turn lie at centre 5 + radius 100, so the closing point is stored as a
  // point of its own: 44 points for 43 segments.
  EXPECT_NEAR(p.x, 105, 1e-3);
  EXPECT_NEAR(q.x, 105, 1e-3);
  GetPoint(d, o.first + 11, p);  // a quarter of the way (43 segments): near the top
  EXPECT_NEAR(std::hypot(p.x - 5, p.y - 5), 100, 1e-3);
  // The arc is about six million units long, yet it gets 301 points, that is 300 segments.
  AddArc(d, {}, {1, 0, 0}, {0, 1, 0}, 1e6f, 0, 6, 1, 0);
  EndObject(d);
  o = GetObject(d, 3);
  EXPECT_EQ(o.last - o.first + 1, 301);
}

TEST(Drawing, ShiftAndPlaneToWorldMovePointsAndTextCorners) {
  Drawing d;
  ClearDrawing(d, 15);
  BeginPolyline(d);
  AddPoint(d, 1, 2, 3);
  EndObject(d);
  AddText(d, "t", {1, 0, 0}, {2, 0, 0}, {1, 1, 0}, 0);
  ShiftDrawing(d, 10, 20, 30);
  EXPECT_FLOAT_EQ(d.points[1].z, 33);
  EXPECT_FLOAT_EQ(GetText(d, 1).corner3.y, 21);
  WorkPlane plane;
  plane.origin = {100, 0, 0};
  plane.axes = {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}};  // local x -> world Y, y -> Z, z -> X
  // The plane is applied to the coordinates already shifted, and the order matters: the point (1,
  // 2, 3) is now (11, 22, 33). Its local z goes to world X, 100 + 33 = 133, its x to Y, 11, and
  // its y to Z, 22.
  DrawingPlaneToWorld(d, plane);
  EXPECT_FLOAT_EQ(d.points[1].x, 133);
  EXPECT_FLOAT_EQ(d.points[1].y, 11);
  EXPECT_FLOAT_EQ(d.points[1].z, 22);
  EXPECT_FLOAT_EQ(GetText(d, 1).corner1.y, 11);
}

class PickTest : public ::testing::Test {
 protected:
  PickTest() { ClearDrawing(d, 15); }
  // Each call ends its object, so the k-th line of a fresh drawing is object k with points 2k - 1
  // and 2k. The tests rely on these numbers.
  void Line(float x1, float y1, float x2, float y2) {
    BeginPolyline(d);
    AddPoint(d, x1, y1, 0);
    AddPoint(d, x2, y2, 0);
    EndObject(d);
  }
  ViewState view;  // the plan: view coordinates are world x and y
  Drawing d;
};

TEST_F(PickTest, TiesGoToTheLaterObjectAndTheBestDistanceCarriesOver) {
  Line(0, 10, 100, 10);
  Line(0, -10, 100, -10);
  NearestResult r;
  // The best distance is passed in and updated, so it must start larger than any distance that
  // should count.
  float best = 1e9f;
  FindNearestObject(view, d, 50, 0, 7, r, best);
  EXPECT_EQ(r.object, 2);
  EXPECT_EQ(r.tag, 7);
  // Both lines are 10 away. The winner holds points 3 and 4, and the point reported is the end of
  // the nearest segment, not its begin.
  EXPECT_EQ(r.point, 4);
  // Distances are kept squared: 10 * 10 = 100. The line at y = 50 in the next drawing gives 2500
  // and so cannot take over.
  EXPECT_FLOAT_EQ(best, 100);
  // A second caller's drawing at a larger distance leaves the result alone.
  Drawing other;
  ClearDrawing(other, 15);
  BeginPolyline(other);
  AddPoint(other, 0, 50, 0);
  AddPoint(other, 100, 50, 0);
  EndObject(other);
  FindNearestObject(view, other, 50, 0, 8, r, best);
  EXPECT_EQ(r.tag, 7);
}

TEST_F(PickTest, PointObjectsSegmentsQuadsAndTexts) {
  BeginPolyline(d);
  AddPoint(d, 30, 30, 0);  // a point object
  EndObject(d);
  // Points 2 to 5 form two separate pairs; nothing joins (10, 100) to (0, 200) as a polyline
  // would.
  BeginSegments(d);
  AddPoint(d, 0, 100, 0), AddPoint(d, 10, 100, 0);
  AddPoint(d, 0, 200, 0), AddPoint(d, 10, 200, 0);
  EndObject(d);
  BeginQuad(d);
  AddPoint(d, 300, 0, 0), AddPoint(d, 400, 0, 0), AddPoint(d, 400, 100, 0), AddPoint(d, 300, 100, 0);
  EndObject(d);
  AddText(d, "abc", {0, 500, 0}, {30, 500, 0}, {0, 510, 0}, 0);
  // Every probe starts with its own result and its own large distance, so an earlier hit cannot
  // hide a later one.
  auto pick = [&](float x, float y) {
    NearestResult r;
    float best = 1e9f;
    FindNearestObject(view, d, x, y, 1, r, best);
    return std::pair{r, best};
  };
  auto [r, best] = pick(30, 30);
  EXPECT_EQ(r.object, 1);
  EXPECT_EQ(r.point, 1);
  EXPECT_FLOAT_EQ(best, 0);
  std::tie(r, best) = pick(5, 201);
  EXPECT_EQ(r.object, 2);
  EXPECT_EQ(r.point, 5);  // the index after the second pair
  // The face is 100 wide around x = 350, so its half width of 50 shrinks by 5 and the left edge is
  // met at 350 - 45 = 305.
  std::tie(r, best) = pick(305, 50);  // the face's edges are pulled 10 % inward: x = 305
  EXPECT_EQ(r.object, 3);
  EXPECT_NEAR(best, 0, 1e-3);
  std::tie(r, best) = pick(15, 512);
  // Object 0 marks a hit on a text, and point then holds the text's number. The box spans y 500 to
  // 510, so y = 512 is 2 away, squared 4.
  EXPECT_EQ(r.object, 0);
  EXPECT_EQ(r.point, 1);
  EXPECT_FLOAT_EQ(best, 4);
}

TEST_F(PickTest, NearestObjectEndPrefersTheFirstOnATie) {
  Line(0, 0, 100, 0);
  auto end = NearestObjectEnd(view, d, 50, 5, 1);
  // x = 50 is equally far from both ends, and the first end wins, unlike the tie between objects,
  // which goes to the later one. One unit further right the second end is nearer.
  EXPECT_EQ(end.which, 1);
  end = NearestObjectEnd(view, d, 51, 5, 1);
  EXPECT_EQ(end.which, 2);
  EXPECT_FLOAT_EQ(end.point.x, 100);
}

TEST(PaintDrawing, AWaitingKeyStopsBeforeTheNextObjectAndSkipsTexts) {
  test_support::HeadlessSurface surface(200, 200);
  Graphics g(surface);
  OpenGraphics(g);
  Drawing d;
  ClearDrawing(d, 15);
  for (int k = 0; k < 10; ++k) {
    BeginPolyline(d);
    AddPoint(d, float(k), 0, 0);
    AddPoint(d, float(k), 50, 0);
    EndObject(d);
  }
  AddText(d, "I", {0, 0, 0}, {10, 0, 0}, {0, 10, 0}, 0);
  PaintDrawing(g, d);
  // Ten polylines of two points make ten 3D lines; the strokes of the text are counted apart, as
  // 2D lines.
  EXPECT_EQ(surface.lines3D, 10);
  EXPECT_GT(surface.lines2D, 0);
  surface.lines3D = surface.lines2D = 0;
  // The count of key questions starts again from zero, so that the limit of 3 applies to the
  // second painting alone.
  surface.keyPressedCalls = 0;
  surface.keyPressedAfter = 3;
  PaintDrawing(g, d);
  // The key is asked for before each object: three questions let three lines through and the
  // fourth ends the painting, texts included.
  EXPECT_EQ(surface.lines3D, 3);
  EXPECT_EQ(surface.lines2D, 0);
}

TEST(DrawingExtents, BoxesPointsAndAllFourTextCorners) {
  test_support::HeadlessSurface surface(200, 200);
  Graphics g(surface);
  OpenGraphics(g);
  Drawing d;
  int otherSinks = 0;  // passes through any sink but the extents pass
  // The same Drawing is cleared and refilled between two DrawDrawing calls of one pass, so the
  // sink has to gather its box across drawings and cannot look back at an earlier one.
  ShownPicture(g).draw = [&](Graphics&, DrawingSink& sink) {
    ClearDrawing(d, 15);
    BeginPolyline(d);
    AddPoint(d, -5, 3, 0);
    AddPoint(d, 10, 4, 0);
    EndObject(d);
    DrawDrawing(sink, d);
    ClearDrawing(d, 15);
    AddText(d, "t", {20, 0, 0}, {30, 0, 0}, {20, 8, 0}, 0);  // fourth corner (30, 8)
    DrawDrawing(sink, d);
    otherSinks += dynamic_cast<ExtentsSink*>(&sink) == nullptr;
  };
  const Box2 box = DrawingExtents(g);
  EXPECT_EQ(otherSinks, 0);
  // The left side comes from the polyline and the other three from the text, which shows that both
  // drawings went into one box.
  EXPECT_FLOAT_EQ(box.u1, -5);
  EXPECT_FLOAT_EQ(box.v1, 0);
  EXPECT_FLOAT_EQ(box.u2, 30);
  EXPECT_FLOAT_EQ(box.v2, 8);
}

// A sink that writes down every element it is handed, as a file writer sees them.
struct RecordingSink : DrawingSink {
  void SetColor(int colour) override { log.push_back("colour " + std::to_string(colour)); }
  void Point(const Vec3& p) override { log.push_back("point " + Format(p)); }
  void Polyline(std::span<const Vec3> points) override { log.push_back("polyline" + Format(points)); }
  void Segments(std::span<const Vec3> points) override { log.push_back("segments" + Format(points)); }
  void Face(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& e) override {
    log.push_back("face" + Format(std::vector<Vec3>{a, b, c, e}));
  }
  void Text(const DrawingText& t) override { log.push_back("text " + t.text); }
  // Coordinates are cut to whole numbers, so 1.2 and 1.9 would read alike; the drawings compared
  // through this log use whole coordinates.
  static std::string Format(const Vec3& p) {
    return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + "," + std::to_string(int(p.z));
  }
  static std::string Format(std::span<const Vec3> points) {
    std::string s;
    // A space goes before every point, which is why the callers add the bare word \"polyline\" or
    // \"segments\" without one.
    for (const auto& p : points) s.append(" ").append(Format(p));
    return s;
  }
  std::vector<std::string> log;
};

TEST(DrawingSink, ReceivesEveryKindOfElementInOrder) {
  Drawing d;
  ClearDrawing(d, 15);
  BeginPolyline(d);
  AddPoint(d, 1, 2, 3);  // one point: a point object
  EndObject(d);
  BeginPolyline(d);
  AddPoint(d, 0, 0, 0), AddPoint(d, 1, 0, 0), AddPoint(d, 1, 1, 0);
  EndObject(d);
  BeginSegments(d);
  AddPoint(d, 0, 0, 0), AddPoint(d, 2, 0, 0), AddPoint(d, 0, 2, 0);  // the odd point is no segment
  EndObject(d);
  BeginQuad(d);
  AddPoint(d, 0, 0, 5), AddPoint(d, 1, 0, 5), AddPoint(d, 1, 1, 5), AddPoint(d, 0, 1, 5);
  EndObject(d);
  BeginPolyline(d);  // no points: nothing
  EndObject(d);
  AddText(d, "AB", {0, 0, 0}, {10, 0, 0}, {0, 5, 0}, 0);
  RecordingSink sink;
  // This colour is set on the sink directly. The drawing was cleared with colour 15, which never
  // appears in the log: DrawDrawing hands on the elements and leaves the colour to its caller.
  sink.SetColor(12);
  DrawDrawing(sink, d);
  EXPECT_EQ(sink.log, (std::vector<std::string>{"colour 12", "point 1,2,3", "polyline 0,0,0 1,0,0 1,1,0",
                                                "segments 0,0,0 2,0,0", "face 0,0,5 1,0,5 1,1,5 0,1,5",
                                                "text AB"}));
}

TEST(DrawingSink, AWaitingKeyStopsOnlyTheScreenPainter) {
  test_support::HeadlessSurface surface(200, 200);
  Graphics g(surface);
  OpenGraphics(g);
  Drawing d;
  ClearDrawing(d, 15);
  for (int k = 0; k < 10; ++k) {
    BeginPolyline(d);
    AddPoint(d, float(k), 0, 0);
    AddPoint(d, float(k), 50, 0);
    EndObject(d);
  }
  surface.keyPressedAfter = 0;  // a key waits all the time
  RecordingSink file;
  DrawDrawing(file, d);
  EXPECT_EQ(file.log.size(), 10u);
  ExtentsSink extents(g.view);
  DrawDrawing(extents, d);
  EXPECT_FALSE(extents.boxNotStarted);
  // The lines stand at x = 0 to 9, so a right side of 9 means the last object was reached despite
  // the key.
  EXPECT_FLOAT_EQ(extents.box.u2, 9);
  surface.lines3D = 0;
  ScreenPainter painter(g);
  DrawDrawing(painter, d);
  EXPECT_EQ(surface.lines3D, 0);
}

// Texts from a pixel high to forty, straight and slanted, painted in a batch
// leave the pixels that their strokes drawn one by one on the surface leave
// (the batch leaves out the lines that would only draw a pixel again).
TEST(DrawingSink, TextsInABatchWriteWhatTheirStrokesWrite) {
  test_support::HeadlessSurface batched(400, 300), byStrokes(400, 300);
  Graphics a(batched), b(byStrokes);
  OpenGraphics(a);
  OpenGraphics(b);
  Drawing d;
  ClearDrawing(d, 15);
  BeginPolyline(d);
  AddPoint(d, -150, -100, 0), AddPoint(d, 150, 100, 0);
  EndObject(d);
  const char* const texts[] = {"  3  600", "W2-14-1", "ABC.,;:", "0123456789"};
  for (int k = 0; k < 24; ++k) {
    // k * k / 14 is an integer division: the height is 1 for k = 0 to 3, 2 for k = 4 and 1 + 529 /
    // 14 = 38 for k = 23. The width allows eight characters of 0.8 h each.
    const float h = float(1 + k * k / 14), w = 0.8f * h * 8, x = float(-180 + (k % 4) * 90), y = float(-130 + k * 11);
    const float slant = float(k % 3) * 0.3f * h;
    AddText(d, texts[k % 4], {x, y, 0}, {x + w, y + slant, 0}, {x - slant / 3, y + h, 0}, k % 4);
  }
  batched.SetColor(14);
  {
    // The painter lives only in this block, so it is destroyed before the pixels are read and can
    // hold nothing of the batch back.
    ScreenPainter painter(a);
    DrawDrawing(painter, d);
  }
  byStrokes.SetColor(14);
  const Pixel p1 = WorldToPixel(b.view, -150, -100, 0), p2 = WorldToPixel(b.view, 150, 100, 0);
  // The line is drawn before the texts, the order in which DrawDrawing hands out objects and
  // texts.
  byStrokes.MoveTo3D(p1.x, p1.y, 0);
  byStrokes.LineTo3D(p2.x, p2.y, 0);
  for (const DrawingText& t : d.texts) {
    const Pixel c1 = WorldToPixel(b.view, t.corner1.x, t.corner1.y, t.corner1.z);
    const Pixel c2 = WorldToPixel(b.view, t.corner2.x, t.corner2.y, t.corner2.z);
    const Pixel c3 = WorldToPixel(b.view, t.corner3.x, t.corner3.y, t.corner3.z);
    DrawScreenText(b, t.text, float(c1.x), float(c1.y), float(c2.x), float(c2.y), float(c3.x), float(c3.y), t.style);
  }
  // The texts drew a good deal, and left the background around them.
  const auto pixels = batched.Pixels();
  // The corner pixel stands for the background. Both counts guard against a hollow success, since
  // two blank or two flooded surfaces would also compare equal.
  EXPECT_GT(std::count(pixels.begin(), pixels.end(), pixels[0]), 1000);
  EXPECT_GT(pixels.size() - std::size_t(std::count(pixels.begin(), pixels.end(), pixels[0])), 2000u);
  EXPECT_EQ(pixels, byStrokes.Pixels());
  EXPECT_EQ(batched.render().frameBuffer, byStrokes.render().frameBuffer);
}

TEST(DrawingSink, TheExtentsPassLeavesThePixelsAlone) {
  test_support::HeadlessSurface surface(120, 90);
  Graphics g(surface);
  OpenGraphics(g);
  Drawing d;
  ShownPicture(g).draw = [&](Graphics&, DrawingSink& sink) {
    ClearDrawing(d, 15);
    sink.SetColor(14);
    BeginPolyline(d);
    AddPoint(d, -50, -50, 0), AddPoint(d, 50, 50, 0);
    EndObject(d);
    DrawDrawing(sink, d);
  };
  RedrawAll(g);
  const auto before = surface.Pixels();
  // A copy, not a reference: the buffers must be kept as they were before the extents pass runs
  // the picture again.
  const RenderState buffersBefore = surface.render();
  const int colour = surface.GetColor();
  const Box2 box = DrawingExtents(g);
  EXPECT_EQ(surface.Pixels(), before);
  EXPECT_EQ(surface.render().frameBuffer, buffersBefore.frameBuffer);
  EXPECT_EQ(surface.render().depthBuffer, buffersBefore.depthBuffer);
  EXPECT_EQ(surface.GetColor(), colour);
  // The box fits the line from -50 to 50, so the pass did run the picture while leaving the
  // surface as it was.
  EXPECT_FLOAT_EQ(box.u1, -50);
  EXPECT_FLOAT_EQ(box.u2, 50);
}

TEST(NearestObjectSink, FindsTheNearestTaggedDrawing) {
  ViewState view;
  Drawing d;
  NearestObjectSink sink(view, 0, 0, 1e9f);
  for (int tag = 1; tag <= 3; ++tag) {
    ClearDrawing(d, 15);
    BeginPolyline(d);
    // Tag 2 lies at y = 10 and the others at y = 50, squared 100 against 2500. The nearest is
    // neither first nor last, so it must replace tag 1 and then hold against tag 3.
    AddPoint(d, -10, float(10 * (tag == 2 ? 1 : 5)), 0), AddPoint(d, 10, float(10 * (tag == 2 ? 1 : 5)), 0);
    EndObject(d);
    // The tag has to be set before the drawing is handed over, because the sink stores the tag
    // current at the moment of a hit.
    sink.tag = tag;
    DrawDrawing(sink, d);
  }
  EXPECT_EQ(sink.result.tag, 2);
  EXPECT_FLOAT_EQ(sink.best, 100);
}

}  // namespace
}  // namespace loghouse
