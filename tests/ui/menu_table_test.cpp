// A menu table run with scripted keys: how each key ends it, what a row is
// run with, rows that end the menu, keys taken unseen, and the listing.
#include "ui/menu_table.h"

#include <gtest/gtest.h>

#include "base/cp866.h"
#include "base/keys.h"
#include "support/menu_script.h"

namespace loghouse {
namespace {

using test_support::MenuScript;

// What the rows of the test menu record.
struct Log {
  std::string ran;       // the keys of the rows run, in order
  float typed = 0;       // the last number a typed row was run with
  float value = 2.5f;    // what the typed row shows
  MenuResult subResult;  // what row 3's sub-menu ends with
};

using Row = MenuRow<Log>;
RowNext Record(Log& log, const RowChoice& choice) {
  log.ran.push_back(char(choice.key));
  log.typed = choice.typed;
  return ShowAgain();
}
constexpr Row kRows[] = {
    Row::Title("Заголовок;Title;Tytu~l"_cp866),
    Row::Item(1, "1", "Один;One;Jeden"_cp866).Runs(&Record),
    Row::Item(2, "2", "Число;Number;Liczba"_cp866).Typed(4, 1, [](const Log& l) { return l.value; }).Runs(&Record),
    Row::Item(3, "3", "Вглубь;Into;Wg~l~ab"_cp866).Runs([](Log& l, const RowChoice& c) {
      Record(l, c);
      return AfterSubMenu(l.subResult);
    }),
    Row::Item(4, "4", "Только читать;Read only;Tylko"_cp866).Shows(4, 0, [](const Log&) { return 7.0f; }),
    Row::KeysOnly("Hh7", "Скрытый;Hidden;Ukryty"_cp866).Runs(&Record).Opens("elsewhere"),
};
constexpr MenuTable<Log> kTable{"test", kRows};

struct MenuTableTest : ::testing::Test {
  MenuUi ui;
  MenuScript script;
  MenuOps ops;
  Log log;
  void SetUp() override {
    ui.layout = ComputeMenuLayout(1280, 800);
    ops = script.Ops();
  }
};

TEST_F(MenuTableTest, EachKeyEndsTheMenuAsItBelongs) {
  struct Case {
    std::string keys;
    MenuEnd end;
    unsigned char key;
    std::string ran;
  } cases[] = {
      {"1\r", MenuEnd::back, '\r', "1"},
      {"\x1b", MenuEnd::back, 27, ""},
      {"[", MenuEnd::back, '[', ""},
      {"1]", MenuEnd::back, ']', "1"},
      {"W", MenuEnd::leave, 'W', ""},
      {"0", MenuEnd::leave, '0', ""},         // no row takes 0 here
      {"4\x1b", MenuEnd::back, 27, ""},       // a read-only row keeps the menu
      {"5h7H\r", MenuEnd::back, '\r', "h7H"},  // digits beyond the items are ignored unless a row takes them
  };
  for (const Case& c : cases) {
    log.ran.clear();
    script.Type(c.keys);
    const MenuResult result = RunMenu(ui, ops, kTable, log);
    EXPECT_EQ(result.end, c.end) << c.keys;
    EXPECT_EQ(result.key, c.key) << c.keys;
    EXPECT_EQ(log.ran, c.ran) << c.keys;
    EXPECT_TRUE(script.keys.empty()) << c.keys;
  }
}

TEST_F(MenuTableTest, FillsTheItemsAndShowsUpToTheLastItem) {
  ui.uiLanguage = 1;
  script.Type("\r");
  RunMenu(ui, ops, kTable, log);
  EXPECT_EQ(ui.menuCount, 4);
  EXPECT_EQ(ui.items[0].label, "Title");
  EXPECT_EQ(ui.items[2].label, "Number");
  EXPECT_EQ(ui.items[2].kind, kMenuItemKindNumber);
  EXPECT_EQ(ui.items[4].kind, kMenuItemKindPlain);
  EXPECT_EQ(ui.items[4].valueText.substr(ui.items[4].valueText.size() - 4), "   7");
}

TEST_F(MenuTableTest, ATypedRowRunsWithTheNumberOnlyWhenOneWasTaken) {
  script.Type("2").Type("42\r").Type("2").Type("\x1b").Type("\r");
  RunMenu(ui, ops, kTable, log);
  EXPECT_EQ(log.ran, "2");  // the refused number ran nothing
  EXPECT_EQ(log.typed, 42);
}

TEST_F(MenuTableTest, ASubMenuLeftEndsThisMenuWithItsKey) {
  struct Case {
    MenuResult sub;
    std::string keys;  // "3" and what follows it
    MenuResult expected;
  } cases[] = {
      {{MenuEnd::back, 27}, "3W", {MenuEnd::leave, 'W'}},  // came back: the menu waits again
      {{MenuEnd::leave, 'W'}, "3", {MenuEnd::leave, 'W'}},
      {{MenuEnd::command, 'I'}, "3", {MenuEnd::command, 'I'}},
  };
  for (const Case& c : cases) {
    log.subResult = c.sub;
    script.Type(c.keys);
    const MenuResult result = RunMenu(ui, ops, kTable, log);
    EXPECT_EQ(result.end, c.expected.end) << c.keys;
    EXPECT_EQ(result.key, c.expected.key) << c.keys;
    EXPECT_TRUE(script.keys.empty()) << c.keys;
  }
}

TEST_F(MenuTableTest, APendingKeyRunsItsRowBeforeTheMenuIsShown) {
  script.Type("\r");
  RunMenu(ui, ops, kTable, log, 'h');
  EXPECT_EQ(log.ran, "h");
  EXPECT_EQ(script.menuDraws, 1);  // once, after the row
  // A pending key no row takes ends the menu unseen.
  script.menuDraws = 0;
  const MenuResult result = RunMenu(ui, ops, kTable, log, 'W');
  EXPECT_EQ(result.end, MenuEnd::leave);
  EXPECT_EQ(script.menuDraws, 0);
}

TEST_F(MenuTableTest, AnUndoWhileWaitingPassesThrough) {
  struct Undone {};
  ops.viewKey = [](Key key) -> bool {
    if (key == Key(keys::kCtrlD)) throw Undone{};
    return true;
  };
  script.Type("1\x04");
  EXPECT_THROW(RunMenu(ui, ops, kTable, log), Undone);
  EXPECT_EQ(log.ran, "1");
}

TEST(MenuListing, JsonHoldsEveryRowWithItsKeysAndLabels) {
  const std::string json = MenuListingJson({ListMenu(kTable)});
  for (const char* part :
       {"{\"menu\": \"test\"", "{\"key\": \"\", \"keys\": \"\", \"item\": 0, \"ru\": \"Заголовок\", \"en\": \"Title\"",
        "{\"key\": \"H\", \"keys\": \"Hh7\", \"item\": -1, \"ru\": \"Скрытый\", \"en\": \"Hidden\", \"value\": \"none\", \"opens\": "
        "\"elsewhere\"}"})
    EXPECT_NE(json.find(part), std::string::npos) << part;
  // A control key is escaped, a quote in a label too.
  const std::string escaped = MenuListingJson({{"m", {{1, "\x1a", "a\"b", RowValue::typed, ""}}}});
  EXPECT_NE(escaped.find("\"keys\": \"\\u001a\""), std::string::npos);
  EXPECT_NE(escaped.find("\"ru\": \"a\\\"b\""), std::string::npos);
  EXPECT_NE(escaped.find("\"value\": \"typed\""), std::string::npos);
}

}  // namespace
}  // namespace loghouse
