// Number formatting and the reading of typed numbers.
#include "base/number_text.h"

#include <gtest/gtest.h>

namespace loghouse {
namespace {

TEST(ReadTypedNumber, ReadingRules) {
  struct Case {
    const char* typed;
    float value;
  } cases[] = {
      {"-.5", -0.5f}, {" 3x", 3}, {"abc", 0},   {"12,5", 12.5f}, {"12.25", 12.25f}, {"+7", 7},
      {", 4", 4},     {"Q12", 0}, {"-A", 0},    {"1e5", 1},      {"007", 7},        {"3.5.1", 3.5f},
      {"- 5", 0},  // after the sign the next character is taken as it is
  };
  for (const Case& c : cases) EXPECT_EQ(ReadTypedNumber(c.typed), c.value) << c.typed;
}

TEST(FormatNumber, WidthsDecimalsAndLeadingZeros) {
  struct Case {
    float value;
    int width, decimals;
    const char* text;
  } cases[] = {
      {7, 4, 0, "   7"},      {12.5f, 8, 2, "   12.50"}, {2.5f, 3, 0, "  3"}, {-2.5f, 3, 0, " -3"},
      {123456, 3, 0, "123456"}, {5, 0, 2, ""},           {42, -5, 0, "00042"}, {1.5f, -6, 2, "001.50"}, {-0.4f, 4, 0, "   0"},  // a rounded zero has no sign
  };
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.width, c.decimals), c.text) << c.text;
}

}  // namespace
}  // namespace loghouse
