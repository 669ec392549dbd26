// The view settings of main-menu item 5: what the house view shows (axes,
// walls, openings, logs, one wall or all), shading, the log colour, the
// contrast and the drawing speed.
#include "base/cp866.h"
#include "editor/house_editor.h"
#include "graphics/menu.h"
#include "graphics/redraw.h"

namespace loghouse {

static const std::string_view kColourOutOfRange =
    " Цвет бревен - от 1 до 15; The log colour is 1 to 15; Kolor bali od 1 do 15"_cp866;

void ViewSettings(HouseEditor& e, unsigned char& key) {
  MenuUi& ui = e.g.ui;
  HouseViewSettings& settings = e.view;
  ViewState& view = e.g.view;
  for (;;) {
    SetMenuItem(ui, 0, "Изображение;View;Widok"_cp866);
    SetMenuValueItem(ui, 1, "Оси стен;Wall axes;Osi ~sciany"_cp866, float(settings.showAxes), 4, 0);
    SetMenuValueItem(ui, 2, "Стены;Walls;~Sciany"_cp866, float(settings.showWalls), 4, 0);
    SetMenuValueItem(ui, 3, "Проемы;Openings;Otwory"_cp866, float(settings.showOpenings), 4, 0);
    SetMenuValueItem(ui, 4, "Бревна;Logs;Bale"_cp866, float(settings.logDisplay), 4, 0);
    SetMenuValueItem(ui, 5, "Стена. 0-все;Wall. 0-all;~Sciana.  0-wszystkie"_cp866, float(settings.currentWall), 4, 0);
    SetMenuItem(ui, 6, view.shadedView == 0 ? "Закраска   (Ctrl-Q);Shading   (Ctrl-Q);Kolory   (Ctrl-Q)"_cp866
                                            : "Убрать закраску   (Ctrl-Q);No shading   (Ctrl-Q);Usu~n kolory   (Ctrl-Q)"_cp866);
    SetMenuNumberItem(ui, 7, "Цвет бревен;Log colour (1..15);Kolor bali (1..15)"_cp866, float(settings.logColour), 4, 0);
    SetMenuValueItem(ui, 8, "Контрастность;Contrast;Kontrast"_cp866, float(view.contrast), 4, 0);
    SetMenuValueItem(ui, 9, "Скорость отрисовки;Drawing speed;Kolor "_cp866, float(view.fastDrawing), 4, 0);
    key = ShowMenu(ui, e.g.menuOps, 9);
    switch (key) {
      case '1': settings.showAxes = 1 - settings.showAxes; break;
      case '2': settings.showWalls = 1 - settings.showWalls; break;
      case '3': settings.showOpenings = 1 - settings.showOpenings; break;
      case '4': settings.logDisplay = (settings.logDisplay + 1) % 3; break;
      case '5': {
        ShowPrompt(ui, e.g.menuOps, 0, " Изображать стену  ( ] - все); Show the wall  ( ] - all); Poka~z ~scian~e ( ] - wszystkie)"_cp866);
        Vec3 point;
        unsigned char pickKey = 0;
        const int wall = e.pick(kPickWall, point, pickKey);
        if (wall == -2) break;
        const int chosen = wall > 0 && wall <= e.house.wallCount() ? wall : 0;
        if (chosen != settings.currentWall && chosen != 0) view.shadedView = 0;
        settings.currentWall = chosen;
        break;
      }
      case '6': view.shadedView = 1 - view.shadedView; break;
      case '7': {
        const int colour = GetMenuInteger(ui, 7);
        if (colour < 1 || colour > 15) {
          ShowRefusal(e, {false, kColourOutOfRange});
          break;
        }
        settings.logColour = colour;
        break;
      }
      case '8': view.contrast = (view.contrast + 1) % 3; break;
      case '9':
        view.fastDrawing = 1 - view.fastDrawing;
        e.g.surface.SetFastDrawing(view.fastDrawing);
        break;
      default: return;
    }
    RedrawAll(e.g);
  }
}

}  // namespace loghouse
