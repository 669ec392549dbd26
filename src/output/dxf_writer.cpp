// Writing a picture as an ASCII DXF file.
#include "output/dxf_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

#include "base/stroke_font.h"
#include "drawings/drawing.h"
#include "output/dxf_colors.h"

namespace loghouse {

namespace {

struct LayerRow {
  DrawingLayer layer;
  std::string_view name;
  int screenColour;  // the palette index its elements are drawn in on the screen
};
// clang-format off
constexpr LayerRow kLayers[] = {
    {DrawingLayer::logs,       "LOGS",        15},
    {DrawingLayer::openings,   "OPENINGS",    12},
    {DrawingLayer::dimensions, "DIMENSIONS",  10},
    {DrawingLayer::texts,      "TEXTS",       15},
    {DrawingLayer::axes,       "AXES",        15},
    {DrawingLayer::frame,      "FRAME",       15},
    {DrawingLayer::titleBlock, "TITLE_BLOCK", 15},
};
// clang-format on

const LayerRow& RowOf(DrawingLayer layer) {
  for (const LayerRow& row : kLayers)
    if (row.layer == layer) return row;
  return kLayers[0];
}

// The style every text names. LibreCAD takes a style's name for the name of
// one of its own fonts, and "unicode" is its font with Cyrillic; other readers
// take the font file, DejaVu Sans, which every Debian desktop has.
constexpr std::string_view kTextStyle = "unicode";
constexpr std::string_view kTextFont = "DejaVuSans.ttf";

// $INSUNITS 5: the drawing's units are centimetres.
constexpr int kCentimetres = 5;

constexpr std::string_view kIntroLines[] = {
    "999", "DXF created from CAD/CAM Tavirel",
    "0", "SECTION", "2", "HEADER",
    "9", "$ACADVER", "1", "AC1006",
    // Without it readers take the texts for Windows-1252.
    "9", "$DWGCODEPAGE", "3", "ANSI_1251",
    "9", "$INSBASE", "10", "0.0", "20", "0.0", "30", "0.0",
};

std::string Code(int code) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d", code);
  return text;
}

void Lines(std::string& out, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) out.append(line).append(kCrLf);
}

std::string Decimal(double value) { return FixedNumber(value, 1, 3); }

struct Extents {
  Vec3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
           -std::numeric_limits<float>::max()};
  bool empty = true;
  void Add(const Vec3& p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
    empty = false;
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
};

std::string Header(const Extents& box) {
  std::string header;
  for (std::string_view line : kIntroLines) header.append(line).append(kCrLf);
  const Vec3 lo = box.empty ? Vec3{} : box.min, hi = box.empty ? Vec3{} : box.max;
  Lines(header, {"9", "$EXTMIN", "10", Decimal(lo.x), "20", Decimal(lo.y), "30", Decimal(lo.z)});
  Lines(header, {"9", "$EXTMAX", "10", Decimal(hi.x), "20", Decimal(hi.y), "30", Decimal(hi.z)});
  Lines(header, {"9", "$INSUNITS", "70", std::to_string(kCentimetres), "0", "ENDSEC"});
  Lines(header, {"0", "SECTION", "2", "TABLES"});
  Lines(header, {"0", "TABLE", "2", "LTYPE", "70", "1"});
  Lines(header, {"0", "LTYPE", "2", "CONTINUOUS", "70", "64", "3", "Solid line", "72", "65", "73", "0", "40",
                 "0.000000", "0", "ENDTAB"});
  Lines(header, {"0", "TABLE", "2", "LAYER", "70", std::to_string(std::size(kLayers) + 1)});
  Lines(header, {"0", "LAYER", "2", "0", "70", "0", "62", "7", "6", "CONTINUOUS"});
  for (const LayerRow& row : kLayers)
    Lines(header, {"0", "LAYER", "2", row.name, "70", "0", "62", std::to_string(DxfColorOfPalette(row.screenColour)),
                   "6", "CONTINUOUS"});
  Lines(header, {"0", "ENDTAB"});
  Lines(header, {"0", "TABLE", "2", "STYLE", "70", "1"});
  Lines(header, {"0", "STYLE", "2", kTextStyle, "70", "0", "40", "0.0", "41", "1.0", "50", "0.0", "71", "0", "42",
                 "2.5", "3", kTextFont, "4", "", "0", "ENDTAB"});
  Lines(header, {"0", "ENDSEC", "0", "SECTION", "2", "BLOCKS", "0", "ENDSEC"});
  return header;
}

