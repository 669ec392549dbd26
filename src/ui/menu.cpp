// The menu loop, the prompt lines and the entry of typed numbers.
#include "ui/menu.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "base/cp866.h"
#include "base/language.h"
#include "base/number_text.h"

namespace loghouse {

static constexpr std::string_view kNumberTooLarge = "Слишком большое число;Number too large;Liczba za du~za"_cp866;
static constexpr std::string_view kNumberTooLong = "Больше цифр не нужно;No more digits needed;Wi~ecej cyfr nie trzeba"_cp866;
static constexpr std::string_view kNumberOutOfRange = "Число вне пределов;Number out of range;Liczba poza zakresem"_cp866;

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
      if (item.kind == kMenuItemKindNumber && InputNumber(ui, ops, item.label, item.number, MenuItemRange(ui, d)) < 0)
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

namespace {

// An end of a range as the user types it: no zeros after the point.
std::string RangeEndText(float value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, std::fabs(value) < 1e15f ? "%.3f" : "%.6g", double(value));
  std::string text = buffer;
  if (text.find('.') != std::string::npos && text.find('e') == std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

// "Число вне пределов 1..50" in the current language.
std::string OutOfRangeMessage(NumberRange range, int language) {
  const std::string ends = RangeEndText(range.min) + ".." + RangeEndText(range.max);
  const std::string_view text = LanguageVariant(kNumberOutOfRange, language);
  return std::string(text) + " " + ends;
}

}  // namespace

int InputNumber(MenuUi& ui, MenuOps& ops, std::string_view prompt, float& value, NumberRange range) {
  const MenuLayout& m = ui.layout;
  const std::string shownPrompt(LanguageVariant(prompt, ui.uiLanguage));
  // The n-th typed character (n from 1) stands in cell length(prompt) + 19 + n.
  const int firstCell = int(shownPrompt.size()) + 19;
  auto cellX = [&](int cell) { return cell * (m.charWidth + 1); };
  // A refusal stands on the line below until the next key that is taken.
  std::string message;
  auto showMessage = [&](std::string text) {
    if (text == message) return;
    CallSlot(ops.selectColor, MenuColor::menuBack);
    CallSlot(ops.drawText, std::string_view(message), 5, 2 * m.linePitch + 1);
    CallSlot(ops.selectColor, MenuColor::text);
    message = std::move(text);
    CallSlot(ops.drawText, std::string_view(message), 5, 2 * m.linePitch + 1);
  };
  std::string typed;
  auto eraseLast = [&] {
    CallSlot(ops.selectColor, MenuColor::menuBack);
    CallSlot(ops.drawText, std::string_view(typed).substr(typed.size() - 1),
             cellX(firstCell + int(typed.size())), m.linePitch);
    CallSlot(ops.selectColor, MenuColor::text);
    typed.pop_back();
  };
  // The whole line: at the start, and again when the window changes size.
  const auto drawLine = [&] {
    CallSlot(ops.clearMenuArea);
    CallSlot(ops.drawText,
             std::string_view(shownPrompt + " " + FormatNumber(value, 12, 6) + " = "), 5, m.linePitch);
    for (std::size_t n = 1; n <= typed.size(); ++n)
      CallSlot(ops.drawText, std::string_view(typed).substr(n - 1, 1), cellX(firstCell + int(n)), m.linePitch);
    if (!message.empty()) CallSlot(ops.drawText, std::string_view(message), 5, 2 * m.linePitch + 1);
  };
  drawLine();
  float read = 0;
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
    if (key == keys::kEnter || key == ']' || key == keys::kSpace) {
      if (typed.empty()) break;
      read = ReadTypedNumber(typed);
      // More digits than a number can hold is refused below, as it always was.
      if (!std::isfinite(read) || range.Holds(read)) break;
      showMessage(OutOfRangeMessage(range, ui.uiLanguage));
      while (!typed.empty()) eraseLast();
      continue;
    }
    if (key == keys::kEsc || key == '[') {
      CallSlot(ops.restoreViewport);
      return -1;
    }
    if (key == keys::kBackspace) {
      if (typed.empty()) continue;
      showMessage({});
      eraseLast();
      continue;
    }
    if (typed.size() >= kMaxNumberText) {
      showMessage(std::string(LanguageVariant(kNumberTooLong, ui.uiLanguage)));
      continue;
    }
    showMessage({});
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

int InputInteger(MenuUi& ui, MenuOps& ops, std::string_view prompt, int& value, NumberRange range) {
  float number = float(value);
  const int flag = InputNumber(ui, ops, prompt, number, range);
  // Only a stored number changes the value: a large integer would not survive
  // the way through a float unchanged.
  // A typed number beyond the integer range is held at its nearest end.
  if (flag == 1) value = RoundToInt(number);
  return flag;
}

}  // namespace loghouse
