// The file writers on small pictures against golden files (UGF, DXF, HPGL,
// GEO, TRE), and the edge cases of each layout checked by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/cp866.h"
#include "base/stroke_font.h"
#include "drawings/drawing.h"
#include "output/dxf_colors.h"
#include "output/dxf_writer.h"
#include "output/extents_sink.h"
#include "output/geo_writer.h"
#include "output/hpgl_writer.h"
#include "output/tre_writer.h"
#include "output/ugf_writer.h"
#include "support/golden_text.h"

namespace loghouse {
namespace {

void EmptyPicture(DrawingSink&) {}

// One horizontal line of 100 units from the origin.
void LinePicture(DrawingSink& sink) {
  Drawing d;
  sink.SetColor(12);
  ClearDrawing(d, 12);
  BeginPolyline(d);
  AddPoint(d, 0, 0, 0);
  AddPoint(d, 100, 0, 0);
  EndObject(d);
  DrawDrawing(sink, d);
}

// Every kind of object and text, in a solid and a dashed colour.
void SmallPicture(DrawingSink& sink) {
  Drawing d;
  sink.SetColor(15);
  ClearDrawing(d, 15);
  BeginPolyline(d);  // three points: a POLYLINE; negative and wide numbers
  AddPoint(d, 0, 0, 0);
  AddPoint(d, 12.5f, 3, 0);
  AddPoint(d, -1.5f, 123.45f, 2);
  EndObject(d);
  BeginPolyline(d);  // two points: a LINE
  AddPoint(d, 0, 0, 0);
  AddPoint(d, 5, 0, 0);
  EndObject(d);
  BeginSegments(d);  // two separate segments
  AddPoint(d, 0, 1, 0);
  AddPoint(d, 2, 1, 0);
  AddPoint(d, 0, 2, 0);
  AddPoint(d, 2, 2, 1);
  EndObject(d);
  DrawDrawing(sink, d);

  sink.SetColor(3);
  ClearDrawing(d, 3);
  BeginPolyline(d);  // the 9-unit dashed line
  AddPoint(d, 0, -5, 0);
  AddPoint(d, 9, -5, 0);
  EndObject(d);
  BeginQuad(d);  // a square: equal diagonals
  AddPoint(d, 0, 0, 0);
  AddPoint(d, 10, 0, 0);
  AddPoint(d, 10, 10, 0);
  AddPoint(d, 0, 10, 0);
  EndObject(d);
  BeginQuad(d);  // a rhombus whose diagonal A-C is the shorter
  AddPoint(d, 20, 0, 0);
  AddPoint(d, 30, 4, 0);
  AddPoint(d, 20, 8, 1);
  AddPoint(d, 10, 4, 1);
  EndObject(d);
  BeginPolyline(d);  // a point object
  AddPoint(d, 4, 6, 9);
  EndObject(d);
  AddText(d, "Стена 1"_cp866, {0, 0, 0}, {0, 10, 0}, {-3, 0, 0}, 0);  // rotation 90, height 3
  AddText(d, "Log ё"_cp866, {5, 5, 0}, {25, 5, 0}, {5, 9, 0}, 0);
  AddText(d, "", {1, 1, 0}, {1, 1, 0}, {2, 1, 0}, 0);  // a baseline of no length
  DrawDrawing(sink, d);
  sink.SetColor(15);
}

Box2 Extents(const ViewState& view, const PictureFn& picture) {
  ExtentsSink sink(view);
  picture(sink);
  return sink.box;
}

using Writer = std::function<std::string(const PictureFn&)>;

Writer Ugf() {
  return [](const PictureFn& picture) {
    ViewState view;
    PenSettings settings;
    return WriteUgf(kUgfHeader, view, settings, picture);
  };
}
Writer Dxf() {
  return [](const PictureFn& picture) { return WriteDxf(picture); };
}
Writer Hpgl() {
  return [](const PictureFn& picture) {
    ViewState view;
    PenSettings settings;
    return WriteHpgl(view, settings, Extents(view, picture), picture);
  };
}
Writer Geo() {
  return [](const PictureFn& picture) { return WriteGeo(kGeoHeader, picture); };
}
Writer Tre() {
  return [](const PictureFn& picture) { return WriteTre(kTreHeader, picture); };
}

struct GoldenCase {
  std::string name;  // the golden file's name
  std::function<Writer()> writer;
  PictureFn picture;
  friend void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }
};

class WriterGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(WriterGolden, MatchesTheGoldenFile) {
  const auto& c = GetParam();
  const std::string file = c.writer()(c.picture);
  EXPECT_EQ(test_support::CompareWithGoldenText(c.name, file), "");
}

INSTANTIATE_TEST_SUITE_P(
    Writers, WriterGolden,
    testing::Values(GoldenCase{"writer_empty.ugf", Ugf, EmptyPicture}, GoldenCase{"writer_small.ugf", Ugf, SmallPicture},
                    GoldenCase{"writer_empty.dxf", Dxf, EmptyPicture}, GoldenCase{"writer_small.dxf", Dxf, SmallPicture},
                    GoldenCase{"writer_line.plt", Hpgl, LinePicture}, GoldenCase{"writer_small.plt", Hpgl, SmallPicture},
                    GoldenCase{"writer_empty.geo", Geo, EmptyPicture}, GoldenCase{"writer_small.geo", Geo, SmallPicture},
                    GoldenCase{"writer_none.tre", Tre, LinePicture}, GoldenCase{"writer_small.tre", Tre, SmallPicture}),
    [](const testing::TestParamInfo<GoldenCase>& info) {
      std::string name;
      for (const char ch : info.param.name)
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
      return name;
    });

std::vector<std::string> Lines(const std::string& file) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at; (at = file.find("\r\n", start)) != std::string::npos; start = at + 2)
    lines.push_back(file.substr(start, at - start));
  EXPECT_EQ(start, file.size()) << "the file ends without CR LF";
  return lines;
}

