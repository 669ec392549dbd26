// Every prompt that places something at the cursor places nothing when it is
// answered with Enter or "]" (complete) or Esc (refuse), through the real
// program: dowels, beams, a beam moved from its dialog, openings, corners and
// log splits. A point taken with Space at the same prompt does place.
#include <gtest/gtest.h>

#include <string>

#include "model/project_file.h"
#include "support/in_process_run.h"

namespace loghouse {
namespace {

struct PlacingPrompt {
  const char* name;
  const char* before;  // from the main menu of the new house to the prompt
  const char* after;   // back to the main menu from the prompt's next step
};

class PlacingPrompts : public test_support::InProcessRunFixture,
                       public ::testing::WithParamInterface<PlacingPrompt> {
 protected:
  std::string SavedAfter(const std::string& keys) {
    state = ProgramState{};
    EXPECT_EQ(RunHere(" " + keys), 0);
    return WriteProjectText(state.house, state.house.projectTitle);
  }
};

TEST_P(PlacingPrompts, EnterBracketAndEscPlaceNothing) {
  const PlacingPrompt& p = GetParam();
  const std::string untouched = SavedAfter("");
  const std::string escapes = "<Esc><Esc><Esc><Esc><Esc><Esc>";
  ASSERT_NE(SavedAfter(std::string(p.before) + "<Space>" + p.after + escapes), untouched)
      << "a point taken there places something";
  for (const char* end : {"<Enter>", "]", "<Esc>"}) {
    SCOPED_TRACE(end);
    EXPECT_EQ(SavedAfter(std::string(p.before) + end + p.after + escapes), untouched);
  }
}

// The cursor starts in the main menu's plane; W, I and L pick what is nearest to it.
INSTANTIATE_TEST_SUITE_P(
    Prompts, PlacingPrompts,
    ::testing::Values(PlacingPrompt{"DowelStart", "251W<Space><Enter>", "<Down><Space>"},
                      PlacingPrompt{"DowelEnd", "251W<Space><Enter><Space><Down>", ""},
                      PlacingPrompt{"BeamPosition", "241II", ""},
                      PlacingPrompt{"BeamMovedInItsDialog", "242L6<Right><Right>", ""},
                      PlacingPrompt{"OpeningPosition", "31W1<Space><Enter><Right>", ""},
                      PlacingPrompt{"OpeningCorner", "35W<Space><Enter><Space><Right><Up>", ""},
                      PlacingPrompt{"LogSplit", "37W<Space><Enter><Right>", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace loghouse
