// The print dialogs over a small picture and a recording printer: one job per
// planned sheet with corner marks from the printer dialog, a sheet size above
// the printable area reduced to it, a missing printer said and never printed
// on, and the planned sheets written as one PDF file.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/cp866.h"
#include "drawings/drawing.h"
#include "ui/print_dialog.h"
#include "ui/redraw.h"
#include "support/headless_surface.h"

namespace loghouse {
namespace {

void Picture(Graphics&, DrawingSink& sink) {
  Drawing d;
  sink.SetColor(14);
  ClearDrawing(d, 14);
  BeginPolyline(d);
  AddPoint(d, 0, 0, 0), AddPoint(d, 300, 0, 0), AddPoint(d, 300, 100, 0), AddPoint(d, 0, 100, 0),
      AddPoint(d, 0, 0, 0);
  EndObject(d);
  DrawDrawing(sink, d);
  sink.SetColor(15);
}

struct Job {
  std::string name;
  PrintedSheet sheet;
};

struct PrintDialogTest : ::testing::Test {
  test_support::HeadlessSurface surface{640, 400};
  Graphics g{surface};
  PrinterPage page;
  std::vector<Job> jobs;
  std::vector<std::vector<PrintedSheet>> pdfs;
  std::vector<std::string> pdfNames;
  std::vector<std::string> prompts;  // prompt line 0 at every key read

  void SetUp() override {
    ShownPicture(g).draw = Picture;
    ShownPicture(g).extents = [](Graphics& gr) { return DrawingExtents(gr); };
    page.found = true;
    page.name = "recorder";
    page.dpiX = page.dpiY = 300;
    page.pagePxW = 2000, page.pagePxH = 3000;
    g.slots.printer.query = [this] { return page; };
    g.slots.printer.printSheet = [this](const PrinterPage&, const PrintedSheet& sheet, const std::string& name) {
      jobs.push_back({name, sheet});
      return PrintOutcome{true, ""};
    };
    g.slots.printer.writePdf = [this](const std::filesystem::path& path, const PrinterPage&,
                                      const std::vector<PrintedSheet>& sheets) {
      pdfNames.push_back(path.filename().string());
      pdfs.push_back(sheets);
      return PrintOutcome{true, ""};
    };
    auto read = g.menuOps.readKey;
    g.menuOps.readKey = [this, read] {
      prompts.push_back(g.ui.promptText[0]);
      return read();
    };
    FitAll(g);
  }
  void Type(std::string_view text) {
    for (const char c : text) surface.keys.push_back(static_cast<unsigned char>(c));
  }
  bool Shown(std::string_view text) const {
    for (const auto& p : prompts)
      if (p.find(text) != std::string::npos) return true;
    return false;
  }
  static bool EndsWithCornerMarks(const PrintedSheet& sheet, const SheetPlan& plan) {
    const std::vector<SheetStep> marks = CornerMarks(plan);
    if (sheet.steps.size() < marks.size()) return false;
    for (std::size_t k = 0; k < marks.size(); ++k) {
      const SheetStep& s = sheet.steps[sheet.steps.size() - marks.size() + k];
      if (s.x != marks[k].x || s.y != marks[k].y || s.move != marks[k].move) return false;
    }
    return true;
  }
};

TEST_F(PrintDialogTest, FitsTheWidePictureOnOneRotatedSheetAndPrintsItWithCornerMarks) {
  Type("9\r\r");  // print; the thickness chooser and the pass offset as they are
  unsigned char key = '1';
  PrintPicture(g, key);
  EXPECT_EQ(g.printPlan.rotateX, 1);
  EXPECT_NEAR(g.pen.plotScale, 3000 * 25.4f / 300 / 300, 1e-4f);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].name, "Lentix");
  EXPECT_EQ(jobs[0].sheet.clipW, 2000);
  EXPECT_EQ(jobs[0].sheet.clipH, 3000);
  EXPECT_TRUE(EndsWithCornerMarks(jobs[0].sheet, g.printPlan));
  // The rotated picture fills the sheet's length: its points reach y 0 and 3000.
  float minY = 1e9f, maxY = -1e9f;
  for (std::size_t k = 0; k + 12 < jobs[0].sheet.steps.size(); ++k)
    minY = std::min(minY, jobs[0].sheet.steps[k].y), maxY = std::max(maxY, jobs[0].sheet.steps[k].y);
  EXPECT_NEAR(minY, 0, 2);
  EXPECT_NEAR(maxY, 3000, 2);
  EXPECT_EQ(g.pen.thickStep, 25.4f / 300) << "one pass is one printer pixel";
}

