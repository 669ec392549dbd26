// The lines and the banner of the splash screen.
#include "program/splash.h"

#include <gtest/gtest.h>

#include "program/intro_page.h"
#include "base/cp866.h"

namespace loghouse {
namespace {

// A text that is empty or all blanks has no first other character, so this gives npos; the empty
// title below relies on that.
std::size_t LeadingBlanks(std::string_view text) { return text.find_first_not_of(' '); }

TEST(Splash, LinesInOrder) {
  // CP866 holds one character in one byte, so the padding counted in bytes centres Cyrillic too.
  const std::string title(Utf8ToCp866(kTitleText));
  const auto lines = SplashLines(title, kProgramVersion, kProgramYear);
  ASSERT_EQ(lines.size(), 23u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[i].text, " ");
  for (int i = 5; i < 14; ++i) EXPECT_TRUE(lines[i].banner);
  EXPECT_EQ(lines[16].text, "                    СИСТЕМА АВТОМАТИЗИРОВАННОГО ПРОЕКТИРОВАНИЯ"_cp866);
  EXPECT_EQ(lines[17].text, std::string(13 + 8, ' ') + title);  // 39 characters: p = 8
  EXPECT_EQ(lines[18].text, std::string("                                  Версия 2.1"_cp866) + std::string(33, ' '));
  EXPECT_EQ(lines[20].text, std::string(33, ' ') + std::string("2004г."_cp866) + std::string(31, ' '));
  EXPECT_FALSE(lines[22].banner);
}

TEST(Splash, LongTitlesGetNoExtraBlanks) {
  // The blanks expected here fit (55 - length) / 2 in whole numbers, never below 0: 39 characters
  // give 8, 56 give 0, an empty title 27.
  EXPECT_EQ(LeadingBlanks(SplashLines(std::string(60, 'T'), 1, 99)[17].text), 13u);
  EXPECT_EQ(LeadingBlanks(SplashLines(std::string(56, 'T'), 1, 99)[17].text), 13u);  // p = 0
  EXPECT_EQ(LeadingBlanks(SplashLines("", 1, 99)[17].text), std::string::npos);
  EXPECT_EQ(SplashLines("", 1, 99)[17].text.size(), 13u + 27u);
  EXPECT_EQ(SplashLines("T", 1, 99)[20].text.substr(33, 4), "0099");
}

TEST(Splash, TheBannerSpellsTheNameInCellsOfO) {
  for (std::string_view row : kSplashBanner) {
    EXPECT_LE(row.size(), 79u);
    EXPECT_GE(LeadingBlanks(row), 3u);
    EXPECT_EQ(row.find_first_not_of(" O"), std::string_view::npos);
  }
  // The capital stands on rows 1..7, the small letters on rows 3..7 and only
  // the descender goes below.
  const std::size_t smallStart = 16;
  // The rows named above count from one and r from zero: small letters on rows 3..7 are r = 2..6.
  for (int r : {0, 1}) EXPECT_EQ(kSplashBanner[r].find('O', smallStart), std::string_view::npos);
  for (int r : {7, 8}) {
    // The first and the last O of the row being the same cell rules out a second one.
    EXPECT_EQ(kSplashBanner[r].find('O'), kSplashBanner[r].rfind('O'));  // one stem
    EXPECT_GT(kSplashBanner[r].find('O'), smallStart);
  }
  for (int r = 2; r < 7; ++r) EXPECT_NE(kSplashBanner[r].find('O', smallStart), std::string_view::npos);
}

TEST(Splash, CellSize) {
  // Width is (screen width - 20) / 80 and height is screen height / 50, both rounded: 640 / 80 =
  // 8, 1000 / 50 = 20.
  EXPECT_EQ(SplashCellSize(1280, 800).width, 16);  // 1260 / 80 = 15.75
  EXPECT_EQ(SplashCellSize(1280, 800).height, 16);
  EXPECT_EQ(SplashCellSize(660, 1000).width, 8);
  EXPECT_EQ(SplashCellSize(660, 1000).height, 20);
  EXPECT_EQ(SplashCellSize(660, 675).height, 14);  // 13.5 rounds up
}

}  // namespace
}  // namespace loghouse
