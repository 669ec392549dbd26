// Planning a picture over printer sheets: fitting one sheet, counting sheets
// at a scale, the sheet order, the rotated mapping and the frames that show
// each sheet's part of the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "output/sheet_plan.h"

namespace loghouse {
namespace {

// Takes the page first, because the maximum sheet width and length are worked out from the plan it
// fills. The tests below that need other settings change them on a copy before planning.
SheetPlan DefaultPlan() {
  SheetPlan plan;
  TakePrinterPage(plan, MissingPrinterPage());
  plan.sheetW = MaxSheetWidth(plan);
  plan.sheetL = MaxSheetLength(plan);
  return plan;
}

TEST(SheetPlan, TheMissingPrintersPageIsTheDefaultSheet) {
  const SheetPlan plan = DefaultPlan();
  EXPECT_NEAR(plan.sheetW, 199.98f, 0.01f);
  EXPECT_NEAR(plan.sheetL, 286.97f, 0.01f);
  // 600 pixels to the inch of 25.4 mm, about 0.0423 mm each.
  EXPECT_FLOAT_EQ(plan.mmPerPxX, 25.4f / 600);
}

TEST(SheetPlan, AWidePictureIsRotatedAndFillsOneSheet) {
  SheetPlan plan = DefaultPlan();
  const Box2 box{0, 0, 600, 200};
  // Upright, the width limits the scale to 199.98 / 600 = 0.333. Turned, the 600 runs along the
  // sheet's length and gives 0.478, while the 200 would allow almost 1, so the turn wins.
  FitToSheet(plan, box);
  EXPECT_EQ(plan.rotateX, 1);
  EXPECT_NEAR(plan.scale, 286.97f / 600, 1e-4f);
  EXPECT_NEAR(plan.scale, 0.478f, 0.001f);
  PlanSheets(plan, box, plan.scale, 0, 0);
  EXPECT_EQ(plan.sheetCount, 1);
}

struct CountCase {
  const char* name;
  float width, height, scale;
  int sheetsX, sheetsY;
};

// Each direction takes picture size times scale over sheet size, adds 0.49 and rounds, so an
// excess below about a hundredth of a sheet adds no sheet. The empty picture gives 0.49, which
// rounds to 0, so its expected 1 is a lower limit.
TEST(SheetPlan, CountsSheetsAtAScale) {
  const CountCase cases[] = {
      // 500 / 199.98 + 0.49 = 2.99: three sheets.
      {"500 mm wide at scale 1", 500, 100, 1, 3, 1},
      // 1.0 + 0.49 rounds to 1.
      {"exactly one sheet wide", 199.98f, 286.97f, 1, 1, 1},
      {"just over half a sheet more", 199.98f * 1.52f, 10, 1, 2, 1},
      {"scale 2 doubles the sheets", 199.98f, 286.97f, 2, 2, 2},
      {"an empty picture is one sheet", 0, 0, 1, 1, 1},
  };
  for (const CountCase& c : cases) {
    SheetPlan plan = DefaultPlan();
    PlanSheets(plan, {0, 0, c.width, c.height}, c.scale, 0, 0);
    EXPECT_EQ(plan.sheetsX, c.sheetsX) << c.name;
    EXPECT_EQ(plan.sheetsY, c.sheetsY) << c.name;
    EXPECT_EQ(plan.sheetCount, c.sheetsX * c.sheetsY) << c.name;
  }
}

TEST(SheetPlan, SheetsGoAlongXFirstThenDown) {
  SheetPlan plan = DefaultPlan();
  // 300 / 199.98 + 0.49 = 1.99 and 400 / 286.97 + 0.49 = 1.88, so two sheets each way.
  PlanSheets(plan, {0, 0, 300, 400}, 1, 0, 0);
  ASSERT_EQ(plan.sheetCount, 4);
  std::vector<std::pair<int, int>> order;
  for (int s = 0; s < plan.sheetCount; ++s) {
    order.push_back({plan.i, plan.j});
    // Sheet numbers start at 1 and offsets at 0: the second sheet across begins one sheet width
    // in.
    EXPECT_FLOAT_EQ(plan.offX, plan.sheetW * float(plan.i - 1));
    EXPECT_FLOAT_EQ(plan.offY, plan.sheetL * float(plan.j - 1));
    NextSheet(plan);
  }
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
}

TEST(SheetPlan, ARotatedPointLandsWhereItsTurnWouldUnrotated) {
  const Box2 box{-50, -20, 300, 100};
  SheetPlan rotated = DefaultPlan(), plain = DefaultPlan();
  rotated.rotateX = 1;
  PlanSheets(rotated, box, 0.5f, 3, 7);
  // The same picture turned by hand: (x, y) -> (-y, x).
  PlanSheets(plain, {-box.v2, box.u1, -box.v1, box.u2}, 0.5f, 3, 7);
  for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {120.0f, -15.0f}, {300.0f, 100.0f}, {-50.0f, 42.0f}}) {
    const SheetStep a = PrinterPoint(rotated, x, y), b = PrinterPoint(plain, -y, x);
    EXPECT_EQ(a.x, b.x) << x << "," << y;
    EXPECT_EQ(a.y, b.y) << x << "," << y;
  }
}

