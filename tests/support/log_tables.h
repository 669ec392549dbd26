// Comparing two log tables exactly: every field of every log, every cut.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/house.h"

namespace loghouse::test_support {

// Two reals the same, NaN the same as NaN.
inline bool SameReal(float a, float b) { return a == b || (a != a && b != b); }

inline bool SameCuts(const std::vector<LogCut>& a, const std::vector<LogCut>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!SameReal(a[i].position, b[i].position) || !SameReal(a[i].angle, b[i].angle) ||
        !SameReal(a[i].width, b[i].width) || !SameReal(a[i].depth, b[i].depth) || a[i].kind != b[i].kind)
      return false;
  return true;
}

inline bool SameHoles(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!SameReal(a[i], b[i])) return false;
  return true;
}

// Every field of every log, compared exactly (NaN equal to NaN); a fatal
// failure names `what` and the first log that differs.
inline void ExpectSameTables(const LogTable& expected, const LogTable& actual, const std::string& what) {
  ASSERT_EQ(expected.count(), actual.count()) << what;
  const auto same = SameReal;
  for (std::size_t i = 0; i < expected.logs.size(); ++i) {
    const Log& a = expected.logs[i];
    const Log& b = actual.logs[i];
    ASSERT_TRUE(same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z) && same(a.dirX, b.dirX) &&
                same(a.dirY, b.dirY) && same(a.length, b.length) && same(a.width, b.width) &&
                same(a.height, b.height) && a.wall == b.wall && a.tier == b.tier && a.course == b.course &&
                a.piece == b.piece && a.direction == b.direction && a.beginEnd == b.beginEnd &&
                a.endEnd == b.endEnd && a.half == b.half && a.group == b.group && SameHoles(a.holes, b.holes))
        << what << " log " << i + 1;
    ASSERT_TRUE(SameCuts(a.lowerCuts, b.lowerCuts) && SameCuts(a.upperCuts, b.upperCuts)) << what << " log " << i + 1;
  }
}

}  // namespace loghouse::test_support
