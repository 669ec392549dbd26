// What the document menus share: the picture, the views on entry and exit,
// messages, and the document output menu.
#include <cmath>

#include "document_menus/document_menus.h"
#include "base/cp866.h"
#include "ui/menu.h"
#include "ui/output_menu.h"
#include "ui/print_dialog.h"
#include "ui/redraw.h"

namespace loghouse {

void InstallDocumentPicture(DocumentContext& c, std::function<void(DrawingSink&)> draw) {
  c.g.slots.drawPicture = [draw = std::move(draw)](Graphics&, DrawingSink& sink) {
    draw(sink);
    sink.SetColor(15);
  };
  c.g.slots.pictureExtents = [](Graphics& g) { return DrawingExtents(g); };
}

void ShowDocumentView(DocumentContext& c) {
  c.g.view.viewMatrix = LoadStandardView(1);
  ApplyViewMatrix(c.g.view);
  FitAll(c.g);
}

void LeaveDocument(DocumentContext& c) {
  c.installHousePicture();
  c.g.view.arrowsRotate = 1;
  c.g.view.viewMatrix = LoadStandardView(8);
  ApplyViewMatrix(c.g.view);
  // Twice, as at start-up: the axis circles depend on the scale of the fit before.
  FitAll(c.g);
  FitAll(c.g);
}

void ShowDocumentMessage(DocumentContext& c, std::string_view triString) {
  ShowPrompt(c.ui, c.ops, 0, triString);
  ShowPrompt(c.ui, c.ops, 1, " Нажмите любую клавишу"_cp866);
  ReadAnyKey(c.ops);
}

bool AcceptPositive(DocumentContext& c, float value) {
  if (value > 0 && std::isfinite(value)) return true;
  ShowDocumentMessage(c, "Нужно число больше нуля;The number must be above zero;Liczba musi by~c wi~eksza od zera"_cp866);
  return false;
}

unsigned char DocumentOutputMenu(DocumentContext& c, std::string_view title, float& scale) {
  for (;;) {
    SetMenuItem(c.ui, 0, title);
    SetMenuItem(c.ui, 1, "Вывод на принтер;Printer;Zapisz do druku"_cp866);
    SetMenuItem(c.ui, 2, "Вывод в файл;Output to file;Zapisz do pliku"_cp866);
    SetMenuNumberItem(c.ui, 3, "Масштаб;Scale;Skala"_cp866, scale, 4, 3);
    unsigned char key = ShowMenu(c.ui, c.ops, 3);
    if (key == '1' || key == '2') {
      // The document's own picture goes to the printer or through the output menu.
      if (key == '1') {
        DocumentPrintDialog(c.g);
        c.g.printPlan.rotateX = 0;
      } else {
        OutputMenu(c.g, key);
      }
      continue;
    }
    if (key != '3') return key;
    const float typed = GetMenuNumber(c.ui, 3);
    if (AcceptPositive(c, typed)) scale = typed;
    RedrawAll(c.g);
  }
}

}  // namespace loghouse
