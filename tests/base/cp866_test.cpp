// Code page 866 texts: compile-time literals and run-time conversions.
#include "base/cp866.h"

#include <gtest/gtest.h>

namespace loghouse {
namespace {

TEST(Cp866, LiteralsBecomeCodePageBytes) {
  constexpr std::string_view text = "Аа пр Ёё№ A"_cp866;
  EXPECT_EQ(text, std::string_view("\x80\xA0\x20\xAF\xE0\x20\xF0\xF1\xFC\x20\x41"));
  EXPECT_EQ("Окно"_cp866, std::string_view("\x8E\xAA\xAD\xAE"));
}

TEST(Cp866, RoundTripAndDroppedCharacters) {
  const std::string utf8 = "Стена №3 — ок";
  const std::string cp = Utf8ToCp866(utf8);
  EXPECT_EQ(cp, std::string("Стена №3  ок"_cp866));  // the dash has no code
  EXPECT_EQ(Cp866ToUtf8(cp), "Стена №3  ок");
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(char(b));
  EXPECT_EQ(Utf8ToCp866(Cp866ToUtf8(all)), all);
  EXPECT_EQ(Utf8ToCp866("a\xFF\xC3"), "a");  // broken bytes are dropped
}

TEST(Cp866, RecognisesUtf8Text) {
  EXPECT_TRUE(LooksLikeUtf8("Окно"));
  EXPECT_FALSE(LooksLikeUtf8("plain ascii"));
  EXPECT_FALSE(LooksLikeUtf8(std::string("Окно"_cp866)));
}

}  // namespace
}  // namespace loghouse
