// The output menu over a small picture: each item writes its file, names are
// taken as typed (never through a shell), an existing file is found whatever
// the case of its letters and written over only after Y, and a failed save
// leaves the old file and says why on the prompt line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp866.h"
#include "drawings/drawing.h"
#include "ui/output_menu.h"
#include "output/dxf_writer.h"
#include "output/glb_writer.h"
#include "model/house_model.h"
#include "model/log_generation.h"
#include "support/headless_surface.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

void Picture(Graphics&, DrawingSink& sink) {
  Drawing d;
  sink.SetColor(14);
  ClearDrawing(d, 14);
  BeginPolyline(d);
  AddPoint(d, 0, 0, 0), AddPoint(d, 100, 0, 0), AddPoint(d, 100, 50, 0);
  EndObject(d);
  BeginQuad(d);
  AddPoint(d, 0, 0, 0), AddPoint(d, 10, 0, 0), AddPoint(d, 10, 10, 0), AddPoint(d, 0, 10, 0);
  EndObject(d);
  AddText(d, "Ось А"_cp866, {0, 60, 0}, {40, 60, 0}, {0, 70, 0}, 0);
  DrawDrawing(sink, d);
  sink.SetColor(15);
}

std::string Read(const fs::path& path) {
  // Binary mode keeps the \r\n line ends as they are on disk. A file that is not there also reads
  // as an empty string; Entries() tells the two apart.
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

struct OutputMenuTest : ::testing::Test {
  test_support::HeadlessSurface surface{640, 400};
  Graphics g{surface};
  fs::path dir;
  std::vector<std::string> prompts;  // prompt line 0 at every key read and pause

  void SetUp() override {
    // The test name and the process id keep tests running at the same time out of each other's
    // files. The name of a parameterised test contains a slash, which is why the directory is made
    // with create_directories, parents included.
    dir = fs::path(::testing::TempDir()) /
          ("loghouse_output_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    ShownPicture(g).draw = Picture;
    // What prompt line 0 holds whenever a key is waited for or the program pauses.
    g.menuOps.delay = [this](int) { prompts.push_back(g.ui.promptText[0]); };
    // The surface's own reader is copied before it is replaced, and captured by value, because the
    // hook outlives this function. The prompt is noted before the key is read, since the answer
    // may bring up the next prompt in its place.
    auto read = g.menuOps.readKey;
    g.menuOps.readKey = [this, read] {
      prompts.push_back(g.ui.promptText[0]);
      return read();
    };
  }
  void TearDown() override { fs::remove_all(dir); }

  void Type(std::string_view text) {
    // CP866 letters lie above 127 and would turn negative as a signed char, so the bytes are
    // widened as unsigned.
    for (const char c : text) surface.keys.push_back(static_cast<unsigned char>(c));
  }
  // The name typed at the prompt: the test's directory and `name`.
  void TypeName(std::string_view name) {
    Type((dir / std::string(name)).string());
    Type("\r");
  }
  bool Shown(std::string_view text) const {
    // A part of the line is enough to match, so a test can look for a message without the path or
    // the other text around it.
    for (const auto& p : prompts)
      if (p.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // The directory is read in no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }
};

struct ItemCase {
  int item;
  std::string extension;
  std::string keysAfterName;  // the settings and header prompts, then the key after the message
  std::string firstLine;
  // GoogleTest prints a failing case through this function, so the report shows the extension in
  // place of the raw bytes of the struct.
  friend void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.extension; }
};

class OutputItem : public OutputMenuTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(OutputItem, WritesItsFileAndSaysSo) {
  const auto& c = GetParam();
  unsigned char key = '0' + c.item;
  Type(std::string(1, char(key)));
  TypeName("plan");
  Type(c.keysAfterName);
  Type("\x1b");  // leaves the menu
  // With key 0 nothing is pending and the menu reads its first key from the queue. The same
  // variable brings back the key that ended it, here Esc. For item 7 the whole queue is 7, the
  // path, Enter, two more Enters, a space and Esc; an empty queue at the end shows that no prompt
  // was missed.
  key = 0;
  OutputMenu(g, key);
  EXPECT_EQ(key, 27);
  EXPECT_EQ(Entries(), std::vector<std::string>{"plan" + c.extension});
  const std::string file = Read(dir / ("plan" + c.extension));
  EXPECT_EQ(file.substr(0, file.find("\r\n")), c.firstLine);
  EXPECT_TRUE(Shown("Вывод завершен"_cp866));
  EXPECT_TRUE(surface.keys.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Items, OutputItem,
    ::testing::Values(ItemCase{2, ".UGF", "\r\r\r ", "     X     Y  PenNo"},
                      ItemCase{3, ".GEO", "\r ", "     X     Y    Z  PenNo"},
                      ItemCase{4, ".DXF", " ", "999"},
                      ItemCase{6, ".TRE", "\r ", "  X1   Y1   Z1   X2   Y2   Z2   X3    Y3    Z3  PenNo"},
                      ItemCase{7, ".PLT", "\r\r ", "IN;IW0,0,4019,2814;IP0,0,4019,2814;SP1;"}),
    [](const ::testing::TestParamInfo<ItemCase>& info) { return info.param.extension.substr(1); });

TEST_F(OutputMenuTest, TheDxfOnDiskIsTheWritersFile) {
  Type("4");
  TypeName("plan");
  Type(" \x1b");
  unsigned char key = 0;
  OutputMenu(g, key);
  // The same picture is written once more in memory, so the comparison covers every byte: saving
  // must not translate line ends or add anything.
  EXPECT_EQ(Read(dir / "plan.DXF"), WriteDxf([this](DrawingSink& sink) { Picture(g, sink); }));
}

TEST_F(OutputMenuTest, TheExtensionIsAlwaysAppended) {
  TypeName("PLAN.DXF");
  Type(" ");
  // OutputToFile starts at the name prompt, so no item digit is typed before the name. The space
  // answers the wait after the message.
  EXPECT_TRUE(OutputToFile(g, 4));
  EXPECT_EQ(Entries(), std::vector<std::string>{"PLAN.DXF.DXF"});
}

TEST_F(OutputMenuTest, RefusedOrEmptyNamesWriteNothing) {
  // Esc drops a name already begun, and Enter alone gives an empty one. Both return false before a
  // file is created.
  Type("abc\x1b");
  EXPECT_FALSE(OutputToFile(g, 4));
  Type("\r");
  EXPECT_FALSE(OutputToFile(g, 4));
  EXPECT_TRUE(Entries().empty());
}

TEST_F(OutputMenuTest, AnExistingFileInOtherCaseIsAskedForAndKeptOnN) {
  // The temporary stream closes at the end of the statement, so the old text is on disk before the
  // output looks for the file. The typed ABC would become ABC.DXF, yet the question names abc.dxf,
  // the spelling found in the directory.
  std::ofstream(dir / "abc.dxf") << "old";
  TypeName("ABC");
  Type("n");
  EXPECT_FALSE(OutputToFile(g, 4));
  EXPECT_TRUE(Shown(std::string("Файл "_cp866) + (dir / "abc.dxf").string() + std::string(" уже есть."_cp866)));
  EXPECT_EQ(Read(dir / "abc.dxf"), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"abc.dxf"});
}

TEST_F(OutputMenuTest, YWritesOverTheFileThatIsThereNotBesideIt) {
  std::ofstream(dir / "abc.dxf") << "old";
  TypeName("ABC");
  Type("Y ");
  EXPECT_TRUE(OutputToFile(g, 4));
  // The file keeps the spelling it had; a second entry ABC.DXF would mean that the typed name was
  // used for writing.
  EXPECT_EQ(Entries(), std::vector<std::string>{"abc.dxf"});
  EXPECT_EQ(Read(dir / "abc.dxf").substr(0, 5), "999\r\n");
}

TEST_F(OutputMenuTest, AFullDiskKeepsTheOldFileAndShowsTheWriteError) {
  std::ofstream(dir / "abc.DXF") << "old";
  SaveOperations full = SystemSaveOperations();
  // Only the write step is replaced, and errno is set because the message shown is chosen from the
  // failure. The old text can survive only if the file is not emptied before the new bytes are
  // written.
  full.write = [](int, const char*, std::size_t) -> long {
    errno = ENOSPC;
    return -1;
  };
  TypeName("abc");
  Type("y ");
  EXPECT_FALSE(OutputToFile(g, 4, full));
  EXPECT_EQ(Read(dir / "abc.DXF"), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"abc.DXF"});  // nothing half written beside it
  EXPECT_TRUE(Shown("ошибка записи"_cp866));
  EXPECT_FALSE(Shown("Вывод завершен"_cp866));
}

TEST_F(OutputMenuTest, AFileThatCannotBeCreatedIsReportedInTheCurrentLanguage) {
  std::ofstream(dir / "plain") << "a file, not a directory";
  g.ui.uiLanguage = 1;
  // A regular file stands where the path needs a directory, so creation fails whatever rights the
  // test runs with.
  TypeName("plain/plan");
  Type(" ");
  EXPECT_FALSE(OutputToFile(g, 4));
  EXPECT_TRUE(Shown("cannot create the new file"));
  EXPECT_FALSE(Shown("Вывод завершен"_cp866));
  EXPECT_EQ(Read(dir / "plain"), "a file, not a directory");
}

TEST_F(OutputMenuTest, ANameIsNeverHandedToAShell) {
  // The semicolons and $( ) must end up as plain characters of one file name. A shell would have
  // split the name at them, and this entry would not exist.
  TypeName("a;touch pwned;b $(id)");
  Type(" ");
  EXPECT_TRUE(OutputToFile(g, 4));
  EXPECT_EQ(Entries(), std::vector<std::string>{"a;touch pwned;b $(id).DXF"});
}

TEST_F(OutputMenuTest, ACyrillicNameIsSpelledInUtf8OnTheDisk) {
  // The name arrives as CP866 bytes, one per letter, and the directory entry is compared with a
  // UTF-8 literal, so the conversion has to happen on the way to the disk.
  Type((dir.string() + "/") + std::string("План"_cp866) + "\r ");
  EXPECT_TRUE(OutputToFile(g, 4));
  EXPECT_EQ(Entries(), std::vector<std::string>{"План.DXF"});
}

TEST_F(OutputMenuTest, TheSgaItemLeavesAnEmptyFileAndShowsBothMessages) {
  TypeName("x");
  Type(" ");
  // This item counts as done and returns true although its file has no content.
  EXPECT_TRUE(OutputToFile(g, 5));
  EXPECT_EQ(Read(dir / "x.SGA"), "");
  EXPECT_TRUE(Shown("Реализовано в другой версии программы"_cp866));
  EXPECT_TRUE(Shown("Вывод завершен"_cp866));
}

TEST_F(OutputMenuTest, CtrlPPrintsAtOnceAndTheMenuComesBackAfterEnter) {
  int printed = 0;
  // The print slot is replaced by a counter that hands back Enter as the key that ended it. Ctrl-P
  // is passed in as the pending key and never queued, so the only key read is the Esc that closes
  // the menu.
  g.slots.printPicture = [&](Graphics&, unsigned char& key) {
    ++printed;
    key = '\r';
  };
  Type("\x1b");
  unsigned char key = kCtrlP;
  OutputMenu(g, key);
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(key, 27);
  EXPECT_EQ(surface.readKeys, 1);  // the menu was shown once, after the print
}

// The 3-D model is an item over the house view alone: the documents' output
// menu, which has no house, neither shows nor takes it.
TEST_F(OutputMenuTest, TheModelItemIsOfferedOverTheHouseAlone) {
  House house;
  NewDefaultHouse(house);
  LogTable logs;
  // The logs are generated from the house before the menu runs, and the expected bytes below come
  // from the same pair.
  GenerateLogs(house, logs);
  Type("8");
  TypeName("model");
  Type("\x1b");
  unsigned char key = 0;
  HouseOutputMenu(g, key, house, logs);
  EXPECT_EQ(Read(dir / "model.GLB"), HouseGlb(house, logs));
  EXPECT_EQ(g.ui.menuCount, 8);
  EXPECT_NE(g.ui.items[8].label.find(".GLB"), std::string::npos);

  // The documents' menu ends at 7, so the 8 is passed over and Esc closes it. The directory still
  // holds only the model from the first part.
  Type("8\x1b");
  key = 0;
  OutputMenu(g, key);
  EXPECT_EQ(g.ui.menuCount, 7);
  EXPECT_EQ(Entries(), std::vector<std::string>{"model.GLB"}) << "8 chose nothing";
}

TEST_F(OutputMenuTest, AFullDiskKeepsTheOldModel) {
  House house;
  NewDefaultHouse(house);
  LogTable logs;
  GenerateLogs(house, logs);
  std::ofstream(dir / "house.GLB") << "old";
  SaveOperations full = SystemSaveOperations();
  full.write = [](int, const char*, std::size_t) -> long {
    errno = ENOSPC;
    return -1;
  };
  // The sources hold pointers, so the house and the logs must outlive the call. This exporter goes
  // through the same saving steps as the drawings: y agrees to write over the file, the write
  // fails, and the old file stays alone in the directory.
  ExportSources sources;
  sources.house = &house;
  sources.logs = &logs;
  g.ui.uiLanguage = 1;
  TypeName("house");
  Type("y ");
  EXPECT_FALSE(OutputToFile(g, FindExporter(ExporterId::houseGlb), sources, {}, full));
  EXPECT_EQ(Read(dir / "house.GLB"), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"house.GLB"});
  EXPECT_TRUE(Shown("write error"));
}

}  // namespace
}  // namespace loghouse
