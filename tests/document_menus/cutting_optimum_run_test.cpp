// The cutting plan's optimiser menu in the running program: the optimised
// plan of the new house in three stock lengths (a golden picture), the
// settings kept in the side file beside the project and read at the next
// run, and the plan's CSV from its output menu, the bytes the command line
// prints for the same plan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/house_model.h"
#include "model/project_file.h"
#include "support/program_run.h"

namespace loghouse {
namespace {

struct CuttingOptimumRun : test_support::ProgramRunFixture {
  int Keys(const std::string& script) {
    Put("run.keys", script);
    return Run({"--headless", "--size", "1280x800", "--keys", "run.keys", "HOUSE.DOM"}).status;
  }
  bool Same(const std::string& a, const std::string& b) {
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    std::vector<uint32_t> p1, p2;
    return ReadShot(a, w1, h1, p1) && ReadShot(b, w2, h2, p2) && w1 == w2 && h1 == h2 && p1 == p2;
  }
  void SetUp() override {
    ProgramRunFixture::SetUp();
    House house;
    NewDefaultHouse(house);
    Put("HOUSE.DOM", WriteProjectText(house, "test"));
  }
};

TEST_F(CuttingOptimumRun, SettingsOfTheProjectAreKeptBesideItAndReadAgain) {
  ASSERT_EQ(Keys(" 9<Shot first.png><Esc><Shot main first.png>"), 0);
  // S: the optimiser; 1 the stock list typed over, 2 the kerf, 3 the trim, 4 the optimised plan shown.
  ASSERT_EQ(Keys(" 9S1<BS><BS><BS>450,600,650<Enter>2.5<Enter>32<Enter>4<Shot menu.png><Esc><Shot plan.png><Esc><Shot main.png>"), 0);
  EXPECT_EQ(CompareShot("menu.png", "document_cutting_optimum"), "");
  EXPECT_EQ(Read("HOUSE.cutting"), "loghouse cutting settings 1\nstock 450,600,650\nkerf 0.5\ntrim 2\nplan optimised\n");
  // The next run opens the plan as it was left.
  ASSERT_EQ(Keys(" 9<Shot again.png>"), 0);
  EXPECT_TRUE(Same("plan.png", "again.png"));
  // Main menu item 9 counts the raw logs of the plan shown: 50 now, 54 written.
  EXPECT_FALSE(Same("main.png", "main first.png"));
  // A side file that is not one is said, and the defaults are used: the written plan.
  Put("HOUSE.cutting", "stock 600\n");
  ASSERT_EQ(Keys(" 9<Shot message.png> <Shot written.png>"), 0);
  EXPECT_FALSE(Same("message.png", "written.png"));
  EXPECT_TRUE(Same("first.png", "written.png"));
}

TEST_F(CuttingOptimumRun, TheOutputMenuWritesThePlanShownAsTheCommandLinePrintsIt) {
  const struct {
    const char* keys;
    std::vector<std::string> options;
  } cases[] = {
      {" 935WRITTEN<Enter> <Esc><Esc>", {}},
      {" 9S1<BS><BS><BS>450,600,650<Enter>2.5<Enter>32<Enter>4<Esc>35OPTIMAL<Enter> <Esc><Esc>",
       {"--optimal", "--stock", "450,600,650", "--kerf", "0.5", "--trim", "2"}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Keys(c.keys), 0);
    std::vector<std::string> arguments{"--cutting-plan-csv"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.push_back("HOUSE.DOM");
    const auto printed = Run(arguments);
    ASSERT_EQ(printed.status, 0);
    EXPECT_EQ(Read(c.options.empty() ? "WRITTEN.CSV" : "OPTIMAL.CSV"), printed.out) << c.keys;
  }
}

}  // namespace
}  // namespace loghouse