TEST_F(PrintDialogTest, ASheetWidthAboveTheMaximumIsReducedAndEverySheetIsOneJob) {
  // Sheet width 999 mm, scale 2, then print.
  Type("7999\r" "32\r" "9\r\r");
  unsigned char key = '1';
  PrintPicture(g, key);
  const float maxWidth = 2000 * 25.4f / 300;
  EXPECT_NEAR(g.printPlan.sheetW, maxWidth, 1e-3f);
  EXPECT_GT(g.printPlan.sheetCount, 1);
  ASSERT_EQ(int(jobs.size()), g.printPlan.sheetCount);
  for (const Job& job : jobs) EXPECT_EQ(job.sheet.clipW, 2000);
}

TEST_F(PrintDialogTest, AMissingPrinterIsSaidAndNothingIsPrinted) {
  page.found = false;
  // The message (a key), 9 refused: the message again (a key), then Esc leaves.
  Type(" 9 \x1b");
  unsigned char key = '1';
  PrintPicture(g, key);
  EXPECT_TRUE(jobs.empty());
  EXPECT_TRUE(Shown(kPrinterNotFoundOfferPdf));
  EXPECT_EQ(key, 27);
  EXPECT_TRUE(surface.keys.empty());
}

TEST_F(PrintDialogTest, BothDialogsWriteThePlannedSheetsAsOnePdf) {
  // The document dialog at scale 1: 300 mm on 169 mm sheets is two sheets.
  Type("f\r\r" "sheets\r" " \x1b");
  DocumentPrintDialog(g);
  ASSERT_EQ(pdfs.size(), 1u);
  EXPECT_EQ(pdfNames[0], "sheets.PDF");
  EXPECT_EQ(pdfs[0].size(), 2u);
  EXPECT_FALSE(EndsWithCornerMarks(pdfs[0][0], g.printPlan)) << "the document dialog draws no corner marks";
  EXPECT_TRUE(Shown("Вывод завершен"_cp866));
  EXPECT_TRUE(jobs.empty());
  // The printer dialog writes its one sheet, with the marks.
  Type("f\r\r" "fit\r" " \x1b");
  unsigned char key = '1';
  PrintPicture(g, key);
  ASSERT_EQ(pdfs.size(), 2u);
  EXPECT_EQ(pdfs[1].size(), 1u);
  EXPECT_TRUE(EndsWithCornerMarks(pdfs[1][0], g.printPlan));
  EXPECT_TRUE(surface.keys.empty());
}

TEST_F(PrintDialogTest, TheDocumentDialogSaysWhenThereIsNoPrinter) {
  page.found = false;
  Type("9 \x1b");
  DocumentPrintDialog(g);
  EXPECT_TRUE(jobs.empty());
  EXPECT_TRUE(Shown(kPrinterNotFoundOfferPdf));
}

// Without a printer the message offers the PDF file, and its key there goes
// straight to it (line thicknesses, the name), in both dialogs.
TEST_F(PrintDialogTest, ThePdfKeyAtTheNoPrinterMessageWritesThePdf) {
  page.found = false;
  struct Case {
    const char* name;
    std::string keys;
    bool document;
  };
  const Case cases[] = {
      {"document dialog, 9 then F", "9f\r\r" "doc\r" " \x1b", true},
      {"document dialog, 9 then the Russian letter", "9" + std::string("А"_cp866) + "\r\r" "docru\r" " \x1b", true},
      {"picture dialog, F at its message", "f\r\r" "pic\r" "  \x1b", false},
  };
  std::size_t written = 0;
  for (const Case& c : cases) {
    Type(c.keys);
    if (c.document) {
      DocumentPrintDialog(g);
    } else {
      unsigned char key = '1';
      PrintPicture(g, key);
    }
    EXPECT_EQ(pdfs.size(), ++written) << c.name;
    EXPECT_TRUE(jobs.empty()) << c.name;
    EXPECT_TRUE(surface.keys.empty()) << c.name;
    surface.keys.clear();
  }
  ASSERT_EQ(pdfNames.size(), 3u);
  EXPECT_EQ(pdfNames[0], "doc.PDF");
  EXPECT_EQ(pdfNames[2], "pic.PDF");
}

