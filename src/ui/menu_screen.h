// The menus on the screen: the menu strip with its bevelled buttons and
// arrows drawn with the stroke font, and the menu operations filled from the
// graphics state, so that the menus act on the real view and picture.
#pragma once

#include <functional>

#include "ui/graphics.h"
#include "ui/menu_ops.h"
#include "ui/menu_state.h"

namespace loghouse {

void DrawScreenButton(Canvas& c, const MenuUi& ui, const ScreenButton& button);
// Draws the menu strip of g.ui: buttons, arrows, the title and items 1..menuCount.
void DrawMenu(Graphics& g);
// Draws the waiting menu again, when one waits (after a picture redraw).
void RedrawMenu(Graphics& g);
// After the window changed size: lays the screen out at the new size and draws
// again what it shows, the screen of slots.drawScreen when one is set, or else
// every window's picture and the menu strip with the menu or the prompt lines.
void RedrawScreen(Graphics& g);

// Menu operations over `g`, which must outlive them. The graphics state makes
// its own; the run adds the platform's delay.
MenuOps MakeMenuOps(Graphics& g);

}  // namespace loghouse
