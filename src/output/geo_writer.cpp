// Writing the vertices of a picture as a GEO point file.
#include "output/geo_writer.h"

namespace loghouse {

namespace {

// Turns each drawing call into text rows of x, y, z and pen, appended to a string that WriteGeo
// owns and that must outlive the sink. WriteGeo puts the header line first, lets the picture draw
// into the sink, ends the pass and then adds the end line.
class GeoSink : public WriterSink {
 public:
  GeoSink(std::string& file, DrawingSink* mirror) : WriterSink(mirror), file_(file) {}
  void Point(const Vec3& p) override { Vertex(p, filePen_); }
  void Polyline(std::span<const Vec3> points) override {
    // With pen 7, three points get pens 7, 0, 0.
    for (std::size_t k = 0; k < points.size(); ++k) Vertex(points[k], k == 0 ? filePen_ : 0);
  }
  void Segments(std::span<const Vec3> points) override {
    // Each pair starts a line of its own; an odd last point is left out.
    for (std::size_t k = 0; k + 1 < points.size(); k += 2) Vertex(points[k], filePen_), Vertex(points[k + 1], 0);
  }
  void Face(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) override {
    const Vec3 corners[4] = {p1, p2, p3, p4};
    Polyline(corners);
  }

 private:
  void Vertex(const Vec3& p, int pen) {
    file_ += FixedNumber(p.x, 6, 4) + " " + FixedNumber(p.y, 6, 4) + " " + FixedNumber(p.z, 6, 4) + " " +
             std::to_string(pen) + std::string(kCrLf);
  }
  std::string& file_;
};

}  // namespace

std::string WriteGeo(std::string_view header, const PictureFn& picture, DrawingSink* mirror) {
  std::string file(header);
  file += kCrLf;
  GeoSink sink(file, mirror);
  picture(sink);
  sink.EndPass();
  file += " 0 0 0 -1";
  file += kCrLf;
  return file;
}

}  // namespace loghouse
