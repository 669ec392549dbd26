// Printing the log table through the real print dialog on a CUPS scheduler
// the test starts for itself (its own configuration, spool and socket, a
// cups-pdf queue as its default destination), and reading the PDF that
// arrives: one page per sheet job, A4, ink where the table is. Without a
// scheduler the dialog says that there is no printer; the PDF file beside
// the printer is written either way.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "documents/cutting_plan_layout.h"
#include "documents/log_table_layout.h"
#include "documents/pack_blanks.h"
#include "documents/wall_development_layout.h"
#include "model/house_model.h"
#include "model/log_generation.h"
#include "support/golden.h"
#include "support/program_run.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The table's document output menu (main menu 8, item 3) and its print dialog (1).
constexpr const char* kToPrintDialog = " 831";
constexpr const char* kLeave = "<Esc><Esc><Esc><Ctrl-Z>0";

struct PdfPage {
  int pages = 0;
  std::string size;  // as pdfinfo says it: "595 x 842 pts (A4)"
};

// Dark pixels of a page of a PDF at 50 dpi, by tenths of its width and of its height.
struct Ink {
  int width = 0, height = 0;
  std::array<int, 10> columns{}, rows{};
  int total = 0;
};

class CupsPrintRun : public test_support::ProgramRunFixture {
 protected:
  fs::path root;  // the scheduler's directory
  std::string queue;
  pid_t scheduler = -1;
  fs::path backendConfig;

  void TearDown() override {
    StopScheduler();
    std::error_code error;
    if (!backendConfig.empty()) fs::remove(backendConfig, error);
    if (!queue.empty()) fs::remove(fs::path("/var/log/cups") / ("cups-pdf-" + queue + "_log"), error);
    if (!root.empty()) fs::remove_all(root, error);
    ProgramRunFixture::TearDown();
  }

  std::string Server() const { return (root / "cups.sock").string(); }

