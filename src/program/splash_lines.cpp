// The lines and the banner of the splash screen.
#include <cmath>

#include "base/cp866.h"
#include "base/number_text.h"
#include "program/splash.h"

namespace loghouse {

// Builds the splash screen as 23 lines of data and draws nothing itself: blanks, the nine banner
// rows, then text placed by leading spaces. A line's position in the list fixes its height on the
// screen, so adding or removing one shifts everything below it.
const std::array<std::string_view, 9> kSplashBanner = {
    "      OOOOOOO",
    "         O",
    "         O       OOO   OOOO   O   O  OOOO    OOO     OOO  O",
    "         O          O  O   O  O  OO  O   O  O   O   O  O  O",
    "         O       OOOO  OOOO   O O O  O   O  OOOOO   O  O  OOOO",
    "         O      O   O  O   O  OO  O  OOOO   O       O  O  O   O",
    "         O       OOOO  OOOO   O   O  O       OOOO  OO  O  OOOO",
    "                                     O",
    "                                     O",
};

std::vector<SplashLine> SplashLines(std::string_view title, float version, int year) {
  std::vector<SplashLine> lines;
  auto text = [&](std::string line) { lines.push_back({false, std::move(line)}); };
  for (int i = 0; i < 5; ++i) text(" ");
  for (std::string_view row : kSplashBanner) lines.push_back({true, std::string(row)});
  for (int i = 0; i < 2; ++i) text(" ");
  text(std::string("                    СИСТЕМА АВТОМАТИЗИРОВАННОГО ПРОЕКТИРОВАНИЯ"_cp866));
  // Code page 866 has one byte per character, so size() is the title's width: 21 characters give p
  // = 17 and 30 leading spaces. The cast keeps the difference signed; a title longer than 55 gets
  // 13 spaces.
  const int p = (55 - int(title.size())) / 2;
  text(std::string(std::size_t(13 + (p > 0 ? p : 0)), ' ') + std::string(title));
  text(std::string("                                  Версия "_cp866) + FormatNumber(version, 3, 1) +
       std::string(33, ' '));
  text(" ");
  text(std::string(33, ' ') + FormatNumber(float(year), -4, 0) + std::string("г."_cp866) +
       std::string(31, ' '));
  for (int i = 0; i < 2; ++i) text(" ");
  return lines;
}

SplashCell SplashCellSize(int clientWidth, int clientHeight) {
  // The floating divisors keep the fraction for rounding: 640 by 480 gives 7.75 and 9.6, so a cell
  // of 8 by 10.
  return {int(std::lround((clientWidth - 20) / 80.0)), int(std::lround(clientHeight / 50.0))};
}

}  // namespace loghouse
