// The text line editor and its alphabets.
#include "ui/text_entry.h"

#include <climits>

#include <algorithm>

#include "base/cp866.h"
#include "base/language.h"
#include "base/stroke_font.h"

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

// Whether the font draws the character in exactly one cell of its own: "~"
// puts a mark on the next letter, "\\" and "|" change the size of the rest,
// and a code without a glyph takes no room. Only a text of such characters
// may be drawn in pieces, each character where the whole text puts it.
bool DrawnInOneCell(unsigned char c) {
  return c != '~' && c != '\\' && c != '|' && BuiltinFont().glyphWidth[c] == kFontCell;
}

// The bytes one character of the text costs where it is stored.
std::size_t StoredBytes(unsigned char c, bool utf8) {
  if (!utf8 || c < 0x80) return 1;
  const char one = char(c);
  return Cp866ToUtf8(std::string_view(&one, 1)).size();
}

// The screen state of one edit: where the text and the caret are drawn. Each
// key draws again only what it changed: the characters from the edit to the
// right edge of the window and the caret; a text with characters that are
// not drawn in a cell of their own is drawn whole, as far as the edge.
struct Editor {
  MenuUi& ui;
  MenuOps& ops;
  std::string& text;
  const TextLimit& limit;
  int n0 = 0;  // start column: length of the prompt + 5
  int caret = 1;  // the next character goes before character `caret` (1..size + 1)
  std::size_t bytes = 0;          // the text as its field counts it
  std::size_t notInOneCell = 0;   // characters the font does not draw in one cell
  bool messageShown = false;

  int TextX(int extraCells = 1) const { return (n0 + extraCells) * ui.layout.charWidth; }
  // The characters of `shown`, drawn from cell `cell`, that reach into the window.
  std::string_view VisiblePart(std::string_view shown, int cell, bool inCells) const {
    const int cw = std::max(ui.layout.charWidth, 1);
    const int cells = std::max(0, (ui.layout.width - cell * cw) / cw + 2);
    if (inCells) return shown.substr(0, std::min(shown.size(), std::size_t(cells)));
    // Follows the font's advances: a cell, 0.7 of one in small letters, none
    // for a mark; a mark at the edge keeps the letter it stands over.
    double used = 0, step = 1;
    std::size_t n = 0;
    while (n < shown.size() && used <= cells) {
      const auto c = static_cast<unsigned char>(shown[n++]);
      if (c == '\\' || c == '|') step = step == 1 ? 0.7 : 1;
      else if (DrawnInOneCell(c)) used += step;
    }
    if (n < shown.size() && shown[n - 1] == '~') ++n;
    return shown.substr(0, n);
  }
  // The text from character `from` (0-based) on, as far as the window shows it.
  void DrawTextFrom(std::size_t from, MenuColor color) const {
    CallSlot(ops.selectColor, color);
    if (notInOneCell == 0) {
      if (from < text.size())
        CallSlot(ops.drawText, VisiblePart(std::string_view(text).substr(from), n0 + 1 + int(from), true),
                 TextX(1 + int(from)), ui.layout.linePitch);
    } else {
      CallSlot(ops.drawText, VisiblePart(text, n0 + 1, false), TextX(), ui.layout.linePitch);
    }
  }
  void DrawTextAndCaret(MenuColor color) const {
    DrawTextFrom(0, color);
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
    HideMessage();
    DrawHints(MenuColor::menuBack);
    ui.alphabetMode = mode;
    DrawHints(MenuColor::text);
  }
  void MoveCaret(int to) {
    HideMessage();
    DrawCaret(MenuColor::menuBack);
    caret = to;
    DrawCaret(MenuColor::text);
  }

  // The refusal stands under the prompt, left of the text, until the next key that does something.
  void DrawMessage(MenuColor color) const {
    CallSlot(ops.selectColor, color);
    CallSlot(ops.drawText, LanguageVariant(kTextFullMessage, ui.uiLanguage), 5, 2 * ui.layout.linePitch + 1);
    if (color != MenuColor::text) CallSlot(ops.selectColor, MenuColor::text);
  }
  void ShowMessage() {
    if (messageShown) return;
    DrawMessage(MenuColor::text);
    messageShown = true;
  }
  void HideMessage() {
    if (!messageShown) return;
    DrawMessage(MenuColor::menuBack);
    messageShown = false;
    DrawCaret(MenuColor::text);  // the caret may stand where the message was
  }

