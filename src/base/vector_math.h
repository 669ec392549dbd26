// Small geometric routines shared by the view, the log generator and the
// drawing output: 3-D vectors, plane direction angles and lines in normal form.
#pragma once

#include <cmath>

namespace loghouse {

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

// Divides (x, y, z) by its length when the length is not zero; returns the length.
inline float Normalize3(float& x, float& y, float& z) {
  const float length = static_cast<float>(std::sqrt(double(x) * x + double(y) * y + double(z) * z));
  if (length != 0) {
    x /= length;
    y /= length;
    z /= length;
  }
  return length;
}

// std::lround(x), halves away from zero, without the library call the
// projection of every point would otherwise make.
inline long RoundHalfAway(double x) {
  if (!(std::fabs(x) < 4503599627370496.0)) return std::lround(x);  // 2^52, NaN
  const long whole = long(x);             // toward zero
  const double part = x - double(whole);  // exact
  return part >= 0.5 ? whole + 1 : part <= -0.5 ? whole - 1 : whole;
}
// The unit vector of (x, y, z) and its length; a zero vector gives zero and 0.
float UnitVector3(float x, float y, float z, float& ux, float& uy, float& uz);
inline Vec3 Cross3(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// The unit cross product; `length` gets the length before normalising.
Vec3 UnitCross3(const Vec3& a, const Vec3& b, float& length);

// The angle in [0, 2*pi) of the plane direction (c, s); (0, 0) gives 3*pi/2.
double DirectionAngle(double s, double c);
float DirectionAngle(float s, float c);

// A plane line in normal form: every point satisfies c*y - s*x = d, where
// (c, s) is the unit direction of the line.
struct LineNormal {
  double s = 0, c = 0, d = 0, length = 0;
};
struct LineNormalF {
  float s = 0, c = 0, d = 0, length = 0;
};

// The line through (x1, y1) and (x2, y2). When the points coincide, s, c and
// length become 0 and d keeps the value it had in `line`.
void LineNormalForm(double x1, double y1, double x2, double y2, LineNormal& line);
void LineNormalForm(float x1, float y1, float x2, float y2, LineNormalF& line);

// The intersection of two lines in normal form. Returns false and leaves x, y
// unchanged for parallel or coincident lines (|determinant| <= 1e-8).
bool IntersectLines(float s1, float c1, float d1, float s2, float c2, float d2, float& x, float& y);

}  // namespace loghouse