// Where the screen's stroke text begins and ends its ink along its baseline:
// the stroke point nearest to p1 and the one farthest from it, along p1..p2.
Vec3 InkAlong(std::string_view text, const Vec3& p1, const Vec3& p2, const Vec3& p3, bool end) {
  float bestAt = end ? -1e30f : 1e30f;
  const float dx = p2.x - p1.x, dy = p2.y - p1.y;
  DrawStrokeText(BuiltinFont(), kTextNormal, text, p1, p2, p3, 0, [&](float x, float y, float, bool) {
    const float at = (x - p1.x) * dx + (y - p1.y) * dy;
    if (end ? at > bestAt : at < bestAt) bestAt = at;
  });
  const float length2 = dx * dx + dy * dy;
  return {p1.x + bestAt / length2 * dx, p1.y + bestAt / length2 * dy, p1.z};
}
Vec3 InkStart(std::string_view text, const Vec3& p1, const Vec3& p2, const Vec3& p3) {
  return InkAlong(text, p1, p2, p3, false);
}
Vec3 InkEnd(std::string_view text, const Vec3& p1, const Vec3& p2, const Vec3& p3) {
  return InkAlong(text, p1, p2, p3, true);
}

int Count(const std::vector<std::string>& lines, const std::string& line) {
  int n = 0;
  for (const auto& l : lines) n += l == line;
  return n;
}

TEST(UgfWriter, AnEmptyPictureIsTheHeaderAndTheEndLine) {
  EXPECT_EQ(Ugf()(EmptyPicture), "     X     Y  PenNo\r\n 0.00  0.00 -1\r\n");
}

TEST(UgfWriter, PenLinesKeepTheSignInTheFieldAndWiden) {
  EXPECT_EQ(UgfPenLine(12.5f, 3, 15), "12.50  3.00 15\r\n");
  EXPECT_EQ(UgfPenLine(-1.5f, 123.45f, 0), "-1.50 123.45 0\r\n");
  EXPECT_EQ(UgfPenLine(-0.001f, 0, 0), " 0.00  0.00 0\r\n");
}

