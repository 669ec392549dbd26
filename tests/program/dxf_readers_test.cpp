// The log table's DXF file as other programs show it, against the screen:
// ezdxf audits it clean, finds every layer in the colour the screen draws its
// elements in, and measures no text running past its column's right line;
// LibreCAD's dxf2pdf draws its Cyrillic texts as letters, not as the
// placeholder marks it draws for characters its font lacks.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace loghouse {
namespace {

constexpr const char* kCheck = R"PY(import sys, subprocess, ezdxf, ezdxf.bbox
from ezdxf.colors import aci2rgb
doc = ezdxf.readfile(sys.argv[1])
for e in doc.audit().errors: print('audit', e.message)
msp = doc.modelspace()
print('units', doc.header.get('$INSUNITS'))
lo, hi = ezdxf.bbox.extents(msp, fast=True).extmin, ezdxf.bbox.extents(msp, fast=True).extmax
# The header's box is the drawing's, but for the descenders ezdxf gives the texts.
print('extents', 'ok' if all(abs(a - b) < 1.5 for a, b in zip(doc.header['$EXTMIN'], lo)) and
      all(abs(a - b) < 1.5 for a, b in zip(doc.header['$EXTMAX'], hi)) else (doc.header['$EXTMIN'], lo, hi))
rgb = lambda n: '%02x%02x%02x' % tuple(aci2rgb(n))
used = {e.dxf.layer for e in msp}
for name in sorted(used): print('layer', name, rgb(doc.layers.get(name).dxf.color))
for e in msp:
    if e.dxf.color not in (0, 256): print('entity', e.dxf.layer, rgb(e.dxf.color))
# The table's columns: the vertical lines of the frame.
columns = sorted({round(l.dxf.start.x, 2) for l in msp.query('LINE[layer=="FRAME"]') if abs(l.dxf.start.x - l.dxf.end.x) < 1e-6})
print('columns', len(columns))
texts = list(msp.query('TEXT'))
over = 0
for t in texts:
    box = ezdxf.bbox.extents([t], fast=False)
    start = box.extmin.x
    right = [x for x in columns if x > start + 0.01]
    if right and box.extmax.x > right[0] + 0.05:
        over += 1
        print('runs over', repr(t.dxf.text), round(box.extmax.x, 2), right[0])
print('texts', len(texts), 'over', over)
# LibreCAD: the Cyrillic texts alone, once as written and once in a style
# LibreCAD has no Cyrillic font for (its placeholder marks); the letters hold more ink.
for e in list(msp):
    if e.dxftype() != 'TEXT' or not any('\u0410' <= ch <= '\u044f' for ch in e.dxf.text): msp.delete_entity(e)
doc.saveas('letters.dxf')
for e in msp: e.dxf.style = 'STANDARD'
doc.saveas('marks.dxf')
def ink(name):
    subprocess.run(['librecad', 'dxf2pdf', '-a', name + '.dxf'], capture_output=True, timeout=120, check=True)
    subprocess.run(['pdftoppm', '-r', '100', '-mono', name + '.pdf', name], check=True)
    header, size, bits = open(name + '-1.pbm', 'rb').read().split(b'\n', 2)
    return sum(bin(b).count('1') for b in bits)
letters, marks = ink('letters'), ink('marks')
print('cyrillic', len(list(msp)), 'letters', 'ok' if letters > 1.3 * marks else (letters, marks))
)PY";

struct DxfReaders : test_support::ProgramRunFixture {};

TEST_F(DxfReaders, LogTableShowsInEzdxfAndLibreCadAsOnTheScreen) {
  // Item 8 is the log table; the shot is the table as the screen shows it, then
  // item 3, 2 and the output menu's 4 write it as DXF.
  Put("run.keys", " 8<Shot screen.png>32" "4table<Enter> <Esc><Esc><Esc><Ctrl-Z>0");
  const auto run = Run({"--headless", "--size", "800x600", "--keys", "run.keys"});
  ASSERT_EQ(run.status, 0) << run.err;
  Put("check.py", kCheck);
  const std::string command = "cd '" + dir_.string() +
                              "' && QT_QPA_PLATFORM=offscreen /usr/bin/python3 check.py table.DXF > check.txt 2>&1";
  const int status = std::system(command.c_str());
  const std::string report = Read("check.txt");
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;

  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  ASSERT_TRUE(ReadShot("screen.png", width, height, pixels));
  std::set<std::string> onScreen;
  for (const std::uint32_t p : pixels) {
    char text[8];
    std::snprintf(text, sizeof text, "%06x", unsigned(p & 0xFFFFFF));
    onScreen.insert(text);
  }

  std::istringstream lines(report);
  std::set<std::string> layers;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string what, name, rgb;
    words >> what >> name >> rgb;
    EXPECT_NE(what, "audit") << line;
    EXPECT_NE(what, "runs") << line;
    if (what == "layer" || what == "entity") {
      EXPECT_TRUE(onScreen.count(rgb)) << line << ": a colour the screen does not show";
      if (what == "layer") layers.insert(name);
    }
  }
  EXPECT_EQ(layers, (std::set<std::string>{"DIMENSIONS", "FRAME", "LOGS", "TEXTS", "TITLE_BLOCK"})) << report;
  for (const char* line : {"units 5\n", "extents ok\n", "columns 5\n", " over 0\n", "letters ok\n"})
    EXPECT_NE(report.find(line), std::string::npos) << line << report;
}

// A wall development sorts its elements by kind: its frame, its axis chain,
// the logs, the openings, the dimension chains, the texts and the title block
// each on a layer.
TEST_F(DxfReaders, WallDevelopmentLiesOnTheLayersOfItsKinds) {
  // Item 7 is the wall developments; 3, 2 and 4 write the DXF.
  Put("run.keys", " 732" "4wall<Enter> <Esc><Esc><Esc><Ctrl-Z>0");
  ASSERT_EQ(Run({"--headless", "--size", "800x600", "--keys", "run.keys"}).status, 0);
  Put("layers.py",
      "import sys, ezdxf\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "print(len(doc.audit().errors), sorted({e.dxf.layer for e in doc.modelspace()}))\n");
  const std::string command = "cd '" + dir_.string() + "' && /usr/bin/python3 layers.py wall.DXF > layers.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << Read("layers.txt");
  EXPECT_EQ(Read("layers.txt"), "0 ['AXES', 'DIMENSIONS', 'FRAME', 'LOGS', 'OPENINGS', 'TEXTS', 'TITLE_BLOCK']\n");
}

}  // namespace
}  // namespace loghouse
