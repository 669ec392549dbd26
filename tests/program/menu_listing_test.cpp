// The listing of every table menu (--menu-table): each menu of the program is
// in it once, every row a sub-menu points to is listed, and the built program
// prints it as JSON.
#include "program/menu_listing.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "output/exporters.h"
#include "support/program_run.h"

namespace loghouse {
namespace {

TEST(MenuListing, EveryMenuOfTheProgramIsListedOnce) {
  const std::set<std::string> expected = {
      "main", "house file", "axes", "create axis", "section width", "walls", "tier", "gable", "ends of logs",
      "dowels", "dowel", "beams", "beam", "openings", "opening", "opening fields", "opening types", "opening type",
      "choose opening type", "view settings", "node", "axis", "log", "wall developments", "log tables",
      "cutting plan", "document output", "output", "information"};
  std::set<std::string> listed;
  for (const ListedMenu& menu : EveryMenuListing()) {
    EXPECT_TRUE(listed.insert(menu.name).second) << menu.name << " twice";
    EXPECT_FALSE(menu.rows.empty()) << menu.name;
  }
  for (const std::string& name : expected) EXPECT_EQ(listed.count(name), 1u) << name;
}

TEST(MenuListing, EverySubMenuARowGoesIntoIsListed) {
  std::set<std::string> listed;
  const auto menus = EveryMenuListing();
  for (const ListedMenu& menu : menus) listed.insert(menu.name);
  for (const ListedMenu& menu : menus)
    for (const ListedRow& row : menu.rows)
      if (!row.opens.empty()) {
        EXPECT_EQ(listed.count(row.opens), 1u) << menu.name << " " << row.keys;
      }
}

TEST(MenuListing, KeysOfOneMenuChooseOneRowEach) {
  for (const ListedMenu& menu : EveryMenuListing()) {
    std::set<char> keys;
    for (const ListedRow& row : menu.rows)
      for (const char key : row.keys) EXPECT_TRUE(keys.insert(key).second) << menu.name << " key " << key;
  }
}

// The output menu and the house file menu offer each registry row of theirs
// under its key: shown as its item when the registry lists it, taken unseen otherwise.
TEST(MenuListing, FileRowsAreTheExportRegistryRows) {
  const auto menus = EveryMenuListing();
  const auto listedMenu = [&menus](const std::string& name) -> const ListedMenu* {
    for (const ListedMenu& menu : menus)
      if (menu.name == name) return &menu;
    return nullptr;
  };
  for (const Exporter& row : Exporters()) {
    const ListedMenu* menu = listedMenu(row.menu == ExportMenu::output      ? "output"
                                        : row.menu == ExportMenu::houseFile ? "house file"
                                        : row.menu == ExportMenu::logTable  ? "log tables"
                                                                            : "cutting plan output");
    ASSERT_NE(menu, nullptr);
    const ListedRow* found = nullptr;
    for (const ListedRow& listed : menu->rows)
      if (listed.keys == std::string(1, char(row.key))) found = &listed;
    ASSERT_NE(found, nullptr) << menu->name << " key " << row.key;
    EXPECT_EQ(found->item, row.listed ? row.key - '0' : kKeysOnly) << menu->name << " key " << row.key;
    EXPECT_EQ(found->label, row.label) << menu->name << " key " << row.key;
  }
}

using MenuTableOption = test_support::ProgramRunFixture;

TEST_F(MenuTableOption, PrintsTheListingAndExitsWithoutAWindow) {
  const auto run = Run({"--menu-table"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, MenuListingJson(EveryMenuListing()));
  for (const char* part : {"{\"menu\": \"main\"", "\"ru\": \"Стены                  (W)\"", "\"en\": \"Walls\""})
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace loghouse
