// The axes and walls editors and the tier dialog driven through their real
// menus by typed keys, with the picks they ask for answered from a script.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "base/cp866.h"
#include "editor/house_editor.h"
#include "ui/redraw.h"
#include "model/house_model.h"
#include "model/log_generation.h"
#include "support/headless_surface.h"

namespace loghouse {
namespace {

struct ScriptedPick {
  int result;
  Vec3 point{};
};

struct EditorsTest : ::testing::Test {
  test_support::HeadlessSurface surface{640, 400};
  Graphics g{surface};
  House house;
  LogTable logs;
  HouseViewSettings shown;
  EditPath edits{g, house, logs, shown, {}, {}};
  HouseEditor editor{house, logs, edits, {}};
  std::deque<ScriptedPick> picks;
  std::vector<int> kindsAsked;
  std::vector<std::string> prompts;

  void SetUp() override {
    OpenGraphics(g);
    ShownPicture(g).draw = [](Graphics&, DrawingSink&) {};
    ShownPicture(g).extents = [](Graphics&) { return Box2{0, 0, 100, 100}; };
    NewDefaultHouse(house);
    GenerateLogs(house, logs);
    editor.pick = [this](int kind, Vec3& point, unsigned char& key) {
      kindsAsked.push_back(kind);
      prompts.push_back(g.ui.promptText[0]);
      if (picks.empty()) return key = 27, -2;
      const ScriptedPick p = picks.front();
      picks.pop_front();
      point = p.point;
      key = ' ';
      return p.result;
    };
  }
  void Type(std::string_view keys) {
    for (char c : keys) surface.keys.push_back(static_cast<unsigned char>(c));
  }
  std::vector<float> Coords(const std::vector<WallAxis>& axes) {
    std::vector<float> c;
    for (const auto& a : axes) c.push_back(a.coord);
    return c;
  }
  unsigned char RunAxes() {
    unsigned char key = 0;
    AxesEditor(editor, key);
    return key;
  }
  unsigned char RunWalls() {
    unsigned char key = 0;
    WallsEditor(editor, key);
    return key;
  }
  // A new grid of 3 x 2 axes through the editor's own new-project dialog.
  void NewGrid() {
    Type("8y600\r3\r400\r2\r\r\r\r\r\x1b");
    RunAxes();
  }
};

TEST_F(EditorsTest, ANewProjectWithThreeAxesPutsThemAtTheEndsAndTheMiddle) {
  // One axis is too few: the count is asked again.
  Type("8y600\r1\r ");
  Type("3\r\r2\r\r25\r\r\r\x1b");
  EXPECT_EQ(RunAxes(), 27);
  EXPECT_EQ(Coords(house.xAxes), (std::vector<float>{0, 300, 600}));
  EXPECT_EQ(house.xAxes[0].side, 1);
  EXPECT_EQ(house.xAxes[1].side, 0);
  EXPECT_EQ(house.xAxes[2].side, -1);
  EXPECT_EQ(Coords(house.yAxes), (std::vector<float>{0, 600}));  // the Y length starts from the X length
  EXPECT_EQ(house.wallCount(), 0);
  EXPECT_EQ(house.beamCount(), 0);
  EXPECT_EQ(house.settings.defaultLogHeight, 25);
  EXPECT_EQ(logs.count(), 0);
  // Anything but Y at the question changes nothing.
  Type("8n\x1b");
  RunAxes();
  EXPECT_EQ(house.xAxisCount(), 3);
}

TEST_F(EditorsTest, AxesCreatedWherePointedOrTypedAndTheirReferencesFollow) {
  NewGrid();
  int number = 0;
  ASSERT_TRUE(AddNodeWall(house, 2, 2, 3, 2, 2, number));
  house.beams = {Beam{.direction = 2, .position = 200, .axisBegin = 2 + 2, .axisEnd = 2 + 3}};
  // X=Const: one typed after "]", one pointed at; then refused.
  picks = {{-1}, {0, {450, 10, 0}}};
  Type("11300\r\x1b\x1b");
  EXPECT_EQ(RunAxes(), 27);
  EXPECT_EQ(Coords(house.xAxes), (std::vector<float>{0, 300, 300, 450, 600}));
  EXPECT_EQ(house.walls[0].xAxisBegin, 2);
  EXPECT_EQ(house.walls[0].xAxisEnd, 5);
  EXPECT_EQ(house.beams[0].axisEnd, 2 + 5);
  EXPECT_EQ(prompts[0].substr(0, 10), std::string("Ось стены "_cp866));
  // A Y=Const axis renumbers the beam between X axes too.
  picks = {{0, {0, 100, 0}}};
  Type("12\x1b\x1b");
  RunAxes();
  EXPECT_EQ(Coords(house.yAxes), (std::vector<float>{0, 100, 400}));
  EXPECT_EQ(house.walls[0].yAxisBegin, 3);
  EXPECT_EQ(house.beams[0].axisBegin, 3 + 2);
  EXPECT_EQ(house.beams[0].axisEnd, 3 + 5);
  // A key other than Enter, Esc, "[" or "]" in the sub-menu leaves the editor with it.
  Type("1W");
  EXPECT_EQ(RunAxes(), 'W');
}

TEST_F(EditorsTest, DeletingAnAxisUnderAWallIsRefusedAndAFreeOneAsksFirst) {
  NewGrid();
  int number = 0;
  ASSERT_TRUE(AddNodeWall(house, 1, 1, 1, 1, 2, number));
  picks = {{2 + 1}};  // X=Const axis 1 carries the wall
  Type("3 \x1b");
  RunAxes();
  EXPECT_EQ(house.xAxisCount(), 3);
  EXPECT_EQ(g.ui.promptText[0].substr(0, 20), std::string(kAxisHasWalls.substr(0, 20)));
  picks = {{2 + 2}, {2 + 2}};
  Type("3n3Y\x1b");
  RunAxes();
  EXPECT_EQ(Coords(house.xAxes), (std::vector<float>{0, 600}));
  EXPECT_EQ(kindsAsked.back(), kPickAxis);
}

TEST_F(EditorsTest, MovingAnAxisAndItsWallPlacement) {
  NewGrid();
  picks = {{2 + 3}, {-1}, {1}};  // X axis 3, then typed; then Y axis 1 for the placement
  Type("2650\r4  ]\x1b");
  RunAxes();
  EXPECT_EQ(house.xAxes[2].coord, 650);
  EXPECT_EQ(house.yAxes[0].side, 0);  // +1 -> -1 -> 0
}

TEST_F(EditorsTest, TheLanguageItemSwitchesTheAxisLetters) {
  Type("9\x1b");
  RunAxes();
  EXPECT_EQ(g.ui.uiLanguage, 1);
  EXPECT_EQ(house.axisLetters, LatinAxisLetters());
  Type("99\x1b");
  RunAxes();
  EXPECT_EQ(g.ui.uiLanguage, 0);
  EXPECT_EQ(house.axisLetters, RussianAxisLetters());
}

TEST_F(EditorsTest, WallsBetweenPickedNodes) {
  NewGrid();
  // End node first on Y axis 1; then a diagonal answered with another key
  // (no wall, the loop goes on), then a diagonal made yellow.
  picks = {{GridNode(house, 3, 1)}, {GridNode(house, 1, 1)}, {GridNode(house, 1, 1)}, {GridNode(house, 2, 2)},
           {GridNode(house, 1, 1)}, {GridNode(house, 2, 2)}};
  Type("1\r\rx\r2\x1b");
  EXPECT_EQ(RunWalls(), 27);
  ASSERT_EQ(house.wallCount(), 2);
  const Wall& a = house.wall(1);
  EXPECT_EQ(a.direction, 2);
  EXPECT_EQ(std::vector<int>({a.xAxisBegin, a.xAxisEnd, a.yAxisBegin, a.yAxisEnd}), std::vector<int>({1, 3, 1, 1}));
  const Wall& b = house.wall(2);
  EXPECT_EQ(b.direction, 2);
  EXPECT_EQ(std::vector<int>({b.xAxisBegin, b.xAxisEnd, b.yAxisBegin, b.yAxisEnd}), std::vector<int>({1, 2, 1, 2}));
  EXPECT_GT(logs.count(), 0);
}

TEST_F(EditorsTest, DeletingAWallAndTheSwitches) {
  Type("3y6789\x1b");
  picks = {{2}};
  RunWalls();
  EXPECT_EQ(house.wallCount(), 3);
  EXPECT_EQ(house.settings.firstCourseDirection, 2);
  EXPECT_EQ(house.settings.bottomLogHalf, 1);
  EXPECT_EQ(house.settings.topLogHalf, 1);
  EXPECT_EQ(house.settings.crossCutMode, 1);
  Type("99\x1b");
  RunWalls();
  EXPECT_EQ(house.settings.crossCutMode, 0);  // 1 -> -1 -> 0
}

TEST_F(EditorsTest, TierDialogAddsChangesAndDeletesTiers) {
  ASSERT_EQ(house.wall(1).tiers[0].upperCourse, 16);
  picks = {{1}};
  // Tier 2 above 1..16, its top course 18, a gable step, an end shape; a
  // fourth tier (two above the count) is refused; then tier 1 deleted.
  Type("2" "12\ry" "318\r" "61-7\r\x1b" "81\x1b" "14\ry " "10\r1\ry" "\x1b");
  EXPECT_EQ(RunWalls(), 27);
  const Wall& w = house.wall(1);
  ASSERT_EQ(w.tierCount(), 1);
  EXPECT_EQ(w.tiers[0].lowerCourse, 17);
  EXPECT_EQ(w.tiers[0].upperCourse, 18);
  EXPECT_EQ(w.tiers[0].beginGableStep, -7);
  EXPECT_EQ(w.tiers[0].endGableStep, -7);
  EXPECT_EQ(w.tiers[0].upperBeginEnd, 1);
}

TEST_F(EditorsTest, TheColourOfAWallFromAFileTogglesWithinItsVariant) {
  house.walls[0].direction = 3;
  picks = {{1}, {1}};
  Type("27\x1b" "27\x1b\x1b");
  RunWalls();
  EXPECT_EQ(house.wall(1).direction, 3);
  picks = {{1}};
  Type("27\x1b\x1b");
  RunWalls();
  EXPECT_EQ(house.wall(1).direction, 4);
  // A key other than Enter, Esc, "[" or "]" ends the dialog and the editor.
  picks = {{1}};
  Type("2I");
  EXPECT_EQ(RunWalls(), 'I');
}

}  // namespace
}  // namespace loghouse

