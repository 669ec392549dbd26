// The renderer's rules: line styles and first pixels, depth tests, clipping,
// exclusive-or, spans, bars, colour remapping and pixels outside the buffer.
#include "renderer/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>

#include "renderer/palette.h"

namespace loghouse {
namespace {

// Drives the renderer's free functions on a RenderState and reads the result back through
// BufferPixel, BufferDepth and WindowPixel, or by comparing whole pixel vectors. Each test builds
// its own state, so tests do not depend on one another. Inside a test the order counts: the
// buffers are sized first, then viewport, colour and modes are set, then a move fixes the start of
// the next line. The state holds a frame buffer, a depth buffer and a separate window picture, and
// several tests check that one changes while another stays as it was.
constexpr std::uint32_t kWhite = 0xFFFFFF;

// The pen must not be black: Row and CountDrawn tell drawn from untouched only by a non-zero
// pixel. Colour 15 is white in the scheme a new state starts with.
RenderState FreshState(int width = 40, int height = 20) {
  RenderState state;
  InitFrameBuffer(state, width, height);
  SetColor(state, 15);
  return state;
}

// Row y of the frame buffer as '#' (drawn) and '.' (black), x = 0..count-1.
std::string Row(const RenderState& state, int y, int count) {
  std::string row;
  for (int x = 0; x < count; ++x) row += BufferPixel(state, x, y) != 0 ? '#' : '.';
  return row;
}

// One line drawn along row 5 and the pixels it must leave. The length of `expected` sets how many
// pixels are compared, so the dots at its end check that the line stops at x2.
struct LineCase {
  const char* name;
  bool threeD;
  int style;
  bool xorMode;
  int x1, x2;
  std::string expected;  // row 5 from x = 0
};

// A negative n turns into a huge std::size_t and the string constructor throws.
std::string Repeat(char c, int n) { return std::string(std::size_t(n), c); }

class LineStyleTest : public testing::TestWithParam<LineCase> {};

// The 2-D and 3-D paths each have their own move and line calls. Depth 0 is nearer than the empty
// depth buffer, so the depth test hides nothing here.
TEST_P(LineStyleTest, DrawsThePatternFromTheRightFirstPixel) {
  const LineCase& c = GetParam();
  RenderState state = FreshState(240, 10);
  SetLineStyle(state, c.style, 0x7777, 1);
  SetXorMode(state, c.xorMode ? 1 : 0);
  if (c.threeD) {
    MoveTo3D(state, c.x1, 5, 0);
    LineTo3D(state, c.x2, 5, 0);
  } else {
    MoveTo(state, c.x1, 5);
    LineTo(state, c.x2, 5);
  }
  EXPECT_EQ(Row(state, 5, int(c.expected.size())), c.expected);
}

// One dash period, 21 steps in 3-D and 9 in 2-D, counted from the pixel after the start. The cases
// put a "." before it for the start pixel: the 3-D line from 0 to 46 draws x 1..18, 22..39 and
// 43..46.
const std::string kDash3D = Repeat('#', 18) + "...";
const std::string kDash2D = Repeat('#', 8) + ".";

// Dotted lines follow the parity of x, not of the step: starting at 0 or at 1, both draw x 2, 4, 6
// and 8. A line whose ends coincide draws one pixel in 2-D, even when dashed, but nothing in 3-D.
// The names become parts of test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineStyleTest,
    testing::Values(
        LineCase{"Solid2DDrawsItsFirstPixel", false, kLineSolid, false, 0, 9, "##########."},
        LineCase{"Dotted2DEvenFromTheSecond", false, kLineDotted, false, 0, 9, "..#.#.#.#.."},
        LineCase{"Dotted2DOddStart", false, kLineDotted, false, 1, 9, "..#.#.#.#.."},
        LineCase{"Dashed2DEightOnOneOff", false, kLineDashed, false, 0, 20, "." + kDash2D + kDash2D + "##."},
        LineCase{"AnyOtherStyleIsDashed2D", false, 7, false, 0, 10, "." + kDash2D + "#."},
        LineCase{"Coincident2DSolidOnePixel", false, kLineSolid, false, 4, 4, "....#...."},
        LineCase{"Coincident2DDashedOnePixel", false, kLineDashed, false, 3, 3, "...#...."},
        LineCase{"Solid3DLeavesItsFirstPixel", true, kLineSolid, false, 0, 9, ".#########."},
        LineCase{"Solid3DBackwards", true, kLineSolid, false, 9, 0, "#########.."},
        LineCase{"Coincident3DDrawsNothing", true, kLineSolid, false, 4, 4, "........."},
        LineCase{"Dotted3DEven", true, kLineDotted, false, 0, 9, "..#.#.#.#.."},
        LineCase{"Dashed3DEighteenOnThreeOff", true, kLineDashed, false, 0, 46,
                 "." + kDash3D + kDash3D + "####."},
        LineCase{"Xor3DSolidEveryStep", true, kLineSolid, true, 0, 9, ".#########."},
        LineCase{"Xor3DDashedEvenSteps", true, kLineDashed, true, 0, 9, "..#.#.#.#.."},
        LineCase{"Xor3DDottedEvenSteps", true, kLineDotted, true, 1, 9, "..#.#.#.#.."}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

int CountDrawn(const RenderState& state, int y) {
  int count = 0;
  for (int x = 0; x < state.bufW; ++x) count += BufferPixel(state, x, y) != 0;
  return count;
}

// Ten periods give 10 * 18 = 180 pixels in 3-D and 10 * 8 = 80 in 2-D. A start pixel drawn by
// mistake would add one to either count. The lines use different rows so that neither count
// includes the other.
TEST(LineDashCount, LongLinesCountWholePeriods) {
  RenderState state = FreshState(400, 10);
  SetLineStyle(state, kLineDashed, 0x7777, 1);
  MoveTo3D(state, 0, 2, 0);
  LineTo3D(state, 210, 2, 0);  // 210 steps: 10 periods of 21
  EXPECT_EQ(CountDrawn(state, 2), 180);
  LineXY(state, 0, 6, 90, 6);  // 90 steps: 10 periods of 9
  EXPECT_EQ(CountDrawn(state, 6), 80);
}

// The pixels are (1,0), (2,1), (3,1) and (4,2). At k = 3 the minor value is 6 / 4 = 1; rounding to
// nearest would put that pixel in row 2.
TEST(LineSteps, DiagonalMinorCoordinateTruncatesTowardZero) {
  RenderState state = FreshState();
  MoveTo3D(state, 0, 0, 0);
  LineTo3D(state, 4, 2, 0);  // minor y = (k * 2) / 4: 0, 1, 1, 2
  EXPECT_EQ(Row(state, 0, 5), ".#...");
  EXPECT_EQ(Row(state, 1, 5), "..##.");
  EXPECT_EQ(Row(state, 2, 5), "....#");
}

TEST(LineSteps, CoordinatesAreRelativeToTheViewportOrigin) {
  RenderState state = FreshState();
  SetViewport(state, 10, 4, 39, 19);
  // SetViewport puts the window back to a default pen, so the colour is chosen again after it here
  // and in the tests below.
  SetColor(state, 15);
  LineXY(state, 0, 0, 3, 0);
  EXPECT_EQ(Row(state, 4, 15), "..........####.");
  MoveTo(state, 1, 1);
  LineTo(state, 1, 1);
  EXPECT_EQ(Row(state, 5, 15), "...........#...");
}

// A greater depth is nearer. The checks read x = 5 because the lines leave out their first pixel
// at x = 0.
TEST(LineDepth, EqualDepthWinsANearerPixelHidesTheLine) {
  RenderState state = FreshState();
  SetColor(state, 12);
  MoveTo3D(state, 0, 3, 100);
  LineTo3D(state, 10, 3, 100);
  SetColor(state, 10);
  MoveTo3D(state, 0, 3, 50);
  LineTo3D(state, 10, 3, 50);  // farther: hidden
  EXPECT_EQ(BufferPixel(state, 5, 3), PaletteColor(12));
  MoveTo3D(state, 0, 3, 100);
  LineTo3D(state, 10, 3, 100);  // equal depth: drawn
  EXPECT_EQ(BufferPixel(state, 5, 3), PaletteColor(10));
  EXPECT_EQ(BufferDepth(state, 5, 3), 100);
}

// Ten steps from 0 to 1000 add 100 each, so x = 7 holds 700. The first pixel is not drawn and its
// depth stays empty.
TEST(LineDepth, DepthIsInterpolatedAlongTheLine) {
  RenderState state = FreshState();
  MoveTo3D(state, 0, 3, 0);
  LineTo3D(state, 10, 3, 1000);
  EXPECT_EQ(BufferDepth(state, 0, 3), DepthEmpty);
  EXPECT_EQ(BufferDepth(state, 1, 3), 100);
  EXPECT_EQ(BufferDepth(state, 7, 3), 700);
  EXPECT_EQ(BufferDepth(state, 10, 3), 1000);
}

// Depth -5000 would lose to the stored 500, so a black pixel shows that erasing skips the test.
// The depth goes back to DepthEmpty, not to -5000.
TEST(LineDepth, ColourZeroErasesAndEmptiesTheDepth) {
  RenderState state = FreshState();
  MoveTo3D(state, 0, 3, 500);
  LineTo3D(state, 10, 3, 500);
  SetColor(state, 0);
  MoveTo3D(state, 0, 3, -5000);  // erasing ignores the depth test
  LineTo3D(state, 10, 3, -5000);
  EXPECT_EQ(BufferPixel(state, 5, 3), 0u);
  EXPECT_EQ(BufferDepth(state, 5, 3), DepthEmpty);
}

TEST(LineClipping, CutAtTheViewportEdgeWithTheDepthInterpolated) {
  RenderState state = FreshState();
  SetViewport(state, 10, 0, 29, 19);
  SetColor(state, 15);
  MoveTo3D(state, -10, 5, 0);  // absolute x 0 .. 20, cut at x = 10 (depth 1000)
  LineTo3D(state, 10, 5, 2000);
  // The pixel at the cut, x = 10, takes the part of the first pixel and is left out, so drawing
  // starts at x = 11 with depth 1100.
  EXPECT_EQ(Row(state, 5, 22), "..........." + Repeat('#', 10) + ".");
  EXPECT_EQ(BufferDepth(state, 11, 5), 1100);
  EXPECT_EQ(BufferDepth(state, 20, 5), 2000);

  MoveTo3D(state, 0, 8, 0);  // absolute x 10 .. 50, cut at x = 29 (depth 1900)
  LineTo3D(state, 40, 8, 4000);
  EXPECT_EQ(BufferDepth(state, 29, 8), 1900);
  EXPECT_EQ(BufferPixel(state, 30, 8), 0u);
  EXPECT_EQ(BufferPixel(state, 10, 8), 0u);  // the first pixel
}

// Relative to the viewport, its inside is x 0..19 and y 0..9. The last line starts left of it and
// ends above it, so its ends share no outside side and its bounding box overlaps the viewport;
// only working out the crossing rejects it.
TEST(LineClipping, LinesOutsideTheViewportDrawNothing) {
  RenderState state = FreshState();
  SetViewport(state, 10, 5, 29, 14);
  SetColor(state, 15);
  const std::vector<std::uint32_t> before = state.frameBuffer;
  const int lines[][4] = {{-10, 2, -2, 8},   // both left
                          {25, 2, 30, 8},    // both right
                          {2, -3, 8, -1},    // both above
                          {2, 11, 8, 30},    // both below
                          {-8, 3, 3, -8}};   // passes by the top-left corner
  for (const auto& l : lines) {
    MoveTo3D(state, l[0], l[1], 0);
    LineTo3D(state, l[2], l[3], 0);
    LineXY(state, l[0], l[1], l[2], l[3]);
  }
  EXPECT_EQ(state.frameBuffer, before);
}

TEST(LineClipping, NoPixelLeavesTheViewport) {
  RenderState state = FreshState();
  SetViewport(state, 10, 5, 29, 14);
  SetColor(state, 15);
  MoveTo3D(state, -30, -20, 0);
  LineTo3D(state, 50, 40, 0);
  LineXY(state, 40, -20, -30, 40);
  // Counts the pixels found inside, since a renderer that drew nothing would also pass the bounds
  // check.
  int inside = 0;
  for (int y = 0; y < state.bufH; ++y) {
    for (int x = 0; x < state.bufW; ++x) {
      if (BufferPixel(state, x, y) == 0) continue;
      EXPECT_TRUE(x >= 10 && x <= 29 && y >= 5 && y <= 14) << x << "," << y;
      ++inside;
    }
  }
  EXPECT_GT(inside, 10);
}

TEST(ExclusiveOr, DrawingTwiceRestoresThePicture) {
  for (const int style : {int(kLineSolid), int(kLineDotted), int(kLineDashed)}) {
    RenderState state = FreshState();
    SetColor(state, 10);
    // Every other row is coloured, so the slanting line inverts both black and coloured pixels.
    for (int y = 0; y < 20; y += 2) LineXY(state, 0, y, 39, y);
    const std::vector<std::uint32_t> before = state.frameBuffer;
    SetColor(state, 13);
    SetLineStyle(state, style, 0, 0);
    SetXorMode(state, 1);
    for (int pass = 0; pass < 2; ++pass) {
      // Each pass moves back to the start, because LineTo3D leaves the position at the line's end;
      // without the move the second pass would have no length and draw nothing.
      MoveTo3D(state, 1, 1, 0);
      LineTo3D(state, 30, 17, 0);
    }
    EXPECT_EQ(state.frameBuffer, before) << "style " << style;
  }
}

// Each side leaves out its first pixel, so a corner is inverted only by the side that ends there,
// and (5,5) by the closing side. A corner inverted twice would be black again.
TEST(ExclusiveOr, AClosedPolylineInvertsEachCornerOnce) {
  RenderState state = FreshState();
  SetColor(state, 9);
  SetXorMode(state, 1);
  MoveTo3D(state, 5, 5, 0);
  LineTo3D(state, 15, 5, 0);
  LineTo3D(state, 15, 12, 0);
  LineTo3D(state, 5, 12, 0);
  LineTo3D(state, 5, 5, 0);
  for (const auto& [x, y] : {std::pair{5, 5}, {15, 5}, {15, 12}, {5, 12}})
    EXPECT_EQ(BufferPixel(state, x, y), PaletteColor(9)) << x << "," << y;
  EXPECT_EQ(BufferPixel(state, 10, 5), PaletteColor(9));
  EXPECT_EQ(BufferDepth(state, 10, 5), DepthEmpty);  // no depth test, no depth written
}

// Lines win at equal depth and spans lose, so an edge lying in a face shows whichever of the two
// is drawn first.
TEST(Span, EqualDepthLosesToALineEitherWay) {
  RenderState state = FreshState();
  SetColor(state, 15);
  MoveTo3D(state, 0, 4, 1000);
  LineTo3D(state, 30, 4, 1000);
  SetColor(state, 2);
  SpanXY(state, 0, 4, 1000, 30, 1000);
  EXPECT_EQ(BufferPixel(state, 0, 4), PaletteColor(2));  // the line left its first pixel out
  for (int x = 1; x <= 30; ++x) EXPECT_EQ(BufferPixel(state, x, 4), kWhite) << x;

  SpanXY(state, 0, 6, 1000, 30, 1000);  // a face first, then its edge
  SetColor(state, 15);
  MoveTo3D(state, 0, 6, 1000);
  LineTo3D(state, 30, 6, 1000);
  EXPECT_EQ(BufferPixel(state, 5, 6), kWhite);
  EXPECT_EQ(BufferPixel(state, 0, 6), PaletteColor(2));  // the line's first pixel stays the face's
}

TEST(Span, DepthRunsFromTheFirstPixelPlusOneStep) {
  RenderState state = FreshState();
  SpanXY(state, 10, 3, 1000, 0, 0);  // ends swapped with their depths: x 0..10, depth (x + 1) * 100
  EXPECT_EQ(Row(state, 3, 12), Repeat('#', 11) + ".");
  EXPECT_EQ(BufferDepth(state, 0, 3), 100);
  EXPECT_EQ(BufferDepth(state, 9, 3), 1000);
  EXPECT_EQ(BufferDepth(state, 10, 3), 1100);
  // The first span left depth 500 at x = 4 and 600 at x = 5, so depth 550 wins up to x = 4 and
  // loses from there on.
  SetColor(state, 12);
  SpanXY(state, 0, 3, 550, 10, 550);  // nearer than x 0..4 only
  EXPECT_EQ(BufferPixel(state, 4, 3), PaletteColor(12));
  EXPECT_EQ(BufferPixel(state, 5, 3), kWhite);
}

// The division truncates the offset from the start depth, not the final sum. For width 2 and end
// depth -1000001, the offset at x = 0 is -999951 / 2 = -499975, giving -500025; rounding down
// would give -500026.
TEST(Span, DepthsMatchTheTruncatingDivisionForEverySlope) {
  for (const int width : {1, 2, 3, 7, 10, 33}) {
    for (const int depth2 : {-1000001, -7, -1, 0, 1, 5, 64, 999999}) {
      RenderState state = FreshState(40, 2);
      // The lowest depth written is -1999952, for width 1 at x = 1, still far above DepthEmpty.
      SpanXY(state, 0, 0, -50, width, depth2);  // the depth buffer starts empty: every pixel is written
      for (int x = 0; x <= width; ++x) {
        const std::int64_t expected = -50 + (std::int64_t(x + 1) * (depth2 + 50)) / width;
        ASSERT_EQ(BufferDepth(state, x, 0), expected) << "width " << width << " depth " << depth2 << " x " << x;
      }
    }
  }
}

TEST(LineSteps, MinorCoordinateAndDepthMatchTheTruncatingDivision) {
  for (const auto& [dx, dy, dz] : {std::tuple{17, -5, -1000}, {-9, 4, 7}, {6, 13, -3}, {-11, -11, 100001}}) {
    RenderState state = FreshState(40, 40);
    MoveTo3D(state, 20, 20, 0);
    LineTo3D(state, 20 + dx, 20 + dy, dz);
    const int steps = std::max(std::abs(dx), std::abs(dy));
    // Equal distances count as a line along x, as for (-11, -11).
    const bool alongX = std::abs(dx) >= std::abs(dy);
    // Starts at 1 because the pixel of step 0 is not drawn. For (17, -5, -1000), step 4 lands on
    // (24, 19) with depth -4000 / 17 = -235.
    for (int k = 1; k <= steps; ++k) {
      const int x = 20 + (alongX ? (dx > 0 ? k : -k) : (k * dx) / steps);
      const int y = 20 + (alongX ? (k * dy) / steps : (dy > 0 ? k : -k));
      ASSERT_EQ(BufferDepth(state, x, y), (std::int64_t(k) * dz) / steps) << dx << "," << dy << " k " << k;
    }
  }
}

// Relative rows 1, -1, 8 and 10 are rows 3, 1, 10 and 12 of the buffer, which are the rows read
// back.
TEST(Span, ClampedToTheViewportAndRejectedOutsideIt) {
  RenderState state = FreshState();
  SetViewport(state, 5, 2, 14, 9);
  SetColor(state, 15);
  SpanXY(state, -20, 1, 0, 40, 0);
  EXPECT_EQ(Row(state, 3, 20), "....." + Repeat('#', 10) + ".....");
  SpanXY(state, -20, -1, 0, 40, 0);  // row above the viewport
  SpanXY(state, -20, 8, 0, -10, 0);  // both ends left
  SpanXY(state, 0, 10, 0, 5, 0);     // row below
  EXPECT_EQ(Row(state, 1, 20), Repeat('.', 20));
  EXPECT_EQ(Row(state, 10, 20), Repeat('.', 20));
  EXPECT_EQ(Row(state, 12, 20), Repeat('.', 20));
}

// The palette indices actually drawn when colours 0, 7, 8 and 15 are asked for under the scheme.
struct RemapCase {
  int scheme;
  int black, grey, lightGrey, white;
};

class RemapTest : public testing::TestWithParam<RemapCase> {};

// "BlackBackground" ... "WhiteBackground".
std::string SchemeName(const testing::TestParamInfo<RemapCase>& info) {
  // Indexed by the scheme number without a range check, so a new scheme in the list below needs a
  // name here too.
  static const char* const kNames[] = {"Black", "DarkGrey", "Grey", "LightGrey", "White"};
  return std::string(kNames[info.param.scheme]) + "Background";
}

// Indices above 528 are clamped to it. The state keeps both numbers: GetColor gives the index
// drawn, while requestedColor holds what was asked for, even 100000.
TEST_P(RemapTest, OnlyTheFourGreysChange) {
  const RemapCase& c = GetParam();
  RenderState state = FreshState();
  SetBackgroundScheme(state, c.scheme);
  const std::pair<int, int> cases[] = {{0, c.black}, {7, c.grey}, {8, c.lightGrey}, {15, c.white},
                                       {3, 3},       {12, 12},    {300, 300},       {528, 528},
                                       {529, 528},   {100000, 528}};
  for (const auto& [requested, drawn] : cases) {
    SetColor(state, requested);
    EXPECT_EQ(GetColor(state), drawn) << "scheme " << c.scheme << " index " << requested;
    EXPECT_EQ(state.curPixel, PaletteColor(drawn));
    EXPECT_EQ(state.requestedColor, requested);
  }
}

// A mapped index is not mapped again: in scheme 2 colour 15 becomes 0 and stays 0, although asking
// for 0 gives 7.
INSTANTIATE_TEST_SUITE_P(Schemes, RemapTest,
                         testing::Values(RemapCase{0, 0, 7, 8, 15}, RemapCase{1, 528, 7, 8, 15},
                                         RemapCase{2, 7, 0, 8, 0}, RemapCase{3, 8, 70, 40, 0},
                                         RemapCase{4, 15, 70, 40, 0}),
                         SchemeName);

TEST(Remap, OnWhiteColourFifteenDrawsBlackAndZeroWhite) {
  RenderState state = FreshState();
  SetBackgroundScheme(state, 4);
  SetColor(state, 15);
  EXPECT_EQ(state.curPixel, 0u);
  SetColor(state, 0);
  EXPECT_EQ(state.curPixel, kWhite);
  // This depth lies below DepthEmpty, so an ordinary line would lose even to an empty pixel. The
  // white pixel shows that erasing depends on the colour requested, not on the colour drawn.
  MoveTo3D(state, 2, 3, -2000000000);
  LineTo3D(state, 3, 3, -2000000000);  // still erasing: colour 0 was asked for
  EXPECT_EQ(BufferPixel(state, 3, 3), kWhite);
  EXPECT_EQ(BufferDepth(state, 3, 3), DepthEmpty);
}

// After 16 standard colours come eight ramps of 64 entries, starting at 16, 80, 144 and so on, and
// one last entry at 16 + 8 * 64 = 528. A rising channel is 63 plus 3 per entry: 66 at entry 1 and
// 252 at entry 63.
TEST(Palette, RampsAndStandardColours) {
  const std::pair<int, std::uint32_t> entries[] = {
      {0, 0x000000},  {4, 0x800000},  {7, 0x808080},   {8, 0xC0C0C0},   {14, 0xFFFF00},
      {15, 0xFFFFFF}, {16, 0x3F3F3F}, {79, 0xFCFCFC},  {80, 0x3F3F3F},  {143, 0x3F3FFC},
      {144 + 1, 0x3F423F}, {208 + 63, 0x3FFCFC}, {272 + 63, 0xFC3F3F}, {336 + 63, 0xFC3FFC},
      {400 + 63, 0xFCFC3F}, {464 + 63, 0xFCFCFC}, {528, 0x3F3F3F}};
  for (const auto& [index, color] : entries) EXPECT_EQ(PaletteColor(index), color) << index;
}

// A viewport reaching far beyond the buffer lets every kind of pixel
// through its clipping; the buffer itself must then drop them.
TEST(Pixels, OutsideTheBufferAreDropped) {
  RenderState state = FreshState(8, 4);
  constexpr int kOrigin = -1000;  // the viewport's corner, added to every coordinate
  SetViewport(state, kOrigin, kOrigin, 200000, 200000);
  SetColor(state, 12);
  const auto before = state.frameBuffer;
  const auto windowBefore = state.windowPixels;
  const auto depthBefore = state.depthBuffer;
  // x and y each need their own check. With rows stored bottom-up, (8, 3) would fall on index 8,
  // which is a real pixel: the first of the row above.
  for (const auto& [x, y] : {std::pair{-1, 0}, {8, 0}, {0, -1}, {0, 4}, {8, 3}, {-1, 3}, {100000, 100000}}) {
    const int vx = x - kOrigin, vy = y - kOrigin;
    LineXY(state, vx, vy, vx, vy);
    MoveTo3D(state, vx, vy - 1, 0);  // a 3-D line leaves out its first pixel: (x, y) alone
    LineTo3D(state, vx, vy, 0);
    SpanXY(state, vx, vy, 0, vx, 0);
    SetXorMode(state, 1);
    MoveTo3D(state, vx, vy - 1, 0);
    LineTo3D(state, vx, vy, 0);
    SetXorMode(state, 0);
  }
  EXPECT_EQ(state.frameBuffer, before);
  EXPECT_EQ(state.windowPixels, windowBefore);
  EXPECT_EQ(state.depthBuffer, depthBefore);
}

// Pixel (x, y) is stored at (height - 1 - y) * width + x, so (2, 0) is at 26 and (1, 3) at 1.
TEST(Pixels, RowsAreStoredBottomUp) {
  RenderState state = FreshState(8, 4);
  LineXY(state, 2, 0, 2, 0);
  EXPECT_EQ(state.frameBuffer[3 * 8 + 2], kWhite);
  SetColor(state, 12);
  LineXY(state, 1, 3, 1, 3);
  EXPECT_EQ(state.frameBuffer[1], PaletteColor(12));
}

TEST(Bars, BufferBarFillsWithTheSchemeColourClampedToTheBuffer) {
  const int fills[] = {0, 528, 7, 8, 15};
  for (int scheme = 0; scheme < 5; ++scheme) {
    RenderState state = FreshState(10, 6);
    // Scheme 0 fills with black, which could not be told from an untouched buffer, so the buffer
    // is first filled with a value that none of the schemes uses.
    for (std::uint32_t& pixel : state.frameBuffer) pixel = 0x123456;
    SetBackgroundScheme(state, scheme);
    BufferBar(state, 2, 1, 50, 50);
    EXPECT_EQ(BufferPixel(state, 2, 1), PaletteColor(fills[scheme]));
    EXPECT_EQ(BufferPixel(state, 9, 5), PaletteColor(fills[scheme]));
    EXPECT_EQ(BufferPixel(state, 1, 1), 0x123456u);
    EXPECT_EQ(BufferPixel(state, 2, 0), 0x123456u);
  }
}

// The right and bottom coordinates are exclusive, so (5, 4) is the outline's last corner and (6,
// 2) stays untouched.
TEST(Bars, ScreenBarDrawsOnlyOnTheWindow) {
  RenderState state = FreshState(10, 6);
  SetBackgroundScheme(state, 4);
  SetColor(state, 12);
  ScreenBar(state, 1, 1, 6, 5);  // covers x 1..5, y 1..4: outline in the pen, inside white
  EXPECT_EQ(WindowPixel(state, 1, 1), PaletteColor(12));
  EXPECT_EQ(WindowPixel(state, 5, 4), PaletteColor(12));
  EXPECT_EQ(WindowPixel(state, 3, 2), kWhite);
  EXPECT_EQ(WindowPixel(state, 6, 2), 0u);
  EXPECT_EQ(BufferPixel(state, 3, 2), 0u);
}

TEST(Modes, FastDrawingShowsThePictureOnlyAtUpdateScreen) {
  RenderState state = FreshState();
  MoveTo3D(state, 0, 2, 0);
  LineTo3D(state, 10, 2, 0);
  EXPECT_EQ(WindowPixel(state, 5, 2), kWhite);  // slow mode: on the window at once

  SetFastDrawing(state, 1);
  // Must follow SetFastDrawing(state, 1), because slow mode keeps direct drawing on, as the end of
  // this test checks.
  SetDirectDraw(state, 0);
  MoveTo3D(state, 0, 4, 0);
  LineTo3D(state, 10, 4, 0);
  SpanXY(state, 0, 6, 0, 10, 0);
  EXPECT_EQ(WindowPixel(state, 5, 4), 0u);
  EXPECT_EQ(WindowPixel(state, 5, 6), 0u);
  UpdateScreen(state);
  EXPECT_EQ(state.windowPixels, state.frameBuffer);

  SetFastDrawing(state, 0);  // slow mode forces direct drawing
  SetDirectDraw(state, 0);
  EXPECT_EQ(state.directDraw, 1);
}

// The buffer keeps drawing in colour 14, but the window does not until SetColor is called. That
// call must take effect even when the index is the one already set.
TEST(Modes, ANewViewportDrawsWithTheDefaultPenUntilAColourIsChosen) {
  RenderState state = FreshState();
  SetColor(state, 14);
  SetViewport(state, 0, 0, 39, 19);
  LineXY(state, 3, 3, 3, 3);
  EXPECT_EQ(BufferPixel(state, 3, 3), PaletteColor(14));
  EXPECT_EQ(WindowPixel(state, 3, 3), 0u);
  SetColor(state, 14);
  LineXY(state, 3, 3, 3, 3);
  EXPECT_EQ(WindowPixel(state, 3, 3), PaletteColor(14));
}

// Columns 4 and 10 and rows 4 and 10 are the first ones outside the viewport, so an error of one
// pixel on any side shows.
TEST(Modes, WindowDrawingIsClippedToTheViewport) {
  RenderState state = FreshState();
  SetBackgroundScheme(state, 4);
  SetViewport(state, 5, 5, 9, 9);
  SetColor(state, 12);
  BufferBar(state, 0, 0, 20, 20);  // absolute: the whole bar in the buffer, the viewport's part on the window
  EXPECT_EQ(BufferPixel(state, 2, 2), kWhite);
  EXPECT_EQ(WindowPixel(state, 2, 2), 0u);
  EXPECT_EQ(WindowPixel(state, 4, 7), 0u);
  EXPECT_EQ(WindowPixel(state, 5, 7), kWhite);  // the bar's edges lie outside: only its inside shows
  EXPECT_EQ(WindowPixel(state, 9, 7), kWhite);
  EXPECT_EQ(WindowPixel(state, 10, 7), 0u);
  EXPECT_EQ(WindowPixel(state, 7, 4), 0u);
  EXPECT_EQ(WindowPixel(state, 7, 10), 0u);
}

// The top-left pixel is stored at 2499 * 3000 = 7497000, past six million. FreshState is not used,
// so the pen is set here.
TEST(Buffers, FollowTheClientAreaBeyondSixMillionPixels) {
  RenderState state;
  InitFrameBuffer(state, 3000, 2500);
  EXPECT_EQ(state.frameBuffer.size(), 7'500'000u);
  SetColor(state, 15);
  LineXY(state, 2999, 2499, 2999, 2499);
  LineXY(state, 0, 0, 0, 0);
  EXPECT_EQ(BufferPixel(state, 2999, 2499), kWhite);
  EXPECT_EQ(state.frameBuffer[std::size_t(2499) * 3000], kWhite);
  ClearFrameBuffer(state);
  EXPECT_EQ(BufferPixel(state, 2999, 2499), 0u);
  EXPECT_EQ(BufferDepth(state, 2999, 2499), DepthEmpty);
}

// Empty pixels hold this depth, so it decides which depths can still win against an untouched
// pixel.
TEST(Buffers, DepthEmptyHasItsBitPattern) {
  EXPECT_EQ(DepthEmpty, -1057030144);
  EXPECT_EQ(static_cast<std::uint32_t>(DepthEmpty), 0xC0FF0000u);
}

// Adding the origin gives 2147483645 + 10, more than a 32-bit int can hold, so the sum needs a
// wider type before clipping. Row 5 starts at x = 11 because the 3-D line leaves out its first
// pixel; the 2-D line in row 7 starts at 10.
TEST(Lines, CoordinatesAtTheEndsOfTheIntegerRangeAreClippedWithoutOverflow) {
  RenderState state = FreshState();
  SetViewport(state, 10, 5, 39, 19);  // the origin is added to every coordinate
  MoveTo3D(state, 0, 0, 0);
  LineTo3D(state, 2147483645, 0, 0);
  MoveTo(state, 0, 2);
  LineTo(state, 2147483645, 2);
  EXPECT_EQ(Row(state, 5, 40), std::string(11, '.') + std::string(29, '#'));
  EXPECT_EQ(Row(state, 7, 40), std::string(10, '.') + std::string(30, '#'));
}

}  // namespace
}  // namespace loghouse
