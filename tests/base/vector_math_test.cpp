// Vector and line helpers: the conventions callers rely on, degenerate cases included.
#include "base/vector_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>
#include <numbers>

namespace loghouse {
namespace {

constexpr double pi = std::numbers::pi;

TEST(DirectionAngle, QuadrantsAndAxes) {
  struct Case {
    double s, c, angle;
  } cases[] = {
      {0, 0, 3 * pi / 2}, {1, 0, pi / 2},  {-1, 0, 3 * pi / 2}, {0, 1, 0},
      {0, -1, pi},        {1, 1, pi / 4}, {-1, 1, 2 * pi - pi / 4}, {1, -1, 3 * pi / 4},
      {-1, -1, 5 * pi / 4}, {-0.5, 0.8660254, 2 * pi - pi / 6},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(DirectionAngle(c.s, c.c), c.angle, 1e-6) << c.s << "," << c.c;
    EXPECT_NEAR(DirectionAngle(float(c.s), float(c.c)), c.angle, 1e-6) << c.s << "," << c.c;
  }
}

TEST(LineNormalForm, SignsAndDegenerateLine) {
  LineNormal line;
  LineNormalForm(0.0, 0.0, 2.0, 0.0, line);
  EXPECT_EQ(line.s, 0);
  EXPECT_EQ(line.c, 1);
  EXPECT_EQ(line.d, 0);
  EXPECT_EQ(line.length, 2);

  LineNormalForm(0.0, 1.0, 0.0, 3.0, line);
  EXPECT_EQ(line.s, 1);
  EXPECT_EQ(line.c, 0);
  EXPECT_EQ(line.d, 0);

  // A line through (5, 0) running along +Y: c*y - s*x = -5.
  LineNormalF narrow;
  LineNormalForm(5.0f, 0.0f, 5.0f, 1.0f, narrow);
  EXPECT_FLOAT_EQ(narrow.d, -5);

  // Coinciding points keep d and zero the rest.
  narrow.d = 42;
  LineNormalForm(3.0f, 3.0f, 3.0f, 3.0f, narrow);
  EXPECT_EQ(narrow.s, 0);
  EXPECT_EQ(narrow.c, 0);
  EXPECT_EQ(narrow.length, 0);
  EXPECT_EQ(narrow.d, 42);
}

TEST(IntersectLines, CrossingParallelAndNearlyParallel) {
  float x = -7, y = -7;
  ASSERT_TRUE(IntersectLines(0, 1, 1, 1, 0, -2, x, y));  // y = 1 and x = 2
  EXPECT_FLOAT_EQ(x, 2);
  EXPECT_FLOAT_EQ(y, 1);

  x = y = -7;
  EXPECT_FALSE(IntersectLines(0, 1, 1, 0, 1, 5, x, y));
  EXPECT_EQ(x, -7);
  EXPECT_EQ(y, -7);
  // A determinant of 1e-9 counts as parallel.
  EXPECT_FALSE(IntersectLines(1e-9f, 1, 0, 0, 1, 1, x, y));
  EXPECT_EQ(x, -7);
  EXPECT_FALSE(IntersectLines(std::numeric_limits<float>::quiet_NaN(), 1, 0, 1, 0, 0, x, y));
  EXPECT_EQ(x, -7);
}

TEST(Vectors, NormalizeAndCross) {
  float x = 3, y = 0, z = 4;
  EXPECT_FLOAT_EQ(Normalize3(x, y, z), 5);
  EXPECT_FLOAT_EQ(x, 0.6f);
  EXPECT_FLOAT_EQ(z, 0.8f);
  x = y = z = 0;
  EXPECT_EQ(Normalize3(x, y, z), 0);
  EXPECT_EQ(x, 0);

  float ux, uy, uz;
  EXPECT_FLOAT_EQ(UnitVector3(0, 0, -2, ux, uy, uz), 2);
  EXPECT_FLOAT_EQ(uz, -1);

  const Vec3 c = Cross3({1, 0, 0}, {0, 1, 0});
  EXPECT_EQ(c.z, 1);
  float length;
  const Vec3 u = UnitCross3({2, 0, 0}, {0, 3, 0}, length);
  EXPECT_FLOAT_EQ(length, 6);
  EXPECT_FLOAT_EQ(u.z, 1);
}

}  // namespace
}  // namespace loghouse

namespace loghouse {
namespace {

// The projection rounds every point with RoundHalfAway in place of std::lround:
// the same result for halves, values near them, negatives, large values and NaN.
TEST(RoundHalfAway, IsTheLibraryRounding) {
  std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994,
                                -0.49999999999999994, 1e9, -1e9, 1e9 + 0.5, 4503599627370495.5,
                                4503599627370496.0, -4503599627370497.0, 1e18, -1e18,
                                std::nextafter(0.5, 0.0), std::nextafter(-2.5, 0.0)};
  std::mt19937 random(7);
  std::uniform_real_distribution<double> wide(-1e7, 1e7);
  for (int k = 0; k < 100000; ++k) {
    const double x = wide(random);
    values.push_back(x);
    values.push_back(std::floor(x) + 0.5);
    values.push_back(float(x));
  }
  for (const double x : values) EXPECT_EQ(RoundHalfAway(x), std::lround(x)) << x;
  // NaN is left to the library (what it gives is its own affair; read at run time).
  volatile double nan = std::nan("");
  EXPECT_EQ(RoundHalfAway(nan), std::lround(nan));
}

}  // namespace
}  // namespace loghouse
