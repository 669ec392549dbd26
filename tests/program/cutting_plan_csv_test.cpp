// `--cutting-plan-csv`: the written and the optimised plan of a project read
// back with Python's csv module and held against `--logs-csv` (every log of
// the table once, its length, or a log longer than every raw log joined from
// rows of pieces that sum to it; the kerf and trims, each piece inside its
// raw log); and the options' errors, each a message with status 2.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "program/command_line.h"
#include "support/program_run.h"

namespace loghouse {
namespace {

// Reads plan.csv and logs.csv; prints "ok" and the raw logs of each length, or what is wrong.
constexpr const char* kCheck = R"PY(
import csv, sys
kerf, trim, stocks = float(sys.argv[1]), float(sys.argv[2]), [float(s) for s in sys.argv[3].split(',')]
with open('logs.csv', newline='', encoding='utf-8') as f:
    logs = {int(r['log']): float(r['length']) for r in csv.DictReader(f)}
with open('plan.csv', newline='', encoding='utf-8') as f:
    reader = csv.reader(f)
    header = next(reader)
    rows = [dict(zip(header, r)) for r in reader]
assert header == ['blank', 'stock', 'position', 'log', 'mark', 'length'], header
usable = max(stocks) - 2 * trim
seen, total, marks, blanks = {}, {}, {}, {}
for r in rows:
    log = int(r['log'])
    seen[log] = seen.get(log, 0) + 1
    total[log] = total.get(log, 0) + float(r['length'])
    marks.setdefault(log, set()).add(r['mark'])
    assert r['mark'].count('-') >= 2, r
    if int(r['blank']) > 0:
        blanks.setdefault(int(r['blank']), []).append(r)
assert sorted(seen) == sorted(logs), 'every log'
joined = [log for log, n in seen.items() if n > 1]
for log in seen:
    assert abs(total[log] - logs[log]) < 1e-3, ('the pieces make the log', log)
    assert len(marks[log]) == 1, marks[log]
for log in joined:
    assert logs[log] > usable, ('only a log too long for every raw log is joined', log)
    assert seen[log] == -(-logs[log] // usable), ('the fewest pieces', log)
    for r in rows:
        if int(r['log']) == log:
            assert int(r['blank']) > 0 and float(r['length']) <= usable + 1e-3, r
counts = {}
for b, pieces in blanks.items():
    stock = float(pieces[0]['stock'])
    assert stock in stocks, stock
    counts[stock] = counts.get(stock, 0) + 1
    pieces.sort(key=lambda r: float(r['position']))
    assert float(pieces[0]['position']) >= trim - 1e-3, pieces[0]
    for a, c in zip(pieces, pieces[1:]):
        assert float(a['position']) + float(a['length']) + kerf <= float(c['position']) + 1e-3, (a, c)
    last = pieces[-1]
    assert float(last['position']) + float(last['length']) <= stock - trim + 1e-3, last
print('ok', ' '.join('%gx%d' % (s, n) for s, n in sorted(counts.items())) + (' joined %d' % len(joined) if joined else ''))
)PY";

// Adds a shell to the program fixture, so that the Python check can run beside the CSV files the
// tests write.
struct CuttingPlanCsv : test_support::ProgramRunFixture {
  int Shell(const std::string& command) {
    // The && keeps the command from running in another directory when cd fails; the failed cd then
    // gives the status.
    const int status = std::system(("cd '" + dir_.string() + "' && " + command).c_str());
    // A command ended by a signal has no exit code, so it returns -1, which cannot be mistaken for
    // success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

// The log table is exported once; each case then overwrites plan.csv, and check.py compares the
// two files. Kerf, trim and stock lengths are given twice, as program options and as text for the
// script, so a changed option needs its matching text changed too.
TEST_F(CuttingPlanCsv, ReadsBackWithEveryLogOnceInsideItsRawLog) {
  const std::string project = std::string(LOGHOUSE_TEST_DATA) + "/project/new_house.dom";
  const auto logs = Run({"--logs-csv", project});
  ASSERT_EQ(logs.status, 0) << logs.err;
  Put("logs.csv", logs.out);
  Put("check.py", kCheck);
  struct Case {
    const char* name;
    std::vector<std::string> options;
    const char* kerf;
    const char* trim;
    const char* stocks;
    // Lengths ascend, each followed by the number of raw logs used. Three lengths need 2 + 32 + 16
    // = 50 raw logs where the written plan needs 54. In the last case the longest usable piece is
    // 400 - 2 × 2 = 396, so longer logs are joined, and "joined 20" counts those logs, not their
    // pieces.
    const char* counts;  // raw logs of each length in the plan
  } cases[] = {
      {"written, as the menu packs it", {}, "1", "0", "600", "ok 600x54"},
      {"written with kerf and trim", {"--kerf", "0.5", "--trim", "2"}, "0.5", "2", "600", "ok 600x54"},
      {"optimised, three lengths",
       {"--optimal", "--stock", "450,600,650", "--kerf", "0.5", "--trim", "2"}, "0.5", "2", "450,600,650",
       "ok 450x2 600x32 650x16"},
      {"optimised, logs longer than every raw log joined",
       {"--optimal", "--stock", "300,400", "--kerf", "0.5", "--trim", "2"}, "0.5", "2", "300,400", "ok 300x2 400x76 joined 20"},
  };
  for (const Case& c : cases) {
    // Names the case in each failure message, since all of them run in one test.
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments{"--cutting-plan-csv"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.push_back(project);
    const auto plan = Run(arguments);
    ASSERT_EQ(plan.status, 0) << plan.err;
    // The header is 36 characters and its line end two more, which also pins the CRLF.
    EXPECT_EQ(plan.out.substr(0, 38), "blank,stock,position,log,mark,length\r\n");
    Put("plan.csv", plan.out);
    // A failed Python assert exits with a non-zero status, and 2>&1 puts its traceback into
    // check.txt, which the failure message prints.
    ASSERT_EQ(Shell(std::string("/usr/bin/python3 check.py ") + c.kerf + " " + c.trim + " " + c.stocks +
                    " > check.txt 2>&1"),
              0)
        << Read("check.txt");
    const std::string counted = Read("check.txt");
    // Only the first line counts, without its newline. The match is exact, so a change in packing
    // that alters the number of raw logs fails here even if the plan is still valid.
    EXPECT_EQ(counted.substr(0, counted.find('\n')), c.counts);
  }
}

// One bad entry refuses the whole list: in "450,3" with a trim of 2, 450 would do, but 3 is not
// above 2 × 2 = 4. A trailing comma counts as an empty entry, and a count of 0 is refused like a
// malformed one.
TEST_F(CuttingPlanCsv, BadValuesAreAClearErrorWithStatus2) {
  struct Case {
    std::vector<std::string> options;
    const char* message;
  } cases[] = {
      {{"--kerf", "-0.5"}, "The kerf cannot be below zero"},
      {{"--trim", "-1"}, "The trim cannot be below zero"},
      {{"--stock", ""}, "No stock length is given"},
      {{"--stock", "600,"}, "--stock wants LENGTH[:PRICE[:COUNT]]"},
      {{"--stock", "600:x"}, "--stock wants LENGTH[:PRICE[:COUNT]]"},
      {{"--stock", "600:1:0"}, "--stock wants LENGTH[:PRICE[:COUNT]]"},
      {{"--stock", "450,3", "--trim", "2"}, "A stock length is not longer than twice the trim"},
      {{"--stock", "0"}, "A stock length must be above zero"},
      {{"--kerf", "abc"}, "--kerf wants a number"},
      {{"--kerf"}, "option --kerf needs a value"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments{"--cutting-plan-csv", "--optimal"};
    // The case's options go last, so that a bare --kerf ends the command line and really has no
    // value after it.
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const auto run = Run(arguments);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // The error must come before any output: not even the CSV header may be printed.
    EXPECT_TRUE(run.out.empty());
  }
}

// The three stock entries cover the three forms: length alone, length with price, and length with
// price and count. They stay in the order given, 600 before 450.
TEST(ParseCommandLine, TheCuttingPlanOptions) {
  const CommandLineResult parsed = ParseCommandLine(
      {"--cutting-plan-csv", "--stock", "600,450:1.5,650:2:10", "--kerf", "0.5", "--trim", "2", "--optimal", "P"});
  ASSERT_TRUE(parsed.ok) << parsed.message;
  const CommandLine& line = parsed.commandLine;
  EXPECT_TRUE(line.cuttingPlanCsv);
  EXPECT_TRUE(line.optimalCutting);
  ASSERT_EQ(line.cutting.stocks.size(), 3u);
  EXPECT_EQ(line.cutting.stocks[0].length, 600);
  // The priced flag is what tells a length given without a price from one given with it.
  EXPECT_FALSE(line.cutting.stocks[0].priced);
  // 1.5 and 0.5 are exact in binary, so comparing floats for equality is sound here.
  EXPECT_EQ(line.cutting.stocks[1].price, 1.5f);
  EXPECT_TRUE(line.cutting.stocks[1].priced);
  EXPECT_EQ(line.cutting.stocks[2].available, 10);
  EXPECT_EQ(line.cutting.kerf, 0.5f);
  EXPECT_EQ(line.cutting.trim, 2);
  // P follows --optimal directly and is still the project, so --optimal takes no value.
  EXPECT_EQ(line.project, "P");
}

}  // namespace
}  // namespace loghouse
