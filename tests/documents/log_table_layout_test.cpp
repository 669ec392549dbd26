// The log table on its sheets: where headings, logs and totals fall, the mark
// texts of a group, the totals, the beams section and the sections by axes.
#include <gtest/gtest.h>

#include "documents/log_table_layout.h"
#include "base/cp866.h"
#include "model/house_model.h"
#include "model/log_generation.h"

namespace loghouse {
namespace {

Log MakeLog(int wall, int course, int piece, float length, int group) {
  Log log;
  log.wall = wall, log.course = course, log.piece = piece, log.length = length, log.group = group;
  log.width = log.height = 14;
  return log;
}

House NewHouse() {
  House house;
  NewDefaultHouse(house);
  return house;
}

// Rows as "sheet.row".
std::string At(const SheetRow& r) { return std::to_string(r.sheet) + "." + std::to_string(r.row); }

TEST(LogTableLayout, NineDistinctLogsRunOntoTheSecondSheet) {
  House house = NewHouse();
  house.walls.resize(1);
  LogTable logs;
  for (int i = 1; i <= 9; ++i) logs.logs.push_back(MakeLog(1, i, 1, 100.0f + float(i), 1));
  const auto layout = LayOutLogTable(house, logs, LogTableSections::byWalls);
  ASSERT_EQ(layout.sections.size(), 2u);  // wall 1 and the beams
  const auto& wall = layout.sections[0];
  EXPECT_EQ(At(wall.heading), "1.1");
  ASSERT_EQ(wall.rows.size(), 9u);
  std::vector<std::string> rows;
  for (const auto& row : wall.rows) rows.push_back(At(row.at));
  EXPECT_EQ(rows, (std::vector<std::string>{"1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "2.1", "2.2", "2.3"}));
  EXPECT_EQ(At(wall.totals), "2.4");
  EXPECT_EQ(wall.count, 9);
  EXPECT_FLOAT_EQ(RowY(wall.heading), 180);
  EXPECT_FLOAT_EQ(RowY(wall.totals), -210 + 203 - 92);
}

TEST(LogTableLayout, AHeadingThatWouldEndASheetGoesToTheNextSheet) {
  House house = NewHouse();
  house.walls.resize(2);
  LogTable logs;
  // Wall 1: heading on row 1, four logs on rows 2-5, totals on row 6; wall 2's
  // heading would stand on row 7.
  for (int i = 1; i <= 4; ++i) logs.logs.push_back(MakeLog(1, i, 1, 100.0f + float(i), 1));
  logs.logs.push_back(MakeLog(2, 1, 1, 300, 1));
  const auto layout = LayOutLogTable(house, logs, LogTableSections::byWalls);
  EXPECT_EQ(At(layout.sections[0].totals), "1.6");
  EXPECT_EQ(At(layout.sections[1].heading), "2.1");
  EXPECT_EQ(At(layout.sections[1].rows[0].at), "2.2");
  EXPECT_EQ(layout.sheetCount, 2);
}

TEST(LogTableLayout, TwelveIdenticalMarksMakeTwoTextsOfSix) {
  std::vector<std::string> marks;
  for (int i = 1; i <= 12; ++i) marks.push_back("1-" + std::to_string(i % 10));
  const auto texts = GroupMarkTexts(marks);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "1-1, 1-2, 1-3, 1-4, 1-5, 1-6");
  EXPECT_EQ(texts[1], "1-7, 1-8, 1-9, 1-0, 1-1, 1-2");
  EXPECT_EQ(texts[0].size(), 28u);
  EXPECT_TRUE(GroupMarkTexts({}).empty());
}

TEST(LogTableLayout, EveryFourthFullMarkTextTakesANewRow) {
  House house = NewHouse();
  house.walls.resize(1);
  LogTable logs;
  // 31 identical logs with marks "1-c-1": six texts of five or six marks.
  logs.logs.push_back(MakeLog(1, 1, 1, 200, 31));
  for (int c = 2; c <= 31; ++c) logs.logs.push_back(MakeLog(1, c, 1, 200, -1));
  logs.logs.push_back(MakeLog(1, 40, 1, 250, 1));
  const auto layout = LayOutLogTable(house, logs, LogTableSections::byWalls);
  const auto& rows = layout.sections[0].rows;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].count, 31);
  const auto& marks = rows[0].marks;
  ASSERT_GE(marks.size(), 5u);
  const float y = RowY(rows[0].at);
  EXPECT_FLOAT_EQ(marks[0].y, y + 7);
  EXPECT_FLOAT_EQ(marks[3].y, y - 8);
  EXPECT_FLOAT_EQ(marks[4].y, y - 23 + 7);  // after four full texts: the next row
  EXPECT_EQ(At(rows[1].at), "1.4");        // the leader on row 2, its marks run into row 3
  std::string all;
  for (const auto& m : marks) all += m.text + ", ";
  EXPECT_NE(all.find("1-31-1"), std::string::npos);
}

TEST(LogTableLayout, TotalsOfAHundredMetresOfTwentyByTwenty) {
  const auto v = SectionTotalsVolumes(10000, 20, 20);
  EXPECT_DOUBLE_EQ(v.metres, 100);
  EXPECT_NEAR(v.beam, 4.000, 1e-9);
  EXPECT_NEAR(v.round, 3.140, 1e-9);
  EXPECT_EQ(SectionTotalsLine(25, v, true, 0),
            std::string("Бревен "_cp866) + " 25" + std::string("шт. "_cp866) + "100.00" +
                std::string("м.    Брус "_cp866) + " 4.000" + std::string("куб.м.    Круг "_cp866) + " 3.140" +
                std::string("куб.м"_cp866));
  EXPECT_EQ(SectionTotalsLine(25, v, true, 2), " Bali  25szt.100.00mb.  4.000 m3");
  EXPECT_EQ(SectionTotalsLine(25, v, false, 2), "Bali  25szt.100.00mb.  4.000m3");
}

TEST(LogTableLayout, AHouseWithoutBeamsEndsWithAnEmptyBeamsSection) {
  House house = NewHouse();
  house.beams.clear();
  LogTable logs;
  GenerateLogs(house, logs);
  const auto layout = LayOutLogTable(house, logs, LogTableSections::byWalls);
  ASSERT_EQ(layout.sections.size(), 5u);
  const auto& beams = layout.sections.back();
  EXPECT_EQ(beams.kind, TableSectionKind::beams);
  EXPECT_EQ(beams.count, 0);
  EXPECT_TRUE(beams.rows.empty());
  EXPECT_EQ(SectionHeading(house, beams, 0), std::string("Балки"_cp866));
  EXPECT_EQ(SectionTotalsTitle(house, beams, 2), "Wszystkich belek:");
  // Every log of the house is counted once, and the rows' groups add up to it.
  int counted = 0, grouped = 0;
  for (const auto& s : layout.sections) {
    counted += s.count;
    for (const auto& r : s.rows) grouped += r.count;
  }
  EXPECT_EQ(counted, logs.count());
  EXPECT_EQ(grouped, logs.count());
}

TEST(LogTableLayout, AHouseWithoutWallsHasOnlyTheBeams) {
  House house = NewHouse();
  house.walls.clear();
  house.beams.clear();
  const auto layout = LayOutLogTable(house, LogTable{}, LogTableSections::byWalls);
  ASSERT_EQ(layout.sections.size(), 1u);
  EXPECT_EQ(At(layout.sections[0].heading), "1.1");
  EXPECT_EQ(layout.sheetCount, 1);
}

TEST(LogTableLayout, SectionsByAxesNameTheAxisAndTakeItsWalls) {
  House house = NewHouse();
  // A fifth, diagonal wall keeps a section of its own.
  const int diagonal = AddWall(house);
  SetNodeWall(house, diagonal, 1, 1, 2, 1, 2);
  LogTable logs;
  GenerateLogs(house, logs);
  const auto layout = LayOutLogTable(house, logs, LogTableSections::byAxes);
  // Axes А, Б (Y=Const), 1, 2 (X=Const), the diagonal wall, the beams.
  ASSERT_EQ(layout.sections.size(), 6u);
  EXPECT_EQ(SectionHeading(house, layout.sections[0], 0), std::string("Ось А"_cp866));
  EXPECT_EQ(SectionHeading(house, layout.sections[1], 2), std::string("O~s ") + std::string("Б"_cp866));
  EXPECT_EQ(SectionHeading(house, layout.sections[2], 0), std::string("Ось 1"_cp866));
  EXPECT_EQ(SectionTotalsTitle(house, layout.sections[3], 0), std::string("Всего по оси 2:"_cp866));
  EXPECT_EQ(layout.sections[4].kind, TableSectionKind::wall);
  EXPECT_EQ(layout.sections[4].number, diagonal);
  // Axis А holds wall 3 (class 2 on Y=Const axis 1), axis 1 holds wall 1.
  const auto byWalls = LayOutLogTable(house, logs, LogTableSections::byWalls);
  EXPECT_EQ(layout.sections[0].count, byWalls.sections[2].count);
  EXPECT_EQ(layout.sections[2].count, byWalls.sections[0].count);
  int counted = 0;
  for (const auto& s : layout.sections) counted += s.count;
  EXPECT_EQ(counted, logs.count());
}

TEST(LogTableLayout, WallHeadingsAndTotals) {
  House house = NewHouse();
  TableSection wall;
  wall.number = 3;  // on Y=Const axis А from X axis 1 to 2
  EXPECT_EQ(SectionHeading(house, wall, 0), std::string("Стена А  [А1-2]"_cp866));
  EXPECT_EQ(SectionHeading(house, wall, 2), std::string("~Sciana ") + std::string("А"_cp866));
  EXPECT_EQ(SectionTotalsTitle(house, wall, 0), std::string("Всего по стене А:"_cp866));
}

}  // namespace
}  // namespace loghouse
