// The pen stream: thick passes, the dash pattern, mitred offsets, point
// diamonds, texts, and objects of every size.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "base/cp866.h"
#include "drawings/drawing.h"
#include "output/pen_plot.h"

namespace loghouse {
namespace {

struct PenCall {
  float x, y;
  int pen;
};

struct Recorder {
  std::vector<PenCall> calls;
  PenRoutine routine() {
    return [this](float x, float y, int32_t pen) { calls.push_back({x, y, pen}); };
  }
  int moves() const {
    int n = 0;
    for (const auto& c : calls) n += c.pen > 0;
    return n;
  }
};

void Plot(Recorder& r, PenSettings& s, const Drawing& d, int colour) {
  ViewState view;  // the identity projection: (x, y, z) -> (x, y)
  PenPlotSink sink(view, s, r.routine());
  sink.SetColor(colour);
  DrawDrawing(sink, d);
}

Drawing Polyline(std::initializer_list<Vec3> points) {
  Drawing d;
  ClearDrawing(d, 15);
  BeginPolyline(d);
  for (const auto& p : points) AddPoint(d, p.x, p.y, p.z);
  EndObject(d);
  return d;
}

TEST(PenPlot, AThickLineIsTheLineAndThreePassesOnEachSide) {
  PenSettings s;  // colour 15: 3 passes of 0.25
  Recorder r;
  Plot(r, s, Polyline({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}), 15);
  ASSERT_EQ(r.moves(), 7);
  ASSERT_EQ(r.calls.size(), 21u);
  const float expectedY[7] = {0, 0.25f, -0.25f, 0.5f, -0.5f, 0.75f, -0.75f};
  for (int stroke = 0; stroke < 7; ++stroke) {
    const auto& move = r.calls[std::size_t(stroke) * 3];
    EXPECT_EQ(move.pen, 15);
    EXPECT_FLOAT_EQ(move.x, 0);
    EXPECT_FLOAT_EQ(move.y, expectedY[stroke]) << "stroke " << stroke;
    // The corner is mitred: the moved lines meet at (10 - offset, offset).
    const auto& corner = r.calls[std::size_t(stroke) * 3 + 1];
    EXPECT_EQ(corner.pen, 0);
    EXPECT_FLOAT_EQ(corner.x, 10 - expectedY[stroke]);
    EXPECT_FLOAT_EQ(corner.y, expectedY[stroke]);
  }
}

TEST(PenPlot, ANineUnitDashedLineBeginsWithHalfADash) {
  PenSettings s;
  Recorder r;
  Plot(r, s, Polyline({{0, 0, 0}, {9, 0, 0}}), 3);
  ASSERT_EQ(r.calls.size(), 4u);
  const PenCall expected[4] = {{0, 0, 3}, {2, 0, 0}, {4, 0, 3}, {8, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(r.calls[i].x, expected[i].x) << i;
    EXPECT_EQ(r.calls[i].pen, expected[i].pen) << i;
  }
}

TEST(PenPlot, TheDashPatternRunsOnAcrossCorners) {
  PenSettings s;
  Recorder r;
  // 3 along x, then 6 up: the dash 0..2, the gap 2..4 turns the corner at 3,
  // the dash 4..8 runs from (3, 1) to (3, 5).
  Plot(r, s, Polyline({{0, 0, 0}, {3, 0, 0}, {3, 6, 0}}), 3);
  ASSERT_EQ(r.calls.size(), 4u);
  EXPECT_FLOAT_EQ(r.calls[2].x, 3);
  EXPECT_FLOAT_EQ(r.calls[2].y, 1);
  EXPECT_EQ(r.calls[2].pen, 3);
  EXPECT_FLOAT_EQ(r.calls[3].y, 5);
  // In colour 0 every call carries pen 0: moves cannot be told from draws.
  Recorder black;
  Plot(black, s, Polyline({{0, 0, 0}, {3, 0, 0}, {3, 6, 0}}), 0);
  ASSERT_EQ(black.calls.size(), 4u);
  EXPECT_EQ(black.moves(), 0);
}

TEST(PenPlot, ADashedLineOfNoFiniteLengthIsDrawnSolid) {
  PenSettings s;
  for (const float far : {1e30f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
    Recorder r;
    Plot(r, s, Polyline({{0, 0, 0}, {far, 0, 0}}), 3);
    EXPECT_EQ(r.calls.size(), 2u) << far;
  }
}

// The dashes of a line and their thick passes are bounded together: a short
// thin line stays dashed, and a line whose dashes and passes would pass the
// bound is one solid stroke and its passes (a drawing of a few such lines took
// seconds and wrote tens of megabytes).
TEST(PenPlot, ADashedLineOfTooManyStrokesIsDrawnSolid) {
  struct Case {
    int passes;
    double periods;  // the line's length in periods of the pattern (4, 2)
    bool dashed;
  };
  const double bound = kMaxDashStrokePeriods;
  const Case cases[] = {
      {0, bound - 1, true},           {0, bound + 1, false},
      {4, bound / 9 - 1, true},       {4, bound / 9 + 1, false},
      {50, bound / 101 - 1, true},    {50, bound / 101 + 1, false},
      {4, 1.3e6 / 6, false},  // the fuzzer's find: 1.3 million units with 4 passes
  };
  for (const Case& c : cases) {
    PenSettings s;
    s.lineThickness[3] = c.passes;
    Recorder r;
    Plot(r, s, Polyline({{0, 0, 0}, {float(6 * c.periods), 0, 0}}), 3);
    const std::size_t strokes = std::size_t(1 + 2 * c.passes);
    if (c.dashed) {
      EXPECT_GT(r.calls.size(), strokes * 2 * std::size_t(c.periods)) << c.passes << " passes, " << c.periods;
    } else {
      EXPECT_EQ(r.calls.size(), strokes * 2) << c.passes << " passes, " << c.periods;
    }
  }
}

TEST(OffsetPolyline, AClosedSquareStaysClosedWithMitredCorners) {
  const std::vector<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  const auto out = OffsetPolyline(square, 1);
  const std::vector<Vec2> expected{{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1}};
  ASSERT_EQ(out.size(), expected.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    EXPECT_NEAR(out[i].u, expected[i].u, 1e-5) << i;
    EXPECT_NEAR(out[i].v, expected[i].v, 1e-5) << i;
  }
}

TEST(OffsetPolyline, CollinearSegmentsMoveTheMiddleVertexStraightSideways) {
  const std::vector<Vec2> line{{0, 0}, {5, 0}, {10, 0}};
  const auto out = OffsetPolyline(line, -2);
  ASSERT_EQ(out.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(out[i].u, line[i].u);
    EXPECT_FLOAT_EQ(out[i].v, -2);
  }
}

TEST(OffsetPolyline, SegmentsWithoutLengthAreSkippedAndCoincidentPointsGiveNothing) {
  // A repeated point: the join before it moves the vertex along the line
  // that comes in, the join after it has no line before it and is left out.
  const auto out = OffsetPolyline(std::vector<Vec2>{{0, 0}, {5, 0}, {5, 0}, {5, 5}}, 1);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_FLOAT_EQ(out[1].u, 5);
  EXPECT_FLOAT_EQ(out[1].v, 1);
  EXPECT_FLOAT_EQ(out[2].u, 4);
  EXPECT_FLOAT_EQ(out[2].v, 5);
  // A zero-length first segment takes its side from the next one.
  const auto start = OffsetPolyline(std::vector<Vec2>{{0, 0}, {0, 0}, {5, 0}}, 1);
  ASSERT_FALSE(start.empty());
  EXPECT_FLOAT_EQ(start.front().v, 1);
  EXPECT_TRUE(OffsetPolyline(std::vector<Vec2>{{3, 3}, {3, 3}, {3, 3}}, 1).empty());
  EXPECT_TRUE(OffsetPolyline(std::vector<Vec2>{{3, 3}}, 1).empty());
  // Nearly parallel segments do not throw the join far off.
  const auto nearly = OffsetPolyline(std::vector<Vec2>{{0, 0}, {1000, 0}, {2000, 1e-7f}}, 1);
  ASSERT_EQ(nearly.size(), 3u);
  EXPECT_NEAR(nearly[1].u, 1000, 1e-3);
  EXPECT_NEAR(nearly[1].v, 1, 1e-3);
}

TEST(PenPlot, APointObjectIsADiamondOfFivePenCalls) {
  PenSettings s;
  Recorder r;
  Plot(r, s, Polyline({{4, 6, 9}}), 15);
  ASSERT_EQ(r.calls.size(), 5u);
  EXPECT_EQ(r.calls[0].pen, 15);
  EXPECT_FLOAT_EQ(r.calls[0].x, 3);
  EXPECT_FLOAT_EQ(r.calls[1].y, 5);
  EXPECT_FLOAT_EQ(r.calls[2].x, 5);
  EXPECT_FLOAT_EQ(r.calls[3].y, 7);
  EXPECT_FLOAT_EQ(r.calls[4].x, 3);
}

TEST(PenPlot, TextsAreStrokesAndAnEmptyTextIsNothing) {
  PenSettings s;
  Drawing d;
  ClearDrawing(d, 15);
  AddText(d, "", {0, 0, 0}, {10, 0, 0}, {0, 5, 0}, 0);
  Recorder empty;
  Plot(empty, s, d, 15);
  EXPECT_TRUE(empty.calls.empty());

  ClearDrawing(d, 15);
  AddText(d, "Т"_cp866, {0, 0, 0}, {10, 0, 0}, {0, 10, 0}, 0);
  s.lineThickness[15] = 0;
  Recorder thin;
  Plot(thin, s, d, 15);
  ASSERT_FALSE(thin.calls.empty());
  for (const auto& c : thin.calls) {
    EXPECT_GE(c.x, -1);
    EXPECT_LE(c.x, 11);
    EXPECT_GE(c.y, -1);
    EXPECT_LE(c.y, 11);
  }
  s.lineThickness[15] = 1;  // every drawn stroke again, and once on each side
  Recorder thick;
  Plot(thick, s, d, 15);
  const int draws = int(thin.calls.size()) - thin.moves();
  EXPECT_EQ(thick.calls.size(), thin.calls.size() + std::size_t(draws) * 6);
}

TEST(PenPlot, PlotColourFollowsThePicturesColourAndRampsGetNoPasses) {
  PenSettings s;
  Recorder r;
  Plot(r, s, Polyline({{0, 0, 0}, {1, 0, 0}}), 100);
  EXPECT_EQ(s.plotColour, 100);
  ASSERT_EQ(r.calls.size(), 2u);  // solid, no passes
  EXPECT_EQ(r.calls[0].pen, 100);
}

TEST(PenPlot, AnObjectOfManyPointsIsPlottedWhole) {
  Drawing d;
  ClearDrawing(d, 15);
  BeginPolyline(d);
  for (int i = 0; i < 5000; ++i) AddPoint(d, float(i), float(i % 2), 0);
  EndObject(d);
  PenSettings s;
  s.lineThickness[15] = 0;
  Recorder r;
  Plot(r, s, d, 15);
  ASSERT_EQ(r.calls.size(), 5000u);
  EXPECT_FLOAT_EQ(r.calls.back().x, 4999);
}

}  // namespace
}  // namespace loghouse