  int Shell(const std::string& command) const {
    const int status = std::system(("CUPS_SERVER='" + Server() + "' " + command + " >>'" +
                                    (root / "shell.txt").string() + "' 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Capture(const std::string& command) const {
    const fs::path out = root / "capture.txt";
    std::system((command + " > '" + out.string() + "' 2>&1").c_str());
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // A scheduler of our own with a cups-pdf queue as its default destination.
  void StartScheduler() {
    std::string pattern = (fs::temp_directory_path() / "loghouse-cups-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    // The filters run as the scheduler's user (lp): they must reach the directory.
    ::chmod(root.c_str(), 0755);
    for (const char* sub : {"spool", "cache", "state", "log", "out"}) fs::create_directory(root / sub);
    fs::create_directory(root / "tmp");
    ::chmod((root / "tmp").c_str(), 01777);
    ::chmod((root / "out").c_str(), 0777);
    std::ofstream(root / "cupsd.conf") << "Listen " << Server() << "\nLogLevel warn\n"
                                       << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n";
    std::ofstream(root / "cups-files.conf")
        << "ServerRoot " << root.string() << "\nRequestRoot " << (root / "spool").string() << "\nTempDir "
        << (root / "tmp").string() << "\nCacheDir " << (root / "cache").string() << "\nStateDir "
        << (root / "state").string() << "\nErrorLog " << (root / "log/error_log").string() << "\nAccessLog "
        << (root / "log/access_log").string() << "\nPageLog " << (root / "log/page_log").string()
        << "\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n";
    scheduler = ::fork();
    if (scheduler == 0) {
      const std::string conf = (root / "cupsd.conf").string(), files = (root / "cups-files.conf").string();
      const std::string log = (root / "cupsd.txt").string();
      std::freopen(log.c_str(), "w", stdout);
      std::freopen(log.c_str(), "a", stderr);
      ::execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr);
      ::_exit(127);
    }
    ASSERT_GT(scheduler, 0);
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    // lpstat -r exits 0 either way; only its words tell.
    while (Capture("CUPS_SERVER='" + Server() + "' lpstat -r").find("scheduler is running") == std::string::npos) {
      ASSERT_LT(Clock::now(), deadline) << Capture("cat '" + (root / "cupsd.txt").string() + "'");
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // cups-pdf takes the configuration of its instance (the device URI's
    // name) from /etc/cups: the PDFs go to our directory.
    queue = "loghouse_" + std::to_string(getpid());
    backendConfig = fs::path("/etc/cups") / ("cups-pdf-" + queue + ".conf");
    std::ofstream(backendConfig) << "Out " << (root / "out").string() << "\nAnonDirName " << (root / "out").string()
                                 << "\nSpool " << (root / "cups-pdf-spool").string() << "\nLog "
                                 << (root / "log").string() << "\nGrp root\n";
    ASSERT_EQ(Shell("lpadmin -p " + queue + " -E -v cups-pdf:/" + queue +
                    " -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -o PageSize=A4"),
              0)
        << Capture("cat '" + (root / "shell.txt").string() + "'");
    ASSERT_EQ(Shell("lpadmin -d " + queue), 0);
  }

  void StopScheduler() {
    if (scheduler <= 0) return;
    ::kill(scheduler, SIGTERM);
    int status = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (::waitpid(scheduler, &status, WNOHANG) == 0) {
      if (Clock::now() > deadline) {
        ::kill(scheduler, SIGKILL);
        ::waitpid(scheduler, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    scheduler = -1;
  }

  // The PDFs that arrived, in job order; waits until `count` are there and
  // the scheduler has finished every job (its backend writes the file).
  std::vector<fs::path> ArrivedPdfs(std::size_t count) const {
    const auto deadline = Clock::now() + std::chrono::seconds(90);
    std::vector<std::pair<int, fs::path>> found;
    for (;;) {
      found.clear();
      for (const auto& entry : fs::directory_iterator(root / "out")) {
        std::smatch match;
        const std::string name = entry.path().filename().string();
        if (std::regex_search(name, match, std::regex("job_([0-9]+)\\.pdf$")))
          found.push_back({std::stoi(match[1]), entry.path()});
      }
      const bool finished = Capture("CUPS_SERVER='" + Server() + "' lpstat -o").empty();
      if ((found.size() >= count && finished) || Clock::now() > deadline) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::sort(found.begin(), found.end());
    std::vector<fs::path> paths;
    for (const auto& f : found) paths.push_back(f.second);
    return paths;
  }

  PdfPage ReadPdfInfo(const fs::path& pdf) const {
    const std::string info = Capture("pdfinfo '" + pdf.string() + "'");
    PdfPage page;
    std::smatch match;
    if (std::regex_search(info, match, std::regex("Pages:\\s+([0-9]+)"))) page.pages = std::stoi(match[1]);
    if (std::regex_search(info, match, std::regex("Page size:\\s+([^\\n]+)"))) page.size = match[1];
    return page;
  }

  Ink ReadInk(const fs::path& pdf, int pageNumber = 1) const {
    const fs::path base = root / "ink";
    Capture("pdftoppm -r 50 -gray -f " + std::to_string(pageNumber) + " -l " + std::to_string(pageNumber) +
            " -singlefile '" + pdf.string() + "' '" + base.string() + "'");
    std::ifstream in(base.string() + ".pgm", std::ios::binary);
    Ink ink;
    std::string magic;
    int maxValue = 0;
    in >> magic >> ink.width >> ink.height >> maxValue;
    in.get();
    if (magic != "P5" || ink.width <= 0) return ink;
    std::vector<unsigned char> pixels(std::size_t(ink.width) * std::size_t(ink.height));
    in.read(reinterpret_cast<char*>(pixels.data()), std::streamsize(pixels.size()));
    for (int y = 0; y < ink.height; ++y)
      for (int x = 0; x < ink.width; ++x)
        if (pixels[std::size_t(y) * std::size_t(ink.width) + std::size_t(x)] < 200) {
          ++ink.columns[std::size_t(x * 10 / ink.width)];
          ++ink.rows[std::size_t(y * 10 / ink.height)];
          ++ink.total;
        }
    return ink;
  }
};

// The new house's documents, as many sheets as each has: the log table's
// sheets, one development per wall, the cutting plan's pages.
struct WholeDocument {
  const char* name;
  const char* key;  // of the main menu
  int sheets;
};
std::vector<WholeDocument> NewHouseDocuments() {
  House house;
  NewDefaultHouse(house);
  LogTable logs;
  GenerateLogs(house, logs);
  DocumentSettings settings;
  ResetDocumentSettings(settings);
  const PackingInput input = PackingInputOf(settings);
  const int pages = LayOutCuttingPlan(logs, input, PackBlanks(logs, input), settings.cuttingPlanScale,
                                      house.settings.defaultLogHeight)
                        .pages;
  return {{"log table", "8", LayOutLogTable(house, logs, LogTableSections::byWalls).sheetCount},
          {"developments", "7", int(DevelopmentOrder(house).size())},
          {"cutting plan", "9", pages}};
}

TEST_F(CupsPrintRun, TheLogTablePrintsWholeOnTheDefaultDestination) {
  if (::geteuid() != 0) GTEST_SKIP() << "the scheduler's cups-pdf backend runs only as root (CI runs as root)";
  const int sheets = NewHouseDocuments()[0].sheets;
  ASSERT_GT(sheets, 1);
  StartScheduler();
  ASSERT_FALSE(HasFatalFailure());
  // Print: the thickness chooser and the pass offset as they are.
  const auto run = RunKeys(std::string(kToPrintDialog) + "9<Enter><Enter>" + kLeave, {"CUPS_SERVER=" + Server()});
  ASSERT_EQ(run.status, 0) << run.err;
  // Every sheet of the table, not only the one on the screen: at the
  // dialog's scale 1 each 290 mm sheet takes two pages across the width of
  // A4, each one job.
  const std::vector<fs::path> pdfs = ArrivedPdfs(std::size_t(2 * sheets));
  ASSERT_EQ(pdfs.size(), std::size_t(2 * sheets)) << Capture("cat '" + (root / "log/error_log").string() + "'");
  for (std::size_t job = 0; job < pdfs.size(); ++job) {
    SCOPED_TRACE(job);
    const PdfPage info = ReadPdfInfo(pdfs[job]);
    EXPECT_EQ(info.pages, 1);
    EXPECT_EQ(info.size.substr(0, 16), "595 x 842 pts (A") << info.size;
    const Ink ink = ReadInk(pdfs[job]);
    ASSERT_GT(ink.width, 100);
    if (job % 2 == 0) {
      // The sheet's left part across the page's whole width.
      for (int c = 0; c < 10; ++c) EXPECT_GT(ink.columns[std::size_t(c)], 20) << "tenth " << c;
    } else {
      // Its last 80 mm at the page's left edge and nothing beyond.
      EXPECT_GT(ink.columns[0] + ink.columns[1] + ink.columns[2], 100);
      for (int c = 5; c < 10; ++c) EXPECT_EQ(ink.columns[std::size_t(c)], 0) << "tenth " << c;
    }
    // The sheet is 210 mm high: below it the page holds nothing of the next sheet.
    for (int r = 8; r < 10; ++r) EXPECT_EQ(ink.rows[std::size_t(r)], 0) << "row tenth " << r;
  }
  StopScheduler();
}

// Key 4 of a document's output menu: every sheet; then 9 prints, 8 writes the PDF.
std::string EverySheet(const WholeDocument& doc, const std::string& output) {
  return std::string(doc.key) + "34" + output + "<Esc><Esc><Esc>";
}

TEST_F(CupsPrintRun, EverySheetOfEachDocumentIsAPageOfItsOwnOnThePrinterAndInThePdf) {
  if (::geteuid() != 0) GTEST_SKIP() << "the scheduler's cups-pdf backend runs only as root (CI runs as root)";
  const std::vector<WholeDocument> documents = NewHouseDocuments();
  ASSERT_GT(documents[0].sheets, 1);
  ASSERT_GT(documents[2].sheets, 1);
  StartScheduler();
  ASSERT_FALSE(HasFatalFailure());
  std::string printKeys = " ", pdfKeys = " ";
  std::size_t total = 0;
  for (const WholeDocument& doc : documents) {
    printKeys += EverySheet(doc, "9<Enter><Enter>");
    pdfKeys += EverySheet(doc, std::string("8<Enter><Enter>whole") + doc.key + "<Enter> ");
    total += std::size_t(doc.sheets);
  }
  const auto printed = RunKeys(printKeys + "<Ctrl-Z>0", {"CUPS_SERVER=" + Server(), "SOURCE_DATE_EPOCH=1700000000"});
  ASSERT_EQ(printed.status, 0) << printed.err;
  const std::vector<fs::path> jobs = ArrivedPdfs(total);
  ASSERT_EQ(jobs.size(), total) << Capture("cat '" + (root / "log/error_log").string() + "'");
  const auto written = RunKeys(pdfKeys + "<Ctrl-Z>0", {"CUPS_SERVER=" + Server(), "SOURCE_DATE_EPOCH=1700000000"});
  ASSERT_EQ(written.status, 0) << written.err;
  std::size_t job = 0;
  for (const WholeDocument& doc : documents) {
    SCOPED_TRACE(doc.name);
    const fs::path file = Path(std::string("whole") + doc.key + ".PDF");
    const PdfPage info = ReadPdfInfo(file);
    EXPECT_EQ(info.pages, doc.sheets);
    for (int sheet = 1; sheet <= doc.sheets; ++sheet, ++job) {
      SCOPED_TRACE(sheet);
      const PdfPage one = ReadPdfInfo(jobs[job]);
      EXPECT_EQ(one.pages, 1);
      EXPECT_EQ(one.size.substr(0, 16), "595 x 842 pts (A") << one.size;
      // Each a whole sheet: ink over most of the page's width.
      const Ink printedInk = ReadInk(jobs[job]), fileInk = ReadInk(file, sheet);
      for (const Ink& ink : {printedInk, fileInk}) {
        int inked = 0;
        for (int c = 0; c < 10; ++c) inked += ink.columns[std::size_t(c)] > 0;
        EXPECT_GE(inked, 7);
      }
    }
  }
  StopScheduler();
}

TEST_F(CupsPrintRun, WithoutASchedulerThereIsNoPrinter) {
  const auto run = RunKeys(std::string(kToPrintDialog) + "9<Shot message.png> " + kLeave,
                           {"CUPS_SERVER=" + Path("no-scheduler.sock").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  ASSERT_TRUE(ReadShot("message.png", width, height, pixels));
  // The prompt lines under the picture hold " *** Принтер не найден".
  const int top = height - 56;
  const std::vector<std::uint32_t> strip(pixels.begin() + std::ptrdiff_t(top) * width, pixels.end());
  EXPECT_EQ(test_support::CompareWithGolden("print_no_printer", width, height - top, strip), "");
}

TEST_F(CupsPrintRun, ThePdfFileBesideThePrinterHoldsEverySheetOfTheDocument) {
  root = Path("pdf");  // the ink pictures go there
  fs::create_directories(root);
  // The log table and the cutting plan through their print dialogs (item 1
  // of the output menu): F, the thickness, the name, then a key after
  // "Вывод завершен". Without a printer a page is 199.98 mm wide: at scale 1
  // the 290 mm table sheet and the plan's 235 mm page each take two across.
  for (const WholeDocument& doc : NewHouseDocuments()) {
    if (std::string(doc.key) == "7") continue;  // a development prints the wall on the screen
    SCOPED_TRACE(doc.name);
    ASSERT_GT(doc.sheets, 1);
    const std::string name = std::string("dialog") + doc.key;
    const auto run = RunKeys(std::string(" ") + doc.key + "31f<Enter><Enter>" + name + "<Enter> " + kLeave,
                             {"CUPS_SERVER=" + Path("no-scheduler.sock").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const fs::path file = Path(name + ".PDF");
    ASSERT_TRUE(fs::exists(file));
    const PdfPage info = ReadPdfInfo(file);
    EXPECT_EQ(info.pages, 2 * doc.sheets);
    EXPECT_EQ(info.size.substr(0, 16), "595.276 x 841.89") << info.size;
    for (int page = 1; page <= info.pages; ++page) {
      SCOPED_TRACE(page);
      const Ink ink = ReadInk(file, page);
      EXPECT_GT(ink.total, 100);
      // A sheet's right part: nothing beyond it.
      if (page % 2 == 0) {
        for (int c = 6; c < 10; ++c) EXPECT_EQ(ink.columns[std::size_t(c)], 0) << "tenth " << c;
      }
    }
  }
}

TEST_F(CupsPrintRun, ARangeOfSheetsGoesToThePdfAndASheetOutsideTheDocumentIsRefused) {
  // Sheets 2 to 3 of the log table; sheet 99 is not there (a key after the
  // message); without a printer 9 says so and prints nothing.
  const auto run = RunKeys(" 83412<Enter>23<Enter>199<Enter> 9 8<Enter><Enter>range<Enter> <Esc><Esc><Esc><Ctrl-Z>0",
                           {"CUPS_SERVER=" + Path("no-scheduler.sock").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_TRUE(fs::exists(Path("range.PDF")));
  root = Path("pdf");
  fs::create_directories(root);
  EXPECT_EQ(ReadPdfInfo(Path("range.PDF")).pages, 2);
  for (int page = 1; page <= 2; ++page) EXPECT_GT(ReadInk(Path("range.PDF"), page).total, 500) << page;
}

}  // namespace
}  // namespace loghouse
