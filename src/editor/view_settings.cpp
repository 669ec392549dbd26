// The view settings of main-menu item 5: what the house view shows (axes,
// walls, openings, logs, one wall or all), shading, the log colour, the
// contrast and the drawing speed.
#include "base/cp866.h"
#include "editor/house_editor.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "ui/redraw.h"

namespace loghouse {

// Runs the view menu: its rows show a setting's current value or state and call a small function
// that changes it. ThenRedraw wraps each of those functions, so the picture is drawn again before
// the menu comes back. What is shown of the house, including the log colour, lives in
// e.edits.view, while shading, contrast and fast drawing live in e.edits.g.view. The functions
// write these fields directly and not as a named Change of the house, as the walls editor does.
static const std::string_view kColourOutOfRange =
    " Цвет бревен - от 1 до 15; The log colour is 1 to 15; Kolor bali od 1 do 15"_cp866;

namespace {

// Every change of a setting draws the picture again.
template <void (*change)(HouseEditor&)>
RowNext ThenRedraw(HouseEditor& e, const RowChoice&) {
  // The redraw below runs even when the function returned early without changing anything, as
  // after a refused colour.
  change(e);
  RedrawAll(e.edits.g);
  return ShowAgain();
}

// Relies on the value being 0 or 1: 1 - 0 gives 1 and 1 - 1 gives 0. A stored 2 would swing
// between -1 and 2.
void SwitchAxes(HouseEditor& e) { e.edits.view.showAxes = 1 - e.edits.view.showAxes; }
void SwitchWalls(HouseEditor& e) { e.edits.view.showWalls = 1 - e.edits.view.showWalls; }
void SwitchOpenings(HouseEditor& e) { e.edits.view.showOpenings = 1 - e.edits.view.showOpenings; }
// Goes through 0, 1 and 2, then back: (2 + 1) % 3 is 0.
void StepLogDisplay(HouseEditor& e) { e.edits.view.logDisplay = (e.edits.view.logDisplay + 1) % 3; }
void SwitchShading(HouseEditor& e) { e.edits.g.view.shadedView = 1 - e.edits.g.view.shadedView; }
void StepContrast(HouseEditor& e) { e.edits.g.view.contrast = (e.edits.g.view.contrast + 1) % 3; }

void ShowWallOrAll(HouseEditor& e) {
  HouseViewSettings& settings = e.edits.view;
  ShowPrompt(e.edits.g, 0, " Изображать стену  ( ] - все); Show the wall  ( ] - all); Poka~z ~scian~e ( ] - wszystkie)"_cp866);
  Vec3 point;
  unsigned char pickKey = 0;
  const int wall = e.pick(kPickWall, point, pickKey);
  // A result of -2 keeps the current choice, while other results that are no wall number choose
  // all walls.
  if (wall == -2) return;
  // With 5 walls, 3 stays 3, but 6, 0 and -1 become 0, which means all.
  const int chosen = wall > 0 && wall <= e.house.wallCount() ? wall : 0;
  // Needs the old wall number, so it comes before the assignment. Shading goes off only on a move
  // to a different single wall.
  if (chosen != settings.currentWall && chosen != 0) e.edits.g.view.shadedView = 0;
  settings.currentWall = chosen;
}

void TakeLogColour(HouseEditor& e) {
  // The 7 is the number of the typed row in kViewRows; renumbering that row means changing it here
  // too.
  const int colour = GetMenuInteger(e.edits.g.ui, 7);
  // Returns before the assignment, so a refused number leaves the old colour in place.
  if (colour < 1 || colour > 15) return ShowRefusal(e, {false, kColourOutOfRange});
  e.edits.view.logColour = colour;
}

void SwitchFastDrawing(HouseEditor& e) {
  e.edits.g.view.fastDrawing = 1 - e.edits.g.view.fastDrawing;
  // The surface gets its own copy of the flag, so both must change together.
  e.edits.g.surface.SetFastDrawing(e.edits.g.view.fastDrawing);
}

using EditorRow = MenuRow<HouseEditor>;

constexpr EditorRow kViewRows[] = {
    EditorRow::Title("Изображение;View;Widok"_cp866),
    EditorRow::Item(1, "1", "Оси стен;Wall axes;Osi ~sciany"_cp866)
        .Shows(4, 0, [](const HouseEditor& e) { return float(e.edits.view.showAxes); })
        .Runs(&ThenRedraw<&SwitchAxes>),
    EditorRow::Item(2, "2", "Стены;Walls;~Sciany"_cp866)
        .Shows(4, 0, [](const HouseEditor& e) { return float(e.edits.view.showWalls); })
        .Runs(&ThenRedraw<&SwitchWalls>),
    EditorRow::Item(3, "3", "Проемы;Openings;Otwory"_cp866)
        .Shows(4, 0, [](const HouseEditor& e) { return float(e.edits.view.showOpenings); })
        .Runs(&ThenRedraw<&SwitchOpenings>),
    EditorRow::Item(4, "4", "Бревна;Logs;Bale"_cp866)
        .Shows(4, 0, [](const HouseEditor& e) { return float(e.edits.view.logDisplay); })
        .Runs(&ThenRedraw<&StepLogDisplay>),
    EditorRow::Item(5, "5", "Стена. 0-все;Wall. 0-all;~Sciana.  0-wszystkie"_cp866)
        .Shows(4, 0, [](const HouseEditor& e) { return float(e.edits.view.currentWall); })
        .Runs(&ThenRedraw<&ShowWallOrAll>),
    EditorRow::Item(6, "6", "Закраска   (Ctrl-Q);Shading   (Ctrl-Q);Kolory   (Ctrl-Q)"_cp866)
        .LabelFrom([](const HouseEditor& e) {
          // Names what choosing the row will do: while shading is on, it offers to remove it.
          return std::string(e.edits.g.view.shadedView == 0
                                 ? "Закраска   (Ctrl-Q);Shading   (Ctrl-Q);Kolory   (Ctrl-Q)"_cp866
                                 : "Убрать закраску   (Ctrl-Q);No shading   (Ctrl-Q);Usu~n kolory   (Ctrl-Q)"_cp866);
        })
        .Runs(&ThenRedraw<&SwitchShading>),
    EditorRow::Item(7, "7", "Цвет бревен;Log colour (1..15);Kolor bali (1..15)"_cp866)
        .Typed(4, 0, [](const HouseEditor& e) { return float(e.edits.view.logColour); })
        .Runs(&ThenRedraw<&TakeLogColour>),
    EditorRow::Item(8, "8", "Контрастность;Contrast;Kontrast"_cp866)
        .Shows(4, 0, [](const HouseEditor& e) { return float(e.edits.g.view.contrast); })
        .Runs(&ThenRedraw<&StepContrast>),
    EditorRow::Item(9, "9", "Скорость отрисовки;Drawing speed;Kolor "_cp866)
        .Shows(4, 0, [](const HouseEditor& e) { return float(e.edits.g.view.fastDrawing); })
        .Runs(&ThenRedraw<&SwitchFastDrawing>),
};
constexpr MenuTable<HouseEditor> kViewMenu{"view settings", kViewRows};

}  // namespace

void ListViewSettingsMenus(std::vector<ListedMenu>& menus) { menus.push_back(ListMenu(kViewMenu)); }

// The incoming key is not read; it is overwritten with the key the menu ended with.
void ViewSettings(HouseEditor& e, unsigned char& key) { key = RunMenu(e.edits.g.ui, e.edits.g.menuOps, kViewMenu, e).key; }

}  // namespace loghouse
