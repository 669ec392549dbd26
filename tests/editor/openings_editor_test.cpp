// The openings editor, the opening dialog and the table of opening types
// driven through their real menus by typed keys, with the picks they ask for
// answered from a script (a result, a point and the key that ended the pick).
#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <string>

#include "base/cp866.h"
#include "base/language.h"
#include "editor/house_editor.h"
#include "editor/opening_place.h"
#include "editor/wall_plane.h"
#include "ui/redraw.h"
#include "ui/text_entry.h"
#include "model/house_model.h"
#include "model/log_generation.h"
#include "support/headless_surface.h"

namespace loghouse {
namespace {

struct ScriptedPick {
  int result;
  Vec3 point{};
  unsigned char key = ' ';
};

struct OpeningsTest : ::testing::Test {
  test_support::HeadlessSurface surface{640, 400};
  Graphics g{surface};
  House house;
  LogTable logs;
  HouseViewSettings shown;
  EditPath edits{g, house, logs, shown, {}, {}};
  HouseEditor editor{house, logs, edits, {}};
  std::deque<ScriptedPick> picks;
  // What each pick saw: the kind asked, the prompt, whether a preview was
  // drawn at the cursor, the height of the work plane's origin.
  std::vector<int> kindsAsked;
  std::vector<std::string> prompts;
  std::vector<bool> previews;
  std::vector<double> planeHeights;

