// The log table and the cutting plan as an .xlsx workbook (libxlsxwriter),
// made in a private file beside the target.
#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/file_io.h"
#include "documents/cutting_plan_pieces.h"
#include "drawings/house_view.h"
#include "output/log_table_csv.h"

namespace loghouse {

namespace {

// The column letters and names of the table sheet, as in the CSV.
enum TableColumn : lxw_col_t { kSection, kMarks, kLength, kCount, kMetres, kBeam, kRound };

std::string Cell(char column, lxw_row_t row) { return column + std::to_string(row + 1); }

struct Formats {
  lxw_format* header;
  lxw_format* whole;     // lengths and counts: whole numbers, as the sheets show them
  lxw_format* metres;    // 2 decimals
  lxw_format* volume;    // 3 decimals
  lxw_format* totalText;
};

void WriteTableSheet(lxw_workbook* book, const Formats& f, const std::vector<LogTableListSection>& table) {
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Log table");
  const char* names[] = {"section", "marks", "length", "count", "metres", "beam_volume", "round_volume"};
  for (lxw_col_t c = 0; c < 7; ++c) worksheet_write_string(sheet, 0, c, names[c], f.header);
  worksheet_set_column(sheet, kSection, kSection, 28, nullptr);
  worksheet_set_column(sheet, kMarks, kMarks, 40, nullptr);
  worksheet_set_column(sheet, kLength, kRound, 12, nullptr);
  worksheet_freeze_panes(sheet, 1, 0);
  lxw_row_t row = 1;
  for (const LogTableListSection& s : table) {
    const lxw_row_t first = row;
    for (const LogTableListRow& r : s.rows) {
      worksheet_write_string(sheet, row, kSection, s.name.c_str(), nullptr);
      worksheet_write_string(sheet, row, kMarks, r.marks.c_str(), nullptr);
      worksheet_write_number(sheet, row, kLength, r.length, f.whole);
      worksheet_write_number(sheet, row, kCount, r.count, f.whole);
      ++row;
    }
    // The totals sum the rows above; the values the table shows are stored
    // as the formulas' results, for readers that do not calculate.
    const std::string lengths = Cell('C', first) + ":" + Cell('C', std::max(first, row - 1));
    const std::string counts = Cell('D', first) + ":" + Cell('D', std::max(first, row - 1));
    const std::string metres = Cell('E', row);
    worksheet_write_string(sheet, row, kSection, s.name.c_str(), f.totalText);
    worksheet_write_string(sheet, row, kMarks, s.totalsTitle.c_str(), f.totalText);
    const std::string countSum = s.rows.empty() ? "=0" : "=SUM(" + counts + ")";
    const std::string metreSum = s.rows.empty() ? "=0" : "=SUMPRODUCT(" + lengths + "," + counts + ")/100";
    worksheet_write_formula_num(sheet, row, kCount, countSum.c_str(), f.whole, s.count);
    worksheet_write_formula_num(sheet, row, kMetres, metreSum.c_str(), f.metres, s.volumes.metres);
    const std::string beam = "=" + metres + "*" + std::to_string(s.sectionHeight) + "*" +
                             std::to_string(s.sectionWidth) + "/10000";
    const std::string round = "=0.785*" + metres + "*" + std::to_string(s.sectionWidth) + "*" +
                              std::to_string(s.sectionWidth) + "/10000";
    worksheet_write_formula_num(sheet, row, kBeam, beam.c_str(), f.volume, s.volumes.beam);
    worksheet_write_formula_num(sheet, row, kRound, round.c_str(), f.volume, s.volumes.round);
    ++row;
  }
}

void WritePlanSheet(lxw_workbook* book, const Formats& f, const std::vector<CuttingPlanListRow>& plan) {
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Cutting plan");
  const char* names[] = {"blank", "log", "mark", "length"};
  for (lxw_col_t c = 0; c < 4; ++c) worksheet_write_string(sheet, 0, c, names[c], f.header);
  worksheet_set_column(sheet, 0, 3, 12, nullptr);
  worksheet_freeze_panes(sheet, 1, 0);
  lxw_row_t row = 1;
  int blanks = 0;
  double length = 0;
  for (const CuttingPlanListRow& r : plan) {
    worksheet_write_number(sheet, row, 0, r.blank, f.whole);
    worksheet_write_number(sheet, row, 1, r.log, f.whole);
    worksheet_write_string(sheet, row, 2, r.mark.c_str(), nullptr);
    worksheet_write_number(sheet, row, 3, r.length, f.metres);
    blanks = std::max(blanks, r.blank);
    length += r.length;
    ++row;
  }
  const lxw_row_t last = std::max<lxw_row_t>(row - 1, 1);
  const std::string blankMax = "=MAX(" + Cell('A', 1) + ":" + Cell('A', last) + ")";
  const std::string lengthSum = "=SUM(" + Cell('D', 1) + ":" + Cell('D', last) + ")";
  worksheet_write_formula_num(sheet, row, 0, blankMax.c_str(), f.whole, blanks);
  worksheet_write_string(sheet, row, 2, "total", f.totalText);
  worksheet_write_formula_num(sheet, row, 3, lengthSum.c_str(), f.metres, length);
}

lxw_format* NumberFormat(lxw_workbook* book, const char* format) {
  lxw_format* f = workbook_add_format(book);
  format_set_num_format(f, format);
  return f;
}

}  // namespace

std::vector<CuttingPlanListRow> ListCuttingPlan(const House& house, const LogTable& logs, const CuttingPlan& plan) {
  std::vector<CuttingPlanListRow> rows;
  auto join = plan.joinPieces.begin();
  for (std::size_t i = 0; i < plan.blankOfLog.size() && i < logs.logs.size(); ++i) {
    const int blank = plan.blankOfLog[i];
    if (blank < 0) continue;  // outside the course range
    const std::string mark = SheetTextUtf8(LogMark(house, logs.logs[i]));
    bool joined = false;
    // A joined log of an optimised plan: a row for each piece, in its blank, marked "1/2".
    for (; join != plan.joinPieces.end() && join->log == int(i); ++join, joined = true)
      rows.push_back({join->blank, int(i) + 1, mark + " " + JoinPieceSuffix(join->part, join->parts),
                      double(join->length)});
    if (!joined) rows.push_back({blank, int(i) + 1, mark, double(logs.logs[i].length)});
  }
  // Blank by blank; the long logs (blank 0) after every blank.
  std::stable_sort(rows.begin(), rows.end(), [](const CuttingPlanListRow& a, const CuttingPlanListRow& b) {
    const unsigned ka = a.blank == 0 ? ~0u : unsigned(a.blank), kb = b.blank == 0 ? ~0u : unsigned(b.blank);
    return ka < kb;
  });
  return rows;
}

namespace {

// The file libxlsxwriter writes the workbook into: it takes a name, so it is
// given an unnamed file in the target's directory through /proc/self/fd
// where the file system makes one (a killed run then leaves no name behind),
// otherwise a private hidden file of the name SaveFileReplacing gives its own
// new files, so that one left by a killed run is cleared away like theirs.
struct WorkbookFile {
  int fd = -1;
  std::string name;     // what the library is given
  std::string visible;  // the hidden file to remove; empty for an unnamed one
  ~WorkbookFile() {
    if (fd >= 0) close(fd);
    if (!visible.empty()) {
      std::error_code ignored;
      std::filesystem::remove(visible, ignored);
    }
  }
};

bool OpenWorkbookFile(const std::filesystem::path& target, WorkbookFile& file) {
  const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";
  file.fd = open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (file.fd >= 0) {
    file.name = "/proc/self/fd/" + std::to_string(file.fd);
    if (access(file.name.c_str(), W_OK) == 0) return true;
    close(file.fd);  // no /proc here: a named file after all
    file.fd = -1;
  }
  file.visible = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
  file.fd = mkostemp(file.visible.data(), O_CLOEXEC);
  if (file.fd < 0) {
    file.visible.clear();
    return false;
  }
  file.name = file.visible;
  return true;
}

// The whole file behind `fd`, read from its start; false on a read error.
bool ReadAll(int fd, std::string& bytes) {
  if (lseek(fd, 0, SEEK_SET) != 0) return false;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0) return false;
    if (got == 0) return true;
    bytes.append(buffer, std::size_t(got));
  }
}

}  // namespace

std::string LogTableXlsx(const std::vector<LogTableListSection>& table, const std::vector<CuttingPlanListRow>* plan,
                         const std::filesystem::path& target) {
  WorkbookFile file;
  if (!OpenWorkbookFile(target, file)) return {};
  lxw_workbook_options options{};
  std::string tmpdir = (target.has_parent_path() ? target.parent_path() : std::filesystem::path(".")).string();
  options.tmpdir = tmpdir.data();
  lxw_workbook* book = workbook_new_opt(file.name.c_str(), &options);
  if (!book) return {};
  Formats f{};
  f.header = workbook_add_format(book);
  format_set_bold(f.header);
  f.whole = NumberFormat(book, "0");
  f.metres = NumberFormat(book, "0.00");
  f.volume = NumberFormat(book, "0.000");
  f.totalText = workbook_add_format(book);
  format_set_bold(f.totalText);
  WriteTableSheet(book, f, table);
  if (plan) WritePlanSheet(book, f, *plan);
  std::string bytes;
  if (workbook_close(book) != LXW_NO_ERROR || !ReadAll(file.fd, bytes)) return {};
  return bytes;
}

}  // namespace loghouse
