// Choosing the language variant of a text.
#include "base/language.h"

namespace loghouse {

// The result is a view into triString, so the text behind it must outlive the result.
std::string_view LanguageVariant(std::string_view triString, int uiLanguage) {
  std::string_view rest = triString;
  std::string_view first;
  for (int index = 0;; ++index) {
    const std::size_t end = rest.find(';');
    const std::string_view variant = rest.substr(0, end);
    if (index == 0) first = variant;
    if (index == uiLanguage) return variant.empty() ? first : variant;
    // The variants ran out before uiLanguage was reached: "A;B" with 2 gives "A", and so does a
    // negative index, which never matches.
    if (end == std::string_view::npos) return first;
    rest.remove_prefix(end + 1);
  }
}

std::string LabelVariant(std::string_view triString, int uiLanguage) {
  return std::string(LanguageVariant(triString, uiLanguage).substr(0, 80));
}

int NextLanguage(int uiLanguage) { return (uiLanguage + 1) % 3; }

}  // namespace loghouse
