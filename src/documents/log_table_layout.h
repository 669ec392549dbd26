// The log table laid out on its sheets: the sections (by walls or by axes, and
// the beams), the row of each heading, log and totals on the A4 sheets of
// seven rows, the mark texts of each group of identical logs, the totals and
// every text the sheets show. Pure functions over the house and its logs.
#pragma once

#include <string>
#include <vector>

#include "documents/document_state.h"
#include "model/house.h"

namespace loghouse {

inline constexpr int kTableRowsPerSheet = 7;
inline constexpr float kSheetHeight = 210;

// A row of the table: sheet from 1, row 1..7 (the cursor starts at sheet 0, row 7).
struct SheetRow {
  int sheet = 0;
  int row = kTableRowsPerSheet;
};
// Moves to the next row; past row 7 to row 1 of the next sheet.
void AdvanceRow(SheetRow& at);
// The reference height of a row in drawing millimetres.
float RowY(const SheetRow& at);
// The bottom of sheet n in drawing millimetres.
float SheetBottom(int sheet);

struct TableMarkText {
  std::string text;
  float y = 0;  // baseline, drawing millimetres
};

struct TableLogRow {
  int log = 0;    // index of the group leader in the log table
  int count = 0;  // logs in its group
  SheetRow at;
  std::vector<TableMarkText> marks;
};

enum class TableSectionKind { wall, axis, beams };

struct TableSection {
  TableSectionKind kind = TableSectionKind::wall;
  int number = 0;  // wall number, combined axis number, 0 for the beams
  SheetRow heading;
  std::vector<TableLogRow> rows;
  SheetRow totals;
  int count = 0;           // every log of the section
  double sumLength = 0;    // centimetres
};

struct LogTableLayout {
  std::vector<TableSection> sections;
  int sheetCount = 0;  // the last sheet used
};

// Lays out every section in order: walls 1..N (or the axes 1..NY + NX and then
// each wall on no axis, as a wall section of its own), then the beams.
LogTableLayout LayOutLogTable(const House& house, const LogTable& logs, LogTableSections sections);

// The mark texts of a group: the leader's mark, then ", " and each identical
// log's mark while the text is shorter than 26 characters; a full text is
// closed and the next begins with that mark.
std::vector<std::string> GroupMarkTexts(const std::vector<std::string>& marks);

// The texts of the sheets in the interface language (Polish for 2, Russian otherwise).
std::string SectionHeading(const House& house, const TableSection& section, int language);
std::string SectionTotalsTitle(const House& house, const TableSection& section, int language);

struct SectionVolumes {
  double metres = 0;  // running metres
  double beam = 0;    // squared beam, cubic metres
  double round = 0;   // circular-section logs, cubic metres
};
SectionVolumes SectionTotalsVolumes(double sumLength, float sectionHeight, float sectionWidth);
std::string SectionTotalsLine(int count, const SectionVolumes& v, bool wallSection, int language);

}  // namespace loghouse
