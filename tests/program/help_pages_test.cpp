// The help pages drawn through the headless renderer: the page layout, the
// line counts of the key reference and the working pages, the information
// menu's keys, the working pages' navigation and the user manual's lookup
// beside the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "program/help_pages.h"
#include "program/help_texts.h"
#include "program/title_screen.h"
#include "base/language.h"
#include "base/cp866.h"
#include "ui/menu.h"
#include "ui/menu_screen.h"
#include "ui/redraw.h"
#include "support/headless_surface.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

TEST(HelpLayout, NumbersOfAThousandBySixHundredSixtyWindow) {
  HelpLayout layout = ComputeHelpLayout(1000, 660);
  EXPECT_EQ(layout.width, 700);
  EXPECT_EQ(layout.left, 150);
  EXPECT_EQ(layout.cell, 9);
  EXPECT_EQ(layout.step, 20);
  EXPECT_EQ(layout.y, 25);  // a page without a header has its first line at 45

  test_support::HeadlessSurface surface(1000, 660);
  Graphics g(surface);
  HelpLayout headed = layout;
  HelpHeader(g, headed, "header");
  EXPECT_EQ(headed.y, 30);
  HelpLine(g, headed, "first");
  EXPECT_EQ(headed.y, 50);
  HelpLine(g, layout, "first");
  EXPECT_EQ(layout.y, 45);
}

TEST(HelpLayout, ABlockThatLeavesLessThanTwoPixelsStartsAtTheEdge) {
  EXPECT_EQ(ComputeHelpLayout(6, 33).left, 0);  // width 3 + 1, (6 - 4) / 2 = 1
  EXPECT_EQ(ComputeHelpLayout(10, 33).left, 0);  // width 5 + 2, 1 pixel
  EXPECT_EQ(ComputeHelpLayout(20, 33).left, 3);  // width 10 + 4
}

struct HelpPagesTest : ::testing::Test {
  test_support::HeadlessSurface surface{1000, 660};
  Graphics g{surface};
  MenuUi& ui = g.ui;
  MenuOps& ops = g.menuOps;
  HelpHost host;
  int aboutPages = 0;
  std::vector<std::string> opened;
  fs::path dir;

