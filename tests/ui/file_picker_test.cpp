// The file picker over real directories: names matched whatever the case of
// their letters, upper-cased and sorted, names the code page lacks shown
// readably and still opened, the 200-name limit, directory mode with "..",
// and the moves through the columns and rows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/cp866.h"
#include "ui/file_picker.h"
#include "support/menu_script.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

// Gives each test a directory of its own and makes it the current one, since PickFile is given no
// directory and works in the current one. The process number in the name keeps parallel runs
// apart.
struct FilePickerTest : ::testing::Test {
  fs::path dir, before;
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) /
          ("loghouse_picker_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(getpid()));
    fs::remove_all(dir);
    // Has to create parents too: the name of a parameterised test contains a slash, which makes it
    // two levels of directory.
    fs::create_directories(dir);
    before = fs::current_path();
    fs::current_path(dir);
  }
  void TearDown() override {
    // Leaves the directory before deleting it; otherwise the process would stand in a directory
    // that no longer exists and the next SetUp could not read its path.
    fs::current_path(before);
    fs::remove_all(dir);
  }
  // Binary mode writes the line breaks as given. The temporary stream closes at the end of the
  // statement, so the file is complete on disk before anything lists it.
  void Make(const std::string& name, const std::string& firstLine = "title") {
    std::ofstream(dir / name, std::ios::binary) << firstLine << "\r\n4\r\n";
  }
  static std::vector<std::string> Shown(const PickListing& listing) {
    std::vector<std::string> names;
    for (const PickEntry& e : listing.entries) names.push_back(e.shown);
    return names;
  }
};

struct MaskCase {
  const char* mask;
  const char* name;
  bool matches;
};

// The mask has to cover the whole name: house.dom.bak fails on its tail and dom on the missing
// dot. A star may stand for nothing, so .DOM matches, while a question mark takes exactly one
// character.
TEST(MaskMatches, IgnoresTheCaseOfLatinAndCyrillicLetters) {
  const MaskCase cases[] = {
      {"*.DOM", "kama.dom", true},      {"*.DOM", "Bora.Dom", true},   {"*.DOM", "ALFA.DOM", true},
      {"*.DOM", "house.dom.bak", false}, {"*.DOM", "dom", false},       {"*.DOM", ".DOM", true},
      {"?.DOM", "a.dom", true},         {"?.DOM", "ab.dom", false},    {"*.DOM", "дом.dom", true},
      {"ДОМ*", "дом1.txt", true},       {"ДОМ*", "ёлка", false},       {"*", "", true},
  };
  for (const MaskCase& c : cases) EXPECT_EQ(MaskMatches(c.mask, c.name), c.matches) << c.mask << " " << c.name;
}

TEST_F(FilePickerTest, ListsMatchingNamesUpperCasedAndSortedWhateverTheirCase) {
  Make("kama.dom"), Make("ALFA.DOM"), Make("Bora.Dom"), Make("notes.txt"), Make("bora.dom.bak");
  // Its name fits the mask, but mode 0 lists files only, so it must not appear.
  fs::create_directory(dir / "dir.dom");
  const PickListing listing = ListPickEntries(dir, "*.DOM", 0);
  EXPECT_EQ(Shown(listing), (std::vector<std::string>{"ALFA", "BORA", "KAMA"}));
  // The shown name loses its extension and its case; the path keeps the spelling on disk, which is
  // needed to open the file where case matters.
  EXPECT_EQ(listing.entries[1].path.filename(), "Bora.Dom");
  EXPECT_FALSE(listing.more);
}

