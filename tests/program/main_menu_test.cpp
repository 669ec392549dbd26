// The main menu driven by scripted keys: items in three languages, hot keys
// that chain commands, Ctrl-Z straight to the exit question, the key test
// and the main loop.
#include "program/main_menu.h"

#include <gtest/gtest.h>

#include "base/cp866.h"
#include "support/menu_script.h"

namespace loghouse {
namespace {

using test_support::MenuScript;

struct MainMenuTest : ::testing::Test {
  MenuUi ui;
  MenuScript script;
  MenuOps ops;
  MainMenuHost host;
  std::vector<std::string> started;  // commands in the order they ran, with the menu draws between

  void SetUp() override {
    ui.layout = ComputeMenuLayout(1280, 800);
    ops = script.Ops();
    ops.drawMenu = [this](const MenuUi&) { started.push_back("menu"); };
    host.logCount = [] { return 123; };
    host.rawBlankCount = [] { return 7; };
  }
  // A command that records its start and leaves `next`.
  void Command(MainCommand command, std::string name, unsigned char next) {
    host.commands[std::size_t(command)] = [this, name, next](unsigned char& key) {
      started.push_back(name + ":" + char(key));
      key = next;
    };
  }
};

TEST_F(MainMenuTest, ItemsInEveryLanguage) {
  struct Case {
    int language, item;
    std::string_view label;
  } cases[] = {
      {0, 0, "Деревянный дом. Бревен"_cp866},
      {1, 0, "Log house. Logs"},
      {2, 0, "Dom z bali. Bali"},
      {1, 9, "Raw logs"},
      {2, 9, "Detale"},
      {1, 4, "File/Exit"},
      {2, 4, "Plik / wyj~scie"},
      {2, 1, "Osi ~scian/Nova siatka (I)"},
      {1, 3, "Doors/Windows          (Q)"},
  };
  for (const Case& c : cases) {
    ui.uiLanguage = c.language;
    script.Type("\x1b");
    unsigned char key = 0;
    MainMenu(ui, ops, host, key);
    EXPECT_EQ(ui.items[std::size_t(c.item)].label, c.label);
  }
  EXPECT_EQ(ui.items[0].valueText, "  123");
  EXPECT_EQ(ui.items[9].valueText.substr(ui.items[9].valueText.size() - 4), "   7");
  EXPECT_EQ(ui.menuCount, 9);
}

TEST_F(MainMenuTest, HotKeysChainWithoutTheMenuInBetween) {
  Command(MainCommand::axes, "axes", 'W');
  Command(MainCommand::walls, "walls", 'q');
  Command(MainCommand::openings, "openings", '5');  // a digit shows the menu again
  Command(MainCommand::viewSettings, "view", 'o');
  Command(MainCommand::dataSheet, "data", ']');
  script.Type("1");
  script.Type("5");
  script.Type("\x1b");  // starts nothing: back to the main loop
  unsigned char key = 0;
  MainMenu(ui, ops, host, key);
  EXPECT_EQ(started, (std::vector<std::string>{"menu", "axes:1", "walls:W", "openings:q", "menu",
                                               "view:5", "data:o", "menu"}));
  EXPECT_EQ(key, 27);
}

TEST_F(MainMenuTest, LettersOnEntryActAtOnce) {
  Command(MainCommand::walls, "walls", 0);
  script.Type("\x1b");
  unsigned char key = 'w';
  MainMenu(ui, ops, host, key);
  EXPECT_EQ(started, (std::vector<std::string>{"walls:w", "menu"}));
}

TEST_F(MainMenuTest, EveryItemStartsItsCommand) {
  const std::pair<char, MainCommand> rows[] = {
      {'1', MainCommand::axes},           {'i', MainCommand::axes},
      {'2', MainCommand::walls},          {'3', MainCommand::openings},
      {'Q', MainCommand::openings},       {'4', MainCommand::houseFile},
      {'\x1a', MainCommand::houseFileExit}, {'Y', MainCommand::viewSettings},
      {'6', MainCommand::dataSheet},      {'O', MainCommand::dataSheet},
      {'7', MainCommand::wallDevelopments}, {'8', MainCommand::logTables},
      {'9', MainCommand::cuttingPlan},    {'0', MainCommand::keyTest},
  };
  for (const auto& [key, expected] : rows) {
    MainCommand command;
    ASSERT_TRUE(MainMenuCommandOf(key, command)) << key;
    EXPECT_EQ(command, expected) << key;
  }
  MainCommand command;
  for (char key : {']', '[', 'e', 'x', '\r', '\x1b', 'F'}) EXPECT_FALSE(MainMenuCommandOf(key, command)) << key;
}

TEST_F(MainMenuTest, CommandsNotBuiltDoNothing) {
  script.Type("7893");
  script.Type("]");
  unsigned char key = 0;
  MainMenu(ui, ops, host, key);
  EXPECT_EQ(std::count(started.begin(), started.end(), "menu"), 5);
  EXPECT_EQ(key, ']');
}

TEST_F(MainMenuTest, CtrlZGoesStraightToTheExitQuestion) {
  script.Type("\x1a" "0");
  unsigned char key = ']';
  EXPECT_TRUE(MainMenu(ui, ops, host, key));
  EXPECT_EQ(started, (std::vector<std::string>{"menu"}));  // the menu before Ctrl-Z was read
  EXPECT_EQ(script.Shown().back(), " 1 - Выводить в файл, 0 - Выход"_cp866);

  // Ctrl-Z as the key coming in: no menu at all; any key but 0 stays.
  started.clear();
  script.Type("1\x1b");
  key = 26;
  EXPECT_FALSE(MainMenu(ui, ops, host, key));
  EXPECT_EQ(key, 27);
  EXPECT_EQ(started, (std::vector<std::string>{"menu"}));  // after "1" the menu came back
}

TEST_F(MainMenuTest, ItemFourAsksTheExitQuestionUntilTheFileMenuExists) {
  script.Type("40");
  unsigned char key = ']';
  EXPECT_TRUE(MainMenu(ui, ops, host, key));
}

TEST_F(MainMenuTest, ANavigationKeyAtTheExitQuestionIsTakenWhole) {
  // PgUp is 0 and 73 ("I"): its code must not start the axes editor.
  Command(MainCommand::axes, "axes", 0);
  script.Type("\x1a").Extended(73).Type("\x1b");
  unsigned char key = 0;
  MainMenu(ui, ops, host, key);
  EXPECT_EQ(std::count(started.begin(), started.end(), "axes:I"), 0);
  EXPECT_EQ(key, 27);
}

TEST_F(MainMenuTest, OnlyTheHouseFileMenusExitEndsTheMenu) {
  // The file menu chooses exit: the menu ends at once.
  host.houseFileMenu = [this](unsigned char& key) {
    started.push_back(std::string("file:") + char(key));
    return true;
  };
  script.Type("\x1a");
  unsigned char key = 0;
  EXPECT_TRUE(MainMenu(ui, ops, host, key));
  EXPECT_EQ(started, (std::vector<std::string>{"menu", "file:\x1a"}));

  // A "~" the file menu hands back is a key like any other: the menu comes
  // back, and the next key that starts nothing ends it.
  started.clear();
  host.houseFileMenu = [](unsigned char& key) {
    key = '~';
    return false;
  };
  script.Type("4\x1b");
  key = 0;
  EXPECT_FALSE(MainMenu(ui, ops, host, key));
  EXPECT_EQ(key, 27);
  EXPECT_EQ(started, (std::vector<std::string>{"menu", "menu"}));
}

TEST_F(MainMenuTest, ATypedTildeIsAnOrdinaryKey) {
  // "~" is no command: the main menu hands it back, and the main loop shows
  // the menu again instead of ending the program.
  script.Type("~");
  unsigned char key = 0;
  EXPECT_FALSE(MainMenu(ui, ops, host, key));
  EXPECT_EQ(key, '~');

  script.Type("~~\x1a" "0");
  RunMainLoop(ui, ops, host);
  EXPECT_TRUE(script.keys.empty());
  // The exit question's "0" ended it; a "~" at the question shows the menu again.
  script.Type("\x1a~\x1a" "0");
  RunMainLoop(ui, ops, host);
  EXPECT_TRUE(script.keys.empty());
}

TEST_F(MainMenuTest, TheMainLoopRunsUntilTilde) {
  int wireFrames = 0;
  host.wireFrame = [&] { ++wireFrames; };
  script.Type("]\x1b[\x1a" "0");
  RunMainLoop(ui, ops, host);
  EXPECT_TRUE(script.keys.empty());
  EXPECT_EQ(wireFrames, 4);  // every call of the main menu starts with the wire frame
}

TEST_F(MainMenuTest, TheKeyTestShowsEachKeyUntilEsc) {
  EXPECT_EQ(KeyTestText('A'), "A  65");
  EXPECT_EQ(KeyTestText(';'), ";  59");
  EXPECT_EQ(KeyTestText(200), "\xC8" " 200");
  script.Type("0A;\x1b");
  script.Type("\x1b");
  unsigned char key = 0;
  MainMenu(ui, ops, host, key);
  const auto shown = script.Shown();
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[shown.size() - 2], "A  65");
  EXPECT_EQ(shown.back(), ";  59");  // shown literally, not as language variants
  EXPECT_EQ(std::count(started.begin(), started.end(), "menu"), 2);
}

}  // namespace
}  // namespace loghouse