class DxfSink : public WriterSink {
 public:
  DxfSink(std::string& file, DrawingSink* mirror) : WriterSink(mirror), file_(file) {}

  void SetLayer(DrawingLayer layer) override { layer_ = layer; }

  void Point(const Vec3& p) override {
    file_ += DxfString(0, "POINT");
    Common(ObjectLayer());
    Xyz(10, p);
  }
  void Polyline(std::span<const Vec3> points) override {
    if (points.size() == 2) return Line(points[0], points[1]);
    const DrawingLayer layer = ObjectLayer();
    file_ += DxfString(0, "POLYLINE") + DxfInteger(66, 1);
    Common(layer);
    for (const Vec3& p : points) {
      file_ += DxfString(0, "VERTEX") + DxfString(8, RowOf(layer).name);
      Xyz(10, p);
    }
    file_ += DxfString(0, "SEQEND") + DxfString(8, RowOf(layer).name);
  }
  void Segments(std::span<const Vec3> points) override {
    for (std::size_t k = 0; k + 1 < points.size(); k += 2) Line(points[k], points[k + 1]);
  }
  void Face(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) override {
    const Vec3 corners[4] = {p1, p2, p3, p4};
    Polyline(corners);  // open: the layout has no closed flag
  }
  void Text(const DrawingText& t) override {
    const double bx = double(t.corner2.x) - t.corner1.x, by = double(t.corner2.y) - t.corner1.y;
    const double cx = double(t.corner3.x) - t.corner1.x, cy = double(t.corner3.y) - t.corner1.y;
    const double length = std::sqrt(bx * bx + by * by);
    double height = 0, rotation = 270;
    if (length > 0) {
      height = (bx * cy - by * cx) / length;
      rotation = std::atan2(by, bx) * 57.295779;
      if (rotation < 0) rotation += 360;
      if (rotation >= 359.9995) rotation = 0;  // would print as 360.000
    } else {
      height = cx;  // the baseline taken along -y
    }
    // The text without the spaces around it, fitted between where the stroke
    // font's ink begins and ends on the screen: every reader then ends it
    // there, whatever its font, and a narrow letter stays narrow (LibreCAD
    // also misplaces fitted texts that begin with spaces).
    const std::size_t first = t.text.find_first_not_of(' '), last = t.text.find_last_not_of(' ');
    const std::string_view shown = first == std::string::npos
                                       ? std::string_view(t.text)
                                       : std::string_view(t.text).substr(first, last + 1 - first);
    const auto [from, to] = InkShares(t);
    const auto along = [&t](float share) {
      return Vec3{t.corner1.x + share * (t.corner2.x - t.corner1.x), t.corner1.y + share * (t.corner2.y - t.corner1.y),
                  t.corner1.z + share * (t.corner2.z - t.corner1.z)};
    };
    const bool fitted = length > 0 && height > 0 && to > from;
    file_ += DxfString(0, "TEXT");
    Common(TextLayer());
    Xyz(10, fitted ? along(from) : t.corner1);
    file_ += DxfReal(40, height);
    std::string text = Cp866ToWindows1251(fitted ? shown : std::string_view(t.text));
    for (char& c : text)
      if (c == '\r' || c == '\n') c = ' ';  // a line break would end the group
    file_ += DxfString(1, text) + DxfReal(50, rotation) + DxfString(7, kTextStyle);
    if (fitted) {
      file_ += DxfInteger(72, 5);
      Xyz(11, along(to));
    }
    box_.Add(t.corner1);
    box_.Add(t.corner3);
  }

