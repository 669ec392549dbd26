// Fuzz target of the pen stream and the file writers: a drawing of any
// objects, points (huge, infinite and NaN among them), texts, colours and
// thick-line settings must plot and write without a crash or hang, and every
// file must come out as whole CR LF lines.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "drawings/drawing.h"
#include "output/dxf_writer.h"
#include "output/geo_writer.h"
#include "output/hpgl_writer.h"
#include "output/tre_writer.h"
#include "output/ugf_writer.h"

namespace {

using namespace loghouse;

void Require(bool condition) {
  if (!condition) std::abort();
}

struct Input {
  const uint8_t* data;
  size_t size;
  uint8_t Byte() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  float Float() {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = bits << 8 | Byte();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  // Mostly small coordinates, now and then any float at all.
  float Coordinate() {
    const uint8_t kind = Byte();
    if (kind < 200) return float(int(Byte()) - 128) / 4.0f;
    return Float();
  }
};

void RequireWholeLines(const std::string& file) {
  Require(file.size() >= 2 && file.compare(file.size() - 2, 2, "\r\n") == 0);
  for (std::size_t i = 0; i < file.size(); ++i)
    if (file[i] == '\n') Require(i > 0 && file[i - 1] == '\r');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in{data, size};
  PenSettings pen;
  for (auto& passes : pen.lineThickness) passes = int(in.Byte() % 8) - 1;
  pen.thickStep = in.Coordinate();
  pen.dashPattern.assign(in.Byte() % 4, 0.0f);
  for (auto& entry : pen.dashPattern) entry = in.Coordinate();

  Drawing d;
  ClearDrawing(d, 15);
  const int objects = in.Byte() % 16;
  for (int j = 0; j < objects; ++j) {
    d.drawingColour = in.Byte();
    const uint8_t kind = in.Byte() % 4;
    if (kind == 0) BeginPolyline(d);
    if (kind == 1) BeginSegments(d);
    if (kind == 2) BeginQuad(d);
    if (kind == 3) {
      std::string text;
      for (int n = in.Byte() % 8; n > 0; --n) text += char(in.Byte());
      Vec3 c[3];
      for (auto& corner : c) corner = {in.Coordinate(), in.Coordinate(), in.Coordinate()};
      AddText(d, text, c[0], c[1], c[2], in.Byte() % 4);
      continue;
    }
    for (int n = in.Byte() % 8; n > 0; --n) AddPoint(d, in.Coordinate(), in.Coordinate(), in.Coordinate());
    if (in.Byte() % 4) EndObject(d);
  }
  const int colour = in.Byte();
  const PictureFn picture = [&](DrawingSink& sink) {
    sink.SetColor(colour);
    DrawDrawing(sink, d);
  };

  ViewState view;
  RequireWholeLines(WriteUgf(kUgfHeader, view, pen, picture));
  RequireWholeLines(WriteHpgl(view, pen, Box2{in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate()}, picture));
  RequireWholeLines(WriteDxf(picture));
  RequireWholeLines(WriteGeo(kGeoHeader, picture));
  RequireWholeLines(WriteTre(kTreHeader, picture));
  return 0;
}