  // The bytes of the part between two "/" that holds the caret.
  std::size_t PartBytes() const {
    std::size_t begin = std::size_t(caret - 1), end = begin;
    while (begin > 0 && text[begin - 1] != '/') --begin;
    while (end < text.size() && text[end] != '/') ++end;
    std::size_t sum = 0;
    for (std::size_t i = begin; i < end; ++i) sum += StoredBytes(static_cast<unsigned char>(text[i]), limit.utf8);
    return sum;
  }
  bool Fits(unsigned char c) const {
    const std::size_t more = StoredBytes(c, limit.utf8);
    if (bytes + more > limit.maxBytes) return false;
    const bool parts = limit.maxPartBytes != std::numeric_limits<std::size_t>::max();
    return !parts || c == '/' || PartBytes() + more <= limit.maxPartBytes;
  }

  // Characters from `from` on change: what stood there goes, the new text comes.
  template <typename Change>
  void Edit(std::size_t from, Change change) {
    HideMessage();
    DrawTextFrom(from, MenuColor::menuBack);
    DrawCaret(MenuColor::menuBack);
    change();
    DrawTextFrom(from, MenuColor::text);
    DrawCaret(MenuColor::text);
  }
  void Insert(unsigned char c) {
    const std::size_t at = std::size_t(caret - 1);
    // One character more to the left, so that strokes shared with it are drawn again.
    const std::size_t from = at > 0 ? at - 1 : 0;
    const bool inCell = DrawnInOneCell(c);
    // A character not drawn in a cell of its own makes the text drawn whole from now on.
    Edit(notInOneCell == 0 && inCell ? from : 0, [&] { InsertNow(at, c, inCell); });
  }
  void InsertNow(std::size_t at, unsigned char c, bool inCell) {
    text.insert(at, 1, char(c));
    bytes += StoredBytes(c, limit.utf8);
    if (!inCell) ++notInOneCell;
    ++caret;
  }
  void EraseLeft() {
    const std::size_t at = std::size_t(caret - 2);
    const auto c = static_cast<unsigned char>(text[at]);
    const std::size_t from = at > 0 ? at - 1 : 0;
    Edit(notInOneCell == 0 ? from : 0, [&] {
      text.erase(at, 1);
      bytes -= StoredBytes(c, limit.utf8);
      if (!DrawnInOneCell(c)) --notInOneCell;
      --caret;
    });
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

TextLimit FileNameLimit(std::string_view extension) {
  // The extension ends the last component; PATH_MAX counts the final zero.
  return {std::size_t(PATH_MAX) - 1 - extension.size(), std::size_t(NAME_MAX) - extension.size(), true};
}

int InputText(MenuUi& ui, MenuOps& ops, std::string_view prompt, std::string& text, const TextLimit& limit) {
  const std::string shownPrompt(LanguageVariant(prompt, ui.uiLanguage));
  const std::string original = text;
  CallSlot(ops.setTextMode, 1);
  Editor e{ui, ops, text, limit, int(shownPrompt.size()) + 5, int(text.size()) + 1};
  for (const char c : text) {
    e.bytes += StoredBytes(static_cast<unsigned char>(c), limit.utf8);
    if (!DrawnInOneCell(static_cast<unsigned char>(c))) ++e.notInOneCell;
  }
  // The whole line: at the start, and again when the window changes size.
  const auto drawLine = [&] {
    CallSlot(ops.clearMenuArea);
    CallSlot(ops.drawText, std::string_view(shownPrompt + "    :"), 5, ui.layout.linePitch);
    e.DrawTextAndCaret(MenuColor::text);
    e.DrawHints(MenuColor::text);
    if (e.messageShown) e.DrawMessage(MenuColor::text);
  };
  drawLine();
  auto finish = [&](int flag) {
    const int cell = e.n0 + e.caret + 3;
    CallSlot(ops.drawText, e.VisiblePart(text, cell, e.notInOneCell == 0), e.TextX(e.caret + 3),
             ui.layout.linePitch);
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
        if (code == keys::kLeft && e.caret > 1) e.MoveCaret(e.caret - 1);
        if (code == keys::kRight && e.caret <= int(text.size())) e.MoveCaret(e.caret + 1);
        continue;
      }
      case keys::kBackspace:
        if (e.caret > 1) e.EraseLeft();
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
    if (e.Fits(key)) e.Insert(key);
    else e.ShowMessage();
  }
}

void InputTextLine(MenuUi& ui, MenuOps& ops, std::string_view prompt, std::string& text, const TextLimit& limit) {
  InputText(ui, ops, prompt, text, limit);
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
