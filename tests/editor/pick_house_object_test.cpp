// Picking on the new house with the cursor driven by key scripts: the kinds
// and their letters, Space with and without a kind, typed coordinates, the
// snap points and the cursor moves, the hint line, and nothing to pick.
#include "editor/pick_house_object.h"

#include <gtest/gtest.h>

#include "base/cp866.h"
#include "base/language.h"
#include "drawings/house_view.h"
#include "editor/house_editor.h"
#include "model/house_model.h"
#include "model/log_generation.h"
#include "support/cursor_rig.h"
#include "support/golden.h"

namespace loghouse {
namespace {

class HousePickTest : public ::testing::Test {
 protected:
  HousePickTest() {
    NewDefaultHouse(house);
    GenerateLogs(house, logs);
    ShownPicture(*rig.g).draw = [this](Graphics& g, DrawingSink& sink) { DrawHouse(sink, picture, house, shown, logs, g.view); };
    ShownPicture(*rig.g).extents = [](Graphics& g) { return DrawingExtents(g); };
    rig.g->cursor.stepZ = house.courseHeight;
    RedrawAll(*rig.g);
  }
  // Puts the cursor on world point (x, y, 0), then picks with `script`.
  PickResult Pick(PickKind kind, float x, float y, const std::string& script) {
    GenerateLogs(house, logs);
    rig.g->cursor.pos = {x, y, 0};
    rig.Script(script);
    return PickHouseObject(*rig.g, house, logs, shown.currentWall, scratch, kind, point, key);
  }
  test_support::CursorRig rig;
  House house;
  HouseViewSettings shown;
  LogTable logs;
  Drawing picture, scratch;
  Vec3 point;
  Key key = 0;
};

struct LetterCase {
  const char* name;
  PickKind kind;
  float x, y;
  const char* script;
  PickResult expected;
  Key key;
};

class PickByLetter : public HousePickTest, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(PickByLetter, ChooseTheKind) {
  const LetterCase& c = GetParam();
  EXPECT_EQ(Pick(c.kind, c.x, c.y, c.script), c.expected);
  EXPECT_EQ(key, c.key);
}

INSTANTIATE_TEST_SUITE_P(
    NewHouse, PickByLetter,
    ::testing::Values(LetterCase{"SpaceWithAxisKindPicksAnAxis", PickKind::axis, 583, 200, "<Space>", 4, 'I'},
                      LetterCase{"SpaceWithoutKindIsTheFreePoint", PickKind::any, 583, 200, "<Space>", 0, ' '},
                      LetterCase{"WallWithKindAny", PickKind::any, 578, 200, "W", 2, 'W'},
                      LetterCase{"LowerCaseLetter", PickKind::any, 578, 200, "w", 2, 'w'},
                      LetterCase{"CyrillicOnTheWKeyGivesNothing", PickKind::any, 578, 200, "ц", kPickNothing, 0xE6},
                      LetterCase{"DoorOfWallThree", PickKind::any, 420, 40, "q", 402, 'q'},
                      LetterCase{"SecondDowelOfWallOne", PickKind::dowel, 20, 245, "<Space>", 2, 'N'},
                      LetterCase{"Beam", PickKind::any, 260, 200, "L", 2, 'L'},
                      LetterCase{"EscRefuses", PickKind::wall, 578, 200, "<Esc>", kPickRefused, keys::kEsc},
                      LetterCase{"BracketRefuses", PickKind::any, 578, 200, "[", kPickRefused, '['},
                      LetterCase{"EnterIsNothing", PickKind::wall, 578, 200, "<Enter>", kPickNothing, keys::kEnter},
                      LetterCase{"OtherLetterIsNothing", PickKind::any, 578, 200, "A", kPickNothing, 'A'}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HousePickTest, TheEditorsPickTakesOnlyTheKindItAskedFor) {
  // An editor asking for an axis gets nothing for a log or an opening, whose
  // numbers are no axis numbers; Space and the axis letter still pick the axis.
  EditPath edits{*rig.g, house, logs, shown, {}, {}};
  HouseEditor editor = MakeHouseEditor(edits, scratch);
  struct Case {
    const char* script;
    int expected;
  } cases[] = {{"H", kPickNothing}, {"q", kPickNothing}, {"W", kPickNothing}, {"I", 4}, {"<Space>", 4}};
  for (const Case& c : cases) {
    rig.g->cursor.pos = {583, 200, 0};
    rig.Script(c.script);
    Vec3 at;
    unsigned char typed = 0;
    EXPECT_EQ(editor.pick(kPickAxis, at, typed), c.expected) << c.script;
  }
}

TEST_F(HousePickTest, ANodeSnapsThePointAndTheCursor) {
  EXPECT_EQ(Pick(PickKind::any, 570, 380, "J"), 4);
  EXPECT_FLOAT_EQ(point.x, 580);
  EXPECT_FLOAT_EQ(point.y, 400);
  EXPECT_FLOAT_EQ(rig.g->cursor.pos.x, 580);
  EXPECT_FLOAT_EQ(rig.g->cursor.pos.y, 400);
}

TEST_F(HousePickTest, AWallOrAxisKeepsTheCursorWhereItWas) {
  EXPECT_EQ(Pick(PickKind::wall, 578, 200, "<Space>"), 2);
  EXPECT_FLOAT_EQ(point.x, 578);
  EXPECT_FLOAT_EQ(point.y, 200);
  EXPECT_FLOAT_EQ(rig.g->cursor.pos.x, 578);
}

TEST_F(HousePickTest, ALogGivesItsUndersideAndStaysMarked) {
  shown.currentWall = 1;
  const PickResult index = Pick(PickKind::log, 400, 40, "H");  // nearer to wall 3, which does not count
  ASSERT_GT(index, 0);
  const Log& log = logs.logs[std::size_t(index - 1)];
  EXPECT_EQ(log.wall, 1);
  EXPECT_FLOAT_EQ(point.z, log.z - log.height / 2);
  EXPECT_FLOAT_EQ(rig.g->cursor.pos.z, point.z);
  EXPECT_GT(std::count(rig.Window().begin(), rig.Window().end(), rig.platform->render.curPixel), 0);
}

TEST_F(HousePickTest, TheFlashedLogStaysMarkedGolden) {
  rig.g->view.viewMatrix = LoadStandardView(8);
  ApplyViewMatrix(rig.g->view);
  FitAll(*rig.g);
  // The cursor lifted to the sixth course of wall 3 (along X at Y = 30), picked with Space.
  const PickResult index = Pick(PickKind::log, 300, 37, "<Shift-Up><Shift-Up><Shift-Up><Shift-Up><Shift-Up><Space>");
  ASSERT_GT(index, 0);
  EXPECT_EQ(key, 'H');
  EXPECT_EQ(logs.logs[std::size_t(index - 1)].wall, 3);
  EXPECT_EQ(logs.logs[std::size_t(index - 1)].course, 6);
  // The window's rows run from the bottom up.
  const int width = rig.platform->render.bufW, height = rig.platform->render.bufH;
  std::vector<std::uint32_t> picture;
  for (int y = height - 1; y >= 0; --y)
    picture.insert(picture.end(), rig.Window().begin() + std::ptrdiff_t(y) * width,
                   rig.Window().begin() + std::ptrdiff_t(y + 1) * width);
  EXPECT_EQ(test_support::CompareWithGolden("pick_flashed_log", width, height, picture), "");
}

TEST_F(HousePickTest, TypedCoordinatesStartFromTheCursor) {
  EXPECT_EQ(Pick(PickKind::wall, 100, 200, "G12<Enter>-3.5<Enter><Enter>"), kPickFreePoint);
  EXPECT_EQ(key, 'G');
  EXPECT_FLOAT_EQ(point.x, 12);
  EXPECT_FLOAT_EQ(point.y, -3.5f);
  EXPECT_FLOAT_EQ(point.z, 0);  // empty: the cursor's
  EXPECT_FLOAT_EQ(rig.g->cursor.pos.x, 100);  // the cursor does not move
}

TEST_F(HousePickTest, AHouseWithoutBeamsGivesNothingAndNothingFlashes) {
  house.beams.clear();
  GenerateLogs(house, logs);
  RedrawAll(*rig.g);
  const auto before = rig.Window();
  EXPECT_EQ(Pick(PickKind::any, 260, 200, "L"), kPickNothing);
  // The panel and the hint changed; the drawing area did not.
  const int width = rig.platform->render.bufW, height = rig.platform->render.bufH;
  int changed = 0;
  for (int y = 0; y < rig.g->view.drawBottom; ++y) {  // the buffer's rows run from the bottom up
    const std::size_t row = std::size_t(height - 1 - y) * std::size_t(width);
    for (int x = 0; x < width; ++x) changed += before[row + std::size_t(x)] != rig.Window()[row + std::size_t(x)];
  }
  EXPECT_EQ(changed, 0);

}

TEST_F(HousePickTest, TheHintOfTheKindIsOnLineOne) {
  Pick(PickKind::opening, 0, 0, "<Esc>");
  EXPECT_EQ(rig.g->ui.promptText[1], PickHint(PickKind::opening));
  EXPECT_EQ(LabelVariant(PickHint(PickKind::opening), 0), std::string(" Q-проем"_cp866));
}

}  // namespace
}  // namespace loghouse
