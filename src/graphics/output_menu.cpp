// The output menu and the file output of each of its items.
#include "graphics/output_menu.h"

#include <array>
#include <string>

#include "base/cp866.h"
#include "graphics/file_prompts.h"
#include "graphics/menu.h"
#include "graphics/redraw.h"
#include "graphics/text_entry.h"
#include "graphics/thick_lines.h"
#include "output/dxf_writer.h"
#include "output/geo_writer.h"
#include "output/hpgl_writer.h"
#include "output/screen_painter.h"
#include "output/tre_writer.h"
#include "output/ugf_writer.h"

namespace loghouse {

namespace {

// Runs the output menu and turns the current picture into printed output or file bytes. An item's
// number is at once its place in the two tables here, its digit key and its case in WriteItem, so
// these must be changed together. For a file, the name and the overwrite question come first, then
// the item's own settings, then one pass of the picture through a writer that is mirrored on the
// screen, and last the saving of the finished bytes. Afterwards the menu comes back, whether or
// not the file was saved.
constexpr std::array<std::string_view, 8> kItems = {
    "Графопостроитель;Printer/Export"_cp866,   "Вывод на принтер;Print"_cp866,
    "Вывод в файл .UGF;To file .UGF"_cp866,    "Вывод в файл .GEO;To file .GEO"_cp866,
    "Вывод в файл .DXF;To file .DXF"_cp866,    "Вывод в файл .SGA;To file .SGA"_cp866,
    "Вывод в файл .TRE;To file .TRE"_cp866,    "Вывод в файл .PLT;To file .PLT"_cp866,
};

// The prompt asks for the name without the extension, which OutputToFile appends itself.
struct FileItem {
  std::string_view prompt;
  std::string_view extension;
};
// Indexed by item number. Entries 0 and 1, the title and printing, write no file and only keep the
// numbering in step with kItems.
constexpr std::array<FileItem, 8> kFileItems = {{
    {},
    {},
    {"Вывод в файл .UGF:;Output to file .UGF"_cp866, ".UGF"},
    {"Вывод координат X,Y,Z в файл (.GEO) :;Output to file .GEO"_cp866, ".GEO"},
    {"Вывод в файл .DXF:;Output to file .DXF"_cp866, ".DXF"},
    {"Вывод в файл .SGA:"_cp866, ".SGA"},
    {"Вывод в файл .TRE:"_cp866, ".TRE"},
    {"Вывод в файл .PLT:"_cp866, ".PLT"},
}};

// The header line a writer offers for editing, in the Russian alphabet.
std::string AskHeader(Graphics& g, std::string_view offered) {
  std::string header(offered);
  // The alphabet is left Russian afterwards; OutputToFile selects Latin again before it asks for
  // the next file name.
  g.ui.alphabetMode = kAlphabetRussian;
  InputTextLine(g.ui, g.menuOps, "Заголовок файла "_cp866, header);
  return header;
}

// One pass of the picture through a writer's sink, painted on the screen as well.
std::string RunWriter(Graphics& g, const std::function<std::string(const PictureFn&, DrawingSink*)>& writer) {
  InitScreenLayout(g);
  ScreenPainter painter(g);
  // The picture draws into the sink the writer hands it, while the painter goes to the writer as
  // the mirror. With no picture slot filled the writer still runs, over an empty picture.
  const PictureFn picture = [&g](DrawingSink& sink) {
    if (g.slots.drawPicture) g.slots.drawPicture(g, sink);
  };
  std::string bytes = writer(picture, &painter);
  g.surface.SetColor(15);
  g.surface.UpdateScreen();
  return bytes;
}

std::string WriteItem(Graphics& g, int item) {
  switch (item) {
    case 2: {
      ThickLineSettings(g);
      const std::string header = AskHeader(g, kUgfHeader);
      return RunWriter(g, [&](const PictureFn& picture, DrawingSink* mirror) {
        return WriteUgf(header, g.view, g.pen, picture, mirror);
      });
    }
    case 3: {
      const std::string header = AskHeader(g, kGeoHeader);
      return RunWriter(g, [&](const PictureFn& picture, DrawingSink* mirror) { return WriteGeo(header, picture, mirror); });
    }
    case 4:
      return RunWriter(g, [](const PictureFn& picture, DrawingSink* mirror) { return WriteDxf(picture, mirror); });
    case 5:
      // This program has no SGA writer; the file named is left empty.
      ShowPrompt(g.ui, g.menuOps, 0, "Реализовано в другой версии программы"_cp866, false);
      // The pause keeps the message readable; where no delay is connected it is skipped.
      CallSlot(g.menuOps.delay, 500);
      return {};
    case 6: {
      const std::string header = AskHeader(g, kTreHeader);
      return RunWriter(g, [&](const PictureFn& picture, DrawingSink* mirror) { return WriteTre(header, picture, mirror); });
    }
    case 7: {
      ThickLineSettings(g);
      // Taken before the pass because WriteHpgl wants the extents as an argument, ahead of the
      // first line drawn.
      const Box2 extents = DrawingExtents(g);
      return RunWriter(g, [&](const PictureFn& picture, DrawingSink* mirror) {
        return WriteHpgl(g.view, g.pen, extents, picture, mirror);
      });
    }
  }
  return {};
}

}  // namespace

void PrintCurrentPicture(Graphics& g, unsigned char& key) {
  if (g.slots.printPicture) {
    g.slots.printPicture(g, key);
  } else {
    ShowUndefinedSlot(g, "PrintPicture");
    // Enter is one of the keys after which OutputMenu shows its menu again, so a missing print
    // slot does not close the menu.
    key = keys::kEnter;
  }
}

// The item must be 2 to 7, since it indexes the table unchecked. The user can back out at the name
// or at the overwrite question before any header is asked or any picture pass is made.
bool OutputToFile(Graphics& g, int item, const SaveOperations& operations) {
  const FileItem& file = kFileItems[std::size_t(item)];
  std::string name;
  g.ui.alphabetMode = kAlphabetLatin;
  if (InputText(g.ui, g.menuOps, file.prompt, name) < 0 || name.empty()) return false;
  // The extension is appended to whatever was typed: "map" for item 4 becomes "map.DXF".
  const OutputTarget target = ResolveOutputName(name + std::string(file.extension));
  if (target.exists && !AskOverwrite(g, target.shownName)) return false;
  const std::string bytes = WriteItem(g, item);
  const bool saved = SaveOutputFile(g, target, bytes, operations);
  // The writer's pass painted over the screen, so the ordinary picture is drawn again, also when
  // saving failed.
  RedrawAll(g);
  return saved;
}

void OutputMenu(Graphics& g, unsigned char& key, const SaveOperations& operations) {
  for (;;) {
    // Ctrl-P on entry skips the menu for this pass and goes straight to printing.
    if (key != kCtrlP) {
      for (int i = 0; i < int(kItems.size()); ++i) SetMenuItem(g.ui, i, kItems[std::size_t(i)]);
      key = ShowMenu(g.ui, g.menuOps, 7);
      // Ctrl-P is 16 and so passes this test: pressed inside the menu it prints, while lower codes
      // end the menu.
      if (key < 16) return;
    }
    if (key == kCtrlP || key == '1') {
      PrintCurrentPicture(g, key);
      // These keys end only the printing and lead back to the menu; another key ends the menu too
      // and is handed to the caller.
      if (key == keys::kEnter || key == keys::kEsc || key == '[' || key == ']') {
        key = 0;
        continue;
      }
      return;
    }
    if (key >= '2' && key <= '7') {
      OutputToFile(g, key - '0', operations);
      key = 0;
      continue;
    }
    return;
  }
}

}  // namespace loghouse