// Four sheets of a document, upright and wide by turns, each drawn alone;
// what the prompt line said while each was drawn.
struct SheetSetTest : PrintDialogTest {
  std::vector<std::string> progress;
  std::function<void(int)> onSheet;
  SheetSet Set() {
    SheetSet set;
    set.count = 4;
    set.box = [](Graphics& gr, int n) {
      Box2 box;
      BoxStart(gr.view, 0, 0, 0, box);
      BoxAdd(gr.view, n % 2 ? 100.0f : 300.0f, n % 2 ? 200.0f : 100.0f, 0, box);
      return box;
    };
    set.draw = [this](Graphics& gr, int n, float, DrawingSink& sink) {
      progress.push_back(gr.ui.promptText[0]);
      Drawing d;
      sink.SetColor(12);  // solid, with no thick passes
      ClearDrawing(d, 12);
      BeginPolyline(d);
      const float w = n % 2 ? 100.0f : 300.0f, h = n % 2 ? 200.0f : 100.0f;
      AddPoint(d, 0, 0, 0), AddPoint(d, w, 0, 0), AddPoint(d, w, h, 0), AddPoint(d, 0, h, 0), AddPoint(d, 0, 0, 0);
      EndObject(d);
      DrawDrawing(sink, d);
      if (onSheet) onSheet(n);
    };
    return set;
  }
};

TEST_F(SheetSetTest, EachSheetIsFittedToAPageOfItsOwnAndTheProgressSaysWhichSheet) {
  Type("\r\r");
  PrintSheetSet(g, Set(), SheetRange{}, false);
  ASSERT_EQ(jobs.size(), 4u);
  for (std::size_t k = 0; k < jobs.size(); ++k) {
    SCOPED_TRACE(k);
    // Filled along its limiting direction: from 0 to the page's width or length.
    float maxX = 0, maxY = 0;
    for (const SheetStep& s : jobs[k].sheet.steps) maxX = std::max(maxX, s.x), maxY = std::max(maxY, s.y);
    EXPECT_LE(maxX, 2001);
    EXPECT_LE(maxY, 3001);
    EXPECT_TRUE(std::fabs(maxX - 2000) < 2 || std::fabs(maxY - 3000) < 2) << maxX << " x " << maxY;
    EXPECT_EQ(progress[k], std::string("Лист "_cp866) + std::to_string(k + 1) + std::string(" из 4"_cp866));
  }
  EXPECT_TRUE(surface.keys.empty());
}

TEST_F(SheetSetTest, ARangeAScaleOfItsOwnAndEscBetweenSheets) {
  struct Case {
    const char* name;
    SheetRange range;
    int escAfter;  // Esc pressed while this sheet is drawn (0: never)
    bool toPdf;
    std::size_t jobs, pdfPages;
  } cases[] = {
      {"sheets 2 to 3", {2, 3, 0}, 0, false, 2, 0},
      {"a last sheet beyond the document", {3, 9, 0}, 0, false, 2, 0},
      // 200 x 400 mm over 2 x 2 pages, 600 x 200 mm turned over 2 x 3.
      {"scale 2 spreads each sheet over pages", {1, 2, 2}, 0, false, 4 + 6, 0},
      {"Esc while sheet 2 is drawn", {1, 0, 0}, 2, false, 2, 0},
      {"the PDF of every sheet", {1, 0, 0}, 0, true, 0, 4},
      {"Esc stops the PDF: nothing written", {1, 0, 0}, 1, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jobs.clear(), pdfs.clear(), prompts.clear();
    surface.keyPressedAfter = -1;
    onSheet = [&](int n) {
      if (n != c.escAfter) return;
      surface.keys.push_front(27);
      surface.keyPressedAfter = surface.keyPressedCalls;  // the key waits from now on
    };
    Type(c.toPdf ? "\r\rsheets\r" : "\r\r");
    if (c.toPdf && c.escAfter == 0) Type(" ");  // after "Вывод завершен"
    if (c.escAfter) Type(" ");                  // after "Вывод прерван"
    PrintSheetSet(g, Set(), c.range, c.toPdf);
    EXPECT_EQ(jobs.size(), c.jobs);
    EXPECT_EQ(pdfs.empty() ? 0u : pdfs[0].size(), c.pdfPages);
    if (c.escAfter) {
      EXPECT_TRUE(Shown("Вывод прерван"_cp866));
    }
    EXPECT_TRUE(surface.keys.empty());
  }
}

}  // namespace
}  // namespace loghouse
