// Language variants of texts and their fallbacks.
#include "base/language.h"

#include <gtest/gtest.h>

#include "base/cp866.h"

namespace loghouse {
namespace {

// Checks how one variant is picked from a text whose languages are separated by semicolons, in the
// order Russian, English, Polish. A missing or empty variant gives the Russian one. The second
// test covers the cut of labels and the cycle of languages.
TEST(LanguageVariant, FallsBackToRussian) {
  struct Case {
    std::string_view text;
    int language;
    std::string_view expected;
  } cases[] = {
      {"Заготовки;;Detale"_cp866, kEnglish, "Заготовки"_cp866},
      {"Заготовки;;Detale"_cp866, kPolish, "Detale"},
      {"Деревянный дом. Бревен;;Dom z bali. Bali"_cp866, kEnglish, "Деревянный дом. Бревен"_cp866},
      {"Стены;Walls;~Sciana"_cp866, kRussian, "Стены"_cp866},
      {"Стены;Walls;~Sciana"_cp866, kEnglish, "Walls"},
      {"Стены;Walls;~Sciana"_cp866, kPolish, "~Sciana"},
      {"Стены;Walls"_cp866, kPolish, "Стены"_cp866},  // missing variant
      {"Стены;Walls;"_cp866, kPolish, "Стены"_cp866},  // empty variant
      {"plain", kPolish, "plain"},
      {"", kEnglish, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageVariant(c.text, c.language), c.expected) << c.text;
}

TEST(LanguageVariant, LabelsAreCutTo80AndLanguagesCycle) {
  // The variant is picked before the cut: cutting the whole text to 80 first would leave only 78
  // letters after "x;".
  const std::string longText = "x;" + std::string(100, 'e');
  EXPECT_EQ(LabelVariant(longText, kEnglish), std::string(80, 'e'));
  int language = kRussian;
  // Three steps lead back to the start.
  for (int i = 0; i < 3; ++i) language = NextLanguage(language);
  EXPECT_EQ(language, kRussian);
  EXPECT_EQ(NextLanguage(kRussian), kEnglish);
  EXPECT_EQ(NextLanguage(kEnglish), kPolish);
}

}  // namespace
}  // namespace loghouse