TEST_F(FilePickerTest, ShowsNamesTheCodePageLacksReadably) {
  // Three kinds of name: valid UTF-8 with characters outside code page 866, valid UTF-8 within it,
  // and bytes that are not UTF-8 at all.
  Make("café€.dom"), Make("дом.dom"), Make("\xcf\xee\xeb.dom");  // the last in Windows-1251
  const PickListing listing = ListPickEntries(dir, "*.DOM", 0);
  ASSERT_EQ(listing.entries.size(), 3u);
  // Sorted by their code page 866 bytes: Latin first, then Cyrillic.
  EXPECT_EQ(listing.entries[0].shown, "CAF??");
  // Each character that cannot be shown becomes one question mark, however many bytes it takes.
  // The path still holds the real name, so such a file can be opened.
  EXPECT_EQ(listing.entries[0].path.filename(), "café€.dom");
  // Capital П is byte 8F and small д is A4, so this name sorts before the next one.
  EXPECT_EQ(listing.entries[1].shown, "Пол"_cp866);
  EXPECT_EQ(listing.entries[2].shown, "дом"_cp866);  // only a..z are upper-cased
}

TEST_F(FilePickerTest, ListsTwoHundredNamesAndSaysThereAreMore) {
  // Numbers from 1000 to 1204 have the same length, so sorting them as text gives their numeric
  // order.
  for (int i = 0; i < 205; ++i) Make("h" + std::to_string(1000 + i) + ".dom");
  const PickListing listing = ListPickEntries(dir, "*.DOM", 0);
  EXPECT_EQ(listing.entries.size(), 200u);
  EXPECT_TRUE(listing.more);
  EXPECT_TRUE(std::is_sorted(listing.entries.begin(), listing.entries.end(),
                             [](const PickEntry& a, const PickEntry& b) { return a.shown < b.shown; }));
  test_support::MenuScript script;
  MenuUi ui;
  MenuOps ops = script.Ops();
  PickerState state;
  // Queued before the call, because PickFile takes its keys from the script and returns only once
  // one of them ends it.
  script.Type("\x1b");
  EXPECT_TRUE(PickFile(ui, ops, state, 0, "*.DOM").name.empty());
  EXPECT_NE(script.texts.at(0).text.find(" Файлов больше 200 Стрелки,Enter-Выбор, TAB-каталоги"_cp866),
            std::string::npos)
      << script.texts.at(0).text;
}

TEST_F(FilePickerTest, DirectoryModeListsParentFirstAndLeavesHiddenOnesOut) {
  fs::create_directory(dir / "zeta"), fs::create_directory(dir / "Alpha"), fs::create_directory(dir / ".cache");
  Make("a.dom");
  // The mask filters files alone: neither directory fits *.DOM, yet both are listed, and the file
  // that does fit is left out.
  EXPECT_EQ(Shown(ListPickEntries(dir, "*.DOM", 1)), (std::vector<std::string>{"..", "ALPHA", "ZETA"}));
  const PickListing root = ListPickEntries("/", "*", 1);
  // The guard is needed because front() on an empty list is undefined.
  if (!root.entries.empty()) {
    EXPECT_NE(root.entries.front().shown, "..") << "the root has no parent";
  }
}

// Keys typed into the picker and what it gives back.
struct PickCase {
  std::string name;
  int mode;
  std::string keys;  // "<" Left, ">" Right, "^" Up, "v" Down; other bytes as they are
  std::string chosen;
  // Found by GoogleTest through the argument type; it prints the case name instead of the raw
  // bytes of the struct.
  friend void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }
};

class PickKeys : public FilePickerTest, public ::testing::WithParamInterface<PickCase> {};

