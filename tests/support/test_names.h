// Readable names for parameterised tests: a case's own words made into a
// GoogleTest name (letters and digits only, each word capitalised).
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace loghouse::test_support {

// "<Ctrl-Left>" gives "CtrlLeft", "Keypad 4" gives "Keypad4", "lt" gives "Lt".
inline std::string TestName(std::string_view words) {
  std::string name;
  bool startOfWord = true;
  for (const char c : words) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 128 && std::isalnum(u)) {
      name += startOfWord ? char(std::toupper(u)) : c;
      startOfWord = false;
    } else {
      startOfWord = true;
    }
  }
  return name.empty() ? "Unnamed" : name;
}

}  // namespace loghouse::test_support
