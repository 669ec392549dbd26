// The dowels and beams menus of the walls editor: dowels entered in a wall's
// plane, beams between two parallel axes in the plane of the first, and the
// dialogs of one dowel and one beam.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "base/cp866.h"
#include "editor/house_editor.h"
#include "editor/opening_place.h"
#include "editor/wall_plane.h"
#include "graphics/menu.h"
#include "graphics/redraw.h"
#include "model/house_model.h"

namespace loghouse {
namespace {

const std::string_view kTooManyDowels =
    " Слишком много нагелей в стене (не больше 200); Too many dowels in the wall (200 at most);"
    " Za du~zo tybli w ~scianie (najwy~zej 200)"_cp866;
const std::string_view kTooManyBeams =
    " Слишком много балок (не больше 160); Too many beams (160 at most); Za du~zo belek (najwy~zej 160)"_cp866;
const std::string_view kNotParallel = " Стены должны быть параллельными; The walls must be parallel;"
                                      " ~Sciany powinny by~c r~ownoleg~lymi"_cp866;
const std::string_view kNoSuchWall = " Нет такой стены; No such wall; Nie ma takiej ~sciany"_cp866;
const std::string_view kNoSuchDowel = " Нет такого нагеля; No such dowel; Nie ma takiego tybla"_cp866;
const std::string_view kAxisNotOfBeam =
    " Ось не того направления, что балка; The axis does not run as the beam's axes;"
    " O~s innego kierunku ni~z belka"_cp866;

void Prompt(HouseEditor& e, std::string_view triString) { ShowPrompt(e.g.ui, e.g.menuOps, 0, triString); }

int Pick(HouseEditor& e, std::string_view prompt, int kind, Vec3& point) {
  Prompt(e, prompt);
  unsigned char key = 0;
  return e.pick(kind, point, key);
}

// The dowel's place along wall `wall` of a point of its plane: from the
// crossing of the wall's start axes moved by their placement.
float DowelOffset(const House& house, int wall, const Vec3& p) {
  const Wall& w = house.wall(wall);
  const WallGeometry geometry = GetWallGeometry(house, wall);
  const WallAxis& xAxis = house.xAxes[std::size_t(w.xAxisBegin - 1)];
  const WallAxis& yAxis = house.yAxes[std::size_t(w.yAxisBegin - 1)];
  const float half = house.settings.defaultLogWidth / 2;
  return ((p.y - yAxis.coord) - float(yAxis.side) * half) * geometry.uy +
         ((p.x - xAxis.coord) - float(xAxis.side) * half) * geometry.ux;
}

std::string DowelName(std::string_view triString, int wall, int dowel) {
  return JoinedNames(NumberedName(triString, dowel), NumberedName(" стены; of wall; ~sciany"_cp866, wall));
}

// A change of dowel `item` through the edit path.
void ChangeDowel(HouseEditor& e, const WallItem& item, const std::function<void(Dowel&)>& change) {
  Change(e, DowelName("нагель;dowel;tybel"_cp866, item.wall, item.item), [&](House& h) {
    change(h.wall(item.wall).dowels[std::size_t(item.item - 1)]);
    return kEditDone;
  });
}

void ChangeBeam(HouseEditor& e, int number, const std::function<void(Beam&)>& change) {
  Change(e, NumberedName("балка;beam;belka"_cp866, number), [&](House& h) {
    change(h.beams[std::size_t(number - 1)]);
    return kEditDone;
  });
}

void CreateDowels(HouseEditor& e) {
  Vec3 point;
  const int wall = Pick(e, " Нагель. Укажите стену; Dowel. Show the wall; Tybel. Poka~z ~scian~e"_cp866, kPickWall, point);
  if (wall <= 0 || wall > e.house.wallCount()) return;
  PlacingWall plane(e, wall);
  if (!plane.entered()) return;
  for (;;) {
    Vec3 base;
    if (!PickPoint(e, " Нагель. Базовая точка; Dowel. Base point; Tybel. Punkt bazowy"_cp866, base)) break;
    AskCursorStep(e, base);
    for (;;) {
      Vec3 p1, p2;
      if (!PickPoint(e, " Нагель. Начало; Dowel. Start; Tybel. Pocz~atek"_cp866, p1)) break;
      if (!PickPoint(e, " Нагель. Конец; Dowel. End; Tybel koniec"_cp866, p2)) break;
      const Dowel dowel{DowelOffset(e.house, wall, p1), std::min(p1.z, p2.z), std::max(p1.z, p2.z)};
      const EditResult r =
          Change(e, DowelName("нагель;dowel;tybel"_cp866, wall, e.house.wall(wall).dowelCount() + 1), [&](House& h) {
            return AddDowel(h.wall(wall), dowel) ? kEditDone : EditResult{false, kTooManyDowels};
          });
      if (!r) break;
    }
  }
  plane.Leave();
}

void ChangeDowels(HouseEditor& e) {
  Vec3 point;
  const int wall =
      Pick(e, " Изменить нагель. Укажите стену; Change dowel. Show the wall; Zmie~n tybel. Poka~z ~scian~e"_cp866,
           kPickWall, point);
  if (wall <= 0 || wall > e.house.wallCount()) return;
  PlacingWall plane(e, wall);
  if (!plane.entered()) return;
  for (;;) {
    Vec3 base;
    const int index = Pick(e, " Изменить нагель; Change dowel; Zmie~n tybel"_cp866, kPickDowel, base);
    if (index < 1) break;
    AskCursorStep(e, base);
    Vec3 p1, p2;
    if (!PickPoint(e, " Изменить нагель. Начало; Change dowel. Start; Zmie~n tybel. Pocz~atek"_cp866, p1)) break;
    int answer = 0;
    if (!PickPoint(e,
                   " Изменить нагель. Конец (]-высоту не менять); Change dowel. End (]-keep the heights);"
                   " Zmie~n tybel. Koniec (]-wysoko~sci nie zmieniaj)"_cp866,
                   p2, &answer))
      break;
    const WallItem item = SplitDowelIndex(index);
    const float offset = DowelOffset(e.house, item.wall, p1);
    ChangeDowel(e, item, [&](Dowel& dowel) {
      dowel.offset = offset;
      if (answer != -1) dowel.fromHeight = std::min(p1.z, p2.z), dowel.toHeight = std::max(p1.z, p2.z);
    });
  }
  plane.Leave();
}

void DeleteDowels(HouseEditor& e) {
  for (;;) {
    Vec3 point;
    const int index = Pick(e, " Удалить нагель; Delete dowel; Usu~n tybla"_cp866, kPickDowel, point);
    if (index < 1) return;
    if (!AskYes(e, " Удалить нагель? (Y/N); Delete dowel? (Y/N); Usu~n tybla? (Y/N)"_cp866)) return;
    const WallItem item = SplitDowelIndex(index);
    Change(e, DowelName("удаление нагеля;deleting dowel;usuni~ecie tybla"_cp866, item.wall, item.item),
           [&](House& h) {
             auto& dowels = h.wall(item.wall).dowels;
             dowels.erase(dowels.begin() + (item.item - 1));
             return kEditDone;
           });
  }
}

// Whether a combined axis number is one of the axes a beam of `direction` lies between.
bool AxisCarriesBeam(const House& house, int direction, int axis) {
  const int ny = house.yAxisCount();
  return direction == 1 ? axis >= 1 && axis <= ny : axis > ny && axis <= ny + house.xAxisCount();
}

void CreateBeams(HouseEditor& e) {
  Vec3 point;
  const int a = Pick(e,
                     " Балка между стенами. Укажите ось стены 1; Beam between walls. Show wall axis 1;"
                     " Belka mi~edzy ~scianami. Poka~z o~s ~sciany 1"_cp866,
                     kPickAxis, point);
  if (a <= 0) return;
  const int b = Pick(e,
                     " Балка между стенами. Укажите ось стены 2; Beam between walls. Show wall axis 2;"
                     " Belka mi~edzy ~scianami. Poka~z o~s ~sciany 2"_cp866,
                     kPickAxis, point);
  if (b <= 0) return;
  const int ny = e.house.yAxisCount();
  if ((a <= ny) != (b <= ny)) return ShowRefusal(e, {false, kNotParallel});
  const int start = std::min(a, b), end = std::max(a, b);
  const int direction = start <= ny ? 1 : 2;
  WallPlaneSave save;
  if (!EnterWallPlane(e.g, e.house, -start, save)) return;
  RedrawAll(e.g);
  for (;;) {
    Vec3 p;
    if (!PickPoint(e, " Положение балки;Position;Po~lo~zenie belki"_cp866, p)) break;
    const Beam beam{.direction = direction, .position = direction == 1 ? p.x : p.y, .height = p.z,
                    .axisBegin = start, .axisEnd = end};
    const EditResult r = Change(e, NumberedName("балка;beam;belka"_cp866, e.house.beamCount() + 1), [&](House& h) {
      return AddBeam(h, beam) ? kEditDone : EditResult{false, kTooManyBeams};
    });
    if (!r) break;
  }
  LeaveWallPlane(e.g, save);
  RedrawAll(e.g);
}

// Deletes beams until a pick or the question is refused.
void DeleteBeams(HouseEditor& e) {
  for (;;) {
    Vec3 point;
    const int beam = Pick(e, " Удалить балку; Delete beam; Usun~a~c belk~e"_cp866, kPickBeam, point);
    if (beam < 1 || beam > e.house.beamCount()) return;
    if (!AskYes(e, " Удалить балку? (Y/N); Delete beam? (Y/N); Usun~a~c belk~e? (Y/N)"_cp866)) return;
    Change(e, NumberedName("удаление балки;deleting beam;usuni~ecie belki"_cp866, beam), [&](House& h) {
      h.beams.erase(h.beams.begin() + (beam - 1));
      return kEditDone;
    });
  }
}

void SetThreeItems(MenuUi& ui, std::string_view title) {
  SetMenuItem(ui, 0, title);
  SetMenuItem(ui, 1, "Создать;Create;Wykonaj"_cp866);
  SetMenuItem(ui, 2, "Изменить;Change;Zmie~n"_cp866);
  SetMenuItem(ui, 3, "Удалить;Delete;Usu~n"_cp866);
}

}  // namespace

bool DowelsMenu(HouseEditor& e, unsigned char& key) {
  for (;;) {
    SetThreeItems(e.g.ui, "Нагели;Dowels;Tybel"_cp866);
    key = ShowMenu(e.g.ui, e.g.menuOps, 3);
    switch (key) {
      case '1': CreateDowels(e); break;
      case '2': ChangeDowels(e); break;
      case '3': DeleteDowels(e); break;
      default: return IsMenuReturnKey(key);
    }
  }
}

bool BeamsMenu(HouseEditor& e, unsigned char& key) {
  for (;;) {
    SetThreeItems(e.g.ui, "Балки;Beams;Belka"_cp866);
    key = ShowMenu(e.g.ui, e.g.menuOps, 3);
    switch (key) {
      case '1': CreateBeams(e); break;
      case '2': {
        Vec3 point;
        const int beam = Pick(e, " Изменить балку; Change beam; Zmeni~c belk~e"_cp866, kPickBeam, point);
        if (beam <= 0 || beam > e.house.beamCount()) break;
        BeamDialog(e, beam, key);
        if (IsMenuReturnKey(key)) break;
        RedrawAll(e.g);  // the picked beam's mark goes
        return false;
      }
      case '3': DeleteBeams(e); break;
      default: return IsMenuReturnKey(key);
    }
  }
}

void DowelDialog(HouseEditor& e, int index, unsigned char& key) {
  MenuUi& ui = e.g.ui;
  WallItem item = SplitDowelIndex(index);
  for (;;) {
    const Wall& wall = e.house.wall(item.wall);
    const Dowel& dowel = wall.dowels[std::size_t(item.item - 1)];
    SetMenuValueItem(ui, 0, "Нагель;Dowel;Tubel"_cp866, float(wall.dowelCount()), 6, 0);
    SetMenuNumberItem(ui, 1, "Стена;Wall;~Sciana"_cp866, float(item.wall), 4, 0);
    SetMenuNumberItem(ui, 2, "Нагель;Dowel;Tubel"_cp866, float(item.item), 4, 0);
    SetMenuNumberItem(ui, 3, "Смещение вдоль;Length displacement;Przesuni~ecie do do~lu"_cp866, dowel.offset, 4, 2);
    SetMenuNumberItem(ui, 4, "Высота начала;Height 1;Wysoko~s~c 1"_cp866, dowel.fromHeight, 4, 2);
    SetMenuNumberItem(ui, 5, "Высота конца;Height 2;Wysoko~s~c 2"_cp866, dowel.toHeight, 4, 2);
    SetMenuValueItem(ui, 6, "Длина;Length;D~lugo~s~c"_cp866, std::fabs(dowel.toHeight - dowel.fromHeight), 4, 1);
    key = ShowMenu(ui, e.g.menuOps, 6);
    switch (key) {
      case '1': {
        // Another wall, and there its dowel of the same number or its last.
        const int w = GetMenuInteger(ui, 1);
        if (w < 1 || w > e.house.wallCount()) {
          ShowRefusal(e, {false, kNoSuchWall});
          continue;
        }
        const int count = e.house.wall(w).dowelCount();
        if (count == 0) {
          ShowRefusal(e, {false, kNoSuchDowel});
          continue;
        }
        item = {w, std::min(item.item, count)};
        break;
      }
      case '2': {
        const int k = GetMenuInteger(ui, 2);
        if (k < 1 || k > wall.dowelCount()) {
          ShowRefusal(e, {false, kNoSuchDowel});
          continue;
        }
        item.item = k;
        break;
      }
      case '3': case '4': case '5': {
        static constexpr float Dowel::*kFields[] = {&Dowel::offset, &Dowel::fromHeight, &Dowel::toHeight};
        const float value = GetMenuNumber(ui, key - '0');
        ChangeDowel(e, item, [&](Dowel& d) { d.*kFields[key - '3'] = value; });
        break;
      }
      case '6': continue;
      default: return;
    }
  }
}

void BeamDialog(HouseEditor& e, int number, unsigned char& key) {
  MenuUi& ui = e.g.ui;
  for (;;) {
    const Beam& beam = e.house.beams[std::size_t(number - 1)];
    SetMenuItem(ui, 0, "Балка;Beam;Belka"_cp866);
    SetMenuNumberItem(ui, 1, "Ось начала;Start axis;O~s pocz~atku"_cp866, float(beam.axisBegin), 4, 1);
    SetMenuNumberItem(ui, 2, "Ось конца;End axis;O~s ko~nca"_cp866, float(beam.axisEnd), 4, 1);
    SetMenuValueItem(ui, 3, "Направление;Direction;Kierunek"_cp866, float(beam.direction), 4, 1);
    SetMenuNumberItem(ui, 4, "Высота;Height;Wysoko~s~c"_cp866, beam.height, 4, 1);
    SetMenuNumberItem(ui, 5, "Смещение;Offset;Przesuni~ecie"_cp866, beam.position, 4, 1);
    SetMenuItem(ui, 6, "Изменить положение;Change position;Zmie~n po~lozenie"_cp866);
    SetMenuNumberItem(ui, 7, "Выпуск начала;Beginning projection;Wyst~ep poz~catku"_cp866, beam.projectionBegin, 4, 1);
    SetMenuNumberItem(ui, 8, "Выпуск конца;End projection;Wyst~ep ko~nca"_cp866, beam.projectionEnd, 4, 1);
    key = ShowMenu(ui, e.g.menuOps, 8);
    switch (key) {
      case '1': case '2': {
        // An axis of the other set would make a beam no project file can hold.
        const int axis = GetMenuInteger(ui, key - '0');
        if (!AxisCarriesBeam(e.house, beam.direction, axis)) {
          ShowRefusal(e, {false, kAxisNotOfBeam});
          continue;
        }
        ChangeBeam(e, number, [&](Beam& b) { (key == '1' ? b.axisBegin : b.axisEnd) = axis; });
        break;
      }
      case '3': RedrawAll(e.g); continue;
      case '4': case '5': {
        const float value = GetMenuNumber(ui, key - '0');
        ChangeBeam(e, number, [&](Beam& b) { (key == '4' ? b.height : b.position) = value; });
        break;
      }
      case '6': {
        WallPlaneSave save;
        if (!EnterWallPlane(e.g, e.house, -beam.axisBegin, save)) continue;
        RedrawAll(e.g);
        Vec3 p;
        const bool placed = PickPoint(e, " Положение балки; Beam position; Po~lozenie belk~e"_cp866, p);
        LeaveWallPlane(e.g, save);
        RedrawAll(e.g);
        if (placed) ChangeBeam(e, number, [&](Beam& b) { b.position = b.direction == 1 ? p.x : p.y, b.height = p.z; });
        if (!placed) {
          key = keys::kEsc;
          return;
        }
        continue;
      }
      case '7': case '8': {
        const float value = GetMenuNumber(ui, key - '0');
        ChangeBeam(e, number, [&](Beam& b) { (key == '7' ? b.projectionBegin : b.projectionEnd) = value; });
        break;
      }
      default: return;
    }
  }
}

}  // namespace loghouse
