// The main menu and the main loop.
#include "frame/main_menu.h"

#include "base/cp866.h"
#include "graphics/menu.h"
#include "base/number_text.h"

namespace loghouse {
namespace {

// The keys that start each command.
struct MainHotKeys {
  std::string_view keys;
  MainCommand command;
};
constexpr MainHotKeys kMainHotKeys[] = {
    {"1Ii", MainCommand::axes},
    {"2Ww", MainCommand::walls},
    {"3Qq", MainCommand::openings},
    {"4", MainCommand::houseFile},
    {"\x1a", MainCommand::houseFileExit},
    {"5Yy", MainCommand::viewSettings},
    {"6Oo", MainCommand::dataSheet},
    {"7", MainCommand::wallDevelopments},
    {"8", MainCommand::logTables},
    {"9", MainCommand::cuttingPlan},
    {"0", MainCommand::keyTest},
    {"Pp", MainCommand::output},
};

// Keys acted on at once, without the menu being shown first.
constexpr std::string_view kDirectKeys = "\x1aIOQWYioqwy";

// Refreshes the item texts before each showing, so both counts are current. Rows 0 and 9 carry a
// number after their label, and an empty count slot gives 0 there.
void SetMainMenuItems(MenuUi& ui, MainMenuHost& host) {
  for (const MainMenuRow& row : kMainMenuRows) {
    if (row.item == 0)
      SetMenuValueItem(ui, 0, row.triString, float(host.logCount ? host.logCount() : 0), 4, 0);
    else if (row.item == 9)
      SetMenuValueItem(ui, 9, row.triString, float(host.rawBlankCount ? host.rawBlankCount() : 0), 4, 0);
    else
      SetMenuItem(ui, row.item, row.triString);
  }
}

}  // namespace

// Each text holds the Russian, English and Polish variants in that order, split by ";", so a label
// itself can't contain one. Row 0 is the title. The keys 0 and P start commands too but have no
// row here.
const std::array<MainMenuRow, 10> kMainMenuRows = {{
    {0, "Деревянный дом. Бревен;Log house. Logs;Dom z bali. Bali"_cp866},
    {1, "Оси стен/Новый проект  (I);Wall axis/New project  (I);Osi ~scian/Nova siatka (I)"_cp866},
    {2, "Стены                  (W);Walls                  (W);~Sciana                (W)"_cp866},
    {3, "Проемы                 (Q);Doors/Windows          (Q);Otw~or                 (Q)"_cp866},
    {4, "Файл/Выход;File/Exit;Plik / wyj~scie"_cp866},
    {5, "Изображение  (Y);View         (Y);Widok        (Y)"_cp866},
    {6, "Данные       (O);Data         (O);Dane         (O)"_cp866},
    {7, "Развертки стен;Wall drawing;Rozwini~ecia ~scian"_cp866},
    {8, "Таблицы бревен;Tables;Tablica bali"_cp866},
    {9, "Заготовки;Raw logs;Detale"_cp866},
}};

// Returns the first row that holds the key. On false `command` is left unset, so the caller must
// test the result before using it.
bool MainMenuCommandOf(unsigned char key, MainCommand& command) {
  if (key == 0) return false;
  for (const MainHotKeys& row : kMainHotKeys)
    if (row.keys.find(char(key)) != std::string_view::npos) {
      command = row.command;
      return true;
    }
  return false;
}

// Returns true to end the program and false for a key without a command. `key` carries the next
// key from one round to the next: a direct key such as "W" starts its command at once, while 0 or
// "1" brings up the menu first.
bool MainMenu(MenuUi& ui, MenuOps& ops, MainMenuHost& host, unsigned char& key) {
  CallSlot(host.wireFrame);
  for (;;) {
    if (kDirectKeys.find(char(key)) == std::string_view::npos) {
      SetMainMenuItems(ui, host);
      try {
        key = ShowMenu(ui, ops, 9);
      } catch (const CommandInterrupted&) {
        // An undo or redo while the main menu (or a menu of its view keys) waited.
        key = 0;
        // The cleared key is not a direct one, so the next round sets the items again and shows
        // the menu.
        continue;
      }
    }
    MainCommand command;
    if (!MainMenuCommandOf(key, command)) return false;
    if (command == MainCommand::houseFileExit || command == MainCommand::houseFile) {
      // Only the answer to the exit question ends the program; every key the
      // file menu hands back, "~" too, is an ordinary key.
      const bool exit = host.houseFileMenu ? host.houseFileMenu(key) : MinimalExitQuestion(ui, ops, key);
      if (exit) return true;
      continue;
    }
    // The enum value is the index into the host's commands. A direct key still in `key` after the
    // run starts its command again without the menu.
    auto& run = host.commands[std::size_t(command)];
    if (run) {
      run(key);
    } else if (command == MainCommand::keyTest) {
      KeyTest(ui, ops);
      key = 0;
    } else {
      key = 0;  // not built yet: nothing happens and the menu comes back
    }
  }
}

// "]" is neither a direct key nor a hot key, so after an unknown key the menu is shown again, with
// the wire-frame slot called first.
void RunMainLoop(MenuUi& ui, MenuOps& ops, MainMenuHost& host) {
  unsigned char mainKey = 0;
  while (!MainMenu(ui, ops, host, mainKey)) mainKey = ']';
}

std::string KeyTestText(unsigned char key) {
  return std::string(1, char(key)) + " " + FormatNumber(float(key), 3, 0);
}

void KeyTest(MenuUi& ui, MenuOps& ops) {
  ShowPrompt(ui, ops, 0, "", false);
  for (;;) {
    const unsigned char key = ReadKeyAtWait(ops);
    if (key == keys::kEsc) return;
    // Passed as plain text because the tested key may be ";", which would otherwise split the
    // language variants.
    ShowPrompt(ui, ops, 0, KeyTestText(key), false);
  }
}

// Any answer but "0" returns false, and the cleared key makes the menu appear again.
bool MinimalExitQuestion(MenuUi& ui, MenuOps& ops, unsigned char& key) {
  ShowPrompt(ui, ops, 0, " 1 - Выводить в файл, 0 - Выход"_cp866);
  const unsigned char answer = ReadAnyKey(ops);
  key = 0;
  return answer == '0';
}

}  // namespace loghouse
