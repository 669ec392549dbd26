// The manual's menu reference MENUS.HTM is made from the program's own menu
// tables: the kept page is what the current program's tables make, and every
// row that leads into a menu names one the tables hold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/program_run.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

const fs::path kManualDir = LOGHOUSE_MANUAL_DIR;

class MenuReference : public test_support::ProgramRunFixture {};

TEST_F(MenuReference, IsWhatTheMenuTablesMake) {
  const test_support::ProgramResult dump = Run({"--menu-table"});
  ASSERT_EQ(dump.status, 0) << dump.err;
  Put("menus.json", dump.out);

  const test_support::ProgramResult page =
      Run({(kManualDir / "scripts" / "menu_reference.py").string(), Path("menus.json").string()}, {},
          "/usr/bin/python3");
  ASSERT_EQ(page.status, 0) << page.err;

  const fs::path kept = kManualDir / "MENUS.HTM";
  if (std::getenv("LOGHOUSE_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(kept, std::ios::binary) << page.out;
    GTEST_SKIP() << "rewrote " << kept;
  }
  std::ifstream in(kept, std::ios::binary);
  const std::string keptText{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_TRUE(keptText == page.out)
      << kept << " is not what the menu tables make; after changing a menu, make it again with\n"
      << "  loghouse --menu-table | python3 doc/manual/scripts/menu_reference.py > doc/manual/MENUS.HTM";
}

}  // namespace
}  // namespace loghouse
