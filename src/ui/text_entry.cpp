// The text line editor and its alphabets.
#include "ui/text_entry.h"

#include "base/language.h"
#include "base/cp866.h"

namespace loghouse {
namespace {

constexpr std::string_view kRussianKeys =
    " !ЭN;%?э()*+б-ю.0123456789ЖжБ=Ю,\"ФИСВУАПРШОЛДЬТЩЗЙКЫЕГМЦЧНЯх\\ъ:_ёфисвуапршолдьтщзйкыегмцчняХ/ЪЁ"_cp866;
static_assert(kRussianKeys.size() == 95);
static_assert(kGreekKeyTable.size() == 48);

constexpr std::array<unsigned char, 95> MakeRussianKeyTable() {
  std::array<unsigned char, 95> table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<unsigned char>(kRussianKeys[i]);
  return table;
}

// The screen state of one edit: where the text and the caret are drawn.
struct Editor {
  MenuUi& ui;
  MenuOps& ops;
  std::string& text;
  int n0 = 0;  // start column: length of the prompt + 5
  int caret = 1;  // the next character goes before character `caret` (1..size + 1)

  int TextX(int extraCells = 1) const { return (n0 + extraCells) * ui.layout.charWidth; }
  void DrawTextAndCaret(MenuColor color) const {
    CallSlot(ops.selectColor, color);
    CallSlot(ops.drawText, std::string_view(text), TextX(), ui.layout.linePitch);
    DrawCaret(color);
  }
  void DrawCaret(MenuColor color) const {
    CallSlot(ops.selectColor, color);
    CallSlot(ops.drawText, std::string_view("-"), (n0 + caret) * ui.layout.charWidth,
             2 * ui.layout.linePitch + 1);
    if (color != MenuColor::text) CallSlot(ops.selectColor, MenuColor::text);
  }
  void DrawHints(MenuColor color) const {
    CallSlot(ops.selectColor, color);
    for (const HintLine& line : AlphabetHints(ui.layout, ui.alphabetMode, ui.uiLanguage))
      CallSlot(ops.drawText, std::string_view(line.text), line.x, line.y);
    if (color != MenuColor::text) CallSlot(ops.selectColor, MenuColor::text);
  }
  void SwitchAlphabet(int mode) {
    DrawHints(MenuColor::menuBack);
    ui.alphabetMode = mode;
    DrawHints(MenuColor::text);
  }
};

}  // namespace

const std::array<unsigned char, 95> kRussianKeyTable = MakeRussianKeyTable();

unsigned char RussianKey(unsigned char key) {
  return key >= 32 && key <= 126 ? kRussianKeyTable[key - 32] : key;
}

unsigned char GreekLetter(unsigned char key) {
  const std::size_t p = kGreekKeyTable.find(char(key));
  return p == std::string_view::npos ? key : static_cast<unsigned char>(176 + p);
}

std::vector<HintLine> AlphabetHints(const MenuLayout& layout, int mode, int uiLanguage) {
  const auto text = [uiLanguage](std::string_view triString) { return LabelVariant(triString, uiLanguage); };
  const int y3 = 3 * layout.linePitch + 1, lp = layout.linePitch;
  const int right = 40 * layout.charWidth + 5, greek = 33 * layout.charWidth + 5;
  const std::string shiftDigits = "Shift 1 2 3 4 5 6 7 8 9 0";
  if (mode == kAlphabetRussian)
    return {{text("Русский алфавит.;Russian alphabet.;Alfabet rosyjski."_cp866), 5, y3},
            {text("Латинский-Ctrl-L, Греческий-Ctrl-G.;Latin-Ctrl-L, Greek-Ctrl-G.;"
                  "~Laci~nski-Ctrl-L, grecki-Ctrl-G."_cp866),
             5, y3 + lp},
            // The Russian layout's signs include ";": this line is the same in every language.
            {std::string("Знаки ! \" № ; % : ? * ( )"_cp866).replace(0, 5, text("Знаки;Signs;Znaki"_cp866)), right,
             y3},
            {shiftDigits, right, y3 + lp}};
  if (mode == kAlphabetGreek) {
    std::string capitals = " ", small = " ";
    for (int code = 176; code <= 199; ++code) capitals += {char(code), ' '};
    for (int code = 200; code <= 223; ++code) small += {char(code), ' '};
    return {{text("Греческий алфавит.;Greek alphabet.;Alfabet grecki."_cp866), 5, y3},
            {text("Русский-Ctrl-R, Латинский-Ctrl-L.;Russian-Ctrl-R, Latin-Ctrl-L.;"
                  "Rosyjski-Ctrl-R, ~laci~nski-Ctrl-L."_cp866),
             5, y3 + lp},
            {capitals, greek, y3 - lp},
            {small, greek, y3},
            {" a b g d e z h q i k l m n c o p r s t y f x v w", greek, y3 + lp}};
  }
  return {{text("Латинский алфавит.;Latin alphabet.;Alfabet ~laci~nski."_cp866), 5, y3},
          {text("Русский-Ctrl-R, Греческий-Ctrl-G.;Russian-Ctrl-R, Greek-Ctrl-G.;"
                "Rosyjski-Ctrl-R, grecki-Ctrl-G."_cp866),
           5, y3 + lp},
          {std::string("Знаки ! @ # $ % ^ & * ( )"_cp866).replace(0, 5, text("Знаки;Signs;Znaki"_cp866)), right, y3},
          {shiftDigits, right, y3 + lp}};
}

int InputText(MenuUi& ui, MenuOps& ops, std::string_view prompt, std::string& text) {
  const std::string shownPrompt(LanguageVariant(prompt, ui.uiLanguage));
  const std::string original = text;
  CallSlot(ops.setTextMode, 1);
  Editor e{ui, ops, text, int(shownPrompt.size()) + 5, int(text.size()) + 1};
  const auto drawLine = [&] {
    CallSlot(ops.clearMenuArea);
    CallSlot(ops.drawText, std::string_view(shownPrompt + "    :"), 5, ui.layout.linePitch);
    e.DrawTextAndCaret(MenuColor::text);
    e.DrawHints(MenuColor::text);
  };
  drawLine();
  auto finish = [&](int flag) {
    CallSlot(ops.drawText, std::string_view(text), e.TextX(e.caret + 3), ui.layout.linePitch);
    CallSlot(ops.delay, 100);
    CallSlot(ops.setTextMode, 0);
    CallSlot(ops.restoreViewport);
    return flag;
  };
  for (;;) {
    // A window made another size while the text is typed is laid out at
    // once, with the text, caret and hints as they are.
    while (ops.waitForKeyOrSizeChange && ops.waitForKeyOrSizeChange()) {
      CallSlot(ops.setTextMode, 0);
      CallSlot(ops.sizeChanged);
      CallSlot(ops.setTextMode, 1);
      drawLine();
    }
    unsigned char key = CallRequired(ops.readKey);
    switch (key) {
      case keys::kExtendedPrefix: {
        const unsigned char code = ops.readKey();
        const int before = e.caret;
        if (code == keys::kLeft && e.caret > 1) --e.caret;
        if (code == keys::kRight && e.caret <= int(text.size())) ++e.caret;
        if (e.caret != before) {
          const int now = e.caret;
          e.caret = before;
          e.DrawCaret(MenuColor::menuBack);
          e.caret = now;
          e.DrawCaret(MenuColor::text);
        }
        continue;
      }
      case keys::kBackspace:
        if (e.caret > 1) {
          e.DrawTextAndCaret(MenuColor::menuBack);
          text.erase(std::size_t(e.caret - 2), 1);
          --e.caret;
          e.DrawTextAndCaret(MenuColor::text);
        }
        continue;
      case keys::kEnter: return finish(1);
      case keys::kEsc:
        text = original;
        return finish(-1);
      case keys::kCtrlA: e.SwitchAlphabet(ui.alphabetMode == kAlphabetLatin ? kAlphabetRussian : kAlphabetLatin); continue;
      case keys::kCtrlL: e.SwitchAlphabet(kAlphabetLatin); continue;
      case keys::kCtrlR: e.SwitchAlphabet(kAlphabetRussian); continue;
      case keys::kCtrlG: e.SwitchAlphabet(kAlphabetGreek); continue;
      default: break;
    }
    if (ui.alphabetMode == kAlphabetRussian) key = RussianKey(key);
    else if (ui.alphabetMode == kAlphabetGreek) key = GreekLetter(key);
    e.DrawTextAndCaret(MenuColor::menuBack);
    text.insert(std::size_t(e.caret - 1), 1, char(key));
    ++e.caret;
    e.DrawTextAndCaret(MenuColor::text);
  }
}

void InputTextLine(MenuUi& ui, MenuOps& ops, std::string_view prompt, std::string& text) {
  InputText(ui, ops, prompt, text);
}

std::string AnsiToOem(std::string_view ansi) {
  std::string oem(ansi);
  for (char& c : oem) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0xC0 && b <= 0xEF) c = char(b - 0x40);
    else if (b >= 0xF0) c = char(b - 0x10);
    else if (b == 0xA8) c = char(0xF0);
    else if (b == 0xB8) c = char(0xF1);
  }
  return oem;
}

std::string FileNameToCp866(std::string_view name) {
  return LooksLikeUtf8(name) ? Utf8ToCp866(name) : AnsiToOem(name);
}

}  // namespace loghouse
