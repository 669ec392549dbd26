// The menus on the screen: the menu strip with its bevelled buttons and
// arrows drawn with the stroke font, and the menu operations filled from the
// graphics state, so that the menus act on the real view and picture.
#pragma once

#include <functional>

#include "graphics/graphics.h"
#include "graphics/menu_ops.h"
#include "graphics/menu_state.h"

namespace loghouse {

// The menu geometry of the graphics state's current layout.
void SyncMenuLayout(MenuUi& ui, Graphics& g);

void DrawScreenButton(Graphics& g, const MenuUi& ui, const ScreenButton& button);
// Draws the menu strip: buttons, arrows, the title and items 1..menuCount.
void DrawMenu(Graphics& g, MenuUi& ui);

// Menu operations over `g` (both must outlive the result); `delay` pauses.
MenuOps MakeMenuOps(Graphics& g, MenuUi& ui, std::function<void(int ms)> delay);

}  // namespace loghouse
