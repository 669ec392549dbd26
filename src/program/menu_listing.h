// Every menu that is a table, listed for the key soak's generator (--menu-table).
#pragma once

#include <vector>

#include "ui/menu_table.h"

namespace loghouse {

// The main menu first, then the menus it leads to.
std::vector<ListedMenu> EveryMenuListing();

}  // namespace loghouse
