// Undo and redo through the real program: every kind of edit, then Ctrl-D,
// gives the project file of the house before it byte for byte, and Ctrl-Y
// the one after it; an undo inside a dialog of the object it takes away ends
// the dialog; undo all the way back and redo all the way forward.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/project_file.h"
#include "support/golden.h"
#include "support/grid_house.h"
#include "support/in_process_run.h"

namespace loghouse {
namespace {

// The project file the house would be saved as.
std::string Saved(const House& house) { return WriteProjectText(house, house.projectTitle); }

// "" when the two files are the same, else their first differing line.
std::string Difference(const std::string& got, const std::string& expected) {
  if (got == expected) return "";
  std::size_t line = 1, start = 0;
  for (std::size_t i = 0; i < std::min(got.size(), expected.size()) && got[i] == expected[i]; ++i)
    if (got[i] == '\n') ++line, start = i + 1;
  const auto lineAt = [start](const std::string& text) { return text.substr(start, text.find('\r', start) - start); };
  return "line " + std::to_string(line) + ": \"" + lineAt(got) + "\" where \"" + lineAt(expected) + "\" was expected";
}

class EditHistoryRun : public test_support::InProcessRunFixture {
 protected:
  // The house saved after the start and `keys` (the start's key passes the
  // title and introduction pages; the script ends in the main menu).
  std::string SavedAfter(const std::string& keys) {
    state = ProgramState{};
    EXPECT_EQ(RunHere(" " + keys), 0);
    return Saved(state.house);
  }
};

struct EditCase {
  const char* name;
  const char* keys;  // from the main menu of the new house back to it
};

class EveryEdit : public EditHistoryRun, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EveryEdit, UndoGivesTheFileBeforeAndRedoTheFileAfter) {
  // A project in the directory for the load case.
  Put("OTHER.DOM", WriteProjectText(test_support::GridHouse({.xAxes = 3, .yAxes = 3, .courses = 5}), "other"));
  const std::string keys = GetParam().keys;
  const std::string before = SavedAfter("");
  const std::string after = SavedAfter(keys);
  ASSERT_NE(Difference(after, before), "") << "the keys changed nothing";
  EXPECT_EQ(Difference(SavedAfter(keys + "<Ctrl-D>"), before), "");
  EXPECT_EQ(Difference(SavedAfter(keys + "<Ctrl-D><Ctrl-Y>"), after), "");
  // Once more each way: the history stays whole.
  EXPECT_EQ(Difference(SavedAfter(keys + "<Ctrl-D><Ctrl-Y><Ctrl-D>"), before), "");
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EveryEdit,
    ::testing::Values(
        EditCase{"AxisCreated", "111<Space><Esc><Esc><Esc>"},
        EditCase{"AxisMoved", "12I<Right><Up><Space><Esc>"},
        EditCase{"AxisSide", "14I<Space>]<Esc>"},
        EditCase{"LogWidth", "15120<Enter><Esc><Esc>"},
        EditCase{"SectionHeight", "1618<Enter><Esc>"},
        EditCase{"EndLength", "1720<Enter><Esc>"},
        EditCase{"NewProject", "18y600<Enter>3<Enter>300<Enter>2<Enter><Enter><Enter><Enter><Enter><Esc>"},
        EditCase{"WallCreated", "21J<Right>J<Enter>1<Esc><Esc>"},
        EditCase{"WallDeleted", "23Wy<Esc>"},
        EditCase{"CornerSwitch", "29<Esc>"},
        EditCase{"TierProjection", "22W415<Enter><Esc><Esc>"},
        EditCase{"TierAdded", "22W12<Enter>y<Esc><Esc>"},
        EditCase{"WallColour", "22W7<Esc><Esc>"},
        EditCase{"OpeningDeleted", "33Qy<Esc>"},
        EditCase{"OpeningMoved", "32Q8123<Enter><Esc><Esc>"},
        EditCase{"OpeningType", "3412150<Enter><Esc><Esc><Esc>"},
        EditCase{"DowelDeleted", "253Ny<Esc><Esc><Esc>"},
        EditCase{"BeamDeleted", "243Ly<Esc><Esc><Esc>"},
        EditCase{"BeamHeight", "242L450<Enter><Esc><Esc><Esc>"},
        EditCase{"DataSheetNode", "6J1100<Enter><Esc><Esc>"},
        EditCase{"ProjectLoaded", "42<Enter>"}),
    [](const auto& info) { return std::string(info.param.name); });

// The view settings are not the house: their menu leaves nothing to undo,
// and Ctrl-D there undoes nothing.
TEST_F(EditHistoryRun, ViewSettingsAreNoChangeOfTheHouse) {
  const std::string before = SavedAfter("");
  EXPECT_EQ(Difference(SavedAfter("5124<Esc>"), before), "");
  EXPECT_EQ(Difference(SavedAfter("5124<Esc><Ctrl-D>"), before), "");
  EXPECT_EQ(state.view.showAxes, 0);
  EXPECT_EQ(state.view.showWalls, 0);
}

// Ctrl-D in the tier dialog of a wall just made takes the wall away: the
// dialog ends there and the main menu says what was undone.
TEST_F(EditHistoryRun, AnUndoInsideADialogOfItsObjectEndsTheDialog) {
  const std::string before = SavedAfter("");
  const std::string made = "21J<Right>J<Enter>1<Esc><Esc>";
  const std::string withWall = SavedAfter(made);
  ASSERT_NE(Difference(withWall, before), "");
  ASSERT_EQ(state.house.wallCount(), 5);
  // The new wall is the one under the cursor.
  EXPECT_EQ(Difference(SavedAfter(made + "22W<Ctrl-D><Shot undone.png>"), before), "");
  EXPECT_EQ(CompareShot("undone.png", "undo_notice"), "");
  // And it comes back, and can be changed again.
  EXPECT_EQ(Difference(SavedAfter(made + "22W<Ctrl-D><Ctrl-Y>"), withWall), "");
  EXPECT_NE(Difference(SavedAfter(made + "22W<Ctrl-D><Ctrl-Y>22W7<Esc><Esc>"), withWall), "");
}

// At the cursor too: an undo while an opening is being placed.
TEST_F(EditHistoryRun, AnUndoWhileTheCursorPlacesEndsThePlacing) {
  const std::string before = SavedAfter("");
  const std::string deleted = "33Qy<Esc>";
  ASSERT_NE(Difference(SavedAfter(deleted), before), "");
  EXPECT_EQ(Difference(SavedAfter(deleted + "31W1<Ctrl-D>"), before), "");
  EXPECT_EQ(state.view.currentWall, 0) << "the placing's wall is shown alone no more";
}

TEST_F(EditHistoryRun, UndoAllTheWayBackAndRedoAllTheWayForward) {
  const std::string start = SavedAfter("");
  const std::string edits = "1720<Enter><Esc>" "21J<Right>J<Enter>1<Esc><Esc>" "33Qy<Esc>" "29<Esc>" "6J1100<Enter><Esc><Esc>";
  const std::string end = SavedAfter(edits);
  std::string back, forward;
  for (int k = 0; k < 8; ++k) back += "<Ctrl-D>";
  for (int k = 0; k < 8; ++k) forward += "<Ctrl-Y>";
  EXPECT_EQ(Difference(SavedAfter(edits + back), start), "");
  EXPECT_EQ(Difference(SavedAfter(edits + back + forward), end), "");
}

}  // namespace
}  // namespace loghouse
