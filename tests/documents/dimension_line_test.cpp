// Dimensions: the value text, the parts of a horizontal and a vertical
// dimension, the extension of a short one, and a chain.
#include <gtest/gtest.h>

#include "documents/dimension_line.h"

namespace loghouse {
namespace {

TEST(DimensionLine, ValueText) {
  EXPECT_EQ(DimensionValueText(100), "100");
  EXPECT_EQ(DimensionValueText(99.995f), "100");
  EXPECT_EQ(DimensionValueText(12.34f), "12.3");
  EXPECT_EQ(DimensionValueText(0.004f), "0");
  EXPECT_EQ(DimensionValueText(-0.004f), "0");
}

TEST(DimensionLine, AHorizontalDimensionBelowItsPoints) {
  DimensionParams s;
  s.x1 = 10, s.y1 = 40, s.x2 = 45, s.y2 = 40;
  s.offset = -7;
  s.divisor = 0.35f;
  s.textHeight = 5;
  const auto g = DimensionLayout(s);
  EXPECT_EQ(g.text, " 100 ");
  EXPECT_FLOAT_EQ(g.line[0].y, 33);
  EXPECT_FLOAT_EQ(g.line[0].x, 10);
  EXPECT_FLOAT_EQ(g.line[1].x, 45);
  EXPECT_FLOAT_EQ(g.extension1[0].y, 40);
  EXPECT_LT(g.extension1[1].y, 33);  // just past the line
  // The text centred over the line.
  EXPECT_FLOAT_EQ((g.text1.x + g.text2.x) / 2, 27.5f);
  EXPECT_GT(g.text1.y, 33);
  EXPECT_FLOAT_EQ(g.text3.y - g.text1.y, 5);
}

TEST(DimensionLine, AVerticalDimensionReadsUpward) {
  DimensionParams s;
  s.x1 = 100, s.y1 = 60, s.x2 = 100, s.y2 = 80;
  s.nx = 1, s.ny = 0;
  s.offset = 6;
  s.divisor = 0.5f;
  const auto g = DimensionLayout(s);
  EXPECT_EQ(g.text, " 40 ");
  EXPECT_FLOAT_EQ(g.line[0].x, 106);
  EXPECT_FLOAT_EQ(g.line[0].y, 60);
  EXPECT_FLOAT_EQ(g.line[1].y, 80);
  EXPECT_GT(g.text2.y, g.text1.y);  // the baseline runs up the line
  EXPECT_LT(g.text1.x, 106);        // the text stands left of it, over the line
}

TEST(DimensionLine, AShortDimensionHasItsLineCarriedPastBothEnds) {
  DimensionParams s;
  s.x1 = 0, s.y1 = 0, s.x2 = 5, s.y2 = 0;
  s.offset = -3;
  const auto g = DimensionLayout(s);
  EXPECT_FLOAT_EQ(g.line[0].x, -8);
  EXPECT_FLOAT_EQ(g.line[1].x, 13);
  EXPECT_FLOAT_EQ(g.tick1[0].x + g.tick1[1].x, 0);  // ticks stay at the measured ends
}

TEST(DimensionLine, AChainAddsOneDimensionPerSpan) {
  Drawing d;
  ClearDrawing(d, 15);
  HorizontalChain(d, {0, 10, 30, 60}, 5, -4, 0.5f, 2);
  EXPECT_EQ(d.objectCount, 3);
  ASSERT_EQ(d.textCount(), 3);
  EXPECT_EQ(d.texts[0].text, " 20 ");
  EXPECT_EQ(d.texts[2].text, " 60 ");
}

}  // namespace
}  // namespace loghouse