  const Extents& box() const { return box_; }

 private:
  // Where the stroke font's ink of the text begins and ends along the
  // baseline p1..p2, as shares of it (0, 0 for a text without ink).
  std::pair<float, float> InkShares(const DrawingText& t) {
    StrokeTextPoints(BuiltinFont(), kTextNormal, t.text, t.style, strokes_);
    if (strokes_.empty()) return {0.0f, 0.0f};
    float from = strokes_[0].a, to = strokes_[0].a;
    for (const StrokePoint& p : strokes_) from = std::min(from, p.a), to = std::max(to, p.a);
    const float cells = float(kFontCell) * float(t.text.size());
    return {from / cells, to / cells};
  }
  // The layer of the elements that follow: the one the picture named, else
  // the documents' colours of dimensions and openings, else the logs.
  DrawingLayer ObjectLayer() const {
    if (layer_ != DrawingLayer::unknown) return layer_;
    switch (filePen_) {
      case 10:
      case 11: return DrawingLayer::dimensions;
      case 12: return DrawingLayer::openings;
      default: return DrawingLayer::logs;
    }
  }
  DrawingLayer TextLayer() const {
    const DrawingLayer layer = ObjectLayer();
    const bool keepsTexts =
        layer == DrawingLayer::dimensions || layer == DrawingLayer::axes || layer == DrawingLayer::titleBlock;
    return keepsTexts ? layer : DrawingLayer::texts;
  }
  // The layer, and the colour unless it is the layer's own (then "by layer").
  void Common(DrawingLayer layer) {
    const LayerRow& row = RowOf(layer);
    file_ += DxfString(8, row.name);
    const int colour = DxfColorOfPalette(filePen_);
    if (colour != DxfColorOfPalette(row.screenColour)) file_ += DxfInteger(62, colour);
  }
  void Xyz(int code, const Vec3& p) {
    box_.Add(p);
    file_ += DxfReal(code, p.x) + DxfReal(code + 10, p.y) + DxfReal(code + 20, p.z);
  }
  void Line(const Vec3& a, const Vec3& b) {
    file_ += DxfString(0, "LINE");
    Common(ObjectLayer());
    Xyz(10, a);
    Xyz(11, b);
  }
  std::string& file_;
  DrawingLayer layer_ = DrawingLayer::unknown;
  Extents box_;
  std::vector<StrokePoint> strokes_;  // kept between texts
};

}  // namespace

std::string DxfString(int code, std::string_view value) {
  return Code(code) + std::string(kCrLf) + std::string(value) + std::string(kCrLf);
}

std::string DxfInteger(int code, int value) { return DxfString(code, std::to_string(value)); }

std::string DxfReal(int code, double value) { return DxfString(code, FixedNumber(value, 6, 3)); }

// Replaces byte by byte, so the length stays the same. The Cyrillic letters lie in two separate
// runs in code page 866, hence two offsets: 0x80 becomes 0xC0 and 0xE0 becomes 0xF0. The two forms
// of the letter yo are moved singly, and other bytes, box-drawing characters among them, pass
// unchanged.
std::string Cp866ToWindows1251(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Where char is signed, bytes from 0x80 up are negative and would fail the range tests.
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 && b <= 0xAF) c = char(b + 0x40);
    else if (b >= 0xE0 && b <= 0xEF) c = char(b + 0x10);
    else if (b == 0xF0) c = char(0xA8);
    else if (b == 0xF1) c = char(0xB8);
  }
  return out;
}

std::string WriteDxf(const PictureFn& picture, DrawingSink* mirror) {
  std::string entities = DxfString(0, "SECTION") + DxfString(2, "ENTITIES");
  DxfSink sink(entities, mirror);
  picture(sink);
  sink.EndPass();
  entities += DxfString(0, "ENDSEC") + DxfString(0, "EOF");
  return Header(sink.box()) + entities;
}

}  // namespace loghouse
