// The documents' settings of a new house: what the reset sets and keeps, and
// that a state built from nothing starts as a new house's.
#include <gtest/gtest.h>

#include "documents/document_state.h"

namespace loghouse {
namespace {

void ExpectNewHouseValues(const DocumentSettings& d) {
  EXPECT_EQ(d.logTableScale, 0.2f);
  EXPECT_EQ(d.documentScale, 0.2f);  // the log table's
  EXPECT_EQ(d.wallDevelopmentScale, 0.4f);
  EXPECT_EQ(d.cuttingPlanScale, 0.2f);
  EXPECT_EQ(d.blankLength, 600);
  EXPECT_EQ(d.blankGap, 1);
}

TEST(DocumentSettings, ANewHouseSetsEveryScaleTheBlankAndTheGapAgainAndKeepsTheCourseRange) {
  DocumentSettings d{.logTableScale = 0.5f,
                     .wallDevelopmentScale = 0.7f,
                     .cuttingPlanScale = 0.9f,
                     .documentScale = 0.35f,
                     .blankLength = 450,
                     .blankGap = 3,
                     .cuttingFirstCourse = 2,
                     .cuttingLastCourse = 6};
  ResetDocumentSettings(d);
  ExpectNewHouseValues(d);
  EXPECT_EQ(d.cuttingFirstCourse, 2);
  EXPECT_EQ(d.cuttingLastCourse, 6);
}

// The program's state, and every test that builds one, starts from these
// values before any new house is made.
TEST(DocumentSettings, AStateBuiltFromNothingHasTheNewHouseSettingsAndEveryCourse) {
  const DocumentState state;
  ExpectNewHouseValues(state.settings);
  EXPECT_EQ(state.settings.cuttingFirstCourse, 0);
  EXPECT_EQ(state.settings.cuttingLastCourse, 0);
}

}  // namespace
}  // namespace loghouse
