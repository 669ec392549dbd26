// The stroke font: parsing of the byte stream, the built-in glyph set, and
// the escapes of stroke text (diacritics, size switches, literal mode, squeezing).
#include <gtest/gtest.h>

#include <vector>

#include "base/cp866.h"
#include "ui/graphics.h"
#include "base/stroke_font.h"
#include "support/headless_surface.h"

namespace loghouse {
namespace {

struct SinkPoint {
  float x, y, z;
  bool move;
};

std::vector<SinkPoint> Draw(std::string_view text, int mode = kTextNormal, Vec3 p2 = {0, 0, 0}) {
  std::vector<SinkPoint> points;
  const float n = float(std::max<std::size_t>(text.size(), 1));
  if (p2.x == 0) p2 = {70 * n, 0, 0};  // one font unit per unit of length
  DrawStrokeText(BuiltinFont(), mode, text, {0, 0, 0}, p2, {0, 70, 0}, 0,
                 [&](float x, float y, float z, bool move) { points.push_back({x, y, z, move}); });
  return points;
}

float MaxX(const std::vector<SinkPoint>& points) {
  float m = -1e9f;
  for (const auto& p : points) m = std::max(m, p.x);
  return m;
}

TEST(LoadFont, ParsesGlyphsMovesAndEndAndKeepsFirstDefinition) {
  const std::vector<unsigned char> source = {
      'A', 255, 256 - 10, 0, 20, 70, 30, 0,  // A: move (10, 0), strokes to (20, 70), (30, 0)
      'B', 255, 5, static_cast<unsigned char>(-20),
      'A', 255, 1, 1,                         // a second A is skipped
      255, 0,
      'C', 255, 1, 1};                        // after the end: ignored
  const Font font = LoadFont(source);
  EXPECT_EQ(font.glyphCount['A'], 3);
  EXPECT_EQ(font.glyphWidth['A'], 70);
  EXPECT_TRUE(font.pointMove[font.glyphStart['A']]);
  EXPECT_EQ(font.pointX[font.glyphStart['A']], 10);
  EXPECT_FALSE(font.pointMove[font.glyphStart['A'] + 1]);
  EXPECT_EQ(font.pointY[font.glyphStart['B']], -20);
  EXPECT_EQ(font.glyphCount['C'], 0);
  EXPECT_EQ(font.glyphWidth['C'], 0);
  EXPECT_EQ(font.glyphCount['A' + 256], 3);  // set 1 is a copy
  EXPECT_EQ(font.glyphStart['B' + 256], font.glyphStart['B']);
}

TEST(BuiltinFont, HasEveryNamedCodeAndNoOthers) {
  const Font& font = BuiltinFont();
  int glyphs = 0;
  for (int c = 0; c < 256; ++c) {
    const bool expected = c >= 32 && c <= 241 && c != '{' && c != '}' && c != '~' && c != 127;
    EXPECT_EQ(font.glyphWidth[c] == 70, expected) << "code " << c;
    if (expected && c != ' ') {
      EXPECT_GT(font.glyphCount[c], 0) << "code " << c;
    }
    glyphs += font.glyphWidth[c] == 70;
  }
  EXPECT_EQ(glyphs, 206);
  EXPECT_EQ(font.glyphCount[' '], 0);
  EXPECT_LE(int(font.pointX.size()), kMaxFontPoints);
}

TEST(BuiltinFont, CapitalsStandOnTheBaselineSeventyHigh) {
  const Font& font = BuiltinFont();
  for (unsigned char c : std::string("HEIT") + std::string("ЕНЁП"_cp866).substr(0, 2) + "\x8f") {
    int low = 1000, high = -1000;
    for (int k = 0; k < font.glyphCount[c]; ++k) {
      low = std::min<int>(low, font.pointY[font.glyphStart[c] + k]);
      high = std::max<int>(high, font.pointY[font.glyphStart[c] + k]);
    }
    EXPECT_NEAR(low, 0, 1) << int(c);
    EXPECT_NEAR(high, 70, 1) << int(c);
  }
}

TEST(BuiltinFont, CyrillicEIsNotACopyOfIAndYoHasDots) {
  const Font& font = BuiltinFont();
  const auto e = static_cast<unsigned char>("Е"_cp866[0]), i = static_cast<unsigned char>("И"_cp866[0]);
  const auto yo = static_cast<unsigned char>("Ё"_cp866[0]);
  EXPECT_NE(font.glyphCount[e], font.glyphCount[i]);
  EXPECT_EQ(font.glyphCount[yo], font.glyphCount[e] + 4);  // two dots of two points each
}

TEST(DrawStrokeText, PolishDiacriticsAreDrawnAndEachEscapeShortensTheWord) {
  const auto points = Draw("D~lugo~s~c");
  // The bar of l: a move to (20, 20) and a stroke to (40, 40) in the cell of l (cell 1).
  bool bar = false, acuteS = false, acuteC = false;
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    auto is = [&](float x1, float y1, float x2, float y2) {
      return points[k].move && points[k].x == x1 && points[k].y == y1 && !points[k + 1].move &&
             points[k + 1].x == x2 && points[k + 1].y == y2;
    };
    bar |= is(70 + 20, 20, 70 + 40, 40);
    acuteS |= is(5 * 70 + 20, 55, 5 * 70 + 30, 70);
    acuteC |= is(6 * 70 + 20, 55, 6 * 70 + 30, 70);
  }
  EXPECT_TRUE(bar);
  EXPECT_TRUE(acuteS);
  EXPECT_TRUE(acuteC);
  // Seven glyphs advance: the text ends three cells short of its ten-character baseline.
  EXPECT_LT(MaxX(points), 7 * 70);
  EXPECT_GT(MaxX(points), 6 * 70);
}

TEST(DrawStrokeText, BackslashAndBarSwitchToSmallLoweredOrRaisedCharacters) {
  const Font& font = BuiltinFont();
  struct Case {
    const char* text;
    float low, high;
  };
  for (const Case& c : {Case{"x\\2\\", -17.5f, -17.5f + 49}, Case{"x|2|", 52.5f, 52.5f + 49}}) {
    const auto points = Draw(c.text);
    // The points after the x glyph are the 2, at 70 % size from the raise.
    const auto small = std::vector<SinkPoint>(points.begin() + font.glyphCount['x'], points.end());
    ASSERT_EQ(int(small.size()), font.glyphCount['2']) << c.text;
    float low = 1e9f, high = -1e9f, left = 1e9f;
    for (const auto& p : small) low = std::min(low, p.y), high = std::max(high, p.y), left = std::min(left, p.x);
    EXPECT_NEAR(low, c.low, 1) << c.text;
    EXPECT_NEAR(high, c.high, 1) << c.text;
    EXPECT_GE(left, 70) << c.text;  // after the x
  }
}

TEST(DrawStrokeText, LiteralModeDrawsTheBackslash) {
  const Font& font = BuiltinFont();
  const auto normal = Draw("C:\\DOM");
  const auto literal = Draw("C:\\DOM", kTextLiteral);
  EXPECT_EQ(literal.size(), normal.size() + font.glyphCount['\\']);
  EXPECT_GT(MaxX(literal), 5 * 70);  // six full cells
  EXPECT_LT(MaxX(normal), 2 * 70 + 3 * 49);  // DOM switched to small characters
}

TEST(DrawStrokeText, EmptyTextAndMissingGlyphsDrawNothing) {
  EXPECT_TRUE(Draw("").empty());
  EXPECT_TRUE(Draw("{}").empty());
  // "{" takes no space: "{A" draws A in the first cell.
  EXPECT_LT(MaxX(Draw("{A")), 70);
}

TEST(DrawTextFit, SqueezesOnlyWhenTheMaximumIsSmaller) {
  test_support::HeadlessSurface surface(200, 100);
  Graphics g(surface);
  std::vector<float> xs;
  g.textSink = [&](float x, float, float, bool) { xs.push_back(x); };
  DrawTextFit(g, "MMMM", 10, 50, 10, 10, 20);
  const float squeezed = *std::max_element(xs.begin(), xs.end());
  xs.clear();
  DrawTextFit(g, "MMMM", 10, 50, 10, 10, 1000);
  const float natural = *std::max_element(xs.begin(), xs.end());
  xs.clear();
  DrawTextAt(g, "MMMM", 10, 50, 10, 10);
  EXPECT_FLOAT_EQ(natural, *std::max_element(xs.begin(), xs.end()));
  EXPECT_LE(squeezed, 10 + 20);
  EXPECT_GT(natural, 10 + 30);
}

TEST(SelectLanguageText, PicksTheVariantOrFallsBackToRussian) {
  EXPECT_EQ(SelectLanguageText("Окно;Window;Okno", 1), "Window");
  EXPECT_EQ(SelectLanguageText("Окно;;Okno", 1), "Окно");
  EXPECT_EQ(SelectLanguageText("Окно", 2), "Окно");
  EXPECT_EQ(SelectLanguageText(std::string(200, 'a'), 0).size(), 120u);
}

}  // namespace
}  // namespace loghouse
