// The data sheet of main-menu item 6: the numbers of any object picked with
// the cursor, with the dialog of walls, openings, dowels and beams, the
// positions of a node's and an axis's axes, and a log's sizes and place.
#include <string>

#include "base/cp866.h"
#include "base/keys.h"
#include "base/number_text.h"
#include "drawings/house_view.h"
#include "editor/house_editor.h"
#include "graphics/menu.h"
#include "graphics/redraw.h"
#include "model/house_model.h"

namespace loghouse {
namespace {

// Asks a new position for X=Const (xConst) or Y=Const axis `number`; the logs follow.
void AskAxisPosition(HouseEditor& e, std::string_view prompt, bool xConst, int number) {
  float position = (xConst ? e.house.xAxes : e.house.yAxes)[std::size_t(number - 1)].coord;
  if (InputNumber(e.g.ui, e.g.menuOps, prompt, position) != 1) return;
  const std::string name = NumberedName(xConst ? "положение оси X=Const;position of axis X=Const;po~lo~zenie osi X=Const"_cp866
                                               : "положение оси Y=Const;position of axis Y=Const;po~lo~zenie osi Y=Const"_cp866,
                                        number);
  Change(e, name, [&](House& h) {
    // The axes keep their numbers, as when moved in the axes editor.
    (xConst ? h.xAxes : h.yAxes)[std::size_t(number - 1)].coord = position;
    return kEditDone;
  });
}

void NodeSheet(HouseEditor& e, int node, unsigned char& key) {
  MenuUi& ui = e.g.ui;
  const NodeAxes axes = GridNodeAxes(e.house, node);
  if (axes.xAxis < 1 || axes.xAxis > e.house.xAxisCount() || axes.yAxis < 1 || axes.yAxis > e.house.yAxisCount()) return;
  for (;;) {
    const WallAxis& x = e.house.xAxes[std::size_t(axes.xAxis - 1)];
    const WallAxis& y = e.house.yAxes[std::size_t(axes.yAxis - 1)];
    SetMenuItem(ui, 0, std::string("Узел "_cp866) + FormatNumber(float(node), 4, 0));
    SetMenuValueItem(ui, 1, "X", x.coord, 4, 2);
    SetMenuValueItem(ui, 2, "Y", y.coord, 4, 2);
    key = ShowMenu(ui, e.g.menuOps, 2);
    // Moving the node's axis moves every node on it; the logs follow.
    if (key == '1') AskAxisPosition(e, " X=", true, axes.xAxis);
    else if (key == '2') AskAxisPosition(e, " Y=", false, axes.yAxis);
    else return;
  }
}

void AxisSheet(HouseEditor& e, int combined, unsigned char& key) {
  MenuUi& ui = e.g.ui;
  const AxisRef ref = SplitCombinedAxis(e.house, combined);
  if (!CombinedAxis(e.house, combined)) return;
  for (;;) {
    const WallAxis& axis = (ref.isXConst ? e.house.xAxes : e.house.yAxes)[std::size_t(ref.number - 1)];
    SetMenuItem(ui, 0, EachVariantWith("Ось стены ;Wall axis ;O~s ~sciany "_cp866, FormatNumber(float(combined), 4, 0)));
    SetMenuValueItem(ui, 1, ref.isXConst ? "X=" : "Y=", axis.coord, 4, 2);
    key = ShowMenu(ui, e.g.menuOps, 1);
    if (key != '1') return;
    AskAxisPosition(e, ref.isXConst ? "X=" : "Y=", ref.isXConst, ref.number);
  }
}

void LogSheet(HouseEditor& e, int number, unsigned char& key) {
  MenuUi& ui = e.g.ui;
  if (number < 1 || std::size_t(number) > e.logs.logs.size()) return;
  const Log& log = e.logs.logs[std::size_t(number - 1)];
  SetMenuItem(ui, 0, EachVariantWith("Брус ;Log ;Bal "_cp866, LogMark(e.house, log)));
  SetMenuValueItem(ui, 1, "Ширина бруса;Log width;Szeroko~s~c bala"_cp866, log.width, 4, 2);
  SetMenuValueItem(ui, 2, "Высота бруса;Log height;Wysoko~s~c bala"_cp866, log.height, 4, 2);
  SetMenuValueItem(ui, 3, "Длина бруса;Log length;D~lugo~s~c bala"_cp866, log.length, 4, 2);
  SetMenuValueItem(ui, 4, "X начала;Start X;X pocz~atku"_cp866, log.x, 4, 2);
  SetMenuValueItem(ui, 5, "Y начала;Start Y;Y pocz~atku"_cp866, log.y, 4, 2);
  SetMenuValueItem(ui, 6, "Z начала;Start Z;Z pocz~atku"_cp866, log.z, 4, 2);
  SetMenuValueItem(ui, 7, "Стена;Wall;~Sciana"_cp866, float(log.wall), 4, 0);
  SetMenuValueItem(ui, 8, "Ярус;Row;Stos"_cp866, float(log.tier), 4, 0);
  SetMenuValueItem(ui, 9, "Венец;Course;Wieniec"_cp866, float(log.course), 4, 0);
  // The items are read-only: any key ends the sheet.
  key = ShowMenu(ui, e.g.menuOps, 9);
}

bool StartsAgain(unsigned char key) {
  return key == keys::kEnter || key == keys::kEsc || key == keys::kSpace || key == '[' || key == ']';
}

}  // namespace

void DataSheet(HouseEditor& e, unsigned char& key) {
  for (;;) {
    ShowPrompt(e.g.ui, e.g.menuOps, 0, " Данные; Data; Dane"_cp866);
    Vec3 point;
    unsigned char letter = 0;
    const int index = e.pick(kPickAny, point, letter);
    key = letter;
    if (index <= 0) return;
    switch (letter) {
      case 'J': case 'j': NodeSheet(e, index, key); break;
      case 'H': case 'h': LogSheet(e, index, key); break;
      case 'I': case 'i': AxisSheet(e, index, key); break;
      case 'W': case 'w':
        if (index > e.house.wallCount()) return;
        key = TierDialog(e, index).key;
        RedrawAll(e.g);  // the picked wall's mark goes
        break;
      case 'Q': case 'q': OpeningDialog(e, index, key); break;
      case 'L': case 'l':
        if (index > e.house.beamCount()) return;
        key = BeamDialog(e, index).key;
        break;
      case 'N': case 'n': DowelDialog(e, index, key); break;
      default: return;
    }
    if (!StartsAgain(key)) return;
  }
}

}  // namespace loghouse
