// The built-in stroke font source: the byte stream LoadFont parses.
#pragma once

#include <array>

namespace loghouse {

extern const std::array<unsigned char, 7188> kFontSource;

}  // namespace loghouse
