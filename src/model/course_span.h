// The heights and reaches of one wall course, computed the one way that both
// the course layout and the search for the courses that can make a log use,
// and the courses of a tier that an opening covers.
#pragma once

#include <cstdint>

#include "model/house.h"

namespace loghouse {

// The axis height of course k: (k - 1) x H, half a log higher for the second class.
float CourseZ(const Wall& wall, bool firstClass, int64_t course);

// How far a course reaches beyond the wall's begin (rb) and end (re), and its
// whole length; `along` is the wall's length along its direction.
struct CourseReach {
  double rb = 0, re = 0, total = 0;
};
CourseReach ReachOf(const Tier& tier, float halfWidth, double along, int64_t course);

// An interval of course numbers; empty when first > last.
struct CourseRange {
  int64_t first = 1, last = 0;
  bool contains(int64_t k) const { return first <= k && k <= last; }
};

// The courses of `tier` whose whole log (a full log, not a half one) lies
// within the opening's height, so that the opening splits them. Exact for
// every course but the wall's lowest and highest, whose logs may be halves.
CourseRange CoveredCourses(const Wall& wall, bool firstClass, const Tier& tier, float sill, float head);

}  // namespace loghouse
