// The export registry: every file the program writes out of the picture on
// the screen, the logs or the house, one row each — its menu key and item,
// its extension and name prompt, what it reads, what the user is asked before
// it is written, and the one function that makes its bytes. The menus build
// their items and their dispatch from these rows, so a new format is a file
// with its write function and a row here.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/view.h"
#include "documents/document_state.h"
#include "documents/pack_blanks.h"
#include "drawings/drawing_sink.h"
#include "model/house.h"
#include "output/pen_plot.h"
#include "output/writer_sink.h"

namespace loghouse {

enum class ExporterId { ugf, geo, dxf, sga, tre, plt, logOutlinesUgf, logListTbb, logsCsv, houseGlb,
                        logTableCsv, logTableXlsx, cuttingPlanCsv };

// What a row's file is made of.
enum class ExportReads {
  picture,  // the picture on the screen: the house view or a document
  logs,     // the generated logs
  house,    // the house with its logs
  cuttingPlan,  // the cutting plan shown, with the house and its logs
  nothing,  // a format this program does not write: the file is left empty
};

// The menu that offers a row.
enum class ExportMenu {
  output,     // the output menu of the picture (P, and the documents' file item)
  houseFile,  // the house file menu (main menu item 4)
  logTable,   // the log table's menu (main menu item 8)
  cuttingPlan,  // the cutting plan's document output menu
};

// Everything a write function may read; the runner fills what the row reads
// and what it asked. The pointers outlive the call.
struct ExportSources {
  PictureFn picture;                // ExportReads::picture
  const LogTable* logs = nullptr;   // ExportReads::logs and ::house
  const House* house = nullptr;     // ExportReads::house
  const CuttingPlan* cutting = nullptr;  // ExportReads::cuttingPlan (with the house and logs), the workbook's plan
  PackingInput written{};                // what the written plan was packed with
  const ViewState* view = nullptr;  // the projection of the plots
  PenSettings* pen = nullptr;       // the line styles; a plot sets their plot colour
  std::string header;               // the header line as the user left it (rows offering one)
  Box2 extents{};                   // the picture's box (needsExtents rows)
  DrawingSink* mirror = nullptr;    // the screen, shown the pass (showsOnScreen rows)
  // The log table's rows: its sections and the language of its texts; the
  // workbook's second sheet is `cutting` (none: no sheet).
  LogTableSections tableSections = LogTableSections::byWalls;
  int language = 0;
  // The file the bytes will be saved as, for a row whose library writes a file
  // of its own first: it writes beside it, under a private name.
  std::filesystem::path target;
};

struct ExportResult {
  std::string bytes;        // the whole file
  std::string_view notice;  // said on the prompt line before the file is saved, the same in every language
};

using ExportWrite = ExportResult (*)(const ExportSources& sources);

struct Exporter {
  ExporterId id;
  ExportMenu menu;
  unsigned char key;         // the menu key, '1'..'9'
  bool listed;               // shown as the menu's item `key`; otherwise a key the menu accepts unlisted
  std::string_view label;    // the menu item, three languages (code page 866)
  std::string_view extension;
  std::string_view prompt;   // asked before the name
  ExportReads reads;
  bool showsOnScreen;        // the pass is painted on the screen while it is written
  // Asked before writing, in this order: the line thicknesses, the header
  // line (this text offered for editing), then the picture's extents measured.
  bool asksLineThicknesses;
  std::optional<std::string_view> offeredHeader;
  bool needsExtents;
  ExportWrite write;
};

// Every row, the output menu's in the order of their items.
std::span<const Exporter> Exporters();
const Exporter& FindExporter(ExporterId id);
// The row the menu offers under `key`, or null.
const Exporter* FindExporter(ExportMenu menu, unsigned char key);

// The write functions of the rows, each in the file of its format.
ExportResult ExportPictureUgf(const ExportSources& s);  // picture_exports.cpp
ExportResult ExportPictureGeo(const ExportSources& s);
ExportResult ExportPictureDxf(const ExportSources& s);
ExportResult ExportPictureSga(const ExportSources& s);
ExportResult ExportPictureTre(const ExportSources& s);
ExportResult ExportPictureHpgl(const ExportSources& s);
ExportResult ExportLogOutlinesUgf(const ExportSources& s);  // log_file_exports.cpp
ExportResult ExportLogListTbb(const ExportSources& s);
ExportResult ExportLogsCsv(const ExportSources& s);  // log_csv_export.cpp
ExportResult ExportHouseGlb(const ExportSources& s);  // glb_writer.cpp
ExportResult ExportLogTableCsv(const ExportSources& s);  // log_table_exports.cpp
// No bytes: the workbook could not be made (nothing is to be saved).
ExportResult ExportLogTableXlsx(const ExportSources& s);
ExportResult ExportCuttingPlanCsv(const ExportSources& s);  // cutting_plan_csv_export.cpp

}  // namespace loghouse
