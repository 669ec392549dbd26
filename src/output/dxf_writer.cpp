// Writing a picture as an ASCII DXF file.
#include "output/dxf_writer.h"

#include <cmath>
#include <cstdio>

#include "drawings/drawing.h"

namespace loghouse {

namespace {

constexpr std::string_view kHeaderLines[] = {
    "999", "DXF created from CAD/CAM Tavirel",
    "0", "SECTION", "2", "HEADER",
    "9", "$ACADVER", "1", "AC1006",
    // Without it readers take the texts for Windows-1252.
    "9", "$DWGCODEPAGE", "3", "ANSI_1251",
    "9", "$INSBASE", "10", "0.0", "20", "0.0", "30", "0.0",
    "9", "$EXTMIN", "10", "0.0", "20", "0.0",
    "9", "$EXTMAX", "10", "1000.0", "20", "1000.0",
    "0", "ENDSEC",
    "0", "SECTION", "2", "TABLES",
    "0", "TABLE", "2", "LTYPE", "70", "1",
    "0", "LTYPE", "2", "CONTINUOUS", "70", "64", "3", "Solid line", "72", "65", "73", "0", "40", "0.000000",
    "0", "ENDTAB",
    "0", "TABLE", "2", "LAYER", "70", "6",
    "0", "LAYER", "2", "1", "70", "64", "62", "7", "6", "CONTINUOUS",
    "0", "LAYER", "2", "2", "70", "64", "62", "7", "6", "CONTINUOUS",
    "0", "ENDTAB",
    "0", "TABLE", "2", "STYLE", "70", "0",
    "0", "ENDTAB",
    "0", "ENDSEC",
    "0", "SECTION", "2", "BLOCKS",
    "0", "ENDSEC",
};

class DxfSink : public WriterSink {
 public:
  DxfSink(std::string& file, DrawingSink* mirror) : WriterSink(mirror), file_(file) {}

  void Point(const Vec3& p) override {
    file_ += DxfString(0, "POINT");
    Common();
    Xyz(10, p);
  }
  void Polyline(std::span<const Vec3> points) override {
    if (points.size() == 2) return Line(points[0], points[1]);
    file_ += DxfString(0, "POLYLINE") + DxfInteger(66, 1);
    Common();
    for (const Vec3& p : points) {
      file_ += DxfString(0, "VERTEX") + DxfString(8, "1");
      Xyz(10, p);
    }
    file_ += DxfString(0, "SEQEND");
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
    file_ += DxfString(0, "TEXT");
    Common();
    Xyz(10, t.corner1);
    file_ += DxfReal(40, height) + DxfReal(50, rotation);
    std::string text = Cp866ToWindows1251(t.text);
    for (char& c : text)
      if (c == '\r' || c == '\n') c = ' ';  // a line break would end the group
    file_ += DxfString(1, text);
  }

 private:
  void Common() { file_ += DxfInteger(62, filePen_) + DxfString(8, "1"); }
  void Xyz(int code, const Vec3& p) {
    file_ += DxfReal(code, p.x) + DxfReal(code + 10, p.y) + DxfReal(code + 20, p.z);
  }
  void Line(const Vec3& a, const Vec3& b) {
    file_ += DxfString(0, "LINE");
    Common();
    Xyz(10, a);
    Xyz(11, b);
  }
  std::string& file_;
};

std::string Code(int code) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d", code);
  return text;
}

}  // namespace

std::string DxfString(int code, std::string_view value) {
  return Code(code) + std::string(kCrLf) + std::string(value) + std::string(kCrLf);
}

std::string DxfInteger(int code, int value) { return DxfString(code, std::to_string(value)); }

std::string DxfReal(int code, double value) { return DxfString(code, FixedNumber(value, 6, 3)); }

std::string Cp866ToWindows1251(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 && b <= 0xAF) c = char(b + 0x40);
    else if (b >= 0xE0 && b <= 0xEF) c = char(b + 0x10);
    else if (b == 0xF0) c = char(0xA8);
    else if (b == 0xF1) c = char(0xB8);
  }
  return out;
}

std::string DxfHeader() {
  std::string header;
  for (std::string_view line : kHeaderLines) header.append(line).append(kCrLf);
  return header;
}

std::string WriteDxf(const PictureFn& picture, DrawingSink* mirror) {
  std::string file = DxfHeader();
  file += DxfString(0, "SECTION") + DxfString(2, "ENTITIES");
  DxfSink sink(file, mirror);
  picture(sink);
  sink.EndPass();
  file += DxfString(0, "ENDSEC") + DxfString(0, "EOF");
  return file;
}

}  // namespace loghouse