TEST(UgfWriter, AThreePointPolylineWithoutPassesIsOneMoveAndTwoDraws) {
  ViewState view;
  PenSettings settings;
  settings.lineThickness[15] = 0;
  const auto lines = Lines(WriteUgf("h", view, settings, [](DrawingSink& sink) {
    Drawing d;
    sink.SetColor(15);
    ClearDrawing(d, 15);
    BeginPolyline(d);
    AddPoint(d, 0, 0, 0), AddPoint(d, 1, 0, 0), AddPoint(d, 1, 1, 0);
    EndObject(d);
    DrawDrawing(sink, d);
  }));
  EXPECT_EQ(lines, (std::vector<std::string>{"h", " 0.00  0.00 15", " 1.00  0.00 0", " 1.00  1.00 0", " 0.00  0.00 -1"}));
}

TEST(DxfWriter, EntitiesByKindWithTheirGroups) {
  const auto lines = Lines(Dxf()(SmallPicture));
  EXPECT_EQ(Count(lines, "POLYLINE"), 3);  // the three-point polyline and the two quadrilaterals
  EXPECT_EQ(Count(lines, "LINE"), 1 + 2 + 1);  // the two-point polyline, two segments, the dashed line
  EXPECT_EQ(Count(lines, "POINT"), 1);
  EXPECT_EQ(Count(lines, "TEXT"), 3);
  EXPECT_EQ(Count(lines, "SEQEND"), 3);
  EXPECT_EQ(Count(lines, "VERTEX"), 3 + 4 + 4);
  EXPECT_EQ(Count(lines, "$DWGCODEPAGE"), 1);
  EXPECT_EQ(Count(lines, "ANSI_1251"), 1);
  // Each text with its groups (code, value): rotation 90, height 3, the name
  // in Windows-1251, the style, on the texts layer in the colour number of
  // palette 3, fitted to where the stroke font ends it.
  std::vector<std::map<std::string, std::string>> texts;
  bool inText = false;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    if (lines[i] == " 0") {
      inText = lines[i + 1] == "TEXT";
      if (inText) texts.emplace_back();
    } else if (inText) {
      texts.back().emplace(lines[i], lines[i + 1]);
    }
  }
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0][" 8"], "TEXTS");
  EXPECT_EQ(texts[0]["62"], std::to_string(DxfColorOfPalette(3)));
  EXPECT_EQ(texts[0]["40"], " 3.000");
  EXPECT_EQ(texts[0]["50"], "90.000");
  EXPECT_EQ(texts[0][" 1"], "\xD1\xF2\xE5\xED\xE0 1");
  EXPECT_EQ(texts[0][" 7"], "unicode");
  EXPECT_EQ(texts[0]["72"], "5");
  EXPECT_EQ(texts[0]["21"], FixedNumber(InkEnd("Стена 1"_cp866, {0, 0, 0}, {0, 10, 0}, {-3, 0, 0}).y, 6, 3));
  EXPECT_EQ(texts[0]["20"], FixedNumber(InkStart("Стена 1"_cp866, {0, 0, 0}, {0, 10, 0}, {-3, 0, 0}).y, 6, 3));
  EXPECT_EQ(texts[1][" 1"], "Log \xB8");
  EXPECT_EQ(texts[1]["11"], FixedNumber(InkEnd("Log ё"_cp866, {5, 5, 0}, {25, 5, 0}, {5, 9, 0}).x, 6, 3));
  EXPECT_EQ(texts[2]["50"], "270.000");  // the baseline of no length
  EXPECT_EQ(texts[2].count("72"), 0u) << "nothing to fit it to";
  EXPECT_EQ(DxfReal(10, 5), "10\r\n 5.000\r\n");
  EXPECT_EQ(DxfReal(20, -12.5), "20\r\n-12.500\r\n");
  EXPECT_EQ(Cp866ToWindows1251("АаПпрРяЁё1z"_cp866), "\xC0\xE0\xCF\xEF\xF0\xD0\xFF\xA8\xB8" "1z");
}

// Readers show colour numbers: each palette colour is the number nearest to it
// (white the number readers turn black on a white background).
TEST(DxfWriter, PaletteColoursAreTheirNearestColourNumbers) {
  const struct {
    int palette, number;
  } cases[] = {{15, 7}, {12, 1}, {10, 3}, {11, 4}, {14, 2}, {9, 5}, {13, 6}, {7, 8}, {8, 9}, {0, 250}, {4, 14}};
  for (const auto& c : cases) EXPECT_EQ(DxfColorOfPalette(c.palette), c.number) << "palette " << c.palette;
  EXPECT_EQ(DxfColorRgb(7), 0xFFFFFFu);
  EXPECT_EQ(NearestDxfColor(0x00FE01), 3);
}

