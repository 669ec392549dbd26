// Run-time conversions between UTF-8 and the internal code page 866.
#include "base/cp866.h"

namespace loghouse {

// Converts text between the two encodings and tests which one it may be in. Going to CP866,
// malformed input and characters the code page lacks are dropped, so the result can be shorter
// than the text.
std::string Utf8ToCp866(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t at = 0;
  while (at < utf8.size()) {
    const auto codePoint = DecodeUtf8(utf8, at);
    // Nothing here moves the position, so the loop relies on DecodeUtf8 advancing it on failure
    // too.
    if (!codePoint) continue;
    if (const auto byte = Cp866FromCodePoint(*codePoint)) out.push_back(static_cast<char>(*byte));
  }
  return out;
}

std::string Cp866ToUtf8(std::string_view cp866) {
  std::string out;
  out.reserve(cp866.size() * 2);
  for (const char c : cp866) {
    const char32_t cp = CodePointFromCp866(static_cast<unsigned char>(c));
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      // U+0410 becomes D0 90: 0xC0 | 0x10, then 0x80 | 0x10.
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

bool LooksLikeUtf8(std::string_view bytes) {
  bool multiByte = false;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const bool ascii = static_cast<unsigned char>(bytes[at]) < 0x80;
    if (!DecodeUtf8(bytes, at)) return false;
    multiByte |= !ascii;
  }
  // Plain ASCII and empty text give false, since ASCII reads the same in both encodings.
  return multiByte;
}

}  // namespace loghouse
