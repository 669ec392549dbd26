// The menu loop, the prompt lines and the entry of typed numbers.
#include "ui/menu.h"

#include <cmath>
#include <string>

#include "base/cp866.h"
#include "base/language.h"
#include "base/number_text.h"

namespace loghouse {

static constexpr std::string_view kNumberTooLarge = "Слишком большое число;Number too large;Liczba za du~za"_cp866;

unsigned char ShowMenu(MenuUi& ui, MenuOps& ops, int count, std::string_view hiddenKeys) {
  ui.menuCount = count;
  DefineScreenButtons(ui);
  for (;;) {
    ui.promptsShown = false;
    CallSlot(ops.drawMenu, ui);
    if (!ui.notice.empty()) {
      ShowPrompt(ui, ops, 0, ui.notice);
      ui.notice.clear();
    }
    MenuKey read;
    do read = ReadMenuKey(ui, ops);
    while (read.kind == MenuKeyKind::viewKey);
    if (read.kind == MenuKeyKind::displayKey) continue;  // draw the menu again
    const unsigned char key = read.key;
    const int d = int(key) - '0';
    if (d > count && d <= 9 && hiddenKeys.find(char(key)) == std::string_view::npos)
      continue;  // a digit beyond the last item
    if (d >= 1 && d <= count) {
      MenuItem& item = ui.items[std::size_t(d)];
      if (item.kind == kMenuItemKindNumber && InputNumber(ui, ops, item.label, item.number) < 0)
        continue;
    }
    return key;
  }
}

void ShowPrompt(MenuUi& ui, MenuOps& ops, int line, std::string_view text, bool triString) {
  if (line < 0 || line > 3) return;
  if (line == 0) CallSlot(ops.clearMenuArea);
  CallSlot(ops.promptViewport);
  CallSlot(ops.selectColor, MenuColor::text);
  const MenuLayout& m = ui.layout;
  const std::string shown = triString ? LabelVariant(text, ui.uiLanguage) : std::string(text);
  CallSlot(ops.drawText, std::string_view(shown), 1,
           (m.linePitch + 1) * line + m.linePitch - m.textHeight / 2);
  CallSlot(ops.restoreViewport);
  if (line == 0) {  // the cleared strip holds no other line now
    ui.promptsShown = true;
    for (std::size_t other = 1; other < 4; ++other) ui.promptText[other].clear();
  }
  ui.promptText[std::size_t(line)] = std::string(text);
  ui.promptIsTriString[std::size_t(line)] = triString;
}

unsigned char ReadKeyAtWait(MenuOps& ops) {
  while (ops.waitForKeyOrSizeChange && ops.waitForKeyOrSizeChange()) CallSlot(ops.sizeChanged);
  return CallRequired(ops.readKey);
}

unsigned char ReadAnyKey(MenuOps& ops) {
  const unsigned char key = ReadKeyAtWait(ops);
  if (key == keys::kExtendedPrefix) ops.readKey();
  return key;
}

int InputNumber(MenuUi& ui, MenuOps& ops, std::string_view prompt, float& value) {
  const MenuLayout& m = ui.layout;
  const std::string shownPrompt(LanguageVariant(prompt, ui.uiLanguage));
  // The n-th typed character (n from 1) stands in cell length(prompt) + 19 + n.
  const int firstCell = int(shownPrompt.size()) + 19;
  auto cellX = [&](int cell) { return cell * (m.charWidth + 1); };
  std::string typed;
  const auto drawLine = [&] {
    CallSlot(ops.clearMenuArea);
    CallSlot(ops.drawText,
             std::string_view(shownPrompt + " " + FormatNumber(value, 12, 6) + " = "), 5, m.linePitch);
    for (std::size_t n = 1; n <= typed.size(); ++n)
      CallSlot(ops.drawText, std::string_view(typed).substr(n - 1, 1), cellX(firstCell + int(n)), m.linePitch);
  };
  drawLine();
  for (;;) {
    // A window made another size while the number is typed is laid out at
    // once, with the line as typed so far.
    while (ops.waitForKeyOrSizeChange && ops.waitForKeyOrSizeChange()) {
      CallSlot(ops.sizeChanged);
      drawLine();
    }
    const unsigned char key = CallRequired(ops.readKey);
    if (key == keys::kExtendedPrefix) {  // navigation keys mean nothing here
      ops.readKey();
      continue;
    }
    if (key == keys::kEnter || key == ']' || key == keys::kSpace) break;
    if (key == keys::kEsc || key == '[') {
      CallSlot(ops.restoreViewport);
      return -1;
    }
    if (key == keys::kBackspace) {
      if (typed.empty()) continue;
      CallSlot(ops.selectColor, MenuColor::menuBack);
      CallSlot(ops.drawText, std::string_view(typed).substr(typed.size() - 1),
               cellX(firstCell + int(typed.size())), m.linePitch);
      CallSlot(ops.selectColor, MenuColor::text);
      typed.pop_back();
      continue;
    }
    typed.push_back(char(key));
    CallSlot(ops.drawText, std::string_view(typed).substr(typed.size() - 1),
             cellX(firstCell + int(typed.size())), m.linePitch);
  }
  const int end = firstCell + int(typed.size());
  CallSlot(ops.drawText, std::string_view(typed), cellX(end + 3), m.linePitch);
  CallSlot(ops.delay, 100);
  if (typed.empty()) {
    CallSlot(ops.restoreViewport);
    return 0;
  }
  const float read = ReadTypedNumber(typed);
  if (!std::isfinite(read)) {  // more digits than a number can hold: the value stays
    CallSlot(ops.drawText, LanguageVariant(kNumberTooLarge, ui.uiLanguage), cellX(end + 8), m.linePitch);
    CallSlot(ops.delay, 300);
    CallSlot(ops.restoreViewport);
    return -1;
  }
  value = read;
  CallSlot(ops.drawText, std::string_view(FormatNumber(value, 10, 3)), cellX(end + 8), m.linePitch);
  CallSlot(ops.delay, 300);
  CallSlot(ops.restoreViewport);
  return 1;
}

int InputInteger(MenuUi& ui, MenuOps& ops, std::string_view prompt, int& value) {
  float number = float(value);
  const int flag = InputNumber(ui, ops, prompt, number);
  // Only a stored number changes the value: a large integer would not survive
  // the way through a float unchanged.
  // A typed number beyond the integer range is held at its nearest end.
  if (flag == 1) value = RoundToInt(number);
  return flag;
}

}  // namespace loghouse
