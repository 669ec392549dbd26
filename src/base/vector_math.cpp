// Vector and line helpers: the exact conventions (argument order, the sign of
// the normal form, what degenerate input gives) are what every caller relies on.
#include "base/vector_math.h"

#include <cmath>
#include <numbers>

namespace loghouse {


float UnitVector3(float x, float y, float z, float& ux, float& uy, float& uz) {
  ux = x;
  uy = y;
  uz = z;
  return Normalize3(ux, uy, uz);
}


Vec3 UnitCross3(const Vec3& a, const Vec3& b, float& length) {
  Vec3 c = Cross3(a, b);
  length = Normalize3(c.x, c.y, c.z);
  return c;
}

double DirectionAngle(double s, double c) {
  constexpr double pi = std::numbers::pi;
  if (c == 0) return s > 0 ? pi / 2 : 3 * pi / 2;
  // The arctangent is rounded to single precision before the quadrant is added.
  const double a = static_cast<float>(std::atan(s / c));
  if (c > 0) return s >= 0 ? a : 2 * pi + a;
  return pi + a;
}

float DirectionAngle(float s, float c) {
  return static_cast<float>(DirectionAngle(double(s), double(c)));
}

void LineNormalForm(double x1, double y1, double x2, double y2, LineNormal& line) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length > 0) {
    line.s = dy / length;
    line.c = dx / length;
    line.d = y1 * line.c - x1 * line.s;
    line.length = length;
  } else {
    line.s = line.c = line.length = 0;
  }
}

void LineNormalForm(float x1, float y1, float x2, float y2, LineNormalF& line) {
  LineNormal wide{0, 0, line.d, 0};
  LineNormalForm(double(x1), double(y1), double(x2), double(y2), wide);
  line = {float(wide.s), float(wide.c), float(wide.d), float(wide.length)};
}

bool IntersectLines(float s1, float c1, float d1, float s2, float c2, float d2, float& x, float& y) {
  const long double det = (long double)c1 * s2 - (long double)s1 * c2;
  if (!(std::fabs(det) > 1e-8L)) return false;  // also refuses a NaN determinant
  x = static_cast<float>(((long double)d1 * c2 - (long double)c1 * d2) / det);
  y = static_cast<float>(((long double)d1 * s2 - (long double)s1 * d2) / det);
  return true;
}

}  // namespace loghouse
