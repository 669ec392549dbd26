// Rows, sections, marks and totals of the log table.
#include "documents/log_table_layout.h"

#include <algorithm>
#include <cassert>

#include "base/cp866.h"
#include "base/number_text.h"
#include "model/house_model.h"
#include "drawings/house_view.h"

namespace loghouse {

// The starting cursor, sheet 0 row 7, becomes sheet 1 row 1 on the first call, so callers advance
// before they use a row.
void AdvanceRow(SheetRow& at) {
  ++at.row;
  if (at.row > kTableRowsPerSheet) {
    at.row = 1;
    ++at.sheet;
  }
}

// Sheet 1 row 1 gives 180 and row 7 gives 42; sheet 2 row 3 gives -210 + 203 - 69 = -76.
float RowY(const SheetRow& at) { return -kSheetHeight * float(at.sheet - 1) + 203 - 23 * float(at.row); }

float SheetBottom(int sheet) { return -kSheetHeight * float(sheet - 1); }

std::vector<std::string> GroupMarkTexts(const std::vector<std::string>& marks) {
  std::vector<std::string> texts;
  if (marks.empty()) return texts;
  std::string text = marks[0];
  for (std::size_t i = 1; i < marks.size(); ++i) {
    // The length is tested before the mark is added, so a text may end up longer than 26. Marks of
    // 5 characters make lengths 5, 12, 19 and 26, so the fifth mark starts a new text.
    if (text.size() < 26) {
      text += ", " + marks[i];
    } else {
      texts.push_back(text);
      text = marks[i];
    }
  }
  // The text still being built has not been stored by the loop.
  if (!text.empty()) texts.push_back(text);
  return texts;
}

namespace {

// The section a wall's logs go to by axes: the combined number of the axis the
// wall stands on, or 0 for a wall between nodes of different axes.
int WallAxisSection(const House& house, const Wall& wall) {
  // A wall that begins and ends on the same X axis stands on it. X is tested first, then Y; a wall
  // that matches neither gets 0, which is no axis number.
  if (wall.xAxisBegin == wall.xAxisEnd) return CombinedAxisOfX(house, wall.xAxisBegin);
  if (wall.yAxisBegin == wall.yAxisEnd) return CombinedAxisOfY(house, wall.yAxisBegin);
  return 0;
}

struct SectionKey {
  TableSectionKind kind;
  int number;
};

}  // namespace

LogTableLayout LayOutLogTable(const House& house, const LogTable& table, LogTableSections mode) {
  const auto& logs = table.logs;
  // The logs of each wall (index 0: the beams) and the followers of each group leader, in log order.
  std::vector<std::vector<int>> byWall(std::size_t(house.wallCount()) + 1);
  std::vector<std::vector<int>> followers(logs.size());
  for (int i = 0; i < int(logs.size()); ++i) {
    const Log& log = logs[std::size_t(i)];
    // Wall 0 holds the beams. A log whose wall number is out of range enters no list, and so no
    // section or total.
    if (log.wall >= 0 && log.wall <= house.wallCount()) byWall[std::size_t(log.wall)].push_back(i);
    // A positive group is the number of logs and marks the leader; a negative one points to the
    // leader by its index plus one. A group of -3 therefore adds this log to the followers of log
    // 2.
    if (log.group < 0 && -log.group <= int(logs.size())) followers[std::size_t(-log.group - 1)].push_back(i);
  }
  // `keys` and `sectionWalls` run in parallel: entry k of the second lists the walls whose logs go
  // into section k, so both must be extended together.
  std::vector<SectionKey> keys;
  std::vector<std::vector<int>> sectionWalls;
  if (mode == LogTableSections::byWalls) {
    for (int w = 1; w <= house.wallCount(); ++w) keys.push_back({TableSectionKind::wall, w}), sectionWalls.push_back({w});
  } else {
    const int axes = house.yAxisCount() + house.xAxisCount();
    std::vector<std::vector<int>> onAxis(std::size_t(axes) + 1);
    std::vector<int> offAxis;
    for (int w = 1; w <= house.wallCount(); ++w) {
      const int a = WallAxisSection(house, house.wall(w));
      // Walls on no axis, or with a number outside the range, are set aside and later get wall
      // sections of their own, so that no wall is lost from the table.
      if (a >= 1 && a <= axes)
        onAxis[std::size_t(a)].push_back(w);
      else
        offAxis.push_back(w);
    }
    // An axis without walls still gets a section, with a heading and totals but no log rows.
    for (int a = 1; a <= axes; ++a) keys.push_back({TableSectionKind::axis, a}), sectionWalls.push_back(onAxis[std::size_t(a)]);
    for (int w : offAxis) keys.push_back({TableSectionKind::wall, w}), sectionWalls.push_back({w});
  }
  keys.push_back({TableSectionKind::beams, 0});
  // Wall 0 selects the beams' list, so the loop below needs no special case for them.
  sectionWalls.push_back({0});

  LogTableLayout layout;
  // One cursor runs through all the sections and only moves forward, which keeps their rows from
  // overlapping.
  SheetRow cursor;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    TableSection section;
    section.kind = keys[k].kind;
    section.number = keys[k].number;
    AdvanceRow(cursor);
    // If the previous totals stand on row 6, the heading would fall on row 7 and moves to row 1 of
    // the next sheet.
    if (cursor.row == kTableRowsPerSheet) AdvanceRow(cursor);  // a heading never ends a sheet
    section.heading = cursor;
    // The walls of a section are merged in log order, as one scan of the logs finds them.
    std::vector<int> members;
    for (int w : sectionWalls[k]) members.insert(members.end(), byWall[std::size_t(w)].begin(), byWall[std::size_t(w)].end());
    // The list of a single wall is already ascending because it was filled in log order; only
    // joined lists need sorting.
    if (sectionWalls[k].size() > 1) std::sort(members.begin(), members.end());
    for (int i : members) {
      const Log& log = logs[std::size_t(i)];
      // Counted before the test for a leader, so followers enter the totals although they get no
      // row. A group of three adds 3 logs and three lengths but one row.
      ++section.count;
      section.sumLength += log.length;
      if (log.group <= 0) continue;
      AdvanceRow(cursor);
      TableLogRow row;
      row.log = i;
      row.count = log.group;
      // The scheme, count and length are drawn at this first row even when the marks run on into
      // further rows.
      row.at = cursor;
      std::vector<std::string> marks{LogMark(house, log)};
      for (int f : followers[std::size_t(i)]) marks.push_back(LogMark(house, logs[std::size_t(f)]));
      const auto texts = GroupMarkTexts(marks);
      // On row 1 of sheet 1 the texts sit at 187, 182, 177 and 172. A fifth step would reach 167,
      // below the row's lower line at 168.
      float y = RowY(cursor) + 7;
      int full = 0;
      for (std::size_t t = 0; t < texts.size(); ++t) {
        row.marks.push_back({texts[t], y});
        y -= 5;
        // Every fourth full text moves the rest to the next row.
        if (t + 1 < texts.size() && ++full % 4 == 0) {
          // Moving the shared cursor also makes the next log start below the continued marks, and
          // recomputing `y` follows it onto a new sheet if needed.
          AdvanceRow(cursor);
          y = RowY(cursor) + 7;
        }
      }
      section.rows.push_back(std::move(row));
    }
    AdvanceRow(cursor);
    section.totals = cursor;
    layout.sections.push_back(std::move(section));
  }
  // The beams' section is always laid out last, so the cursor stands on the last used sheet, and
  // that is at least 1.
  layout.sheetCount = cursor.sheet;
  return layout;
}

