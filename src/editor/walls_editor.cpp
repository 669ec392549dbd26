// The walls editor of main-menu item 2: walls created between picked grid
// nodes, changed through their tier dialog and deleted, and the four
// house-wide switches of the corner construction.
#include <string>

#include "base/cp866.h"
#include "editor/house_editor.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "ui/redraw.h"
#include "model/house_model.h"
#include "ui/number_ranges.h"

namespace loghouse {
namespace {

// Runs the walls menu: its commands pick nodes or walls in the picture, ask for what is still
// needed and then edit the house. Creating, deleting and the four corner switches go through
// Change, which takes a name for the edit and a function that works on the house it is given.
// Picks come back as numbers, and the commands here take zero or less as a refusal and leave the
// house alone. Changing a wall's tiers, beams and dowels is handed to other dialogs, whose results
// pass through AfterSubMenu.
void Prompt(HouseEditor& e, std::string_view triString) { ShowPrompt(e.edits.g, 0, triString); }

int PickNode(HouseEditor& e, std::string_view prompt) {
  Prompt(e, prompt);
  Vec3 point;
  unsigned char key = 0;
  // Only the node number is used; the picked point and the key are dropped.
  return e.pick(kPickNode, point, key);
}

// Creates walls between picked nodes until a pick is refused.
void CreateWalls(HouseEditor& e) {
  MenuOps& ops = e.edits.g.menuOps;
  // Each round makes at most one wall. A refused pick or count, a wrong key for a wall through one
  // node, or a failed change ends the command.
  for (;;) {
    const int start = PickNode(e, "Стена. Укажите узел начала;Wall. Show the start node;~Sciana. Poka~z w~egie~l pocz~atku"_cp866);
    if (start <= 0) return;
    const int end = PickNode(e, "Стена. Укажите узел конца;Wall. Show the end node;~Sciana. Poka~z w~egie~l ko~nca"_cp866);
    if (end <= 0) return;
    // The typed count becomes the house's default with the wall it is typed for.
    int courses = e.house.settings.defaultUpperCourse;
    // The count starts from the house's default and is edited in place; a negative result leaves
    // the command with the house untouched.
    if (InputInteger(e.edits.g.ui, ops,
                     "Число венцов в первом ярусе стены;Courses in the first row of the wall;"
                     "Liczba wie~nc~ow w pierwszym stosie ~sciany"_cp866,
                     courses, kCourseRange) < 0)
      return;
    if (!CourseNumberAccepted(e, courses)) return;
    const NodeWall nodes = NodeWallOf(e.house, start, end);
    // Stays 0 unless the two nodes leave the class open, that is, when they are the same node or
    // lie on a diagonal.
    int wallClass = 0;
    if (nodes.pair == NodePair::sameNode) {
      Prompt(e, "Стена через один узел. 1 - X=Const, 2 - Y=Const;Wall through one node. 1 - X=Const, 2 - Y=Const;"
                "~Sciana przez jeden w~egie~l. 1 - X=Const, 2 - Y=Const"_cp866);
      const unsigned char key = ReadAnyKey(ops);
      if (key != '1' && key != '2') return;
      // Turns the digit into the class number: '2' - '0' is 2.
      wallClass = key - '0';
    } else if (nodes.pair == NodePair::diagonal) {
      Prompt(e, "Стена 1 - голубая, 2 - желтая;Wall 1 - blue, 2 - yellow;"_cp866);
      const unsigned char key = ReadAnyKey(ops);
      if (key != '1' && key != '2') continue;  // no wall, and the next one is asked for
      wallClass = key - '0';
    }
    // The new default and the new wall form a single change. The default is set first, because the
    // typed count reaches AddAxisWallOfNodes only through the house. The name is filled in here,
    // since the wall's number is not known before the wall is added.
    const EditResult r = Change(e, [&](House& h, std::string& name) {
      h.settings.defaultUpperCourse = courses;
      int number = 0;
      const EditResult added = AddAxisWallOfNodes(h, nodes, wallClass, number);
      name = NumberedName("стена;wall;~sciana"_cp866, number);
      return added;
    });
    if (!r) return;
  }
}

int PickWall(HouseEditor& e, std::string_view prompt) {
  Prompt(e, prompt);
  Vec3 point;
  unsigned char key = 0;
  const int wall = e.pick(kPickWall, point, key);
  // A number past the last wall becomes 0, so callers need just one test: with 4 walls, 5 gives 0.
  // Negative results pass through unchanged.
  return wall > e.house.wallCount() ? 0 : wall;
}

void DeleteWallCommand(HouseEditor& e) {
  const int wall = PickWall(e, " Удалить стену; Delete wall; Usu~n ~scian~e"_cp866);
  if (wall <= 0) return;
  if (!AskYes(e, " Удалить стену? (Y/N); Delete wall? (Y/N); Usu~n ~scian~e? (Y/N)"_cp866)) return;
  const EditResult r = Change(e, NumberedName("удаление стены;deleting wall;usuni~ecie ~sciany"_cp866, wall),
                             [&](House& h) { return DeleteWall(h, wall); });
  // Runs only after a successful deletion, so that the view settings are not adjusted for a wall
  // that is still there.
  if (r) FollowDeletedWall(e.edits.view, wall);
}

// Item 2: the tier dialog of a picked wall.
RowNext ChangeWallRow(HouseEditor& e, const RowChoice&) {
  const int wall = PickWall(e, " Изменить стену; Change wall;Zmie~n ~scian~e"_cp866);
  if (wall <= 0) return ShowAgain();
  const MenuResult result = TierDialog(e, wall);
  RedrawAll(e.edits.g);  // the picked wall's mark goes
  return AfterSubMenu(result);
}

// The four switches of the corner construction, each one change.
template <void (*flip)(HouseSettings&)>
RowNext Toggle(HouseEditor& e, std::string_view name) {
  // The flip function is a template argument, so each switch shares this one path and the row only
  // supplies the function and the name of the change.
  Change(e, name, [](House& h) {
    flip(h.settings);
    return kEditDone;
  });
  return ShowAgain();
}

// Swaps 1 and 2: 3 - 1 is 2 and 3 - 2 is 1. It needs one of these two values to start from.
void FlipFirstCourse(HouseSettings& s) { s.firstCourseDirection = 3 - s.firstCourseDirection; }
void FlipBottomHalf(HouseSettings& s) { s.bottomLogHalf = 1 - s.bottomLogHalf; }
void FlipTopHalf(HouseSettings& s) { s.topLogHalf = 1 - s.topLogHalf; }
// Steps from 0 to 1, then to -1, then back to 0; a value outside these three also goes to 0.
void StepCrossCuts(HouseSettings& s) { s.crossCutMode = s.crossCutMode == 0 ? 1 : s.crossCutMode == 1 ? -1 : 0; }

using EditorRow = MenuRow<HouseEditor>;

// The labels of rows 6 to 9 name the state the house has now, not what choosing the row will do:
// while bottomLogHalf is 1, row 7 reads "Bottom log half".
constexpr EditorRow kWallsRows[] = {
    EditorRow::Title("Стены;Walls;~Sciana"_cp866),
    EditorRow::Item(1, "1", "Создать;Create;Wykonaj"_cp866).Runs(&RowCommand<&CreateWalls>),
    EditorRow::Item(2, "2", "Изменить;Change;Zmie~n"_cp866).Runs(&ChangeWallRow),
    EditorRow::Item(3, "3", "Удалить;Delete;Usu~n"_cp866).Runs(&RowCommand<&DeleteWallCommand>),
    EditorRow::Item(4, "4", "Балка;Beam;Belka"_cp866)
        .Runs([](HouseEditor& e, const RowChoice&) { return AfterSubMenu(BeamsMenu(e)); })
        .Opens("beams"),
    EditorRow::Item(5, "5", "Нагель;Dowel;Tybel"_cp866)
        .Runs([](HouseEditor& e, const RowChoice&) { return AfterSubMenu(DowelsMenu(e)); })
        .Opens("dowels"),
    EditorRow::Item(6, "6", "Нижнее бревно голубое;Lowest log blue;Dolny bal X=Const"_cp866)
        .LabelFrom([](const HouseEditor& e) {
          return std::string(e.house.settings.firstCourseDirection == 2
                                 ? "Нижнее бревно желтое;Lowest log yellow;Dolny bal Y=Const"_cp866
                                 : "Нижнее бревно голубое;Lowest log blue;Dolny bal X=Const"_cp866);
        })
        .Runs([](HouseEditor& e, const RowChoice&) {
          return Toggle<&FlipFirstCourse>(e, "нижнее бревно;lowest log;dolny bal"_cp866);
        }),
    EditorRow::Item(7, "7", "Нижнее бревно полное;Bottom log whole;Dolny bal pe~lny"_cp866)
        .LabelFrom([](const HouseEditor& e) {
          return std::string(e.house.settings.bottomLogHalf == 1
                                 ? "Нижнее бревно-половина;Bottom log half;Dolny bal po~l~owka"_cp866
                                 : "Нижнее бревно полное;Bottom log whole;Dolny bal pe~lny"_cp866);
        })
        .Runs([](HouseEditor& e, const RowChoice&) {
          return Toggle<&FlipBottomHalf>(e, "нижнее бревно-половина;bottom log half;dolny bal po~l~owka"_cp866);
        }),
    EditorRow::Item(8, "8", "Верхнее бревно полное;Top log whole;G~orny bal pe~lny"_cp866)
        .LabelFrom([](const HouseEditor& e) {
          return std::string(e.house.settings.topLogHalf == 1
                                 ? "Верхнее бревно-половина;Top log half;G~orny bal po~l~owka"_cp866
                                 : "Верхнее бревно полное;Top log whole;G~orny bal pe~lny"_cp866);
        })
        .Runs([](HouseEditor& e, const RowChoice&) {
          return Toggle<&FlipTopHalf>(e, "верхнее бревно-половина;top log half;g~orny bal po~l~owka"_cp866);
        }),
    EditorRow::Item(9, "9", "Поперечные вырезы двойные;Corner notches double;Zaci~ecia w~eg~lowe"_cp866)
        .LabelFrom([](const HouseEditor& e) {
          const int mode = e.house.settings.crossCutMode;
          // A mode other than 1 or -1 is shown as double notches.
          return std::string(mode == 1    ? "Поперечные вырезы снизу;Corner notches from below;Zaci~ecia dolny"_cp866
                             : mode == -1 ? "Поперечные вырезы сверху;Corner notches from above;Zaci~ecia g~orny"_cp866
                                          : "Поперечные вырезы двойные;Corner notches double;Zaci~ecia w~eg~lowe"_cp866);
        })
        .Runs([](HouseEditor& e, const RowChoice&) {
          return Toggle<&StepCrossCuts>(e, "поперечные вырезы;corner notches;zaci~ecia w~eg~lowe"_cp866);
        }),
};
constexpr MenuTable<HouseEditor> kWallsMenu{"walls", kWallsRows};

}  // namespace

void ListWallsMenus(std::vector<ListedMenu>& menus) { menus.push_back(ListMenu(kWallsMenu)); }

void WallsEditor(HouseEditor& e, unsigned char& key) {
  // The walls are edited in the unshaded picture. Shading is switched off before the menu opens,
  // with a redraw only if it was on, and it is not switched back on afterwards.
  if (e.edits.g.view.shadedView != 0) {
    e.edits.g.view.shadedView = 0;
    RedrawAll(e.edits.g);
  }
  key = RunMenu(e.edits.g.ui, e.edits.g.menuOps, kWallsMenu, e).key;
}

}  // namespace loghouse
