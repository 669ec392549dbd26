// The title screen and the introduction page of the start-up, and the about
// page that shows the introduction again.
#pragma once

#include <functional>
#include <string_view>

#include "base/cp866.h"
#include "ui/graphics.h"
#include "ui/menu_ops.h"
#include "ui/menu_state.h"

namespace loghouse {

// The prompt of every "press a key to go on" wait.
inline constexpr std::string_view kPressAnyKey = " Нажмите любую клавишу"_cp866;
// The same in the interface language, for pages that have their own texts
// in every language.
inline constexpr std::string_view kPressAnyKeyEveryLanguage =
    " Нажмите любую клавишу; Press any key; Naci~snij dowolny klawisz"_cp866;

// The splash screen with the program's title, version 2.1 and year 2004.
void ShowTitleScreen(Graphics& g, const std::function<void(int ms)>& delay);
// Clears the window, prints the introduction page from the top left, shows
// " Нажмите любую клавишу" on prompt line 0 and waits for one key.
void ShowIntroPage(Graphics& g);
// The introduction page again, then the picture redrawn.
void ShowAboutPage(Graphics& g);

}  // namespace loghouse
