// Every table menu of the program gathered for --menu-table.
#include "frame/menu_listing.h"

#include "frame/main_menu.h"

namespace loghouse {

std::vector<ListedMenu> EveryMenuListing() {
  std::vector<ListedMenu> menus;
  menus.push_back(MainMenuListing());
  return menus;
}

}  // namespace loghouse
