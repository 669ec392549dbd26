// Laying out help pages and drawing their header and lines.
#include "program/help_page.h"

#include "ui/redraw.h"

namespace loghouse {

HelpLayout ComputeHelpLayout(int winW, int winH) {
  HelpLayout layout;
  layout.width = winW / 2 + winW / 5;
  layout.left = (winW - layout.width) / 2;
  if (layout.left < 2) layout.left = 0;
  // A 1280x800 window gives width 640 + 256 = 896, left 192, cell 13 - 1 = 12 and step 24, so y
  // starts at 29.
  layout.cell = layout.width / 68 - 1;
  layout.step = winH / 33;
  layout.y = layout.step + 5;
  return layout;
}

HelpLayout HelpPageLayout(Graphics& g) {
  InitScreenLayout(g);
  g.surface.SetColor(g.colors.textColor);
  return ComputeHelpLayout(g.view.winW, g.view.winH);
}

void HelpHeader(Canvas& c, HelpLayout& layout, std::string_view text) {
  if (!text.empty()) {
    const float x1 = float(layout.left), y = float(layout.y);
    // The three points are the baseline's left and right ends and the top left corner, one step
    // higher.
    DrawScreenText(c, text, x1, y, float(layout.left + layout.width), y, x1, float(layout.y - layout.step), 0);
  }
  // Added for an empty title too, so untitled pages start their lines at the same height.
  layout.y += 5;
}

void HelpLine(Canvas& c, HelpLayout& layout, std::string_view text) {
  layout.y += layout.step;
  DrawTextAt(c, text, layout.left, layout.y, layout.cell, layout.cell);
}

}  // namespace loghouse
