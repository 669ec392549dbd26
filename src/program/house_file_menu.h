// The house file menu (main menu item 4): the house saved to a project file
// and loaded from one chosen in the file picker, the files of the export
// registry's rows for this menu (the plot of all logs, the log list, the log
// table as CSV), and the exit question, the only way the program ends from
// its menus.
#pragma once

#include <functional>
#include <string_view>

#include "base/cp866.h"
#include "base/file_io.h"
#include "ui/file_picker.h"
#include "editor/edit_path.h"
#include "ui/graphics.h"
#include "ui/menu_table.h"
#include "model/house.h"

namespace loghouse {

struct HouseFileContext {
  // The interface, the house and its logs. A project read from a file becomes
  // the house through the edit path; a save names the project and its title in
  // the house itself, which undo does not count as a change.
  EditPath& edits;
  PickerState& picker;
  SaveOperations saveOperations = SystemSaveOperations();
  // Called once the project is on the disk: its changes are safe.
  std::function<void()> saved;
};

inline constexpr std::string_view kHouseFileTitle = " Деревянный дом; Log house; Dom z bali"_cp866;

// Shows the menu, or goes straight to the exit question when `key` comes in as
// Ctrl-Z. True when the user chose to exit the program; otherwise false with
// the key that ended the menu in `key`.
bool HouseFileMenu(HouseFileContext& c, std::string_view title, unsigned char& key);
// The menu's table, for the listing of every menu.
ListedMenu HouseFileMenuListing();

// Item 1: asks the name (an existing file is written over only after Y) and
// the title, and saves the house. False when nothing was saved.
bool SaveHouseToFile(HouseFileContext& c);

// Item 2: a project chosen in the picker read over the house as one change,
// its logs generated and the picture fitted. False when nothing was read.
bool LoadHouseFromFile(HouseFileContext& c);

}  // namespace loghouse