  void SetUp() override {
    OpenGraphics(g);
    ShownPicture(g).draw = [](Graphics&, DrawingSink&) {};
    ShownPicture(g).extents = [](Graphics&) { return Box2{0, 0, 100, 100}; };
    ops.delay = [](int) {};
    host.helpFileName = "DOM.HTM";
    host.aboutPage = [this] { ++aboutPages; };
    dir = fs::path(::testing::TempDir()) / ("loghouse_help_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    host.programPath = [this] { return (dir / "loghouse").string(); };
    host.openDocument = [this](const std::string& path) {
      opened.push_back(path);
      return StartResult{true, 0};
    };
  }
  void TearDown() override { fs::remove_all(dir); }
  void Keys(std::string_view keys) {
    for (char c : keys) surface.keys.push_back(static_cast<unsigned char>(c));
  }
  // The number of lines under the header (or the page's top) a page drew.
  int LinesDrawn(const HelpLayout& layout, bool header) const {
    return (layout.y - (layout.step + 5) - (header ? 5 : 0)) / layout.step;
  }
};

struct KeyHelpCase {
  int language;
  int lines;
  const char* name;
};

class KeyHelpLanguages : public HelpPagesTest, public ::testing::WithParamInterface<KeyHelpCase> {};

TEST_P(KeyHelpLanguages, ShowsTheLinesOfTheInterfaceLanguage) {
  const HelpLayout layout = ShowKeyHelp(g, GetParam().language);
  EXPECT_EQ(LinesDrawn(layout, true), GetParam().lines);
  EXPECT_EQ(int(KeyHelpLines(GetParam().language).size()), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Languages, KeyHelpLanguages,
                         ::testing::Values(KeyHelpCase{0, 30, "Russian"}, KeyHelpCase{1, 20, "English"},
                                           KeyHelpCase{2, 23, "Polish"}, KeyHelpCase{5, 30, "OtherIsRussian"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpPagesTest, TheHeaderIsTheSpacedProductName) {
  EXPECT_EQ(kHelpProductHeader.size(), 48u);
  EXPECT_EQ(kHelpProductHeader, std::string(15, ' ') + std::string("Т а в и р е л ь"_cp866) + std::string(18, ' '));
}

TEST_F(HelpPagesTest, KeyReferenceLinesKeepTheirIndents) {
  const auto russian = KeyHelpLines(0);
  EXPECT_EQ(russian[6], " ");  // the blank line
  EXPECT_EQ(russian[21].find_first_not_of(' '), 31u);
  EXPECT_EQ(KeyHelpLines(1)[12], std::string(28, ' ') + "Kursor control");
  EXPECT_EQ(KeyHelpLines(2)[18].find_first_not_of(' '), 7u);
}

TEST_F(HelpPagesTest, TheSystemPageHasTwentyOneLinesAndWaitsForAKey) {
  Keys("x");
  const HelpLayout layout = ShowSystemPage(g);
  EXPECT_EQ(LinesDrawn(layout, true), 21);
  EXPECT_TRUE(surface.keys.empty());
}

TEST_F(HelpPagesTest, WorkingPagesHaveTheirTitlesAndLines) {
  // Title and blank line, then the page's own lines.
  const int lines[8] = {2 + 10, 2 + 16, 2 + 21, 2 + 14, 2 + 21, 2 + 13, 15, 11};
  ASSERT_EQ(kWorkingPages.size(), 8u);
  for (int page = 0; page < 8; ++page)
    EXPECT_EQ(LinesDrawn(DrawWorkingPage(g, page), false), lines[page]) << "page " << page + 1;
  EXPECT_EQ(kWorkingPages[1].lines.back(), "     Выход из программы: нажать Ctrl-Z, а затем - цифру 0."_cp866);
  EXPECT_EQ(kWorkingPages[7].prompt, " Нажмите клавишу: 1-назад, Esc-закончить"_cp866);
}

TEST(WorkingPages, Navigation) {
  struct Step {
    int page;
    unsigned char key;
    int next;
  };
  const Step steps[] = {
      {0, '1', 0},  {0, ' ', 1},  {0, 'q', 1},  {3, '1', 2},  {3, 27, -1}, {6, ' ', 7},
      {7, ' ', -1}, {7, 'x', -1}, {7, 0, -1},   {7, '1', 6},  {7, 27, -1}, {0, 27, -1},
  };
  for (const Step& s : steps)
    EXPECT_EQ(NextWorkingPage(s.page, s.key), s.next) << "page " << s.page << " key " << int(s.key);
}

TEST_F(HelpPagesTest, EveryKeyButOneEndsTheLastWorkingPageAndTheMenuComesBack) {
  // Seven keys lead to the last page, "1" goes back and Space forward again,
  // "x" ends the series; the information menu then takes "1" and Esc leaves it.
  Keys("3       1 x1\x1b");
  InfoMenu(g, host);
  EXPECT_EQ(aboutPages, 1);
  EXPECT_TRUE(surface.keys.empty());
}

TEST_F(HelpPagesTest, InfoMenuKeys) {
  ShowPrompt(ui, ops, 0, "before;vorher;przed", true);
  ShowPrompt(ui, ops, 2, "line 2", false);
  // "3" then Esc on the first working page returns to the menu, "1" is the
  // about page, "4" the key reference, "2" the system page (each page waits
  // for a key); "9" is beyond its five items and does nothing, Esc leaves.
  Keys("3\x1b" "1" "4k" "2k" "9\x1b");
  InfoMenu(g, host);
  EXPECT_EQ(aboutPages, 1);
  EXPECT_TRUE(surface.keys.empty());
  EXPECT_EQ(ui.promptText[0], "before;vorher;przed");  // the prompt lines it found
  EXPECT_EQ(ui.promptText[2], "line 2");
  EXPECT_TRUE(opened.empty());
}

TEST_F(HelpPagesTest, ANavigationKeyTurnsThePictureAndTheInfoMenuWaitsOn) {
  // The up arrow is read whole (its code 72 would be "H", a key no row
  // takes, and leave the menu with Esc unread); Esc then leaves.
  surface.keys = {0, 72, 27};
  InfoMenu(g, host);
  EXPECT_TRUE(surface.keys.empty());
}

TEST_F(HelpPagesTest, TheMenuItWasCalledOverComesBack) {
  SetMenuItem(ui, 0, "Main;Main;Main");
  SetMenuItem(ui, 1, "Erster;First;Pierwszy");
  SetMenuItem(ui, 2, "Second;Second;Second");
  ui.menuCount = 2;
  ui.promptsShown = false;
  // Ctrl-K inside: the menu comes back in the new language.
  Keys("\x0b\x1b");
  InfoMenu(g, host);
  EXPECT_EQ(ui.uiLanguage, 1);
  EXPECT_EQ(ui.menuCount, 2);
  EXPECT_EQ(ui.items[1].label, "First");
  EXPECT_EQ(ui.items[3].label, "");  // no item of the information menu is left behind
  EXPECT_FALSE(ui.promptsShown);
}

TEST(InfoMenuListing, FiveItemsInThreeLanguagesWithoutRussianInTheOthers) {
  const ListedMenu menu = InfoMenuListing();
  EXPECT_EQ(menu.name, "information");
  ASSERT_EQ(menu.rows.size(), 6u);
  for (int item = 0; item <= 5; ++item) {
    const ListedRow& row = menu.rows[std::size_t(item)];
    EXPECT_EQ(row.item, item);
    EXPECT_EQ(row.keys, item == 0 ? "" : std::string(1, char('0' + item)));
    for (int language : {1, 2})
      for (const char c : std::string(LanguageVariant(row.label, language)))
        EXPECT_LT(static_cast<unsigned char>(c), 128) << row.label << " in language " << language;
  }
}

// The pages of every language: eight working pages, none longer than the
// Russian one's lines fit, and no Russian left in the English and Polish ones.
TEST(HelpPageTexts, EveryLanguageHasItsOwnPagesThatFit) {
  const auto visible = [](std::string_view line) {
    return line.size() - std::size_t(std::count(line.begin(), line.end(), '~'));
  };
  for (int language : {0, 1, 2}) {
    std::vector<std::string_view> lines;
    for (std::string_view line : IntroPageLines(language)) lines.push_back(line);
    EXPECT_EQ(IntroPageLines(language).size(), 20u) << language;
    for (std::string_view line : SystemPageLines(language)) lines.push_back(line);
    EXPECT_EQ(SystemPageLines(language).size(), 21u) << language;
    ASSERT_EQ(WorkingPages(language).size(), 8u) << language;
    for (const WorkingPage& page : WorkingPages(language)) {
      EXPECT_LE(page.lines.size() + (page.title.empty() ? 0 : 2), 23u) << language << " " << page.title;
      lines.push_back(page.title);
      lines.push_back(page.prompt);
      for (std::string_view line : page.lines) lines.push_back(line);
    }
    for (std::string_view line : lines) {
      EXPECT_LE(visible(line), 79u) << language << ": " << line;
      if (language == 0) continue;
      for (const char c : line) EXPECT_LT(static_cast<unsigned char>(c), 128) << language << ": " << line;
    }
  }
  EXPECT_EQ(WorkingPages(5).data(), kWorkingPages.data());  // any other language is Russian
  EXPECT_EQ(WorkingPages(1)[1].lines.back(), "     To leave the program: press Ctrl-Z, then the digit 0.");
}

TEST(UserManualName, PolishFallsBackToEnglish) {
  EXPECT_EQ(UserManualName(0), "DOM.HTM");
  EXPECT_EQ(UserManualName(1), "HOUSE.HTM");
  EXPECT_EQ(UserManualName(2), "HOUSE.HTM");
}

// With no desktop the manual is not handed to anything: its path is said on
// the prompt line, in the interface language, until a key is pressed.
TEST_F(HelpPagesTest, WithoutADesktopThePathIsSaidAndNothingStarts) {
  host.pathOnly = true;
  host.helpFileName.clear();
  std::ofstream(dir / "HOUSE.HTM") << "<html></html>";
  std::ofstream(dir / "DOM.HTM") << "<html></html>";
  ui.uiLanguage = 1;
  Keys("5k\x1b");
  InfoMenu(g, host);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(surface.keys.empty());
  ui.uiLanguage = 0;
  Keys("k");
  ShowUserManual(g, host);
  EXPECT_EQ(ui.promptText[0], std::string(" Руководство пользователя: "_cp866) + (dir / "DOM.HTM").string());
  ui.uiLanguage = 1;
  Keys("k");
  ShowUserManual(g, host);
  EXPECT_EQ(ui.promptText[0], " User manual: " + (dir / "HOUSE.HTM").string());
  EXPECT_TRUE(opened.empty());
}

TEST_F(HelpPagesTest, TheManualBesideTheProgramIsHandedOverWithoutWaiting) {
  std::ofstream(dir / "DOM.HTM") << "<html></html>";
  Keys("5\x1b");
  InfoMenu(g, host);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (dir / "DOM.HTM").string());
  EXPECT_TRUE(surface.keys.empty());
}

TEST_F(HelpPagesTest, AMissingManualShowsItsPathAndWaitsForAKey) {
  Keys("k");
  const auto shown = OpenHelpFile(g, host, "DOM.HTM");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], std::string("  Не найден файл "_cp866) + (dir / "DOM.HTM").string());
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(surface.keys.empty());
  EXPECT_EQ(ui.promptText[0], kPressAnyKeyEveryLanguage);
}

TEST_F(HelpPagesTest, AnOpenerThatCannotStartIsSaid) {
  std::ofstream(dir / "DOM.HTM") << "<html></html>";
  host.openDocument = [](const std::string&) { return StartResult{false, 2}; };
  ui.uiLanguage = 1;
  Keys("k");
  const auto shown = OpenHelpFile(g, host, "DOM.HTM");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "  Cannot start xdg-open (package xdg-utils) for the file");
  EXPECT_EQ(shown[1], "  " + (dir / "DOM.HTM").string());
  EXPECT_TRUE(surface.keys.empty());
}

