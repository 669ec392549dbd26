// Every table menu of the program gathered for --menu-table.
#include "frame/menu_listing.h"

#include <utility>

#include "editor/house_editor.h"
#include "frame/main_menu.h"

namespace loghouse {

std::vector<ListedMenu> EveryMenuListing() {
  std::vector<ListedMenu> menus;
  menus.push_back(MainMenuListing());
  for (ListedMenu& menu : EditorMenuListing()) menus.push_back(std::move(menu));
  return menus;
}

}  // namespace loghouse
