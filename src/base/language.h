// Texts in three languages: "Russian;English;Polish" variants in one text.
#pragma once

#include <string>
#include <string_view>

namespace loghouse {

enum UiLanguageCode : int { kRussian = 0, kEnglish = 1, kPolish = 2 };

// The variant of `triString` for the language: the variant at that position
// when it is there and not empty, otherwise the first (Russian) variant. A
// text without ";" is the same in every language.
std::string_view LanguageVariant(std::string_view triString, int uiLanguage);

// The variant cut to 80 characters, as menu labels and prompts show it.
std::string LabelVariant(std::string_view triString, int uiLanguage);

// The language after `uiLanguage`: Russian, English, Polish, then Russian again.
int NextLanguage(int uiLanguage);

}  // namespace loghouse
