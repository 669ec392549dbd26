// Writing the faces of a picture as a TRE triangle file.
#include "output/tre_writer.h"

namespace loghouse {

namespace {

// The squared length is enough to compare two diagonals, so no root is taken.
double Distance2(const Vec3& a, const Vec3& b) {
  const double dx = double(a.x) - b.x, dy = double(a.y) - b.y, dz = double(a.z) - b.z;
  return dx * dx + dy * dy + dz * dz;
}

class TreSink : public WriterSink {
 public:
  TreSink(std::string& file, DrawingSink* mirror) : WriterSink(mirror), file_(file) {}
  void Face(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) override {
    // Equal diagonals, as in a square, take the else branch and split along b-d. Either way both
    // triangles keep the face's a, b, c, d turning order.
    if (Distance2(c, a) < Distance2(d, b)) {
      Triangle(a, b, c), Triangle(a, c, d);
    } else {
      Triangle(a, b, d), Triangle(b, c, d);
    }
  }

 private:
  void Triangle(const Vec3& p1, const Vec3& p2, const Vec3& p3) {
    std::string line;
    for (const Vec3* p : {&p1, &p2, &p3})
      for (const float v : {p->x, p->y, p->z}) {
        // The space is needed because 7 is only a minimum width: -123.4567 takes 9 characters and
        // would run into its neighbour.
        if (!line.empty()) line += ' ';
        line += FixedNumber(v, 7, 4);
      }
    // The tenth column is a constant 0, whatever file pen the picture has selected.
    file_ += line + " 0" + std::string(kCrLf);
  }
  std::string& file_;
};

}  // namespace

std::string WriteTre(std::string_view header, const PictureFn& picture, DrawingSink* mirror) {
  std::string file(header);
  file += kCrLf;
  file += " 0";
  file += kCrLf;
  TreSink sink(file, mirror);
  picture(sink);
  sink.EndPass();
  return file;
}

}  // namespace loghouse