std::string SectionHeading(const House& house, const TableSection& section, int language) {
  const bool polish = language == 2;
  switch (section.kind) {
    case TableSectionKind::beams:
      return std::string(polish ? "Belke" : "Балки"_cp866);
    case TableSectionKind::axis: {
      // The combined number covers both axis directions; it is split to choose the matching label
      // function.
      const auto ref = SplitCombinedAxis(house, section.number);
      const std::string label = ref.isXConst ? XAxisLabel(ref.number) : YAxisLabel(house, ref.number);
      return std::string(polish ? "O~s " : "Ось "_cp866) + label;
    }
    case TableSectionKind::wall:
    default: {
      const auto marks = WallMarks(house, section.number);
      if (polish) return "~Sciana " + marks.designation;
      // Only the Russian heading adds the description of the wall's axes.
      return std::string("Стена "_cp866) + marks.designation + "  " + marks.axisDescription;
    }
  }
}

std::string SectionTotalsTitle(const House& house, const TableSection& section, int language) {
  const bool polish = language == 2;
  switch (section.kind) {
    case TableSectionKind::beams:
      return std::string(polish ? "Wszystkich belek:" : "Всего по балкам:"_cp866);
    case TableSectionKind::axis: {
      const auto ref = SplitCombinedAxis(house, section.number);
      const std::string label = ref.isXConst ? XAxisLabel(ref.number) : YAxisLabel(house, ref.number);
      return std::string(polish ? "Razem w osi " : "Всего по оси "_cp866) + label + ":";
    }
    case TableSectionKind::wall:
    default: {
      const std::string designation = WallMarks(house, section.number).designation;
      return std::string(polish ? "Razem w ~scianie " : "Всего по стене "_cp866) + designation + ":";
    }
  }
}

// Lengths and section sizes are in centimetres. A total of 1000 with a 20 x 20 section gives 10
// running metres, 10 * 20 * 20 / 10000 = 0.4 cubic metres of beam and 0.785 * 0.4 = 0.314 of round
// logs. The round volume depends on the width alone.
SectionVolumes SectionTotalsVolumes(double sumLength, float sectionHeight, float sectionWidth) {
  SectionVolumes v;
  v.metres = sumLength / 100;
  v.beam = v.metres * double(sectionHeight) * double(sectionWidth) / 10000;
  v.round = 0.785 * v.metres * double(sectionWidth) * double(sectionWidth) / 10000;
  return v;
}

std::string SectionTotalsLine(int count, const SectionVolumes& v, bool wallSection, int language) {
  const std::string n = FormatNumber(float(count), 3, 0), m = FormatNumber(float(v.metres), 6, 2);
  const std::string v1 = FormatNumber(float(v.beam), 6, 3), v2 = FormatNumber(float(v.round), 6, 3);
  // The Polish line leaves out the round volume, and `wallSection` changes only its spacing; the
  // Russian line ignores that flag.
  if (language == 2) return std::string(wallSection ? " Bali " : "Bali ") + n + "szt." + m + "mb. " + v1 + (wallSection ? " m3" : "m3");
  std::string line("Бревен "_cp866);
  line.append(n).append("шт. "_cp866).append(m).append("м.    Брус "_cp866).append(v1);
  line.append("куб.м.    Круг "_cp866).append(v2).append("куб.м"_cp866);
  return line;
}

}  // namespace loghouse
