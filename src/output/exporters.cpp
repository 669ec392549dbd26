// The rows of the export registry and finding them.
#include "output/exporters.h"

#include <array>
#include <cassert>

#include "base/cp866.h"
#include "output/geo_writer.h"
#include "output/tre_writer.h"
#include "output/ugf_writer.h"

namespace loghouse {

namespace {

// Keeps one constant table that ties each export to its menu key, its questions and its write
// function, with two lookups over it. A row is found by its id or by the pair of menu and key, and
// the caller gets a reference or pointer into the table itself, not a copy. The table never
// changes at run time. A row's flags say what has to be gathered into ExportSources before its
// write function is called.
constexpr std::string_view kHouseFilePrompt = "Вывод в файл;Output to file;Wstaw do pliku"_cp866;

using enum ExporterId;
using enum ExportReads;
// ExportMenu gets named constants instead of a third using enum, because its cuttingPlan would
// clash with ExportReads::cuttingPlan, which the rows write bare.
constexpr ExportMenu kOutput = ExportMenu::output, kHouseFile = ExportMenu::houseFile,
                     kLogTable = ExportMenu::logTable, kCuttingPlan = ExportMenu::cuttingPlan;
// The rows are filled by position, so two bool flags swapped in a row would still compile; a
// separate pair of names for each flag makes such a slip visible.
constexpr bool kListed = true, kUnlisted = false;
constexpr bool kShown = true, kUnseen = false;
constexpr bool kThicknesses = true, kNoThicknesses = false;
// Only the PLT row needs the extents: its window commands stand at the head of the file, so the
// box must be known before the picture is drawn.
constexpr bool kExtents = true, kNoExtents = false;
// An empty optional, so that having no header stays distinct from offering an empty text.
constexpr std::optional<std::string_view> kNoHeader;

// clang-format off
constexpr std::array kExporters = {
  // id, menu, key, listed, label, extension;
  //   the name prompt;
  //   reads, on the screen, line thicknesses, header offered, extents, write function
  Exporter{ugf, kOutput, '2', kListed, "Вывод в файл .UGF;To file .UGF"_cp866, ".UGF",
           "Вывод в файл .UGF:;Output to file .UGF"_cp866,
           picture, kShown, kThicknesses, kUgfHeader, kNoExtents, ExportPictureUgf},
  Exporter{geo, kOutput, '3', kListed, "Вывод в файл .GEO;To file .GEO"_cp866, ".GEO",
           "Вывод координат X,Y,Z в файл (.GEO) :;Output to file .GEO"_cp866,
           picture, kShown, kNoThicknesses, kGeoHeader, kNoExtents, ExportPictureGeo},
  Exporter{dxf, kOutput, '4', kListed, "Вывод в файл .DXF;To file .DXF"_cp866, ".DXF",
           "Вывод в файл .DXF:;Output to file .DXF"_cp866,
           picture, kShown, kNoThicknesses, kNoHeader, kNoExtents, ExportPictureDxf},
  Exporter{sga, kOutput, '5', kListed, "Вывод в файл .SGA;To file .SGA"_cp866, ".SGA",
           "Вывод в файл .SGA:"_cp866,
           nothing, kUnseen, kNoThicknesses, kNoHeader, kNoExtents, ExportPictureSga},
  Exporter{tre, kOutput, '6', kListed, "Вывод в файл .TRE;To file .TRE"_cp866, ".TRE",
           "Вывод в файл .TRE:"_cp866,
           picture, kShown, kNoThicknesses, kTreHeader, kNoExtents, ExportPictureTre},
  Exporter{plt, kOutput, '7', kListed, "Вывод в файл .PLT;To file .PLT"_cp866, ".PLT",
           "Вывод в файл .PLT:"_cp866,
           picture, kShown, kThicknesses, kNoHeader, kExtents, ExportPictureHpgl},
  // The house as a 3-D model, offered where the house view is the picture.
  Exporter{houseGlb, kOutput, '8', kListed, "Вывод в файл .GLB;To file .GLB;Zapisz do pliku .GLB"_cp866, ".GLB",
           "Вывод 3-D модели в файл .GLB:;Output 3-D model to file .GLB;Zapisz model 3-D do pliku .GLB"_cp866,
           house, kUnseen, kNoThicknesses, kNoHeader, kNoExtents, ExportHouseGlb},
  Exporter{logOutlinesUgf, kHouseFile, '5', kListed,
           "Графопостроитель;Printer;Widok graficzny"_cp866, ".UGF",
           kHouseFilePrompt,
           logs, kShown, kNoThicknesses, kNoHeader, kNoExtents, ExportLogOutlinesUgf},
  Exporter{logListTbb, kHouseFile, '6', kUnlisted,
           "Список брёвен в файл .TBB;Log list to file .TBB;Lista bali do pliku .TBB"_cp866, ".TBB",
           kHouseFilePrompt,
           house, kUnseen, kNoThicknesses, kNoHeader, kNoExtents, ExportLogListTbb},
  Exporter{logsCsv, kHouseFile, '7', kUnlisted,
           "Таблица брёвен в файл .CSV;Log table to file .CSV;Tabela bali do pliku .CSV"_cp866, ".CSV",
           kHouseFilePrompt,
           logs, kUnseen, kNoThicknesses, kNoHeader, kNoExtents, ExportLogsCsv},
  Exporter{logTableCsv, kLogTable, '8', kListed,
           "Таблица в файл .CSV;Table to file .CSV;Tabela do pliku .CSV"_cp866, ".CSV",
           "Вывод в файл .CSV:;Output to file .CSV:;Zapisz do pliku .CSV:"_cp866,
           house, kUnseen, kNoThicknesses, kNoHeader, kNoExtents, ExportLogTableCsv},
  Exporter{logTableXlsx, kLogTable, '9', kListed,
           "Таблица в файл .XLSX;Table to file .XLSX;Tabela do pliku .XLSX"_cp866, ".XLSX",
           "Вывод в файл .XLSX:;Output to file .XLSX:;Zapisz do pliku .XLSX:"_cp866,
           house, kUnseen, kNoThicknesses, kNoHeader, kNoExtents, ExportLogTableXlsx},
  Exporter{cuttingPlanCsv, kCuttingPlan, '5', kListed,
           "Раскрой в файл .CSV;Cutting plan to .CSV;Rozkr~oj do pliku .CSV"_cp866, ".CSV",
           "Вывод раскроя в файл .CSV:;Cutting plan to file .CSV:;Rozkr~oj do pliku .CSV:"_cp866,
           cuttingPlan, kUnseen, kNoThicknesses, kNoHeader, kNoExtents, ExportCuttingPlanCsv},
};
// clang-format on

}  // namespace

// The span views the static table, so it stays valid for the whole run and keeps the order in
// which the rows are written above.
std::span<const Exporter> Exporters() { return kExporters; }

const Exporter& FindExporter(ExporterId id) {
  for (const Exporter& row : kExporters)
    if (row.id == id) return row;
  // Reached only by an id without a row. With NDEBUG the assert is gone and the UGF row comes
  // back, so a new ExporterId needs its row in the table.
  assert(false && "every id has its row");
  return kExporters[0];
}

// The key alone is not enough: '5' is SGA in the output menu, the log outlines in the house file
// menu and the CSV in the cutting plan's. Unlisted rows are found too.
const Exporter* FindExporter(ExportMenu menu, unsigned char key) {
  for (const Exporter& row : kExporters)
    if (row.menu == menu && row.key == key) return &row;
  // A key without a row is an ordinary case, such as '1' in the output menu, so callers must test
  // for null.
  return nullptr;
}

}  // namespace loghouse
