// What typing costs the program grows with the keys, not faster: long names,
// titles and numbers typed at their prompts, the keys past a prompt's limit
// refused. Each case is a headless run of the program, whose time and peak
// memory are set against a run that types nothing; the bounds lie several
// times above what the program needs, so this checks how the cost grows, not
// how fast a machine is.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "support/program_run.h"

namespace loghouse {
namespace {

// The sanitizers make every key many times dearer, an unoptimised build a few
// times: the bounds grow by kBuildFactor, and under the sanitizers the runs
// of many keys are cut by kKeyShare, so that the test stays quick there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define LOGHOUSE_COST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define LOGHOUSE_COST_SANITIZED 1
#endif
#endif
#if defined(LOGHOUSE_COST_SANITIZED)
constexpr double kBuildFactor = 10;
constexpr std::size_t kKeyShare = 10;
#elif !defined(NDEBUG)
constexpr double kBuildFactor = 4;
constexpr std::size_t kKeyShare = 1;
#else
constexpr double kBuildFactor = 1;
constexpr std::size_t kKeyShare = 1;
#endif

std::string Repeated(std::string_view piece, std::size_t length) {
  std::string text;
  text.reserve(length + piece.size());
  while (text.size() < length) text += piece;
  text.resize(length);
  return text;
}

// Title and introduction pass; then the house file menu's save asks the name.
const std::string kToTheName = "  41";

struct TypingCase {
  const char* name;
  std::string keys;  // after the start; the run ends when they are used up
};

class TypingCost : public test_support::ProgramRunFixture {};

TEST_F(TypingCost, LongNamesTitlesAndNumbersCostTheirKeys) {
  const TypingCase cases[] = {
      // Every key taken: a path of short components, as long as a path may be.
      {"a path of 4,000 characters", kToTheName + Repeated("abcdefghi/", 4000) + "<Esc><Esc><Esc>"},
      // Each key goes before all the others, which move on the screen.
      {"4,000 characters typed before the text",
       kToTheName + "a" + Repeated("<Left>b<Left>/", 2000 * 14 / kKeyShare) + "<Esc><Esc><Esc>"},
      {"8,000 letters at a name", kToTheName + std::string(8000, 'n') + "<Esc><Esc><Esc>"},
      {"8,000 letters at the title", kToTheName + "t<Enter>" + std::string(8000, 't') + "<Enter><Esc><Esc>"},
      {"1,000,000 digits at a number", "  X9" + std::string(1000000 / kKeyShare, '7') + "<Enter><Esc>"},
      {"1,000,000 digits, each erased", "  X9" + Repeated("7<BS>", 1000000 / kKeyShare * 5) + "<Enter><Esc>"},
  };
  const test_support::ProgramResult idle = RunKeys("  ");
  ASSERT_EQ(idle.status, 0) << idle.err;
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const test_support::ProgramResult run = RunKeys(c.keys);
    EXPECT_EQ(run.status, 0) << run.err;
    // A few tenths of a second in a Release build; drawing the whole text
    // again at each key took tens of seconds.
    EXPECT_LT(run.seconds - idle.seconds, 5.0 * kBuildFactor);
    // The keys' text and little more; a whole text drawn at each key took
    // many times its size.
    EXPECT_LT(run.peakKilobytes - idle.peakKilobytes, long(30 * 1024 * kBuildFactor));
  }
}

}  // namespace
}  // namespace loghouse
