// What a new user meets in whole runs: the main menu's counts after another
// project is loaded, the alphabet a name starts in, and a standard opening
// given a size of its own.
#include <gtest/gtest.h>

#include "documents/pack_blanks.h"
#include "model/project_file.h"
#include "support/grid_house.h"
#include "support/in_process_run.h"

namespace loghouse {
namespace {

class NewUserRun : public test_support::InProcessRunFixture {};

TEST_F(NewUserRun, RawLogCountIsOfTheProjectLoadedAfterThePlan) {
  Put("OTHER.DOM", WriteProjectText(test_support::GridHouse({.xAxes = 4, .yAxes = 4, .courses = 12}), "other"));
  // The cutting plan of the new house, then the other project through the picker.
  ASSERT_EQ(RunHere(" 9<Esc>42<Enter>"), 0);
  ASSERT_EQ(state.house.projectName, "OTHER");
  const CuttingPlan fresh = PackBlanks(state.logs, PackingInputOf(state.documents.settings));
  ASSERT_GT(fresh.stats.blankCount, 0);
  EXPECT_EQ(state.documents.cutting.stats.blankCount, fresh.stats.blankCount);
  EXPECT_TRUE(PlanIsOfLogs(state.documents.cutting, state.logs));
}

TEST_F(NewUserRun, RawLogCountStaysZeroUntilAPlanIsMade) {
  Put("OTHER.DOM", WriteProjectText(test_support::GridHouse({.xAxes = 4, .yAxes = 4, .courses = 12}), "other"));
  ASSERT_EQ(RunHere(" 42<Enter>"), 0);
  EXPECT_EQ(state.documents.cutting.stats.blankCount, 0);
}

}  // namespace
}  // namespace loghouse
