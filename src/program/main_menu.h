// The main menu: nine items under the house, letter hot keys that chain one
// command to the next without showing the menu, Ctrl-Z straight to the exit
// question, and the key test.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "ui/menu_ops.h"
#include "ui/menu_state.h"
#include "ui/menu_table.h"

namespace loghouse {

enum class MainCommand {
  axes,              // 1, I, i: axes editor and new project
  walls,             // 2, W, w: walls, tiers, dowels and beams
  openings,          // 3, Q, q
  houseFile,         // 4: house file menu
  houseFileExit,     // Ctrl-Z: the house file menu at its exit question
  viewSettings,      // 5, Y, y
  dataSheet,         // 6, O, o
  wallDevelopments,  // 7
  logTables,         // 8
  cuttingPlan,       // 9
  keyTest,           // 0
  output,            // P, p: the output menu of the picture on the screen
};
inline constexpr std::size_t kMainCommandCount = 12;

// The rows of the main menu's table, for the listing of every menu.
ListedMenu MainMenuListing();

// The command a key starts, when it starts one.
bool MainMenuCommandOf(unsigned char key, MainCommand& command);

// What the main menu works with. A command takes the key it was started with
// and leaves the key it ended with; a command that is not filled in does nothing.
struct MainMenuHost {
  std::function<int()> logCount;
  std::function<int()> rawBlankCount;  // raw blanks of the cutting plan
  std::function<void()> wireFrame;     // shows the wire-frame picture (ShadedView 0)
  std::array<std::function<void(unsigned char& key)>, kMainCommandCount> commands;
  // The house file menu (item 4; Ctrl-Z comes in as the key and goes straight
  // to its exit question): true when the user chose to exit, else it leaves
  // the key it ended with. Not filled in, the exit question alone is asked.
  std::function<bool(unsigned char& key)> houseFileMenu;
};

// Runs the main menu with `key` coming in. Returns true when the user chose to
// exit; else false with the key that starts nothing here in `key` (a typed
// "~" too: exit is never a key value).
bool MainMenu(MenuUi& ui, MenuOps& ops, MainMenuHost& host, unsigned char& key);

// Runs the main menu until the user chooses to exit.
void RunMainLoop(MenuUi& ui, MenuOps& ops, MainMenuHost& host);

// Shows every key pressed on prompt line 0 (the character, one blank and its
// code in three places) until Esc.
void KeyTest(MenuUi& ui, MenuOps& ops);
// The text the key test shows for a key.
std::string KeyTestText(unsigned char key);

// The exit question of the house file menu until that menu is built: true
// for "0" (exit); every other key leaves the key 0 (show the menu).
bool MinimalExitQuestion(MenuUi& ui, MenuOps& ops, unsigned char& key);

}  // namespace loghouse
