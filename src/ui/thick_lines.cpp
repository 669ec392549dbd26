// Asking the thickness of the plot lines.
#include "ui/thick_lines.h"

#include "base/cp866.h"
#include "ui/color_menus.h"
#include "ui/menu.h"
#include "ui/number_ranges.h"

namespace loghouse {

// Runs the colour chooser with a number prompt as its value editor, then asks for the pass offset.
// What the chooser leaves in colour is not looked at, so the second question follows even after
// Esc there.
int ThickLineSettings(Graphics& g) {
  int colour = 15;
  ChooseColorValue(g, "Толщина;Thickness;Grubo~s~c"_cp866, colour, g.pen.lineThickness, [](Graphics& gr, std::string_view prompt, float& value) {
    return InputNumber(gr.ui, gr.menuOps, prompt, value, kPenRange);
  });
  const int flag = InputNumber(g.ui, g.menuOps, "Смещение на один проход для толстых линий;Offset of one pass of thick lines;Przesuni~ecie na jedno przej~scie grubych linii"_cp866, g.pen.thickStep, kPenRange);
  g.pen.markerSize = 1.0f;
  g.pen.plotColour = 15;
  return flag;
}

}  // namespace loghouse