namespace loghouse {
namespace {

// A wall thinner than the house's default section: the dowel's hole lies
// under the point it was placed at.
TEST_F(EditorsTest, ADowelsHoleLiesUnderItsPointInAWallOfItsOwnWidth) {
  house.settings.defaultLogWidth = 30;
  house.wall(3).logWidth = 22;  // class 2, along +X on the first Y=Const axis
  GenerateLogs(house, logs);
  const WallAxis& ys = house.yAxes[std::size_t(house.wall(3).yAxisBegin - 1)];
  const float y = ys.coord + float(ys.side) * 11;
  picks = {{3}, {0, {}}, {0, {111, y, 200}}, {0, {111, y, -50}}};
  Type("51\r\x1b\x1b");
  RunWalls();
  ASSERT_EQ(house.wall(3).dowelCount(), 1);
  int holes = 0;
  for (const Log& log : logs.logs) {
    if (log.wall != 3) continue;
    for (const float hole : log.holes) {
      EXPECT_NEAR(log.x + hole * log.dirX, 111, 1e-3) << "course " << log.course;
      ++holes;
    }
  }
  EXPECT_GT(holes, 0);
}

TEST_F(EditorsTest, DowelsEnteredTopFirstAndChangedKeepingTheirHeights) {
  // Points of wall 1 measured from the crossing of its start axes moved by their placement.
  const Wall& wall = house.wall(1);
  const WallGeometry w = GetWallGeometry(house, 1);
  const WallAxis& xs = house.xAxes[std::size_t(wall.xAxisBegin - 1)];
  const WallAxis& ys = house.yAxes[std::size_t(wall.yAxisBegin - 1)];
  const float half = house.settings.defaultLogWidth / 2;
  const float at = 150;
  const Vec3 top{xs.coord + xs.side * half + at * w.ux, ys.coord + ys.side * half + at * w.uy, 200};
  const Vec3 bottom{top.x, top.y, 20};
  const int before = house.wall(1).dowelCount();
  // Create: the wall, a base point, the step, then top first and bottom; refused twice to leave.
  picks = {{1}, {0, {}}, {0, top}, {0, bottom}};
  Type("51\r\x1b\x1b");
  RunWalls();
  ASSERT_EQ(house.wall(1).dowelCount(), before + 1);
  const Dowel& d = house.wall(1).dowels.back();
  EXPECT_NEAR(d.offset, at, 1e-3);
  EXPECT_EQ(d.fromHeight, 20);
  EXPECT_EQ(d.toHeight, 200);
  EXPECT_EQ(shown.currentWall, 0);  // left the wall's plane
  // Change: "]" at the end keeps the heights and moves only the position.
  const int index = DowelIndex(1, before + 1);
  const Vec3 moved{top.x + 40 * w.ux, top.y + 40 * w.uy, 120};
  picks = {{1}, {index, bottom}, {0, moved}, {-1, moved}};
  Type("52\r\x1b\x1b");
  RunWalls();
  EXPECT_NEAR(house.wall(1).dowels.back().offset, at + 40, 1e-3);
  EXPECT_EQ(house.wall(1).dowels.back().fromHeight, 20);
  EXPECT_EQ(house.wall(1).dowels.back().toHeight, 200);
  // Delete, then "N" at the next question.
  picks = {{index}, {DowelIndex(1, 1)}};
  Type("53yn\x1b\x1b");
  RunWalls();
  EXPECT_EQ(house.wall(1).dowelCount(), before);
}

TEST_F(EditorsTest, BeamsBetweenParallelAxesOnly) {
  const int beams = house.beamCount();
  const int ny = house.yAxisCount();
  // A Y=Const axis and an X=Const axis are refused.
  picks = {{1}, {ny + 1}};
  Type("41 \x1b\x1b");
  RunWalls();
  EXPECT_EQ(house.beamCount(), beams);
  EXPECT_EQ(g.ui.promptText[0].substr(0, 12), std::string(" Стены должн"_cp866));
  // The same axis twice gives a beam from it to itself; picked 2 then 1, ordered.
  picks = {{2}, {2}, {0, {120, 40, 210}}, {-2}};
  Type("41\x1b\x1b");
  RunWalls();
  ASSERT_EQ(house.beamCount(), beams + 1);
  EXPECT_EQ(house.beams.back().axisBegin, 2);
  EXPECT_EQ(house.beams.back().axisEnd, 2);
  EXPECT_EQ(house.beams.back().direction, 1);
  EXPECT_EQ(house.beams.back().position, 120);
  EXPECT_EQ(house.beams.back().height, 210);
  picks = {{ny + 2}, {ny + 1}, {0, {10, 333, 150}}, {-2}};
  Type("41\x1b\x1b");
  RunWalls();
  EXPECT_EQ(house.beams.back().axisBegin, ny + 1);
  EXPECT_EQ(house.beams.back().axisEnd, ny + 2);
  EXPECT_EQ(house.beams.back().direction, 2);
  EXPECT_EQ(house.beams.back().position, 333);
  // The dialog refuses an axis of the other set: a file could not hold it.
  picks = {{house.beamCount()}};
  Type("42" "11\r" "\x1b" "\x1b\x1b");
  RunWalls();
  EXPECT_EQ(house.beams.back().axisBegin, ny + 1);
  // "N" at the deletion question keeps the beam.
  picks = {{1}};
  Type("43n\x1b\x1b");
  RunWalls();
  EXPECT_EQ(house.beamCount(), beams + 2);
}

TEST_F(EditorsTest, DowelDialogRefusesWallsAndDowelsThatAreNotThere) {
  const int index = DowelIndex(1, 1);
  unsigned char key = 0;
  Type("10\r " "1999\r " "15\r " "20\r " "2999\r " "\x1b");
  DowelDialog(editor, index, key);
  EXPECT_EQ(key, 27);
  EXPECT_EQ(g.ui.items[1].number, 1);  // still wall 1
  Type("4-5\r\x1b");
  DowelDialog(editor, index, key);
  EXPECT_EQ(house.wall(1).dowels[0].fromHeight, -5);
}

TEST_F(EditorsTest, ViewSettingsCycleAndChooseTheShownWall) {
  Type("444");
  Type("\x1b");
  unsigned char key = 0;
  const int logDisplay = shown.logDisplay;
  ViewSettings(editor, key);
  EXPECT_EQ(shown.logDisplay, logDisplay);  // three presses come round
  g.view.shadedView = 1;
  picks = {{2}, {2}};
  Type("55\x1b");
  ViewSettings(editor, key);
  EXPECT_EQ(shown.currentWall, 2);
  EXPECT_EQ(g.view.shadedView, 0);  // another wall: shading off
  g.view.shadedView = 1;
  picks = {{2}, {-1}};
  Type("55\x1b");
  ViewSettings(editor, key);
  EXPECT_EQ(g.view.shadedView, 1);  // the same wall again keeps it
  EXPECT_EQ(shown.currentWall, 0);  // "]" shows all walls
  Type("712\r" "799\r " "1\x1b");
  ViewSettings(editor, key);
  EXPECT_EQ(shown.logColour, 12);
  EXPECT_EQ(shown.showAxes, 0);
}

TEST_F(EditorsTest, TheNodeSheetIsTitledInTheInterfaceLanguage) {
  const struct {
    int language;
    std::string_view title;
  } cases[] = {{0, "Узел "_cp866}, {1, "Node "}, {2, "W~eze~l "}};
  editor.pick = [inner = editor.pick](int kind, Vec3& point, unsigned char& key) {
    const int r = inner(kind, point, key);
    if (r > 0) key = 'J';
    return r;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    g.ui.uiLanguage = c.language;
    picks = {{GridNode(house, 2, 2)}};
    Type("\x1b");
    unsigned char key = 0;
    DataSheet(editor, key);
    EXPECT_EQ(g.ui.items[0].label.substr(0, c.title.size()), std::string(c.title));
  }
}

TEST_F(EditorsTest, DataSheetOfANodeMovesEveryNodeOnItsAxis) {
  const float y = house.yAxes[1].coord;
  picks = {{GridNode(house, 2, 2)}};
  editor.pick = [inner = editor.pick](int kind, Vec3& point, unsigned char& key) {
    const int r = inner(kind, point, key);
    if (r > 0) key = 'J';
    return r;
  };
  Type("1777\r\x1b\x1b");
  unsigned char key = 0;
  DataSheet(editor, key);
  EXPECT_EQ(house.xAxes[1].coord, 777);
  EXPECT_EQ(house.yAxes[1].coord, y);
  for (const Log& log : logs.logs) EXPECT_LE(log.x, 800);
}

}  // namespace
}  // namespace loghouse