// Runs the picker over ten files, F11 to F20, with the keys of one case.
TEST_P(PickKeys, ChoosesTheEntryUnderTheBrackets) {
  const PickCase& c = GetParam();
  for (int i = 1; i <= 10; ++i) Make("f" + std::to_string(i + 10) + ".dom");  // F11..F20
  test_support::MenuScript script;
  for (char k : c.keys) {
    if (k == '<') script.Extended(75);
    else if (k == '>') script.Extended(77);
    else if (k == '^') script.Extended(72);
    else if (k == 'v') script.Extended(80);
    else script.Type(std::string(1, k));
  }
  MenuUi ui;
  // This width gives the file list eight columns, on which the expected positions depend.
  ui.layout.width = 640;
  MenuOps ops = script.Ops();
  PickerState state;
  const PickResult result = PickFile(ui, ops, state, c.mode, "*.dom");
  EXPECT_EQ(result.name, c.chosen);
  if (!c.chosen.empty()) {
    // The shown name is upper-cased and the file is not, so the leading F is replaced: F13 must
    // come from f13.dom.
    EXPECT_EQ(result.path, fs::absolute(dir / ("f" + c.chosen.substr(1) + ".dom")));
  }
  // No key may be left over, or the picker ended earlier than the case intends.
  EXPECT_TRUE(script.keys.empty());
}

// The list runs along the rows: the first holds F11 to F18, so Down and Right reach F20, and one
// more Right stands on an empty place where Enter chooses nothing. Left at the first column does
// not wrap, so two Lefts and a Right end on F12.
INSTANTIATE_TEST_SUITE_P(
    Moves, PickKeys,
    ::testing::Values(PickCase{"FirstEntry", 0, "\r", "F11"},
                      PickCase{"RightTwice", 0, ">>\r", "F13"},
                      PickCase{"LeftStopsAtTheFirstColumn", 0, "<<>\r", "F12"},
                      // 10 names in 8 columns: the second row holds F19 and F20.
                      PickCase{"DownReachesTheSecondRow", 0, "v>\r", "F20"},
                      PickCase{"DownToAnEmptyPlaceGivesNothing", 0, "v>>\r", ""},
                      PickCase{"UpFromTheTopRowStays", 0, "^\r", "F11"},
                      // Two wide columns: five rows, three shown; Down scrolls.
                      PickCase{"WideScrollsDown", 1, "vvvv>\r", "F20"},
                      PickCase{"WideScrollsBackUp", 1, "vvvv^^^^\r", "F11"},
                      PickCase{"EscGivesNothing", 0, ">\x1b", ""},
                      PickCase{"TabTwiceIsTheFileListAgain", 0, "\t\t>\r", "F12"}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return info.param.name; });

TEST_F(FilePickerTest, WideLayoutShowsEachFilesFirstLine) {
  Make("kama.dom", "Дом Кама"), Make("alfa.dom", "A very long first line that the picker cuts short here");
  test_support::MenuScript script;
  script.Type("\x1b");
  MenuUi ui;
  MenuOps ops = script.Ops();
  PickerState state;
  PickFile(ui, ops, state, 1, "*.DOM");
  const std::vector<std::string> shown = script.Shown();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Дом Кама"_cp866), shown.end());
  // The line is cut after 34 characters.
  EXPECT_NE(std::find(shown.begin(), shown.end(), std::string("A very long first line that the pi")), shown.end());
}

// Begins in sub, climbs to its parent through the directory list and picks the only file there, so
// a single call changes both the directory and the mode.
TEST_F(FilePickerTest, EnterOnParentChangesDirectoryAndTheModeIsKept) {
  fs::create_directory(dir / "sub");
  Make("top.dom");
  fs::current_path(dir / "sub");
  test_support::MenuScript script;
  // Tab: directories ("..", nothing else); Enter goes up; Tab: the files there.
  script.Type("\t\r\t\r");
  MenuUi ui;
  MenuOps ops = script.Ops();
  PickerState state;
  const PickResult result = PickFile(ui, ops, state, 0, "*.DOM");
  EXPECT_EQ(result.name, "TOP");
  // Both sides are resolved first, since the temporary directory may be reached through a symbolic
  // link.
  EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(dir));
  EXPECT_EQ(state.dirMode, 0);
  // One Tab and then Esc: even a cancelled call leaves the changed mode in the caller's state.
  script.Type("\t\x1b");
  PickFile(ui, ops, state, 0, "*.DOM");
  EXPECT_EQ(state.dirMode, 1) << "the mode survives the call";
}

}  // namespace
}  // namespace loghouse
