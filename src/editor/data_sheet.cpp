// The data sheet of main-menu item 6: the numbers of any object picked with
// the cursor, with the dialog of walls, openings, dowels and beams, the
// positions of a node's and an axis's axes, and a log's sizes and place.
#include <string>

#include "base/cp866.h"
#include "base/keys.h"
#include "base/number_text.h"
#include "drawings/house_view.h"
#include "editor/house_editor.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "ui/redraw.h"
#include "model/house_model.h"
#include "ui/number_ranges.h"

namespace loghouse {
namespace {

// Asks a new position for X=Const (xConst) or Y=Const axis `number`; the logs follow.
void AskAxisPosition(HouseEditor& e, std::string_view prompt, bool xConst, int number) {
  // Axis numbers count from 1 and the vectors from 0, so axis 1 is element 0. The callers must
  // pass a number that exists, because nothing here tests it.
  float position = (xConst ? e.house.xAxes : e.house.yAxes)[std::size_t(number - 1)].coord;
  // Any answer but 1 leaves before `Change`, so the house stays as it was.
  if (InputNumber(e.edits.g.ui, e.edits.g.menuOps, prompt, position, kCoordinateRange) != 1) return;
  const std::string name = NumberedName(xConst ? "положение оси X=Const;position of axis X=Const;po~lo~zenie osi X=Const"_cp866
                                               : "положение оси Y=Const;position of axis Y=Const;po~lo~zenie osi Y=Const"_cp866,
                                        number);
  // The closure looks the axis up again in the house it is handed, so the new coordinate is
  // written there and not through a reference taken before the change.
  Change(e, name, [&](House& h) {
    // The axes keep their numbers, as when moved in the axes editor.
    (xConst ? h.xAxes : h.yAxes)[std::size_t(number - 1)].coord = position;
    return kEditDone;
  });
}

// A node's sheet: the positions of its two axes, each typed anew.
struct NodeRun {
  HouseEditor& e;
  int node;
  // The axis numbers are found once, when the sheet opens. The coordinates are read from the house
  // each time a row is shown, so a newly typed position appears at once.
  NodeAxes axes;
};
using NodeRow = MenuRow<NodeRun>;

// Moving the node's axis moves every node on it; the logs follow.
constexpr NodeRow kNodeRows[] = {
    NodeRow::Title("Узел;Node;W~eze~l"_cp866).LabelFrom([](const NodeRun& r) {
      return EachVariantWith("Узел ;Node ;W~eze~l "_cp866, FormatNumber(float(r.node), 4, 0));
    }),
    NodeRow::Item(1, "1", "X")
        .Shows(4, 2, [](const NodeRun& r) { return r.e.house.xAxes[std::size_t(r.axes.xAxis - 1)].coord; })
        .Runs([](NodeRun& r, const RowChoice&) {
          // The flag must name the same set of axes as the row's own value: true reads and writes
          // `xAxes`, false `yAxes`.
          AskAxisPosition(r.e, " X=", true, r.axes.xAxis);
          return ShowAgain();
        }),
    NodeRow::Item(2, "2", "Y")
        .Shows(4, 2, [](const NodeRun& r) { return r.e.house.yAxes[std::size_t(r.axes.yAxis - 1)].coord; })
        .Runs([](NodeRun& r, const RowChoice&) {
          AskAxisPosition(r.e, " Y=", false, r.axes.yAxis);
          return ShowAgain();
        }),
};
constexpr MenuTable<NodeRun> kNodeMenu{"node", kNodeRows};

void NodeSheet(HouseEditor& e, int node, unsigned char& key) {
  NodeRun run{e, node, GridNodeAxes(e.house, node)};
  const NodeAxes& axes = run.axes;
  // The rows index the axis vectors without a test, so both numbers are checked before the menu
  // opens; an axis number of 0 would turn into a huge index. On this return `key` still holds the
  // letter of the pick, which makes `DataSheet` end.
  if (axes.xAxis < 1 || axes.xAxis > e.house.xAxisCount() || axes.yAxis < 1 || axes.yAxis > e.house.yAxisCount()) return;
  key = RunMenu(e.edits.g.ui, e.edits.g.menuOps, kNodeMenu, run).key;
}

// An axis's sheet: its position, typed anew.
struct AxisRun {
  HouseEditor& e;
  int combined;
  // The combined number serves for the title only; reading and moving the axis go by its set and
  // its number within that set.
  AxisRef ref;
  // The axis is looked up at each call, so no reference to it outlives a change of the house.
  const WallAxis& axis() const {
    return (ref.isXConst ? e.house.xAxes : e.house.yAxes)[std::size_t(ref.number - 1)];
  }
};
using AxisRow = MenuRow<AxisRun>;

constexpr AxisRow kAxisRows[] = {
    AxisRow::Title("Ось стены ;Wall axis ;O~s ~sciany "_cp866).LabelFrom([](const AxisRun& r) {
      return EachVariantWith("Ось стены ;Wall axis ;O~s ~sciany "_cp866, FormatNumber(float(r.combined), 4, 0));
    }),
    AxisRow::Item(1, "1", "X=")
        .LabelFrom([](const AxisRun& r) { return std::string(r.ref.isXConst ? "X=" : "Y="); })
        .Shows(4, 2, [](const AxisRun& r) { return r.axis().coord; })
        .Runs([](AxisRun& r, const RowChoice&) {
          AskAxisPosition(r.e, r.ref.isXConst ? "X=" : "Y=", r.ref.isXConst, r.ref.number);
          return ShowAgain();
        }),
};
constexpr MenuTable<AxisRun> kAxisMenu{"axis", kAxisRows};

void AxisSheet(HouseEditor& e, int combined, unsigned char& key) {
  AxisRun run{e, combined, SplitCombinedAxis(e.house, combined)};
  // Only storing the split number comes before this test. `axis()` is first called by the rows,
  // after the combined number is known to exist.
  if (!CombinedAxis(e.house, combined)) return;
  key = RunMenu(e.edits.g.ui, e.edits.g.menuOps, kAxisMenu, run).key;
}

// The items are read-only: any key ends the sheet.
struct LogRun {
  const House& house;
  // The log is read in place from the generated list, which every change of the house generates
  // anew. None of the sheet's own rows makes such a change.
  const Log& log;
};
// The field is a template argument, so each use is a plain function whose address can stand in the
// constant table of rows.
template <float Log::*field>
float LogReal(const LogRun& run) {
  return run.log.*field;
}
// The same for whole-number fields, converted because the rows show floats.
template <int32_t Log::*field>
float LogWhole(const LogRun& run) {
  return float(run.log.*field);
}
using LogRow = MenuRow<LogRun>;
constexpr LogRow kLogRows[] = {
    LogRow::Title("Брус ;Log ;Bal "_cp866).LabelFrom([](const LogRun& r) {
      return EachVariantWith("Брус ;Log ;Bal "_cp866, LogMark(r.house, r.log));
    }),
    LogRow::Item(1, {}, "Ширина бруса;Log width;Szeroko~s~c bala"_cp866).Shows(4, 2, &LogReal<&Log::width>),
    LogRow::Item(2, {}, "Высота бруса;Log height;Wysoko~s~c bala"_cp866).Shows(4, 2, &LogReal<&Log::height>),
    LogRow::Item(3, {}, "Длина бруса;Log length;D~lugo~s~c bala"_cp866).Shows(4, 2, &LogReal<&Log::length>),
    LogRow::Item(4, {}, "X начала;Start X;X pocz~atku"_cp866).Shows(4, 2, &LogReal<&Log::x>),
    LogRow::Item(5, {}, "Y начала;Start Y;Y pocz~atku"_cp866).Shows(4, 2, &LogReal<&Log::y>),
    LogRow::Item(6, {}, "Z начала;Start Z;Z pocz~atku"_cp866).Shows(4, 2, &LogReal<&Log::z>),
    LogRow::Item(7, {}, "Стена;Wall;~Sciana"_cp866).Shows(4, 0, &LogWhole<&Log::wall>),
    LogRow::Item(8, {}, "Ярус;Row;Stos"_cp866).Shows(4, 0, &LogWhole<&Log::tier>),
    LogRow::Item(9, {}, "Венец;Course;Wieniec"_cp866).Shows(4, 0, &LogWhole<&Log::course>),
};
constexpr MenuTable<LogRun> kLogMenu{"log", kLogRows};

void LogSheet(HouseEditor& e, int number, unsigned char& key) {
  // The test for less than 1 is needed beside the size test: 0 is not greater than the size, yet
  // `number - 1` would then index far outside the list.
  if (number < 1 || std::size_t(number) > e.logs.logs.size()) return;
  LogRun run{e.house, e.logs.logs[std::size_t(number - 1)]};
  key = RunMenu(e.edits.g.ui, e.edits.g.menuOps, kLogMenu, run).key;
}

// The keys after which `DataSheet` asks for another object. With any other key the sheet ends, and
// the key stays with the caller.
bool StartsAgain(unsigned char key) {
  return key == keys::kEnter || key == keys::kEsc || key == keys::kSpace || key == '[' || key == ']';
}

}  // namespace

// Each menu table of this file is entered here by hand, so a new table needs its own line.
void ListDataSheetMenus(std::vector<ListedMenu>& menus) {
  menus.push_back(ListMenu(kNodeMenu));
  menus.push_back(ListMenu(kAxisMenu));
  menus.push_back(ListMenu(kLogMenu));
}

// Picks an object, opens the sheet or dialog that fits the letter of its kind, and repeats while
// the key that closed it is one of `StartsAgain`. On return `key` holds the last key, or the
// letter of the pick when nothing was opened.
void DataSheet(HouseEditor& e, unsigned char& key) {
  for (;;) {
    ShowPrompt(e.edits.g, 0, " Данные; Data; Dane"_cp866);
    Vec3 point;
    unsigned char letter = 0;
    const int index = e.pick(kPickAny, point, letter);
    // Set before the switch, because a sheet that finds its number out of range returns without
    // touching `key`.
    key = letter;
    if (index <= 0) return;
    switch (letter) {
      case 'J': case 'j': NodeSheet(e, index, key); break;
      case 'H': case 'h': LogSheet(e, index, key); break;
      case 'I': case 'i': AxisSheet(e, index, key); break;
      case 'W': case 'w':
        // `TierDialog` is opened only for a wall the house has; otherwise the letter of the pick
        // goes back as the key.
        if (index > e.house.wallCount()) return;
        key = TierDialog(e, index).key;
        RedrawAll(e.edits.g);  // the picked wall's mark goes
        break;
      case 'Q': case 'q': OpeningDialog(e, index, key); break;
      case 'L': case 'l':
        if (index > e.house.beamCount()) return;
        key = BeamDialog(e, index).key;
        break;
      case 'N': case 'n': DowelDialog(e, index, key); break;
      default: return;
    }
    // Esc in a log's sheet, for example, leads back to the pick, while a letter that closes it
    // ends the loop here.
    if (!StartsAgain(key)) return;
  }
}

}  // namespace loghouse
