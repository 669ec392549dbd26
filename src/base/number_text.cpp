// Formatting and reading numbers of the menus and number prompts.
#include "base/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace loghouse {

std::string FormatNumber(float value, int width, int decimals) {
  if (width == 0) return {};
  const int w = std::abs(width);
  char text[512];
  if (decimals > 0) std::snprintf(text, sizeof text, "%*.*f", w, decimals, double(value));
  else std::snprintf(text, sizeof text, "%*.0f", w, std::round(double(value)) + 0.0);  // + 0.0: no "-0"
  std::string result = text;
  // The zeros also land in front of a minus sign: -5 with width -4 and no decimals is first "
  // -5", then "00-5".
  if (width < 0)
    for (char& c : result)
      if (c == ' ') c = '0';
  return result;
}

int RoundToInt(double value) {
  const double rounded = std::round(value);
  // NaN has to be caught first: it fails both range comparisons below and would reach the cast to
  // int, which is undefined for it.
  if (std::isnan(rounded)) return 0;
  if (rounded >= 2147483647.0) return 2147483647;
  if (rounded <= -2147483648.0) return -2147483647 - 1;
  return int(rounded);
}

float ReadTypedNumber(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == ',')) ++at;
  // Of several signs the last one counts, so "-+5" reads as 5.
  double sign = 1;
  while (at < text.size() && (text[at] == '-' || text[at] == '+')) sign = text[at++] == '-' ? -1 : 1;
  if (at < text.size() && text[at] >= 'A' && text[at] <= 'Z') return float(sign * 0.0);
  double value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) value = value * 10 + (text[at] - '0');
  if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
    // Each fraction digit weighs a tenth of the one before: "2.75" becomes 2 + 7 * 0.1 + 5 * 0.01.
    double scale = 0.1;
    for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, scale /= 10)
      value += (text[at] - '0') * scale;
  }
  return float(sign * value);
}

}  // namespace loghouse
