// The house view and the documents sent to files through the output menu,
// read back by the programs of today that take them: the DXF of the house
// view and of the log table by ezdxf (strict read and audit) and by LibreCAD's
// dxf2pdf, the HPGL of the house view and of a wall development by hp2xx.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "support/program_run.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

struct OutputRunTest : test_support::ProgramRunFixture {
  // Runs `command` through the shell in the test's directory (the reading
  // programs and their fixed arguments); its exit status.
  int Shell(const std::string& command) {
    const int status = std::system(("cd '" + dir_.string() + "' && " + command).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  int Run(const std::string& script) {
    Put("run.keys", script);
    const auto run = ProgramRunFixture::Run({"--headless", "--size", "800x600", "--keys", "run.keys"});
    lastErr = run.err;
    return run.status;
  }
  std::string lastErr;  // what the last run wrote to standard error
};

// Entities by type and layer as the DXF file spells them: ("LINE 1", n).
std::map<std::string, int> CountEntities(const std::string& dxf) {
  std::map<std::string, int> counts;
  const std::size_t entities = dxf.find("ENTITIES\r\n");
  std::istringstream lines(dxf.substr(entities + 10));
  std::string code, value, type;
  bool inEntity = false;
  while (std::getline(lines, code) && std::getline(lines, value)) {
    if (!value.empty() && value.back() == '\r') value.pop_back();
    if (code == " 0\r") {
      inEntity = value == "POINT" || value == "LINE" || value == "POLYLINE" || value == "TEXT";
      type = value;
    } else if (code == " 8\r" && inEntity) {
      ++counts[type + " " + value];
      inEntity = false;
    }
  }
  return counts;
}

constexpr const char* kEzdxfCheck = R"(import sys, collections, ezdxf
doc = ezdxf.readfile(sys.argv[1])
audit = doc.audit()
for e in audit.errors: print('error', e.message)
counts = collections.Counter(e.dxftype() + ' ' + e.dxf.layer for e in doc.modelspace())
for key in sorted(counts): print(key, counts[key])
texts = [t.dxf.text for t in doc.modelspace().query('TEXT')]
print('cyrillic', sum(1 for t in texts if any('\u0410' <= ch <= '\u044f' for ch in t)))
print('encoding', doc.encoding)
)";

// A picture sent to a DXF file by a key script, and the file's name.
struct DxfCase {
  std::string name;
  std::string keys;
  std::string file;
  friend void PrintTo(const DxfCase& c, std::ostream* os) { *os << c.name; }
};

class DxfRun : public OutputRunTest, public ::testing::WithParamInterface<DxfCase> {};

TEST_P(DxfRun, ReadsInEzdxfWithoutErrorsAndPrintsInLibreCad) {
  const auto& c = GetParam();
  ASSERT_EQ(Run(c.keys), 0) << lastErr;
  const std::string dxf = Read(c.file);
  ASSERT_FALSE(dxf.empty());
  const auto expected = CountEntities(dxf);
  const auto ofType = [&expected](const std::string& type) {
    int n = 0;
    for (const auto& [key, count] : expected)
      if (key.rfind(type + " ", 0) == 0) n += count;
    return n;
  };
  EXPECT_GT(ofType("LINE"), 100);
  EXPECT_GT(ofType("TEXT"), 10);

  Put("check.py", kEzdxfCheck);
  ASSERT_EQ(Shell("/usr/bin/python3 check.py '" + c.file + "' > ezdxf.txt 2>&1"), 0) << Read("ezdxf.txt");
  std::ostringstream want;
  for (const auto& [key, n] : expected) want << key << " " << n << "\n";
  const std::string got = Read("ezdxf.txt");
  EXPECT_EQ(got.substr(0, got.find("cyrillic")), want.str()) << "no audit errors, the same entities";
  // The marks (the axis letters А, Б, the table's headings) come back as Cyrillic letters.
  EXPECT_EQ(got.find("cyrillic 0"), std::string::npos) << got;
  EXPECT_NE(got.find("encoding cp1251"), std::string::npos) << got;

  // dxf2pdf prints one file to a PDF of the same name.
  ASSERT_EQ(Shell("QT_QPA_PLATFORM=offscreen timeout 120 librecad dxf2pdf -a '" + c.file + "' > librecad.txt 2>&1"), 0)
      << Read("librecad.txt");
  const std::string pdf = Read(c.file.substr(0, c.file.size() - 4) + ".pdf");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_GT(pdf.size(), 1000u);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, DxfRun,
    ::testing::Values(
        // P opens the output menu of the house view; 4 is the DXF item.
        DxfCase{"HouseView", " p4house<Enter> <Esc><Ctrl-Z>0", "house.DXF"},
        // Item 8 is the log table, its item 3 the document output menu, 2 the output menu.
        DxfCase{"LogTable", " 832" "4table<Enter> <Esc><Esc><Esc><Ctrl-Z>0", "table.DXF"}),
    [](const ::testing::TestParamInfo<DxfCase>& info) { return info.param.name; });

// A coarse grid over a picture: which cells hold ink.
constexpr int kCellsX = 16, kCellsY = 12;
using InkCells = std::array<std::array<bool, kCellsX>, kCellsY>;

// The ink of a PBM picture: its share of the pixels and the cells it falls in.
struct Ink {
  double share = 0;
  InkCells cells{};
};
Ink ReadPbmInk(const std::string& pbm) {
  Ink ink;
  std::istringstream in(pbm);
  std::string magic;
  int w = 0, h = 0;
  in >> magic >> w >> h;
  in.get();
  if (magic != "P4" || w <= 0 || h <= 0) return ink;
  const int rowBytes = (w + 7) / 8;
  std::string bits(std::size_t(rowBytes) * h, '\0');
  in.read(bits.data(), std::streamsize(bits.size()));
  long black = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (static_cast<unsigned char>(bits[std::size_t(y) * rowBytes + x / 8]) & (0x80 >> (x % 8))) {
        ++black;
        ink.cells[std::size_t(y * kCellsY / h)][std::size_t(x * kCellsX / w)] = true;
      }
  ink.share = double(black) / (double(w) * h);
  return ink;
}

// The cells the pen draws in, from the plot file's own PU and PD lines over
// its plotter window (y upward), sampled along every drawn segment.
InkCells DrawnCells(const std::string& plt) {
  InkCells cells{};
  std::istringstream lines(plt);
  std::string line;
  int w = 0, h = 0;
  double x0 = 0, y0 = 0;
  while (std::getline(lines, line)) {
    if (std::sscanf(line.c_str(), "IN;IW0,0,%d,%d;", &w, &h) == 2) continue;
    double x = 0, y = 0;
    if (std::sscanf(line.c_str(), "PU %lf,%lf;", &x, &y) == 2) {
      x0 = x, y0 = y;
    } else if (std::sscanf(line.c_str(), "PD %lf,%lf;", &x, &y) == 2 && w > 0 && h > 0) {
      for (int k = 0; k <= 32; ++k) {
        const double px = x0 + (x - x0) * k / 32, py = y0 + (y - y0) * k / 32;
        const int cx = std::clamp(int(px / w * kCellsX), 0, kCellsX - 1);
        const int cy = std::clamp(int((1 - py / h) * kCellsY), 0, kCellsY - 1);
        cells[std::size_t(cy)][std::size_t(cx)] = true;
      }
      x0 = x, y0 = y;
    }
  }
  return cells;
}

struct HpglCase {
  std::string name;
  std::string keys;
  friend void PrintTo(const HpglCase& c, std::ostream* os) { *os << c.name; }
};

class HpglRun : public OutputRunTest, public ::testing::WithParamInterface<HpglCase> {};

TEST_P(HpglRun, ReadsInHp2xxWithInkOverThePicture) {
  ASSERT_EQ(Run(GetParam().keys), 0) << lastErr;
  ASSERT_FALSE(Read("plan.PLT").empty());
  ASSERT_EQ(Shell("timeout 60 hp2xx -q -m pbm -f plan.pbm plan.PLT > hp2xx.txt 2>&1"), 0) << Read("hp2xx.txt");
  const Ink ink = ReadPbmInk(Read("plan.pbm"));
  EXPECT_GT(ink.share, 0.01);  // neither empty nor solid
  EXPECT_LT(ink.share, 0.6);
  // The ink lies where the file draws: hp2xx scales the plotter window to the
  // page, so the cells with ink are the cells the pen passes through (a cell
  // or two may differ at the edges of a stroke).
  const InkCells drawn = DrawnCells(Read("plan.PLT"));
  int inked = 0, differing = 0;
  std::string map;
  for (int y = 0; y < kCellsY; ++y, map += '\n')
    for (int x = 0; x < kCellsX; ++x) {
      const bool want = drawn[std::size_t(y)][std::size_t(x)], got = ink.cells[std::size_t(y)][std::size_t(x)];
      inked += want;
      differing += want != got;
      map += want == got ? (want ? '#' : '.') : (want ? 'o' : 'x');
    }
  EXPECT_GT(inked, kCellsX * kCellsY / 4);
  EXPECT_LE(differing, kCellsX * kCellsY / 20) << "drawn but blank: o, ink not drawn: x\n" << map;
}

// 7 is the PLT item: the thickness chooser and the offset prompt are taken as they are.
INSTANTIATE_TEST_SUITE_P(
    Pictures, HpglRun,
    ::testing::Values(HpglCase{"HouseView", " p7plan<Enter><Enter><Enter> <Esc><Ctrl-Z>0"},
                      // Item 7 is the first wall's development, its item 3 the document output menu.
                      HpglCase{"WallDevelopment", " 732" "7plan<Enter><Enter><Enter> <Esc><Esc><Esc><Ctrl-Z>0"}),
    [](const ::testing::TestParamInfo<HpglCase>& info) { return info.param.name; });

}  // namespace
}  // namespace loghouse
