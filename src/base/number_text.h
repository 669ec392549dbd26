// Numbers as the menus show them and as the user types them.
#pragma once

#include <string>
#include <string_view>

namespace loghouse {

// The number right-aligned in |width| characters: fixed-point with `decimals`
// decimals when decimals > 0, else the rounded integer. Width 0 gives an
// empty text; a negative width turns every space of the result into "0".
std::string FormatNumber(float value, int width, int decimals);

// Reads a typed number: spaces and commas before it are skipped; "-" or "+"
// gives the sign; a capital letter gives 0; digits, then "." or "," and the
// fraction digits; the first other character ends the number. A text
// without digits gives 0.
float ReadTypedNumber(std::string_view text);

// The nearest integer, held at the ends of the 32-bit range; NaN gives 0.
int RoundToInt(double value);

}  // namespace loghouse