// The header names centimetres and the box of everything written, texts included.
TEST(DxfWriter, HeaderNamesCentimetresAndTheRealExtents) {
  const std::string file = Dxf()(SmallPicture);
  const auto lines = Lines(file);
  const auto after = [&lines](const std::string& name) {
    std::vector<std::string> values;
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == name)
        for (std::size_t k = i + 2; k < lines.size() && lines[k - 1] != "9" && values.size() < 3; k += 2)
          values.push_back(lines[k]);
    return values;
  };
  EXPECT_EQ(after("$EXTMIN"), (std::vector<std::string>{"-3.000", "-5.000", "0.000"}));
  EXPECT_EQ(after("$EXTMAX"), (std::vector<std::string>{"30.000", "123.450", "9.000"}));
  EXPECT_EQ(after("$INSUNITS").at(0), "5");
  for (const char* layer : {"LOGS\r\n70\r\n0\r\n62\r\n7\r\n", "OPENINGS\r\n70\r\n0\r\n62\r\n1\r\n",
                            "DIMENSIONS\r\n70\r\n0\r\n62\r\n3\r\n", "TITLE_BLOCK\r\n"})
    EXPECT_NE(file.find(std::string("LAYER\r\n2\r\n") + layer), std::string::npos) << layer;
  EXPECT_NE(file.find("STYLE\r\n2\r\nunicode\r\n"), std::string::npos);
  EXPECT_NE(file.find("\r\nDejaVuSans.ttf\r\n"), std::string::npos);
}

