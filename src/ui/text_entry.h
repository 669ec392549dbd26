// The line editor for typed texts on the prompt line, with its Latin,
// Russian and Greek alphabets, and the conversion of names from outside.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <vector>
#include <string>
#include <string_view>

#include "base/cp866.h"
#include "ui/menu_ops.h"
#include "ui/menu_state.h"

namespace loghouse {

inline constexpr int kAlphabetLatin = 0, kAlphabetRussian = 1, kAlphabetGreek = 2;

// The alphabet a typed name starts in: that of the interface language, so that
// "Door2" typed in the English interface stays "Door2" (Ctrl-R, Ctrl-L and
// Ctrl-G still switch).
constexpr int InterfaceAlphabet(int uiLanguage) { return uiLanguage == 0 ? kAlphabetRussian : kAlphabetLatin; }

// The character typed in Russian mode for each key 32..126 (code page 866):
// the Russian layout over a US keyboard, except that "#" gives N.
extern const std::array<unsigned char, 95> kRussianKeyTable;
// The Latin key of each Greek letter: capitals Alpha..Omega, then small letters.
inline constexpr std::string_view kGreekKeyTable = "ABGDEZHQIKLMNCOPRSTYFXVWabgdezhqiklmncoprstyfxvw";

unsigned char RussianKey(unsigned char key);   // a key outside 32..126 comes back unchanged
unsigned char GreekLetter(unsigned char key);  // the font's code 176..223, or the key unchanged

// How long a typed text may grow, counted as its field stores it: a key that
// would take it past the limit is refused with a message and the text kept.
struct TextLimit {
  std::size_t maxBytes = 0;  // the whole text
  // Each part between two "/" (the components of a path); none: no parts.
  std::size_t maxPartBytes = std::numeric_limits<std::size_t>::max();
  // Counted in the UTF-8 the file system is given; otherwise one byte a character.
  bool utf8 = false;
};
// A file name typed to be given `extension`: NAME_MAX bytes in each
// component and PATH_MAX in all, the extension and the final zero counted.
TextLimit FileNameLimit(std::string_view extension);
// A line of text that a file stores whole (a title, a file's header line).
inline constexpr std::size_t kMaxTextLine = 255;
inline constexpr TextLimit kTextLineLimit{kMaxTextLine};

// The message a refused key shows below the text.
inline constexpr std::string_view kTextFullMessage = "Длиннее нельзя;Cannot be longer;Nie mo~ze by~c d~lu~zszy"_cp866;

// Edits `text` on prompt line 0. Returns 1 when ended with Enter, -1 with
// Esc (the text is then as it was at the call). A text given longer than the
// limit may be shortened, not lengthened.
int InputText(MenuUi& ui, MenuOps& ops, std::string_view prompt, std::string& text, const TextLimit& limit);
void InputTextLine(MenuUi& ui, MenuOps& ops, std::string_view prompt, std::string& text, const TextLimit& limit);

// The hint lines of an alphabet, as they are drawn: text, x, baseline.
struct HintLine {
  std::string text;
  int x, y;
};
std::vector<HintLine> AlphabetHints(const MenuLayout& layout, int mode, int uiLanguage = 0);

// Windows-1251 bytes to code page 866 (letters and Ё ё; other bytes unchanged).
std::string AnsiToOem(std::string_view ansi);
// A name from the file system in code page 866: UTF-8 names (as Linux spells
// them) are converted as UTF-8, other names as Windows-1251.
std::string FileNameToCp866(std::string_view name);

}  // namespace loghouse
