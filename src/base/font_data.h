// The built-in stroke font source: the byte stream LoadFont parses.
#pragma once

#include <span>

namespace loghouse {

std::span<const unsigned char> FontSource();

}  // namespace loghouse