namespace loghouse {
namespace {

// Course numbers beyond what a project file holds would make a save that
// cannot be read back: the tier dialog and the wall prompt refuse them.
TEST_F(EditorsTest, CourseNumbersStayWithinWhatAFileHolds) {
  const Tier before = house.wall(1).tiers[0];
  picks = {{1}};
  Type("22-2147483648\r 31001\r \x1b\x1b");
  RunWalls();
  EXPECT_EQ(house.wall(1).tiers[0].lowerCourse, before.lowerCourse);
  EXPECT_EQ(house.wall(1).tiers[0].upperCourse, before.upperCourse);
  const int walls = house.wallCount();
  picks = {{GridNode(house, 1, 1)}, {GridNode(house, 2, 1)}};
  Type("199999\r \x1b");
  RunWalls();
  EXPECT_EQ(house.wallCount(), walls);
  EXPECT_EQ(house.settings.defaultUpperCourse, kDefaultCoursesInFirstTier);
}

}  // namespace
}  // namespace loghouse

namespace loghouse {
namespace {

// A lower course above the upper one would leave the tier without a log:
// the tier dialog refuses it, from either end, and the tier stays as it was.
TEST_F(EditorsTest, ATiersLowerCourseStaysBelowItsUpperOne) {
  const Tier before = house.wall(1).tiers[0];
  picks = {{1}};
  // 999 over 16, then 0 under 1: each refusal waits for a key (the blank).
  Type("22999\r 30\r \x1b\x1b");
  RunWalls();
  EXPECT_EQ(house.wall(1).tiers[0].lowerCourse, before.lowerCourse);
  EXPECT_EQ(house.wall(1).tiers[0].upperCourse, before.upperCourse);
  EXPECT_TRUE(edits.history.undo.empty()) << "a refused course leaves nothing to undo";
}

}  // namespace
}  // namespace loghouse