// Elements go on the layer the picture names; without one, by the documents' colours.
TEST(DxfWriter, ElementsGoOnTheLayerOfTheirKind) {
  const auto layers = [](const PictureFn& picture) {
    const auto lines = Lines(Dxf()(picture));
    std::vector<std::string> found;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i] == " 8") found.push_back(lines[i + 1]);
    return found;
  };
  const auto drawn = [](DrawingLayer layer, int colour) {
    return [layer, colour](DrawingSink& sink) {
      Drawing d;
      sink.SetLayer(layer);
      sink.SetColor(colour);
      ClearDrawing(d, colour);
      BeginSegments(d);
      AddPoint(d, 0, 0, 0), AddPoint(d, 1, 0, 0);
      EndObject(d);
      AddText(d, "1", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0);
      DrawDrawing(sink, d);
    };
  };
  const struct {
    DrawingLayer layer;
    int colour;
    std::vector<std::string> line_and_text;
  } cases[] = {
      {DrawingLayer::unknown, 15, {"LOGS", "TEXTS"}},
      {DrawingLayer::unknown, 10, {"DIMENSIONS", "DIMENSIONS"}},
      {DrawingLayer::unknown, 11, {"DIMENSIONS", "DIMENSIONS"}},
      {DrawingLayer::unknown, 12, {"OPENINGS", "TEXTS"}},
      {DrawingLayer::frame, 15, {"FRAME", "TEXTS"}},
      {DrawingLayer::frame, 10, {"FRAME", "TEXTS"}},
      {DrawingLayer::axes, 15, {"AXES", "AXES"}},
      {DrawingLayer::titleBlock, 15, {"TITLE_BLOCK", "TITLE_BLOCK"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(layers(drawn(c.layer, c.colour)), c.line_and_text) << int(c.layer) << " colour " << c.colour;
}

// A text set in its cells with spaces around it ("  6", a count) is written
// without them, fitted over the ink the screen draws.
TEST(DxfWriter, TextsLoseTheSpacesAroundThemAndKeepTheirPlace) {
  const auto lines = Lines(Dxf()([](DrawingSink& sink) {
    Drawing d;
    ClearDrawing(d, 15);
    AddText(d, "  6 ", {0, 0, 0}, {40, 0, 0}, {0, 3, 0}, 0);
    AddText(d, "   ", {0, 9, 0}, {30, 9, 0}, {0, 12, 0}, 0);
    DrawDrawing(sink, d);
  }));
  const Vec3 p1{0, 0, 0}, p2{40, 0, 0}, p3{0, 3, 0};
  std::size_t text = 0;
  while (lines[text] != "TEXT") ++text;
  const std::vector<std::string> first(lines.begin() + long(text) + 1, lines.begin() + long(text) + 23);
  EXPECT_EQ(first, (std::vector<std::string>{" 8", "TEXTS", "10", FixedNumber(InkStart("  6 ", p1, p2, p3).x, 6, 3),
                                             "20", " 0.000", "30", " 0.000", "40", " 3.000", " 1", "6", "50",
                                             " 0.000", " 7", "unicode", "72", "5", "11",
                                             FixedNumber(InkEnd("  6 ", p1, p2, p3).x, 6, 3), "21", " 0.000"}));
  EXPECT_GT(InkStart("  6 ", p1, p2, p3).x, 20) << "the 6 is drawn in its third cell of 10";
  EXPECT_LT(InkEnd("  6 ", p1, p2, p3).x, 30);
  // Spaces alone stay as they are, with nothing to fit them to.
  while (lines[++text] != "TEXT") {
  }
  EXPECT_EQ(lines[text + 12], "   ");
  EXPECT_EQ(std::count(lines.begin() + long(text), lines.end(), "72"), 0);
}

TEST(DxfWriter, AnEmptyPictureHasAnEntitiesSectionWithoutEntities) {
  const std::string file = Dxf()(EmptyPicture);
  EXPECT_EQ(file.substr(file.size() - 48), " 0\r\nSECTION\r\n 2\r\nENTITIES\r\n 0\r\nENDSEC\r\n 0\r\nEOF\r\n");
}

TEST(HpglWriter, AHundredUnitLineSpans4019PlotterUnits) {
  const auto lines = Lines(Hpgl()(LinePicture));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "IN;IW0,0,4019,0;IP0,0,4019,0;SP1;");
  EXPECT_EQ(lines[1], "SP12;");
  EXPECT_EQ(lines[2], "PU 0,0;");
  EXPECT_EQ(lines[3], "PD 4019,0;");
  EXPECT_EQ(lines.back(), "PU0,0;SP0;");
}

TEST(HpglWriter, EveryPenLiftHasItsOwnPenSelection) {
  const auto lines = Lines(Hpgl()(SmallPicture));
  int lifts = 0;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i)
    if (lines[i].rfind("PU ", 0) == 0) {
      ++lifts;
      EXPECT_EQ(lines[i - 1].rfind("SP", 0), 0u) << "line " << i + 1;
    }
  // Colour 15 plots every line solid with three passes a side: each stroke seven times.
  EXPECT_GT(lifts, 7 * 4);
}

TEST(GeoWriter, AnEmptyPictureIsTheHeaderAndTheEndLine) {
  EXPECT_EQ(Geo()(EmptyPicture), "     X     Y    Z  PenNo\r\n 0 0 0 -1\r\n");
}

TEST(TreWriter, QuadrilateralsSplitAlongTheShorterDiagonal) {
  const auto lines = Lines(Tre()(SmallPicture));
  ASSERT_EQ(lines.size(), 2u + 4u);
  EXPECT_EQ(lines[1], " 0");
  // The square, diagonals equal: (A, B, D) and (B, C, D).
  EXPECT_EQ(lines[2], " 0.0000  0.0000  0.0000 10.0000  0.0000  0.0000  0.0000 10.0000  0.0000 0");
  EXPECT_EQ(lines[3], "10.0000  0.0000  0.0000 10.0000 10.0000  0.0000  0.0000 10.0000  0.0000 0");
  // The rhombus, A-C shorter: (A, B, C) and (A, C, D).
  EXPECT_EQ(lines[4].substr(48, 23), "20.0000  8.0000  1.0000");
  EXPECT_EQ(lines[5].substr(0, 23), "20.0000  0.0000  0.0000");
  EXPECT_EQ(Tre()(LinePicture), std::string(kTreHeader) + "\r\n 0\r\n");
}

}  // namespace
}  // namespace loghouse
