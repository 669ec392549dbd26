// The texts of the help pages: the key reference in three languages, the
// page about the CAD system and the eight pages on working with the program.
// All texts are code page 866.
#pragma once

#include <span>
#include <string_view>

namespace loghouse {

// The header of the key reference and the system page: the product name with
// one blank between its letters, 48 characters in all.
extern const std::string_view kHelpProductHeader;

// The key reference lines of interface language 0 (Russian), 1 (English) or
// 2 (Polish); any other language gets the Russian lines.
std::span<const std::string_view> KeyHelpLines(int language);

extern const std::span<const std::string_view> kSystemPageLines;  // in Russian

struct WorkingPage {
  std::string_view title;  // empty: the page has no title
  std::span<const std::string_view> lines;
  std::string_view prompt;
};
extern const std::span<const WorkingPage> kWorkingPages;  // in Russian

// The same pages in English and Polish, and those of an interface language
// (0 Russian, 1 English, 2 Polish; any other gets the Russian ones). Every
// language has the same eight working pages.
extern const std::span<const std::string_view> kEnglishIntroLines, kPolishIntroLines;
extern const std::span<const std::string_view> kEnglishSystemPageLines, kPolishSystemPageLines;
extern const std::span<const WorkingPage> kEnglishWorkingPages, kPolishWorkingPages;
std::span<const std::string_view> IntroPageLines(int language);
std::span<const std::string_view> SystemPageLines(int language);
std::span<const WorkingPage> WorkingPages(int language);

}  // namespace loghouse
