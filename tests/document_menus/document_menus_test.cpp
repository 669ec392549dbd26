// The document menus in the graphics state of a test: the distance
// measurement of the wall development with the two points the 3-D cursor
// gives (35 mm apart on the sheet at scale 0.35 read 100 cm), and the course
// range of the cutting plan.
#include <gtest/gtest.h>

#include "base/cp866.h"
#include "base/language.h"
#include "document_menus/document_menus.h"
#include "ui/redraw.h"
#include "model/house_model.h"
#include "model/log_generation.h"
#include "support/headless_surface.h"

namespace loghouse {
namespace {

TEST(WallDevelopmentMenu, TheDistanceOfTwoPointsInModelCentimetres) {
  test_support::HeadlessSurface surface(640, 400);
  Graphics g(surface);
  OpenGraphics(g);
  House house;
  NewDefaultHouse(house);
  LogTable logs;
  GenerateLogs(house, logs);
  DocumentState state;
  Drawing drawing;
  DocumentContext c{g, drawing, house, logs, state, {}};
  std::vector<std::string> prompts;
  int reads = 0;
  // Stands in for the 3-D cursor: the first call gives x = 10 and later calls x = 45, with y and z
  // equal. The points differ by 35 along X alone, and 35 / 0.35 = 100, so the X part equals the
  // whole distance.
  c.pickPoint = [&](std::string_view prompt) {
    prompts.emplace_back(LabelVariant(prompt, g.ui.uiLanguage));
    return ++reads == 1 ? Vec3{10, 20, 0} : Vec3{45, 20, 0};
  };
  std::string shown;
  // Copied before the hook is replaced, so that the wrapper can pass each text on; calling
  // g.menuOps.drawText from inside it would call the wrapper itself without end.
  const auto drawText = g.menuOps.drawText;
  g.menuOps.drawText = [&](std::string_view text, int x, int y) {
    if (text.find("По X"_cp866) != std::string_view::npos) shown = std::string(text);
    drawText(text, x, y);
  };
  // Scale 0.35, the measurement, a key after the reading, Esc out.
  for (char k : std::string("20.35\r6x\x1b")) surface.keys.push_back(static_cast<unsigned char>(k));
  unsigned char key = 0;
  WallDevelopmentDocument(c, key);
  EXPECT_EQ(key, 27);
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_EQ(prompts[0], std::string(" Расстояние. Укажите точку начала"_cp866));
  EXPECT_EQ(prompts[1], std::string(" Расстояние. Укажите точку конца"_cp866));
  EXPECT_EQ(shown, std::string(" Расстояние  100.000 По X 100.000 По Y   0.000 По Z   0.000"_cp866));
  EXPECT_TRUE(surface.keys.empty());
}

struct CuttingPlanMenu : ::testing::Test {
  CuttingPlanMenu() : surface(640, 400), g(surface) {
    OpenGraphics(g);
    NewDefaultHouse(house);
    GenerateLogs(house, logs);
  }
  // Each call builds a new context over the fixture's own state, so settings made by one script
  // are still there for the next. A script has to end with Esc and leave no key unread.
  void Run(std::string_view keys) {
    for (char k : keys) surface.keys.push_back(static_cast<unsigned char>(k));
    unsigned char key = 0;
    DocumentContext c{g, drawing, house, logs, state, {}};
    CuttingPlanDocument(c, key);
    EXPECT_EQ(key, 27);
    EXPECT_TRUE(surface.keys.empty());
  }
  // Declared before g, which is constructed from it: members are initialised in the order of
  // declaration.
  test_support::HeadlessSurface surface;
  Graphics g;
  House house;
  LogTable logs;
  DocumentState state;
  Drawing drawing;
};

TEST_F(CuttingPlanMenu, ARangeOfCoursesAndZeroForAll) {
  // The first 2 picks the menu item; 3 and 5, each ended by Enter, are the first and last course.
  Run("23\r5\r\x1b");
  EXPECT_EQ(state.settings.cuttingFirstCourse, 3);
  EXPECT_EQ(state.settings.cuttingLastCourse, 5);
  ASSERT_EQ(state.cutting.blankOfLog.size(), logs.logs.size());
  EXPECT_EQ(state.cutting.generation, logs.generation);
  int inRange = 0, placed = 0;
  for (std::size_t i = 0; i < logs.logs.size(); ++i) {
    const Log& log = logs.logs[i];
    const int32_t blank = state.cutting.blankOfLog[i];
    inRange += log.course >= 3 && log.course <= 5;
    placed += blank > 0;
    if (log.course < 3 || log.course > 5) {
      EXPECT_EQ(blank, -1);
    }
  }
  // Logs outside the range hold -1 and are not counted, so equal counts mean that every log of
  // courses 3 to 5 got a blank numbered from 1.
  EXPECT_EQ(placed, inRange);
  // Course from 0 clears course to without asking it.
  Run("20\r\x1b");
  EXPECT_EQ(state.settings.cuttingFirstCourse, 0);
  EXPECT_EQ(state.settings.cuttingLastCourse, 0);
  EXPECT_EQ(state.cutting.stats.blankCount, 54);
}

TEST_F(CuttingPlanMenu, ANegativeGapIsRefusedAndTheGapStays) {
  // Item 8 with -1 typed; the refusal takes one more key, the x, before Esc leaves. The accepted 2
  // below needs no such key.
  Run("8-1\rx\x1b");
  EXPECT_FLOAT_EQ(state.settings.blankGap, 1);
  Run("82\r\x1b");
  EXPECT_FLOAT_EQ(state.settings.blankGap, 2);
}

}  // namespace
}  // namespace loghouse
