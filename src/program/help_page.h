// The help page machinery: a block of text in the middle of the window,
// one header that fills the block's width and lines of square character
// cells under it, all drawn with the stroke font.
#pragma once

#include <string_view>

#include "ui/graphics.h"

namespace loghouse {

// The layout of one help page, in pixels, from the current window's size.
struct HelpLayout {
  int width = 0;  // of the text block: winW / 2 + winW / 5
  int left = 0;   // (winW - width) / 2, or 0 when that is below 2
  int cell = 0;   // width and height of one character: width / 68 - 1
  int step = 0;   // line pitch: winH / 33
  int y = 0;      // baseline of the last line drawn; step + 5 at the start
};

HelpLayout ComputeHelpLayout(int winW, int winH);

// Lays out a new page for the current window and clears the window (its
// frame drawn again), with the text colour selected.
HelpLayout HelpPageLayout(Graphics& g);
// Draws `text` across the whole block width, one line pitch high, on the
// baseline at layout.y; the next line starts 5 pixels lower.
void HelpHeader(Canvas& c, HelpLayout& layout, std::string_view text);
// Moves one line pitch down and draws `text` from the block's left edge,
// every character one cell wide and high. Leading blanks indent it.
void HelpLine(Canvas& c, HelpLayout& layout, std::string_view text);

}  // namespace loghouse