TEST_F(HelpPagesTest, ALongPathGoesOnOverSeveralLines) {
  const std::string deep = (dir / std::string(150, 'd')).string() + "/";
  host.programPath = [&] { return deep + "loghouse"; };
  Keys("k");
  const auto shown = OpenHelpFile(g, host, "DOM.HTM");
  ASSERT_GE(shown.size(), 2u);
  std::string joined = shown[0];
  for (std::size_t i = 1; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].substr(0, 2), "  ");
    joined += shown[i].substr(2);
  }
  EXPECT_EQ(joined, std::string("  Не найден файл "_cp866) + deep + "DOM.HTM");
}

TEST(SplitPath, AtTheLastSlashAndDot) {
  struct Case {
    const char* path;
    const char* directory;
    const char* name;
    const char* extension;
  };
  const Case cases[] = {
      {"/usr/local/bin/loghouse", "/usr/local/bin/", "loghouse", ""},
      {"/opt/a.b/loghouse.bin", "/opt/a.b/", "loghouse", ".bin"},
      {"/opt/a.b/loghouse", "/opt/a.b/", "loghouse", ""},
      {"loghouse.exe", "", "loghouse", ".exe"},
      {"/", "/", "", ""},
      {"", "", "", ""},
      {"/home/x/.hidden", "/home/x/", "", ".hidden"},
  };
  for (const Case& c : cases) {
    const PathParts parts = SplitPath(c.path);
    EXPECT_EQ(parts.directory, c.directory) << c.path;
    EXPECT_EQ(parts.name, c.name) << c.path;
    EXPECT_EQ(parts.extension, c.extension) << c.path;
  }
}

}  // namespace
}  // namespace loghouse
