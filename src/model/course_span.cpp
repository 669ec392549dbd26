// Course heights, reaches and the courses an opening covers.
#include "model/course_span.h"

#include <algorithm>
#include <cmath>

namespace loghouse {

float CourseZ(const Wall& wall, bool firstClass, int64_t course) {
  float z = float(double(course - 1) * wall.logHeight);
  if (!firstClass) z = z + wall.logHeight / 2;
  return z;
}

CourseReach ReachOf(const Tier& tier, float halfWidth, double along, int64_t course) {
  const double steps = double(course - tier.lowerCourse);
  CourseReach reach;
  reach.rb = double(halfWidth) + tier.beginProjection + steps * tier.beginGableStep;
  reach.re = double(halfWidth) + tier.endProjection + steps * tier.endGableStep;
  reach.total = along + reach.rb + reach.re;
  return reach;
}

namespace {

// The courses of [lo, hi] where a predicate that is monotone in the course
// number holds (it may rise or fall): a prefix, a suffix, all or none.
template <typename Predicate>
CourseRange WhereMonotone(int64_t lo, int64_t hi, Predicate holds) {
  const bool atLo = holds(lo), atHi = holds(hi);
  if (atLo == atHi) return atLo ? CourseRange{lo, hi} : CourseRange{};
  // Find the boundary between lo and hi: `a` keeps the value at lo, `b` the value at hi.
  int64_t a = lo, b = hi;
  while (b - a > 1) {
    const int64_t mid = a + (b - a) / 2;
    (holds(mid) == atLo ? a : b) = mid;
  }
  return atLo ? CourseRange{lo, a} : CourseRange{b, hi};
}

}  // namespace

CourseRange CoveredCourses(const Wall& wall, bool firstClass, const Tier& tier, float sill, float head) {
  const int64_t lo = tier.lowerCourse, hi = tier.upperCourse;
  if (lo > hi) return {};
  const float h = wall.logHeight;
  if (!std::isfinite(h)) return {lo, hi};  // heights not monotone in the course: every course is looked at
  // With a finite height, the bottom and top of a full log move one way with
  // the course number, and so does each of the two conditions: rounding to
  // float never reverses an order.
  const CourseRange above = WhereMonotone(lo, hi, [&](int64_t k) { return sill <= CourseZ(wall, firstClass, k) - h / 2; });
  const CourseRange below = WhereMonotone(lo, hi, [&](int64_t k) { return CourseZ(wall, firstClass, k) + h / 2 <= head; });
  return {std::max(above.first, below.first), std::min(above.last, below.last)};
}

}  // namespace loghouse
