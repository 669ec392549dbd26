// The axes editor of main-menu item 1: creating, moving and deleting wall
// axes, the wall placement of an axis, the log section and end length, the
// grid of a new project, and the interface language.
#include <string>

#include "base/cp866.h"
#include "base/keys.h"
#include "base/language.h"
#include "editor/house_editor.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "ui/redraw.h"
#include "ui/work_plane.h"
#include "model/house_model.h"
#include "ui/number_ranges.h"

namespace loghouse {
namespace {

// Runs the menus that edit the plan grid and the default log section. A menu row leads to a
// command that asks for its input by pointing or typing, then hands a lambda to Change, which
// applies it to the House under a name for the change. The house is altered only in those lambdas,
// while the language, the view and the cursor are set directly. Input is gathered into locals
// first, so giving up at a prompt leaves the house as the last completed Change left it. An axis
// is known here by its set and its number in that set, counted from 1.
struct AxisTexts {
  std::string_view position, typed, newPosition, typedNew;
};
// The fields follow the order of AxisTexts: the pointing and typing prompts for a new axis, then
// the same pair for moving one.
constexpr AxisTexts kXTexts{
    "Ось стены X=Const. Укажите положение. ]-задать X;Wall axe X=Const. Show position. ]-input X;"
    "O~s ~sciany X=Const. Poka~z po~lo~zenie. ]-zadaj X"_cp866,
    "Ось стены X = ;Wall axe X=;O~s ~sciany X = "_cp866,
    " Новое положение оси стены. ]-задать X; New wall axe position. ]-input X;"
    " Nowe po~lo~zenie osi ~sciany. ]-zadaj X"_cp866,
    "X="};
constexpr AxisTexts kYTexts{
    "Ось стены Y=Const. Укажите положение. ]-задать Y;Wall axe Y=Const. Show position. ]-input Y;"
    "O~s ~sciany Y=Const. Poka~z po~lo~zenie. ]-zadaj Y"_cp866,
    "Ось стены Y = ;Wall axe Y=;O~s ~sciany Y = "_cp866,
    " Новое положение оси стены. ]-задать Y; New wall axe position. ]-input Y;"
    " Nowe po~lo~zenie osi ~sciany. ]-zadaj Y"_cp866,
    "Y="};

void Prompt(HouseEditor& e, int line, std::string_view triString) { ShowPrompt(e.edits.g, line, triString); }

// The names of the axes' changes: "ось X=Const 3;axis X=Const 3;o~s X=Const 3".
std::string AxisName(std::string_view triString, bool xConst, int number) {
  return NumberedName(EachVariantWith(triString, xConst ? " X=Const" : " Y=Const"), number);
}

// Creates axes of one set where the user points or types, until refused.
void CreateAxes(HouseEditor& e, bool xConst) {
  // Everything that differs between the two sets is chosen by xConst: the texts here, the
  // coordinate below and the set InsertAxis works on.
  const AxisTexts& t = xConst ? kXTexts : kYTexts;
  for (;;) {
    Prompt(e, 0, t.position);
    Vec3 point;
    unsigned char key = 0;
    // -2 leaves the command and -1 asks for a typed number; with other results the point itself
    // gives the position.
    const int picked = e.pick(kPickAny, point, key);
    if (picked == -2) return;
    // Only the coordinate across the axis counts: pointing at (250, 400) puts an X=Const axis at
    // 250. The same variable is the starting value when the number is typed instead.
    float position = xConst ? point.x : point.y;
    // The input runs only after -1. Refusing it ends the command, but the axes made in earlier
    // rounds stay, since each had its own Change.
    if (picked == -1 && InputNumber(e.edits.g.ui, e.edits.g.menuOps, t.typed, position, kCoordinateRange) < 0) return;
    // The new axis's number is known once it is in place.
    const EditResult r = Change(e, [&](House& h, std::string& name) {
      // InsertAxis fills this in, so the name has to be built after the call; built before it, the
      // name would speak of axis 0. The result is handed back unchanged for Change to act on.
      int number = 0;
      const EditResult inserted = InsertAxis(h, xConst, position, number);
      name = AxisName("ось;axis;o~s"_cp866, xConst, number);
      return inserted;
    });
    // A refused axis ends the loop instead of asking for another position.
    if (!r) return;
  }
}

using EditorRow = MenuRow<HouseEditor>;

// The set is a template argument, so each instance has the signature of a row handler and its
// address can stand in the constexpr table.
template <bool xConst>
RowNext CreateAxesRow(HouseEditor& e, const RowChoice&) {
  CreateAxes(e, xConst);
  return ShowAgain();
}

// The numbers shown are the axis counts of the two sets, read from the house by a function rather
// than stored in the row.
constexpr EditorRow kCreateAxisRows[] = {
    EditorRow::Title("Создать ось стены;Create wall axe;Wykonaj o~s ~sciany"_cp866),
    EditorRow::Item(1, "1", "X=Const")
        .Shows(4, 0, [](const HouseEditor& e) { return float(e.house.xAxisCount()); })
        .Runs(&CreateAxesRow<true>),
    EditorRow::Item(2, "2", "Y=Const")
        .Shows(4, 0, [](const HouseEditor& e) { return float(e.house.yAxisCount()); })
        .Runs(&CreateAxesRow<false>),
};
constexpr MenuTable<HouseEditor> kCreateAxisMenu{"create axis", kCreateAxisRows};

// The axis picked by its combined number: which set, and its number there.
struct PickedAxis {
  bool xConst = false;
  // Counted from 1; the initial 0 stands for no axis and must not reach AxisOf, which takes 1 off
  // to get the index.
  int number = 0;
};
// Gives false and leaves the axis untouched when nothing was picked, so callers return before
// using it.
bool PickAxis(HouseEditor& e, std::string_view prompt, PickedAxis& axis) {
  Prompt(e, 0, prompt);
  Vec3 point;
  unsigned char key = 0;
  const int picked = e.pick(kPickAxis, point, key);
  // There is no typed alternative here, so -1 ends the command just as 0 and -2 do.
  if (picked <= 0) return false;
  // One picked number covers both sets. Split into set and number, it stays right only while no
  // axis is added or removed.
  const AxisRef ref = SplitCombinedAxis(e.house, picked);
  axis = {ref.isXConst, ref.number};
  return true;
}

// Callers pass the House their lambda receives, so the edit lands in the one Change hands over.
// Number 3 is element 2; the range is not checked, so the axis must come from a successful
// PickAxis.
WallAxis& AxisOf(House& house, const PickedAxis& axis) {
  return (axis.xConst ? house.xAxes : house.yAxes)[std::size_t(axis.number - 1)];
}

std::string AxisName(std::string_view triString, const PickedAxis& axis) {
  return AxisName(triString, axis.xConst, axis.number);
}

void ChangeAxisPosition(HouseEditor& e) {
  PickedAxis axis;
  if (!PickAxis(e, " Изменить положение оси стены; Change wall axe position; Zmie~n po~o~zenie osi ~sciany"_cp866, axis))
    return;
  // The texts can be chosen only now, because the first pick decides which set the axis belongs
  // to.
  const AxisTexts& t = axis.xConst ? kXTexts : kYTexts;
  Prompt(e, 0, t.newPosition);
  Vec3 point;
  unsigned char key = 0;
  const int picked = e.pick(kPickAny, point, key);
  if (picked == -2) return;
  float position = axis.xConst ? point.x : point.y;
  if (picked == -1 && InputNumber(e.edits.g.ui, e.edits.g.menuOps, t.typedNew, position, kCoordinateRange) < 0) return;
  // The axes keep their numbers, even when one is moved past its neighbour.
  Change(e, AxisName("положение оси;position of axis;po~lo~zenie osi"_cp866, axis), [&](House& h) {
    // Only the coordinate is written; the side on which walls lie stays as it was.
    AxisOf(h, axis).coord = position;
    return kEditDone;
  });
}

void DeleteAxisCommand(HouseEditor& e) {
  PickedAxis axis;
  if (!PickAxis(e, " Удалить ось стены; Delete wall axe; Usu~n o~s ~sciany"_cp866, axis)) return;
  // Both refusals come before the question, so nobody confirms a deletion that is then turned
  // down. An axis with walls and beams is reported for its walls.
  if (WallEndsOnAxis(e.house, axis.xConst, axis.number) > 0) return ShowRefusal(e, {false, kAxisHasWalls});
  if (BeamsOnAxis(e.house, axis.xConst, axis.number) > 0) return ShowRefusal(e, {false, kAxisHasBeams});
  if (!AskYes(e, " Удалить ось стены? (Y/N); Delete wall axe? (Y/N); Usu~n o~s ~sciany? (Y/N)"_cp866)) return;
  // The result of DeleteAxis goes back through Change, so it can still refuse after the user has
  // agreed.
  Change(e, AxisName("удаление оси;deleting axis;usuni~ecie osi"_cp866, axis),
         [&](House& h) { return DeleteAxis(h, axis.xConst, axis.number); });
}

void WallPlacement(HouseEditor& e) {
  PickedAxis axis;
  if (!PickAxis(e, " Изменить прилегание стены к оси; Change wall position; Zmie~n przyleganie ~sciany do osi"_cp866,
                axis))
    return;
  // Each press of space is a Change of its own, so the steps already taken remain when the loop
  // ends. The picked axis stays valid throughout, as stepping the side renumbers nothing.
  for (;;) {
    Prompt(e, 0, " Пробел - изменить,  ] - оставить; Space - change,  ] - cansel; Spacja - zmie~n, ] - pozostaw"_cp866);
    // Any key other than space leaves, not just the one the prompt names.
    if (ReadAnyKey(e.edits.g.menuOps) != keys::kSpace) return;
    Change(e, AxisName("прилегание стены к оси;wall side of axis;przyleganie ~sciany do osi"_cp866, axis),
           [&](House& h) {
             StepAxisSide(AxisOf(h, axis));
             return kEditDone;
           });
  }
}

void ChangeWallWidth(HouseEditor& e) {
  Prompt(e, 0, "Изменить толщину стены;Change wall width;Zmie~n grubo~s~c ~sciany"_cp866);
  Vec3 point;
  unsigned char pickKey = 0;
  const int wall = e.pick(kPickWall, point, pickKey);
  // The upper bound matters as well, since the number is used to look up the wall on the next
  // line.
  if (wall <= 0 || wall > e.house.wallCount()) return;
  float width = e.house.wall(wall).logWidth;
  if (InputNumber(e.edits.g.ui, e.edits.g.menuOps, "Ширина сечения бревна;Wall width;Szeroko~s~c przekroju bala"_cp866, width, kSectionRange) < 0)
    return;
  Change(e, NumberedName("ширина стены;width of wall;grubo~s~c ~sciany"_cp866, wall), [&](House& h) {
    // Sets the width of this wall alone; the default width belongs to the other row of the
    // section-width menu.
    h.wall(wall).logWidth = width;
    return kEditDone;
  });
}

// The section-width sub-menu: any key but its items goes back to the axes editor.
constexpr EditorRow kSectionWidthRows[] = {
    EditorRow::Title("Ширина сечения бревна;Wall width;Szeroko~s~c przekroju bala"_cp866),
    EditorRow::Item(1, "1", "Текущая ширина сечения;Current wall width;Bie~z~aca szeroko~s~c przekroju"_cp866)
        .Typed(4, 1, [](const HouseEditor& e) { return e.house.settings.defaultLogWidth; })
        .Runs([](HouseEditor& e, const RowChoice& choice) {
          Change(e, "ширина сечения бревна;log width;szeroko~s~c przekroju bala"_cp866, [&](House& h) {
            // Changes the default, which the axis and beam outlines use as their thickness. The
            // widths held by the walls are not written here.
            h.settings.defaultLogWidth = choice.typed;
            return kEditDone;
          });
          return ShowAgain();
        }),
    EditorRow::Item(2, "2", "Изменить толщину стены;Change wall width;Zmie~n grubo~s~c ~sciany"_cp866)
        .Runs(&RowCommand<&ChangeWallWidth>),
};
constexpr MenuTable<HouseEditor> kSectionWidthMenu{"section width", kSectionWidthRows};

// An axis count for the new project, asked again until it is 2..50.
bool AskAxisCount(HouseEditor& e, std::string_view prompt, int& count) {
  for (;;) {
    // The input range is wider than the accepted counts, so 1 or 60 can reach the test below and
    // be answered with a refusal. The count keeps the typed value for the next round.
    if (InputInteger(e.edits.g.ui, e.edits.g.menuOps, prompt, count, NumberRange{0, 1000}) < 0) return false;
    if (count >= 2 && count <= kMaxAxesPerSet) return true;
    ShowRefusal(e, {false, kTooFewAxes});
  }
}

// Refusing a length or an axis count abandons the new project, while refusing a section prompt
// just keeps its value. All answers are held in locals until the single Change at the end.
void NewProject(HouseEditor& e) {
  MenuUi& ui = e.edits.g.ui;
  MenuOps& ops = e.edits.g.menuOps;
  if (!AskYes(e, "Создать сетку для нового проекта (Y/N) ?;Make the grid of a new project (Y/N) ?;"
                 "Wykonaj siatk~e dla nowego projektu (Y/N) ?"_cp866))
    return;
  float lengthX = 600;
  int nx = e.house.xAxisCount(), ny = e.house.yAxisCount();
  if (InputNumber(ui, ops, "Длина по X;Length along X;D~lugo~s~c по X"_cp866, lengthX, kLengthRange) < 0) return;
  if (!AskAxisCount(e, "Стен X=Const;Walls X=Const;~Scian X=Const"_cp866, nx)) return;
  // The Y prompt starts from the X answer, so typing 800 for X offers 800 for Y.
  float lengthY = lengthX;
  if (InputNumber(ui, ops, "Длина по Y;Length along Y;D~lugo~s~c по Y"_cp866, lengthY, kLengthRange) < 0) return;
  if (!AskAxisCount(e, "Стен Y=Const;Walls Y=Const;~Scian Y=Const"_cp866, ny)) return;
  // AskAxisCount took only counts the grid accepts.
  HouseSettings s = e.house.settings;
  // A refused prompt keeps the value it started from.
  InputNumber(ui, ops, "Ширина сечения бревна;Log width;Grubo~s~c przekroju bala"_cp866, s.defaultLogWidth, kSectionRange);
  InputNumber(ui, ops, "Высота сечения бревна;Log height;Wysoko~s~c przekroju bala"_cp866, s.defaultLogHeight, kSectionRange);
  InputNumber(ui, ops, "Выпуск бревен;End length;Wyst~ep ko~nc~ow bali"_cp866, s.defaultLogEndProjection, kCoordinateRange);
  InputInteger(ui, ops,
               "Число венцов в первом ярусе стен;Courses in the first row of walls;"
               "Liczba wie~nc~ow w pierwszym stosie ~scian"_cp866,
               s.defaultUpperCourse, kCourseRange);
  // An unacceptable course count is replaced by the default instead of being asked for again.
  if (!CourseNumberAccepted(e, s.defaultUpperCourse)) s.defaultUpperCourse = kDefaultCoursesInFirstTier;
  // The grid first: its course height follows the section height it was asked with.
  const EditResult r = Change(e, "новый проект;new project;nowy projekt"_cp866, [&](House& h) {
    // The settings are copied only if the grid was made, so a refused grid leaves the old ones in
    // place.
    const EditResult grid = NewProjectGrid(h, lengthX, nx, lengthY, ny);
    if (grid) h.settings = s;
    return grid;
  });
  // Zero shows the walls without a filter. A number kept from the old project could name a wall
  // the new one does not have.
  if (r) e.edits.view.currentWall = 0;
}

void ChangeSectionHeight(HouseEditor& e, float height) {
  Change(e, "высота сечения бревна;log height;wysoko~s~c przekroju bala"_cp866, [&](House& h) {
    SetSectionHeight(h, height);
    return kEditDone;
  });
  SetCursorSteps(e.edits.g.cursor, kHouseCursorStep);
  // Read after Change, so the vertical step takes the course height as the change left it, and set
  // after SetCursorSteps so that the general step does not replace it.
  e.edits.g.cursor.stepZ = e.house.courseHeight;
}

// Item 9: the next interface language, and the axis letters of its alphabet.
void NextLanguageWithLetters(HouseEditor& e) {
  MenuUi& ui = e.edits.g.ui;
  // The language moves on first, because the letters below are chosen by the new one: 0 takes the
  // Russian letters, the others the Latin.
  ui.uiLanguage = NextLanguage(ui.uiLanguage);
  const std::string letters = ui.uiLanguage == 0 ? RussianAxisLetters() : LatinAxisLetters();
  // English and Polish share the letters: the picture is drawn again all the same.
  if (letters == e.house.axisLetters) {
    // Nothing in the house differs, so there is no Change to make, yet the texts on the screen are
    // in another language.
    RedrawAll(e.edits.g);
    return;
  }
  Change(e, "буквы осей;axis letters;litery osi"_cp866, [&](House& h) {
    h.axisLetters = letters;
    return kEditDone;
  });
}

constexpr EditorRow kAxesRows[] = {
    EditorRow::Title("Оси стен;Wall axis;O~s ~sciany"_cp866),
    EditorRow::Item(1, "1", "Создать ось;Create;Wykonaj"_cp866)
        .Runs([](HouseEditor& e, const RowChoice&) {
          // AfterSubMenu turns the sub-menu's result into what this menu does next; the
          // section-width row drops that result and shows this menu again.
          return AfterSubMenu(RunMenu(e.edits.g.ui, e.edits.g.menuOps, kCreateAxisMenu, e));
        })
        .Opens("create axis"),
    EditorRow::Item(2, "2", "Изменить;Change;Zmie~n"_cp866).Runs(&RowCommand<&ChangeAxisPosition>),
    EditorRow::Item(3, "3", "Удалить;Delete;Usu~n"_cp866).Runs(&RowCommand<&DeleteAxisCommand>),
    EditorRow::Item(4, "4", "Прилегание стены;Wall side;Po~lo~zenie"_cp866).Runs(&RowCommand<&WallPlacement>),
    EditorRow::Item(5, "5", "Ширина сечения бревна;Log width;Grubo~s~c przekroju bala"_cp866)
        .Shows(4, 1, [](const HouseEditor& e) { return e.house.settings.defaultLogWidth; })
        .Runs([](HouseEditor& e, const RowChoice&) {
          RunMenu(e.edits.g.ui, e.edits.g.menuOps, kSectionWidthMenu, e);
          return ShowAgain();
        })
        .Opens("section width"),
    EditorRow::Item(6, "6", "Высота сечения бревна;Log height;Wysoko~s~c przekroju bala"_cp866)
        .Typed(4, 1, [](const HouseEditor& e) { return e.house.settings.defaultLogHeight; })
        .Runs([](HouseEditor& e, const RowChoice& choice) {
          ChangeSectionHeight(e, choice.typed);
          return ShowAgain();
        }),
    EditorRow::Item(7, "7", "Выпуск бревен;End length;Wyst~ep ko~nc~ow bali"_cp866)
        .Typed(4, 1, [](const HouseEditor& e) { return e.house.settings.defaultLogEndProjection; })
        .Runs([](HouseEditor& e, const RowChoice& choice) {
          Change(e, "выпуск бревен;log end length;wyst~ep ko~nc~ow bali"_cp866, [&](House& h) {
            h.settings.defaultLogEndProjection = choice.typed;
            return kEditDone;
          });
          return ShowAgain();
        }),
    EditorRow::Item(8, "8", "Новый проект;New project;Nowa siatka"_cp866).Runs(&RowCommand<&NewProject>),
    EditorRow::Item(9, "9", "Русский-English-Polska"_cp866)
        .Shows(4, 1, [](const HouseEditor& e) { return float(e.edits.g.ui.uiLanguage); })
        .Runs(&RowCommand<&NextLanguageWithLetters>),
};
// The names given to Opens in the rows match the names of the sub-menu tables, so a renamed table
// needs its row changed too.
constexpr MenuTable<HouseEditor> kAxesMenu{"axes", kAxesRows};

}  // namespace

void ListAxesMenus(std::vector<ListedMenu>& menus) {
  // The tables are local to this source, so a new one has to be added to this list to be reported.
  for (const MenuTable<HouseEditor>* table : {&kAxesMenu, &kCreateAxisMenu, &kSectionWidthMenu})
    menus.push_back(ListMenu(*table));
}

void AxesEditor(HouseEditor& e, unsigned char& key) {
  if (e.edits.g.view.shadedView != 0) {
    // Shading is turned off before the menu starts and is not restored on return; the redraw is
    // spent only when the view really changes.
    e.edits.g.view.shadedView = 0;
    RedrawAll(e.edits.g);
  }
  // The key that ended the menu is passed back for the caller to act on.
  key = RunMenu(e.edits.g.ui, e.edits.g.menuOps, kAxesMenu, e).key;
}

}  // namespace loghouse