TEST(SheetPlan, MapsTheBoxCornersToTheSheetCornersWithTheShift) {
  SheetPlan plan = DefaultPlan();
  PlanSheets(plan, {10, 20, 110, 220}, 1, 5, 2);
  // The picture's y grows upwards and the printer's downwards, so the top left corner pairs the
  // smallest x with the largest y.
  const SheetStep topLeft = PrinterPoint(plan, 10, 220);
  EXPECT_EQ(topLeft.x, std::round(5 / plan.mmPerPxX));
  EXPECT_EQ(topLeft.y, std::round(2 / plan.mmPerPxY));
  const SheetStep bottomRight = PrinterPoint(plan, 110, 20);
  EXPECT_EQ(bottomRight.x, std::round(105 / plan.mmPerPxX));
  EXPECT_EQ(bottomRight.y, std::round(202 / plan.mmPerPxY));
}

TEST(SheetPlan, EachFrameIsThePartOfThePictureItsSheetReceives) {
  for (int rotate : {0, 1}) {
    SheetPlan plan = DefaultPlan();
    // Set before planning, since the turn changes the counts: 3 by 3 sheets upright, 4 by 2
    // turned.
    plan.rotateX = rotate;
    PlanSheets(plan, {0, 0, 500, 700}, 1, 4, 6);
    for (int j = 1; j <= plan.sheetsY; ++j)
      for (int i = 1; i <= plan.sheetsX; ++i) {
        // PrinterPoint measures from the current sheet's offset, so it must match the i and j
        // given to SheetFrame.
        plan.offX = plan.sheetW * float(i - 1), plan.offY = plan.sheetL * float(j - 1);
        const std::vector<Vec2> frame = SheetFrame(plan, i, j);
        ASSERT_EQ(frame.size(), 4u);
        // Its corners map to the sheet's corners in printer pixels.
        const SheetStep first = PrinterPoint(plan, frame[0].u, frame[0].v);
        const SheetStep third = PrinterPoint(plan, frame[2].u, frame[2].v);
        // One pixel of tolerance covers the rounding of a corner taken to picture units and back.
        EXPECT_NEAR(first.x, 0, 1) << rotate;
        EXPECT_NEAR(first.y, 0, 1) << rotate;
        EXPECT_NEAR(third.x, std::round(plan.sheetW / plan.mmPerPxX), 1) << rotate;
        EXPECT_NEAR(third.y, std::round(plan.sheetL / plan.mmPerPxY), 1) << rotate;
      }
  }
}

TEST(SheetPlan, CornerMarksAreFourLsOfFiveMillimetres) {
  const SheetPlan plan = DefaultPlan();
  const std::vector<SheetStep> marks = CornerMarks(plan);
  ASSERT_EQ(marks.size(), 12u);
  // The added 0.001 shortens the arm: 5 / 0.04333 rounds to 115 pixels, not 118.
  const float n = std::round(5 / (plan.mmPerPxX + 0.001f));
  EXPECT_EQ(marks[0].x, 1);
  EXPECT_EQ(marks[0].y, n + 1);
  EXPECT_TRUE(marks[0].move);
  EXPECT_FALSE(marks[1].move);
  // Three points make an L, so index 7 is the bend of the third, one pixel inside the page's far
  // corner.
  EXPECT_EQ(marks[7].x, std::round(plan.pagePxW) - 1);
  EXPECT_EQ(marks[7].y, std::round(plan.pagePxH) - 1);
}

}  // namespace
}  // namespace loghouse
