// The steps around a row's write function, in the order the user meets them.
#include "ui/export_run.h"

#include <cassert>
#include <string>

#include "base/cp866.h"
#include "ui/menu.h"
#include "ui/redraw.h"
#include "ui/text_entry.h"
#include "ui/thick_lines.h"
#include "output/screen_painter.h"

namespace loghouse {

namespace {

// The header line a writer offers for editing, in the interface language's alphabet.
std::string AskHeader(MenuUi& ui, MenuOps& ops, std::string_view offered) {
  std::string header(offered);
  // `header` starts as the offered line and is handed to the entry to be edited in place; the
  // alphabet is set first, ready for the first key.
  ui.alphabetMode = InterfaceAlphabet(ui.uiLanguage);
  InputTextLine(ui, ops, "Заголовок файла ;File header ;Nag~l~owek pliku "_cp866, header, kTextLineLimit);
  return header;
}

}  // namespace

// `sources` is the function's own copy, so what is filled in here leaves the caller's value alone.
ExportResult RunExporter(Graphics& g, const Exporter& row, ExportSources sources) {
  assert((row.reads != ExportReads::logs || sources.logs) && "a row of the logs is given them");
  assert((row.reads != ExportReads::house || (sources.house && sources.logs)) && "a row of the house is given it");
  assert((row.reads != ExportReads::cuttingPlan || (sources.cutting && sources.house && sources.logs)) &&
         "a row of the cutting plan is given it");
  if (row.asksLineThicknesses) ThickLineSettings(g);
  // A row that offers no header keeps whatever header the caller put in `sources`.
  if (row.offeredHeader) sources.header = AskHeader(g.ui, g.menuOps, *row.offeredHeader);
  if (row.needsExtents) sources.extents = DrawingExtents(g, true);
  sources.view = &g.view;
  sources.pen = &g.pen;
  // The lambda holds `g` by reference and draws only when called, so the picture is the one on the
  // screen at that moment.
  if (row.reads == ExportReads::picture)
    sources.picture = [&g](DrawingSink& sink) {
      DrawCurrentPicture(g, sink);
    };
  ExportResult result;
  if (row.showsOnScreen) {
    // The layout comes before the painter, and the write runs inside this block because
    // `sources.mirror` points to a local that ends with it.
    InitScreenLayout(g);
    ScreenPainter painter(g);
    sources.mirror = &painter;
    result = row.write(sources);
    g.surface.SetColor(15);
    g.surface.UpdateScreen();
  } else {
    result = row.write(sources);
  }
  if (!result.notice.empty()) {
    // The notice is shown as it stands, not split into language variants.
    ShowPrompt(g.ui, g.menuOps, 0, result.notice, false);
    CallSlot(g.menuOps.delay, 500);
  }
  return result;
}

}  // namespace loghouse
