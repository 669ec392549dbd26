// Every table menu of the program gathered for --menu-table.
#include "program/menu_listing.h"

#include <utility>

#include "document_menus/document_menus.h"
#include "editor/house_editor.h"
#include "program/help_pages.h"
#include "program/house_file_menu.h"
#include "program/main_menu.h"
#include "ui/output_menu.h"

namespace loghouse {

// Collects the listings by calling each menu's own listing function, in the order the result
// keeps. The editor supplies a whole group, whose entries are moved over one at a time. Menus do
// not register themselves, so a new table menu is missing from the result until its call is added
// here.
std::vector<ListedMenu> EveryMenuListing() {
  std::vector<ListedMenu> menus;
  menus.push_back(MainMenuListing());
  menus.push_back(HouseFileMenuListing());
  for (ListedMenu& menu : EditorMenuListing()) menus.push_back(std::move(menu));
  menus.push_back(WallDevelopmentMenuListing());
  menus.push_back(LogTableMenuListing());
  menus.push_back(CuttingPlanMenuListing());
  menus.push_back(DocumentOutputMenuListing());
  menus.push_back(DocumentSheetsMenuListing());
  menus.push_back(CuttingPlanOutputMenuListing());
  menus.push_back(CuttingOptimumMenuListing());
  menus.push_back(OutputMenuListing());
  menus.push_back(InfoMenuListing());
  return menus;
}

}  // namespace loghouse
