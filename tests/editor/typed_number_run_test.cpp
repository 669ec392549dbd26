// Numbers typed at the menus of the real program: a number longer than its
// menu cell is refused and changes nothing, the prompt waits for another, and
// a number in range typed after it is taken.
#include <gtest/gtest.h>

#include <string>

#include "support/in_process_run.h"

namespace loghouse {
namespace {

struct TypedNumberCase {
  const char* name;
  std::string typed;  // after "1" (the axes menu) and "6" (its log height)
  float logHeight;    // afterwards
};

class TypedNumbers : public test_support::InProcessRunFixture {};

TEST_F(TypedNumbers, ANumberItemRefusesWhatOverflowsItsCell) {
  ASSERT_EQ(RunHere(" "), 0);
  const float start = state.house.settings.defaultLogHeight;
  const TypedNumberCase cases[] = {
      {"twenty digits, then out", std::string(20, '9') + "<Enter><Esc>", start},
      {"twenty digits, then 25", std::string(20, '9') + "<Enter>25<Enter>", 25},
      {"a thousand digits, then out", std::string(1000, '7') + "<Enter><Esc>", start},
      {"18 as it always was", "18<Enter>", 18},
  };
  for (const TypedNumberCase& c : cases) {
    SCOPED_TRACE(c.name);
    state = ProgramState{};
    EXPECT_EQ(RunHere(" 16" + c.typed + "<Esc><Esc>"), 0);
    EXPECT_EQ(state.house.settings.defaultLogHeight, c.logHeight);
  }
}

}  // namespace
}  // namespace loghouse
