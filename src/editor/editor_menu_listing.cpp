// The editors' menu tables gathered for the listing of every menu.
#include "editor/house_editor.h"

namespace loghouse {

std::vector<ListedMenu> EditorMenuListing() {
  std::vector<ListedMenu> menus;
  ListAxesMenus(menus);
  ListWallsMenus(menus);
  ListTierMenus(menus);
  ListDowelsBeamsMenus(menus);
  ListOpeningsMenus(menus);
  ListOpeningDialogMenus(menus);
  ListOpeningTypeMenus(menus);
  ListViewSettingsMenus(menus);
  ListDataSheetMenus(menus);
  return menus;
}

}  // namespace loghouse
