// The log table as a spreadsheet, read back as a spreadsheet reads it: the
// CSV of `--log-table-csv` by Python's csv module and the workbook of the log
// table menu's key 9 by openpyxl, both checked against the logs `--logs-csv`
// gives: every log once, in the section of its wall, with the table's totals.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/cp866.h"
#include "documents/optimal_cutting.h"
#include "model/project_file.h"
#include "output/log_table_csv.h"
#include "support/grid_house.h"
#include "support/program_run.h"

namespace loghouse {
namespace {

struct SpreadsheetRun : test_support::ProgramRunFixture {
  // The checker's exit status and what it printed.
  int Python(const std::string& arguments) {
    const std::string command =
        "cd '" + dir_.string() + "' && /usr/bin/python3 check.py " + arguments + " > check.txt 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

// Reads logs.csv (the logs) and table.csv (the table by walls), and with a
// workbook also its two sheets; prints "ok" or the first fault and exits 1.
constexpr const char* kCheck = R"PY(import csv, sys, collections
def fail(why):
    print(why); sys.exit(1)
with open('logs.csv', newline='', encoding='utf-8') as f:
    logs = list(csv.DictReader(f))
with open('table.csv', newline='', encoding='utf-8', errors='strict') as f:
    rows = list(csv.reader(f, strict=True))
header = 'section,marks,length,count,metres,beam_volume,round_volume'.split(',')
if rows[0] != header: fail('header %r' % rows[0])
if any(len(r) != 7 for r in rows): fail('a row without 7 fields')
wall_of = collections.Counter(int(l['wall']) for l in logs)
length_of = collections.defaultdict(float)
for l in logs: length_of[int(l['wall'])] += float(l['length'])
sections, marks = [], []
for r in rows[1:]:
    if not sections or sections[-1]['name'] != r[0] or sections[-1]['totals']:
        sections.append({'name': r[0], 'rows': [], 'totals': None})
    s = sections[-1]
    if r[4]:
        s['totals'] = r
        continue
    if '.' in r[2] or int(r[2]) <= 0: fail('length %r' % r[2])
    got = r[1].split(', ')
    if len(got) != int(r[3]): fail('%s: %d marks for a count of %s' % (r[1], len(got), r[3]))
    marks += got
    s['rows'].append(r)
if len(marks) != len(logs): fail('%d marks for %d logs' % (len(marks), len(logs)))
if len(set(marks)) != len(marks): fail('a mark twice')
walls = [s for s in sections if s['name'].startswith('Стена ')]
if len(walls) != len([w for w in wall_of if w > 0]): fail('%d wall sections' % len(walls))
for number, s in enumerate(walls, 1):
    t = s['totals']
    if t is None: fail(s['name'] + ' has no totals')
    if int(t[3]) != wall_of[number] or sum(int(r[3]) for r in s['rows']) != wall_of[number]:
        fail('%s: count %s, logs %d' % (s['name'], t[3], wall_of[number]))
    if abs(float(t[4]) - length_of[number] / 100) > 0.006: fail('%s: metres %s' % (s['name'], t[4]))
if len(sys.argv) > 1:
    import openpyxl
    book = openpyxl.load_workbook(sys.argv[1])
    values = openpyxl.load_workbook(sys.argv[1], data_only=True)
    if book.sheetnames != ['Log table', 'Cutting plan']: fail('sheets %r' % book.sheetnames)
    sheet, cached = book['Log table'], values['Log table']
    if sheet.max_row != len(rows): fail('%d sheet rows, %d CSV rows' % (sheet.max_row, len(rows)))
    for i, r in enumerate(rows[1:], 2):
        cells = [cached.cell(i, c).value for c in range(1, 8)]
        if cells[0] != r[0] or cells[1] != r[1]: fail('row %d: %r' % (i, cells[:2]))
        if r[4]:
            for c, decimals in ((4, 0), (5, 2), (6, 3), (7, 3)):
                formula = sheet.cell(i, c).value
                if not (isinstance(formula, str) and formula.startswith('=')): fail('row %d: %r' % (i, formula))
                if '%.*f' % (decimals, cached.cell(i, c).value) != r[c - 1]:
                    fail('row %d col %d: %r, CSV %s' % (i, c, cached.cell(i, c).value, r[c - 1]))
            if sheet.cell(i, 7).number_format != '0.000': fail('volume format ' + sheet.cell(i, 7).number_format)
        else:
            if round(cells[2]) != int(r[2]) or cells[3] != int(r[3]): fail('row %d: %r' % (i, cells))
            if sheet.cell(i, 3).number_format != '0': fail('length format ' + sheet.cell(i, 3).number_format)
    plan = list(values['Cutting plan'].iter_rows(min_row=2, values_only=True))
    pieces = plan[:-1]
    if sorted(p[1] for p in pieces) != list(range(1, len(logs) + 1)): fail('the plan does not hold every log once')
    if abs(plan[-1][3] - sum(float(l['length']) for l in logs)) > 0.5: fail('plan length %r' % (plan[-1],))
    if plan[-1][0] != max(p[0] for p in pieces): fail('blank count %r' % (plan[-1],))
print('ok')
)PY";

TEST_F(SpreadsheetRun, GridHouseTableAndWorkbookHoldEveryLogOnceWithTheTotals) {
  Put("GRID.DOM", WriteProjectText(test_support::GridHouse(), "grid"));
  const auto logs = Run({"--logs-csv", "GRID.DOM"});
  ASSERT_EQ(logs.status, 0) << logs.err;
  const auto table = Run({"--log-table-csv", "GRID.DOM"});
  ASSERT_EQ(table.status, 0) << table.err;
  Put("logs.csv", logs.out);
  Put("table.csv", table.out);
  // Item 8 is the log table; its key 9 writes the workbook, a key passes "Вывод завершен".
  Put("run.keys", " 89book<Enter> <Esc><Ctrl-Z>0");
  const auto run = Run({"--headless", "--size", "800x600", "--keys", "run.keys", "GRID.DOM"});
  ASSERT_EQ(run.status, 0) << run.err;
  Put("check.py", kCheck);
  EXPECT_EQ(Python("book.XLSX"), 0) << Read("check.txt");
  EXPECT_EQ(Read("check.txt"), "ok\n");
}

TEST_F(SpreadsheetRun, MenuCsvIsTheCommandLinesAndAFailedWorkbookLeavesNothing) {
  Put("HOUSE.DOM", Read(std::string(LOGHOUSE_TEST_DATA) + "/project/new_house.dom"));
  Put("run.keys", " 88table<Enter> <Esc><Ctrl-Z>0");
  ASSERT_EQ(Run({"--headless", "--size", "800x600", "--keys", "run.keys", "HOUSE.DOM"}).status, 0);
  const auto table = Run({"--log-table-csv", "HOUSE.DOM"});
  ASSERT_EQ(table.status, 0);
  EXPECT_EQ(Read("table.CSV"), table.out);
  EXPECT_EQ(table.out.substr(0, kLogTableCsvHeader.size() + 2), std::string(kLogTableCsvHeader) + "\r\n");

  // The workbook is made beside its file under a private name, which goes
  // once the file is saved; where it cannot be made (a directory that is not
  // there) nothing is saved, and the menu goes on.
  Put("run.keys", " 89book<Enter> 9none/book<Enter> <Esc><Ctrl-Z>0");
  const auto run = Run({"--headless", "--size", "800x600", "--keys", "run.keys", "HOUSE.DOM"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Read("book.XLSX").substr(0, 2), "PK");
  for (const auto& entry : std::filesystem::directory_iterator(dir_))
    EXPECT_NE(entry.path().filename().string().rfind(".book", 0), 0u) << entry.path();
  EXPECT_FALSE(std::filesystem::exists(Path("none")));
}

// As with --logs-csv, a named project that cannot be read is an error, said on
// standard error, and nothing goes to standard output.
TEST_F(SpreadsheetRun, AProjectThatCannotBeReadIsAnError) {
  Put("BAD.DOM", "not a project\n");
  for (const char* project : {"MISSING.DOM", "BAD.DOM"}) {
    const auto run = Run({"--log-table-csv", project});
    EXPECT_EQ(run.status, 1) << project;
    EXPECT_EQ(run.out, "") << project;
    EXPECT_NE(run.err, "") << project;
  }
}

// Fields as RFC 4180 has them: quoted only when they must be, quotes doubled.
TEST(LogTableCsv, QuotesFieldsThatNeedIt) {
  const struct {
    const char* field;
    const char* written;
  } cases[] = {{"1-1-1", "1-1-1"}, {"1-2-1, 1-3-1", "\"1-2-1, 1-3-1\""}, {"a\"b", "\"a\"\"b\""}, {"a\nb", "\"a\nb\""},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.field), c.written) << c.field;
}

// The sheets' texts as a spreadsheet shows them: code page 866 in UTF-8, and
// a "~" before a Polish letter's base the letter the stroke font draws.
TEST(LogTableCsv, SheetTextsInUtf8WithPolishLetters) {
  const struct {
    std::string_view sheet;
    const char* utf8;
  } cases[] = {{"Стена 1  [1А-Б]"_cp866, "Стена 1  [1А-Б]"},
               {"~Sciana A", "Ściana A"},
               {"Razem w ~scianie 2:", "Razem w ścianie 2:"},
               {"D~lugo~s~c ~z~Z", "Długość żŻ"},
               {"~x and a~", "~x and a~"}};
  for (const auto& c : cases) EXPECT_EQ(SheetTextUtf8(c.sheet), c.utf8) << c.utf8;
}

// The workbook's plan sheet of an optimised plan: a log longer than every raw
// log is a row per join piece, in the blank it is cut from, marked "1/2".
TEST(CuttingPlanList, AJoinedLogIsARowPerPieceInItsBlank) {
  House house;
  LogTable logs;
  for (float length : {700.0f, 300.0f}) {
    Log log;
    log.length = length;
    log.course = 1;
    log.piece = int32_t(logs.logs.size()) + 1;
    logs.logs.push_back(log);
  }
  logs.generation = 1;
  const CuttingPlan plan = PlanCuttingOptimally(logs, {{{600}}, 0, 0});
  const std::vector<CuttingPlanListRow> rows = ListCuttingPlan(house, logs, plan);
  ASSERT_EQ(rows.size(), 3u);
  double joined = 0;
  for (const CuttingPlanListRow& row : rows) {
    EXPECT_GE(row.blank, 1) << row.mark << ": nothing is left apart";
    if (row.log == 1) joined += row.length;
  }
  EXPECT_DOUBLE_EQ(joined, 700);
  // 600 alone; 300 and the 100 in the second raw log, the blanks in order.
  EXPECT_EQ(rows[0].mark, "-1-1 1/2");
  EXPECT_EQ(rows[0].length, 600);
  EXPECT_EQ(rows[1].blank, rows[2].blank);
  EXPECT_EQ(rows[1].mark, "-1-1 2/2");
  EXPECT_EQ(rows[2].mark, "-1-2");
}

}  // namespace
}  // namespace loghouse