  void SetUp() override {
    OpenGraphics(g);
    ShownPicture(g).draw = [](Graphics&, DrawingSink&) {};
    ShownPicture(g).extents = [](Graphics&) { return Box2{0, 0, 100, 100}; };
    NewDefaultHouse(house);
    GenerateLogs(house, logs);
    editor.pick = [this](int kind, Vec3& point, unsigned char& key) {
      kindsAsked.push_back(kind);
      prompts.push_back(g.ui.promptText[0]);
      previews.push_back(bool(g.slots.drawCursorShape));
      planeHeights.push_back(g.view.plane.origin.z);
      if (picks.empty()) return key = 27, -2;
      const ScriptedPick p = picks.front();
      picks.pop_front();
      point = p.point;
      key = p.key;
      return p.result;
    };
  }
  void Type(std::string_view keys) {
    for (char c : keys) surface.keys.push_back(static_cast<unsigned char>(c));
  }
  unsigned char Run() {
    unsigned char key = 0;
    OpeningsEditor(editor, key);
    return key;
  }
  // The world point `along` from wall n's begin point, at height z.
  Vec3 AlongWall(int n, float along, float z) {
    const WallGeometry w = GetWallGeometry(house, n);
    return {w.xb + along * w.ux, w.yb + along * w.uy, z};
  }
  // The openings of wall n of a kind, in their order.
  std::vector<Opening> OfKind(int n, int32_t type) {
    std::vector<Opening> found;
    for (const Opening& o : house.wall(n).openings)
      if (o.type == type) found.push_back(o);
    return found;
  }
};

TEST_F(OpeningsTest, ATypedOpeningIsPlacedByItsStartEdgeEndEdgeOrMiddle) {
  house.openingTypes[0].width = 120;
  // Each "1" at the position steps the anchoring: +1 -> -1 -> 0 -> +1. The
  // distances are along the wall, also for a wall that runs against the axis
  // (from a file: its start node is the greater).
  struct Case {
    int ones;
    float offset;
    bool reversed = false;
  } cases[] = {{0, 300}, {1, 180}, {2, 240}, {3, 300}, {2, 240, true}, {1, 180, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ones << (c.reversed ? " reversed" : ""));
    NewDefaultHouse(house);
    if (c.reversed) std::swap(house.wall(1).yAxisBegin, house.wall(1).yAxisEnd);
    house.openingTypes[0].width = 120;
    house.wall(1).openings.clear();
    picks = {{1}, {0, AlongWall(1, 0, 0)}};
    for (int k = 0; k < c.ones; ++k) picks.push_back({-1, {}, '1'});
    picks.push_back({0, AlongWall(1, 300, 90)});
    // Create, row 1, the step kept; then no row ends the command.
    Type("11\r\x1b\x1b");
    previews.clear();
    EXPECT_EQ(Run(), 27);
    ASSERT_EQ(house.wall(1).openingCount(), 1);
    const Opening& o = house.wall(1).openings[0];
    EXPECT_EQ(o.type, 1);
    EXPECT_NEAR(o.offset, c.offset, 1e-3);
    EXPECT_EQ(o.sill, 90);
    // The outline follows the cursor only while the position is asked.
    ASSERT_EQ(previews.size(), std::size_t(3 + c.ones));
    EXPECT_FALSE(previews[1]);
    EXPECT_TRUE(previews.back());
    EXPECT_FALSE(bool(g.slots.drawCursorShape));
    EXPECT_EQ(shown.currentWall, 0);
  }
}

TEST_F(OpeningsTest, FreeOpeningCornersInAnyOrderGiveTheSameOpening) {
  const Vec3 lowLeft = AlongWall(1, 100, 40), highRight = AlongWall(1, 250, 190);
  const Vec3 lowRight = AlongWall(1, 250, 40), highLeft = AlongWall(1, 100, 190);
  const std::pair<Vec3, Vec3> orders[] = {
      {lowLeft, highRight}, {highRight, lowLeft}, {highLeft, lowRight}, {lowRight, highLeft}};
  for (const auto& [first, second] : orders) {
    NewDefaultHouse(house);
    picks = {{1}, {0, AlongWall(1, 0, 0)}, {0, first}, {0, second}};
    Type("5\r\x1b");
    previews.clear();
    Run();
    const std::vector<Opening> free = OfKind(1, kFreeOpening);
    ASSERT_EQ(free.size(), 1u);
    EXPECT_NEAR(free[0].offset, 100, 1e-3);
    EXPECT_NEAR(free[0].width, 150, 1e-3);
    EXPECT_EQ(free[0].sill, 40);
    EXPECT_EQ(free[0].height, 150);
    EXPECT_EQ(free[0].cornerStep, 0);
    // The rectangle is drawn to the cursor for the second corner only.
    EXPECT_EQ(previews, (std::vector<bool>{false, false, false, true, false}));
  }
}

TEST_F(OpeningsTest, AFiguredOpeningsStepStartsAtTheSectionHeight) {
  // Two openings from one base point: the step typed, then the one offered kept.
  picks = {{2}, {0, AlongWall(2, 0, 0)}, {0, AlongWall(2, 50, 20)}, {0, AlongWall(2, 150, 220)},
           {0, AlongWall(2, 0, 0)}, {0, AlongWall(2, 200, 20)}, {0, AlongWall(2, 260, 120)}};
  Type("6\r" "21\r" "\r" "\r" "\x1b");
  Run();
  const std::vector<Opening> figured = OfKind(2, kFiguredOpening);
  ASSERT_EQ(figured.size(), 2u);
  EXPECT_NEAR(figured[0].offset, 50, 1e-3);
  EXPECT_EQ(figured[0].cornerStep, 21);
  EXPECT_EQ(figured[0].height, 200);
  EXPECT_NEAR(figured[1].width, 60, 1e-3);
  EXPECT_EQ(figured[1].cornerStep, house.wall(2).logHeight);
}

TEST_F(OpeningsTest, ALogSplitIsCentredOnThePickedHeightByHalfASection) {
  const float section = house.wall(1).logHeight;
  // One split, a refusal back to the base point, then a refusal there.
  picks = {{1}, {0, AlongWall(1, 0, 0)}, {0, AlongWall(1, 333, 77)}, {-2}};
  Type("7\r\x1b");
  WorkPlane before = g.view.plane;
  Run();
  const std::vector<Opening> splits = OfKind(1, kLogSplit);
  ASSERT_EQ(splits.size(), 1u);
  EXPECT_NEAR(splits[0].offset, 333, 1e-3);
  EXPECT_EQ(splits[0].width, 0);
  EXPECT_EQ(splits[0].sill, 77 - section / 2);
  EXPECT_EQ(splits[0].height, section);
  // The plane is raised by half a course while the base point is asked.
  WorkPlane wall;
  ASSERT_TRUE(WallPlaneOf(house, 1, wall));
  ASSERT_GE(planeHeights.size(), 2u);
  EXPECT_EQ(planeHeights[1], wall.origin.z + house.courseHeight / 2);
  EXPECT_EQ(g.view.plane.origin.z, before.origin.z);  // and the old plane is back
  EXPECT_GT(logs.count(), 0);
}

TEST_F(OpeningsTest, TypeTableRowSevenMakesTheCountSeven) {
  ASSERT_EQ(house.openingTypeCount(), 3);
  // Row 7: its width, then its name typed in the Russian alphabet.
  g.ui.alphabetMode = kAlphabetLatin;
  Type("47" "2120\r" "3140\r" "1Jryj\r" "\x1b" "\x1b" "\x1b");
  EXPECT_EQ(Run(), 27);
  ASSERT_EQ(house.openingTypeCount(), 7);
  EXPECT_EQ(house.openingTypes[6].width, 120);
  EXPECT_EQ(house.openingTypes[6].height, 140);
  EXPECT_EQ(house.openingTypes[6].name, std::string("Окно"_cp866));
  EXPECT_EQ(house.openingTypes[4].width, 0);
  EXPECT_EQ(g.ui.alphabetMode, kAlphabetLatin);
  // A name is held to 40 characters.
  Type("4" "1" "1" + std::string(45, 'a') + "\r\x1b\x1b\x1b");
  Run();
  EXPECT_EQ(house.openingTypes[0].name.size(), 40u);
  // A key other than Enter, Esc, "[" or "]" leaves the editor too.
  Type("4W");
  EXPECT_EQ(Run(), 'W');
}

TEST_F(OpeningsTest, ATypeNameStartsInTheAlphabetOfTheInterfaceLanguage) {
  struct Case {
    int language;
    const char* keys;
    std::string_view name;
  } cases[] = {{kRussian, "Jryj", "Окно"_cp866}, {kEnglish, "Door2", "Door2"}, {kPolish, "Door2", "Door2"},
               {kEnglish, "\x12Jryj", "Окно"_cp866}};  // Ctrl-R still switches to Russian
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    g.ui.uiLanguage = c.language;
    g.ui.alphabetMode = kAlphabetGreek;
    Type(std::string("41" "1") + std::string(8, '\b') + c.keys + "\r\x1b\x1b\x1b");
    Run();
    EXPECT_EQ(house.openingTypes[0].name, std::string(c.name));
    EXPECT_EQ(g.ui.alphabetMode, kAlphabetGreek);  // the user's alphabet comes back
  }
}

TEST_F(OpeningsTest, ResizingATypedOpeningGivesItASizeOfItsOwnUnderItsName) {
  // Two windows of row 1 (100 x 100); the first is resized through the dialog.
  struct Case {
    const char* name;
    std::string keys;
    float width, height;
    int typeCount;  // each size typed takes a row
  } cases[] = {
      {"item 5", "5130\r\x1b", 130, 100, 4},
      {"item 6", "6140\r\x1b", 100, 140, 4},
      {"own fields", "44130\r5140\r\x1b\x1b", 130, 140, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewDefaultHouse(house);
    house.wall(2).openings = {{.offset = 40, .sill = 30, .type = 1}, {.offset = 300, .sill = 30, .type = 1}};
    unsigned char key = 0;
    Type(c.keys);
    OpeningDialog(editor, OpeningIndex(2, 1), key);
    const Opening& resized = house.wall(2).openings[0];
    const OpeningSize size = EffectiveOpeningSize(house, resized);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
    ASSERT_GE(resized.type, 1);
    EXPECT_EQ(house.openingTypes[std::size_t(resized.type - 1)].name, std::string("Окно"_cp866));
    // The row and the other window of it keep their size.
    EXPECT_EQ(house.openingTypes[0], (OpeningType{100, 100, std::string("Окно"_cp866)}));
    EXPECT_EQ(house.wall(2).openings[1].type, 1);
    EXPECT_EQ(house.openingTypeCount(), c.typeCount);
    // The other window given the same size takes the same row; the size of
    // row 1 again gives the first window row 1, making no row.
    Type(c.keys);
    OpeningDialog(editor, OpeningIndex(2, 2), key);
    EXPECT_EQ(house.wall(2).openings[1].type, resized.type);
    EXPECT_EQ(house.openingTypeCount(), c.typeCount);
    Type(std::string("5100\r") + "6100\r\x1b");
    OpeningDialog(editor, OpeningIndex(2, 1), key);
    EXPECT_EQ(house.wall(2).openings[0].type, 1);
  }
  // A full table of types keeps the size and says why.
  NewDefaultHouse(house);
  house.openingTypes.resize(kMaxOpeningTypes, OpeningType{10, 10, "x"});
  house.wall(2).openings = {{.offset = 40, .sill = 30, .type = 1}};
  const House before = house;
  unsigned char key = 0;
  Type("5130\r \x1b");  // the space passes the message
  OpeningDialog(editor, OpeningIndex(2, 1), key);
  EXPECT_EQ(house.openingTypes, before.openingTypes);
  EXPECT_EQ(house.wall(2).openings, before.wall(2).openings);
  EXPECT_TRUE(surface.keys.empty());
}

TEST_F(OpeningsTest, ChoosingATypeShowsOnlyTheDefinedRows) {
  Type("79");  // beyond the three rows: ignored
  Type("2");
  EXPECT_EQ(ChooseOpeningType(editor, 0), 2);
  EXPECT_EQ(g.ui.items[0].label.substr(0, 10), std::string("Проем Окно"_cp866));
  Type("x");
  EXPECT_EQ(ChooseOpeningType(editor, 3), 0);
}

TEST_F(OpeningsTest, A201stOpeningInAWallIsRefusedInEveryPlacingCommand) {
  struct Case {
    const char* name;
    std::string keys;
    std::deque<ScriptedPick> picks;
  } cases[] = {
      {"typed", "11\r \x1b", {{1}, {0, {}}, {0, AlongWall(1, 10, 10)}}},
      {"free", "5\r \x1b", {{1}, {0, {}}, {0, AlongWall(1, 10, 10)}, {0, AlongWall(1, 50, 50)}}},
      {"split", "7\r \x1b", {{1}, {0, {}}, {0, AlongWall(1, 10, 10)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewDefaultHouse(house);
    house.wall(1).openings.assign(kMaxOpenings, Opening{.offset = 5, .sill = 0, .type = kFreeOpening, .width = 1, .height = 1});
    const std::vector<Opening> before = house.wall(1).openings;
    picks = c.picks;
    Type(c.keys);
    EXPECT_EQ(Run(), 27);
    EXPECT_EQ(house.wall(1).openingCount(), kMaxOpenings);
    EXPECT_EQ(prompts.empty() ? "" : g.ui.promptText[0].substr(0, 30), std::string(kTooManyOpenings.substr(0, 30)));
    EXPECT_EQ(shown.currentWall, 0);
  }
}

TEST_F(OpeningsTest, TheDialogSwapsFreeAndFiguredAndKeepsALogSplit) {
  Wall& wall = house.wall(2);
  wall.openings = {{.offset = 40, .sill = 30, .type = kFiguredOpening, .width = 80, .height = 90, .cornerStep = 7},
                   {.offset = 200, .sill = 0, .type = kLogSplit, .width = 0, .height = 14}};
  unsigned char key = 0;
  Type("3\x1b");
  OpeningDialog(editor, OpeningIndex(2, 1), key);
  EXPECT_EQ(house.wall(2).openings[0].type, kFreeOpening);
  Type("41\x1b\x1b");  // the sub-menu's item 1 does the same
  OpeningDialog(editor, OpeningIndex(2, 1), key);
  EXPECT_EQ(house.wall(2).openings[0].type, kFiguredOpening);
  Type("3\x1b");
  OpeningDialog(editor, OpeningIndex(2, 2), key);
  EXPECT_EQ(house.wall(2).openings[1].type, kLogSplit);
  // A typed opening takes the row chosen; no choice keeps it.
  house.wall(2).openings[0].type = 1;
  Type("32" "3x" "\x1b");
  OpeningDialog(editor, OpeningIndex(2, 1), key);
  EXPECT_EQ(house.wall(2).openings[0].type, 2);
  EXPECT_EQ(g.ui.items[5].shownValue, house.openingTypes[1].width);  // the row's width is shown
}

TEST_F(OpeningsTest, TheDialogEditsTheFieldsAndFollowsTheOpeningItMoved) {
  Wall& wall = house.wall(2);
  wall.openings = {{.offset = 40, .sill = 30, .type = kFreeOpening, .width = 80, .height = 90},
                   {.offset = 200, .sill = 0, .type = kFreeOpening, .width = 20, .height = 30}};
  unsigned char key = 0;
  // The first moved beyond the second: it becomes number 2, and the dialog stays on it.
  Type("8250\r" "9" "44\r" "5" "66\r" "4" "6" "12\r" "\x1b" "Q");
  OpeningDialog(editor, OpeningIndex(2, 1), key);
  EXPECT_EQ(key, 'Q');
  const Opening& moved = house.wall(2).openings[1];
  EXPECT_EQ(moved.offset, 250);
  EXPECT_EQ(moved.sill, 44);
  EXPECT_EQ(moved.width, 66);
  EXPECT_EQ(moved.cornerStep, 12);
  EXPECT_EQ(g.ui.items[2].shownValue, 2);
  EXPECT_EQ(house.wall(2).openings[0].offset, 200);
  // Item 7: the start edge goes to the picked point, in the wall's plane.
  picks = {{0, AlongWall(2, 120, 60)}};
  Type("7\x1b");
  OpeningDialog(editor, OpeningIndex(2, 2), key);
  EXPECT_NEAR(house.wall(2).openings[0].offset, 120, 1e-3);
  EXPECT_EQ(house.wall(2).openings[0].sill, 60);
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_TRUE(previews[0]);
  EXPECT_FALSE(bool(g.slots.drawCursorShape));
  EXPECT_EQ(shown.currentWall, 0);
  // An index beyond the wall's openings shows nothing.
  Type("3");
  OpeningDialog(editor, OpeningIndex(2, 3), key);
  EXPECT_EQ(key, 27);
  EXPECT_EQ(surface.keys.size(), 1u);
}

TEST_F(OpeningsTest, MovingWithTheCursorMeasuresAlongAWallOfEitherDirection) {
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed);
    NewDefaultHouse(house);
    if (reversed) std::swap(house.wall(1).yAxisBegin, house.wall(1).yAxisEnd);
    house.wall(1).openings = {{.offset = 100, .sill = 100, .type = 1}};
    picks = {{0, AlongWall(1, 120, 60)}};
    unsigned char key = 0;
    Type("7\x1b");
    OpeningDialog(editor, OpeningIndex(1, 1), key);
    EXPECT_NEAR(house.wall(1).openings[0].offset, 120, 1e-3);
    EXPECT_EQ(house.wall(1).openings[0].sill, 60);
  }
}

TEST_F(OpeningsTest, ChangingAndDeletingPickedOpenings) {
  const int before = house.wall(3).openingCount();
  // Delete: "n" keeps it, "y" deletes it.
  picks = {{OpeningIndex(3, 1)}, {OpeningIndex(3, 1)}};
  Type("3n3y\x1b");
  Run();
  EXPECT_EQ(house.wall(3).openingCount(), before - 1);
  EXPECT_EQ(kindsAsked.back(), kPickOpening);
  // Change: the dialog's Esc comes back to the menu, another key leaves the editor.
  picks = {{OpeningIndex(3, 1)}, {OpeningIndex(3, 1)}};
  Type("2\x1b" "2W");
  EXPECT_EQ(Run(), 'W');
  // A pick of no opening comes back to the menu.
  picks = {{OpeningIndex(3, 9)}};
  Type("2\x1b");
  EXPECT_EQ(Run(), 27);
}

}  // namespace
}  // namespace loghouse
