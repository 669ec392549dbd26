// The main menu and the main loop.
#include "program/main_menu.h"

#include "base/cp866.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "base/number_text.h"

namespace loghouse {
namespace {

// Keys acted on at once, without the menu being shown first: a command that
// ends with one of them is followed straight by that one's command.
constexpr std::string_view kDirectKeys = "\x1aIOQWYioqwy";

// What the main menu's rows work with while it runs.
struct MainMenuRun {
  MenuUi& ui;
  MenuOps& ops;
  MainMenuHost& host;
  bool exit = false;  // the user chose to exit
};

// After a command: a key it ended with that acts at once runs its command,
// every other key shows the menu again.
RowNext AfterCommand(unsigned char key) {
  if (key != 0 && kDirectKeys.find(char(key)) != std::string_view::npos) return EndMenu({MenuEnd::command, key});
  return ShowAgain();
}

RowNext StartCommand(MainMenuRun& run, MainCommand command, unsigned char key) {
  MainMenuHost& host = run.host;
  if (command == MainCommand::houseFileExit || command == MainCommand::houseFile) {
    // Only the answer to the exit question ends the program; every key the
    // file menu hands back, "~" too, is an ordinary key.
    run.exit = host.houseFileMenu ? host.houseFileMenu(key) : MinimalExitQuestion(run.ui, run.ops, key);
    if (run.exit) return EndMenu({MenuEnd::leave, key});
    return AfterCommand(key);
  }
  auto& start = host.commands[std::size_t(command)];
  if (start) {
    start(key);
  } else if (command == MainCommand::keyTest) {
    KeyTest(run.ui, run.ops);
    key = 0;
  } else {
    key = 0;  // not built yet: nothing happens and the menu comes back
  }
  return AfterCommand(key);
}

template <MainCommand command>
RowNext Start(MainMenuRun& run, const RowChoice& choice) {
  return StartCommand(run, command, choice.key);
}

using MainRow = MenuRow<MainMenuRun>;
using StartRow = RowNext (*)(MainMenuRun&, const RowChoice&);

// Each command's row function, in the order of MainCommand.
constexpr StartRow kStartOf[kMainCommandCount] = {
    &Start<MainCommand::axes>,         &Start<MainCommand::walls>,        &Start<MainCommand::openings>,
    &Start<MainCommand::houseFile>,    &Start<MainCommand::houseFileExit>, &Start<MainCommand::viewSettings>,
    &Start<MainCommand::dataSheet>,    &Start<MainCommand::wallDevelopments>, &Start<MainCommand::logTables>,
    &Start<MainCommand::cuttingPlan>,  &Start<MainCommand::keyTest>,      &Start<MainCommand::output>,
};

constexpr MainRow kMainRows[] = {
    MainRow::Title("Деревянный дом. Бревен;Log house. Logs;Dom z bali. Bali"_cp866)
        .Shows(4, 0, [](const MainMenuRun& r) { return float(r.host.logCount ? r.host.logCount() : 0); }),
    MainRow::Item(1, "1Ii", "Оси стен/Новый проект  (I);Wall axis/New project  (I);Osi ~scian/Nova siatka (I)"_cp866)
        .Runs(&Start<MainCommand::axes>).Opens("axes"),
    MainRow::Item(2, "2Ww", "Стены                  (W);Walls                  (W);~Sciana                (W)"_cp866)
        .Runs(&Start<MainCommand::walls>).Opens("walls"),
    MainRow::Item(3, "3Qq", "Проемы                 (Q);Doors/Windows          (Q);Otw~or                 (Q)"_cp866)
        .Runs(&Start<MainCommand::openings>).Opens("openings"),
    MainRow::Item(4, "4", "Файл/Выход;File/Exit;Plik / wyj~scie"_cp866)
        .Runs(&Start<MainCommand::houseFile>).Opens("house file"),
    MainRow::KeysOnly("\x1a", "Выход;Exit;Wyj~scie"_cp866).Runs(&Start<MainCommand::houseFileExit>),
    MainRow::Item(5, "5Yy", "Изображение  (Y);View         (Y);Widok        (Y)"_cp866)
        .Runs(&Start<MainCommand::viewSettings>).Opens("view settings"),
    MainRow::Item(6, "6Oo", "Данные       (O);Data         (O);Dane         (O)"_cp866)
        .Runs(&Start<MainCommand::dataSheet>),
    MainRow::Item(7, "7", "Развертки стен;Wall drawing;Rozwini~ecia ~scian"_cp866)
        .Runs(&Start<MainCommand::wallDevelopments>).Opens("wall developments"),
    MainRow::Item(8, "8", "Таблицы бревен;Tables;Tablica bali"_cp866)
        .Runs(&Start<MainCommand::logTables>).Opens("log tables"),
    MainRow::Item(9, "9", "Заготовки;Raw logs;Detale"_cp866)
        .Shows(4, 0, [](const MainMenuRun& r) { return float(r.host.rawBlankCount ? r.host.rawBlankCount() : 0); })
        .Runs(&Start<MainCommand::cuttingPlan>).Opens("cutting plan"),
    MainRow::KeysOnly("0", "Тест клавиш;Key test;Test klawiszy"_cp866).Runs(&Start<MainCommand::keyTest>),
    MainRow::KeysOnly("Pp", "Вывод;Output;Wyj~scie"_cp866).Runs(&Start<MainCommand::output>).Opens("output"),
    // "?" is a key of every menu that the view keys take before the menu sees
    // it; listed here so that the information menu is walked like the others.
    MainRow::KeysOnly("?", "Информация;Information;Informacja"_cp866).Opens("information"),
};
constexpr MenuTable<MainMenuRun> kMainMenu{"main", kMainRows};

}  // namespace

ListedMenu MainMenuListing() { return ListMenu(kMainMenu); }

bool MainMenuCommandOf(unsigned char key, MainCommand& command) {
  if (key == 0) return false;
  for (const MainRow& row : kMainRows) {
    if (row.keys.find(char(key)) == std::string_view::npos) continue;
    for (std::size_t c = 0; c < kMainCommandCount; ++c)
      if (row.run == kStartOf[c]) {
        command = MainCommand(c);
        return true;
      }
  }
  return false;
}

bool MainMenu(MenuUi& ui, MenuOps& ops, MainMenuHost& host, unsigned char& key) {
  CallSlot(host.wireFrame);
  MainMenuRun run{ui, ops, host};
  unsigned char pending = kDirectKeys.find(char(key)) == std::string_view::npos ? 0 : key;
  for (;;) {
    MenuResult result;
    try {
      result = RunMenu(ui, ops, kMainMenu, run, pending);
    } catch (const CommandInterrupted&) {
      // An undo or redo while the main menu (or a menu of its view keys) waited.
      pending = 0;
      continue;
    }
    key = result.key;
    if (run.exit) return true;
    if (result.end != MenuEnd::command) return false;  // a key that starts nothing here
    pending = key;
  }
}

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
    ShowPrompt(ui, ops, 0, KeyTestText(key), false);
  }
}

bool MinimalExitQuestion(MenuUi& ui, MenuOps& ops, unsigned char& key) {
  ShowPrompt(ui, ops, 0, " 1 - Выводить в файл, 0 - Выход; 1 - Save to a file, 0 - Exit; 1 - Zapisz do pliku, 0 - Wyj~scie"_cp866);
  const unsigned char answer = ReadAnyKey(ops);
  key = 0;
  return answer == '0';
}

}  // namespace loghouse
