// The file picker: listing, drawing and the selection loop.
#include "ui/file_picker.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

#include "base/language.h"
#include "base/cp866.h"
#include "base/number_text.h"
#include "ui/menu.h"
#include "ui/text_entry.h"

namespace loghouse {

namespace fs = std::filesystem;

namespace {

// The code points of a name: UTF-8 decoded, or each byte as it is when the
// name is not UTF-8.
std::u32string CodePoints(std::string_view name) {
  std::u32string points;
  std::size_t at = 0;
  while (at < name.size()) {
    std::size_t next = at;
    const std::optional<char32_t> point = DecodeUtf8(name, next);
    // A byte that does not decode, or a decode that does not advance, is taken as one code point,
    // so `at` grows on each turn and the loop ends.
    if (!point || next == at) {
      points.push_back(char32_t(static_cast<unsigned char>(name[at])));
      ++at;
    } else {
      points.push_back(*point);
      at = next;
    }
  }
  return points;
}

// Folds by fixed offsets and leaves other characters as they are: А (0x410) becomes а (0x430), and
// Ё (0x401) becomes ё (0x451), which lies 80 further on, not 32.
char32_t FoldCase(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;  // А..Я
  if (c >= 0x400 && c <= 0x40F) return c + 80;  // Ѐ..Џ, Ё among them
  return c;
}

// Matches the rest of the mask against the rest of the name. A "*" tries each place where its run
// may end, from the empty run to the whole rest: for "*.dom" and "a.dom" k = 0 fails on "a", and k
// = 1 matches.
bool MatchFrom(const std::u32string& mask, std::size_t m, const std::u32string& name, std::size_t n) {
  while (m < mask.size()) {
    if (mask[m] == U'*') {
      for (std::size_t k = n; k <= name.size(); ++k)
        if (MatchFrom(mask, m + 1, name, k)) return true;
      return false;
    }
    // Characters are still asked for but the name has ended: "a?" does not match "a".
    if (n >= name.size()) return false;
    if (mask[m] != U'?' && FoldCase(mask[m]) != FoldCase(name[n])) return false;
    ++m, ++n;
  }
  // A mask that is used up must have used up the name too, so "a" does not match "ab".
  return n == name.size();
}

// The UTF-8 branch gives exactly one byte for each code point, so cutting its result by size later
// cuts whole characters.
std::string ShownText(std::string_view bytes) {
  if (!LooksLikeUtf8(bytes)) return AnsiToOem(bytes);
  std::string shown;
  for (char32_t c : CodePoints(bytes)) {
    if (c < 0x80) {
      shown += char(c);
    } else if (const auto byte = Cp866FromCodePoint(c)) {
      shown += char(*byte);
    } else {
      shown += '?';
    }
  }
  return shown;
}

// The first line of a file for the wide layout: at most 34 characters, no
// control characters; empty when it does not open.
std::string FirstLine(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  std::string line;
  std::getline(file, line);
  // A UTF-8 character takes up to four bytes, so 136 bytes are enough for the 34 characters shown,
  // and a huge line is not converted whole.
  if (line.size() > 4 * kPickPreviewLength) line.resize(4 * kPickPreviewLength);
  std::string shown = LooksLikeUtf8(line) ? Utf8ToCp866(line) : line;
  // Control characters become spaces before the end is trimmed, so the carriage return that
  // getline leaves on a CRLF line goes as well.
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  if (shown.size() > kPickPreviewLength) shown.resize(kPickPreviewLength);
  return shown;
}

// Where the picker draws: columns, their width, the rows of the menu area.
struct PickLayout {
  int columns = 8;
  int columnWidth = 80;
  bool preview = false;
};

// The state of one PickFile call. Columns and rows count from 1, and three rows are visible, so
// topRow <= row <= topRow + 2 must hold; Move changes both together when it scrolls.
struct Picker {
  MenuUi& ui;
  MenuOps& ops;
  PickerState& state;
  PickLayout layout;
  std::string_view mask;
  PickListing listing;
  int column = 1, row = 1, topRow = 1;

  int RowCount() const {
    // Rounds up: 17 entries in 8 columns give (17 + 7) / 8 = 3 rows. An empty list still has one
    // row, for the brackets to stand in.
    const int n = int(listing.entries.size());
    return std::max(1, (n + layout.columns - 1) / layout.columns);
  }
  // The top visible row lands at two line pitches, just under the title at one.
  int RowY(int r) const { return (r - topRow + 2) * ui.layout.linePitch; }
  int ColumnX(int c) const { return (c - 1) * layout.columnWidth; }

  void Draw() {
    CallSlot(ops.clearMenuArea);
    CallSlot(ops.selectColor, MenuColor::text);
    std::error_code error;
    std::string title = ShownText(fs::current_path(error).string());
    const auto text = [this](std::string_view triString) { return LabelVariant(triString, ui.uiLanguage); };
    title += text(state.dirMode == 0 ? " Файлов ; Files ; Plik~ow "_cp866 : "  Каталогов ;  Directories ;  Katalog~ow "_cp866);
    // A full listing shows the capacity after "over"; otherwise the count, which in directory mode
    // includes "..".
    title += listing.more ? text("больше ;over ;ponad "_cp866) + std::to_string(kPickCapacity)
                          : FormatNumber(float(listing.entries.size()), 3, 0);
    title += text(" Стрелки,Enter-Выбор, TAB-; Arrows,Enter-Choose, TAB-; Strza~lki,Enter-Wyb~or, TAB-"_cp866);
    title += text(state.dirMode == 0 ? "каталоги;directories;katalogi"_cp866 : "файлы;files;pliki"_cp866);
    CallSlot(ops.drawText, std::string_view(title), 5, ui.layout.linePitch);
    const int lastRow = std::min(topRow + 2, RowCount());
    for (int r = topRow; r <= lastRow; ++r)
      for (int c = 1; c <= layout.columns; ++c) {
        const int k = (r - 1) * layout.columns + c;
        // Only the last row can be incomplete, so leaving the inner loop here ends the drawing.
        if (k > int(listing.entries.size())) break;
        const PickEntry& entry = listing.entries[std::size_t(k - 1)];
        CallSlot(ops.drawText, std::string_view(entry.shown), ColumnX(c) + 10, RowY(r));
        if (layout.preview && state.dirMode == 0) {
          // The files are opened again on each draw, but the wide layout shows two columns of
          // three rows, so at most six are read.
          const std::string line = FirstLine(entry.path);
          if (!line.empty())
            CallSlot(ops.drawText, std::string_view(line), ColumnX(c) + 11 * ui.layout.charWidth, RowY(r));
        }
      }
  }

  // Drawn in the background colour, the same brackets are erased. The text colour is selected
  // again for whatever is drawn next.
  void DrawBrackets(MenuColor colour) {
    CallSlot(ops.selectColor, colour);
    CallSlot(ops.drawText, std::string_view("["), ColumnX(column), RowY(row));
    CallSlot(ops.drawText, std::string_view("]"), ColumnX(column) + 10 * ui.layout.charWidth, RowY(row));
    CallSlot(ops.selectColor, MenuColor::text);
  }

  // The cursor goes back to the first place because the new list may be shorter than the old one.
  // Should the current directory be unreadable, the path is empty and ListPickEntries takes ".".
  void Relist() {
    std::error_code error;
    listing = ListPickEntries(fs::current_path(error), mask, state.dirMode);
    column = row = topRow = 1;
    Draw();
  }

  // The arrows; true when the list scrolled and must be drawn again.
  bool Move(int code) {
    switch (code) {
      case keys::kLeft:
        if (column > 1) --column;
        return false;
      case keys::kRight:
        // The cursor may stand past the last entry of an incomplete row; PickFile checks the place
        // when Enter comes.
        if (column < layout.columns) ++column;
        return false;
      case keys::kUp:
        if (row > topRow) {
          --row;
        } else if (topRow > 1) {
          // Both move together, which keeps the cursor on the top visible row.
          --topRow, --row;
          return true;
        }
        return false;
      case keys::kDown:
        if (row < topRow + 2 && row < RowCount()) {
          // Moves within the three visible rows; from the third the list scrolls instead: with
          // topRow 1, row 3 and five rows, topRow becomes 2 and row 4.
          ++row;
        } else if (row == topRow + 2 && row < RowCount()) {
          ++topRow, ++row;
          return true;
        }
        return false;
    }
    return false;
  }

  // Enters directory `path`; a directory that cannot be entered is said so.
  void Enter(const fs::path& path) {
    std::error_code error;
    fs::current_path(path, error);
    if (!error) return;
    const std::string reason = ShownText(error.message());
    ShowPrompt(ui, ops, 0,
               std::string("Нельзя войти в каталог ;Cannot enter the directory ;Nie mo~zna wej~s~c do katalogu "_cp866),
               true);
    // Shown as plain text: a directory name may itself hold a ";", which would otherwise be read
    // as a language separator.
    ShowPrompt(ui, ops, 1, ShownText(path.filename().string()) + ": " + reason, false);
    ReadAnyKey(ops);
  }
};

}  // namespace

bool MaskMatches(std::string_view mask, std::string_view name) {
  // Both sides are decoded first, so that "?" stands for one letter and not for one byte of it.
  return MatchFrom(CodePoints(mask), 0, CodePoints(name), 0);
}

std::string PickShownName(std::string_view fileName) {
  std::string shown = ShownText(fileName);
  for (char& c : shown)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  if (shown.size() > kPickNameLength) shown.resize(kPickNameLength);
  return shown;
}

PickListing ListPickEntries(const fs::path& directory, std::string_view mask, int dirMode) {
  PickListing listing;
  std::error_code error;
  fs::directory_iterator it(directory.empty() ? fs::path(".") : directory, error);
  // A directory that cannot be opened gives an empty listing, not an exception.
  if (error) return listing;
  if (dirMode == 1) {
    // Only a root has no relative part: "/home" gets "..", "/" does not.
    const fs::path absolute = fs::absolute(directory, error);
    if (!error && absolute.has_relative_path())
      listing.entries.push_back({"..", directory / ".."});
  }
  bool first = true;
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) break;
    const fs::directory_entry& entry = *it;
    const std::string fileName = entry.path().filename().string();
    if (fileName.empty()) continue;
    std::error_code kindError;
    if (dirMode == 1) {
      // Hidden directories stay out: "." and ".." are the only dot names
      // the list knows, and ".." is already there.
      if (fileName[0] == '.' || !entry.is_directory(kindError)) continue;
    } else {
      // An entry whose kind cannot be read counts as no directory: it stays among the files here
      // and is left out of the directory list above.
      if (entry.is_directory(kindError) || !MaskMatches(mask, fileName)) continue;
      // Taken from the first match in the order the directory gives, before sorting, so it need
      // not belong to the first name shown.
      if (first) listing.extension = entry.path().extension().string();
      first = false;
    }
    // Checked before adding, so exactly 200 names leave `more` false and the next one sets it. The
    // names kept are the first ones met; sorting comes after.
    if (int(listing.entries.size()) >= kPickCapacity) {
      listing.more = true;
      break;
    }
    // Directories keep their whole name, so "v1.2" is not cut to "v1".
    const std::string stem = dirMode == 1 ? fileName : entry.path().stem().string();
    listing.entries.push_back({PickShownName(stem), entry.path()});
  }
  // Sorting starts after "..", which keeps it first.
  const auto begin = listing.entries.begin() + (dirMode == 1 && !listing.entries.empty() &&
                                                        listing.entries.front().shown == ".."
                                                    ? 1
                                                    : 0);
  std::stable_sort(begin, listing.entries.end(), [](const PickEntry& a, const PickEntry& b) {
    // Different files can show the same name, as "a.dom" and "A.dom" both show "A"; the real file
    // name then settles the order.
    if (a.shown != b.shown) return a.shown < b.shown;
    return a.path.filename().string() < b.path.filename().string();
  });
  return listing;
}

PickResult PickFile(MenuUi& ui, MenuOps& ops, PickerState& state, int mode, std::string_view mask) {
  Picker p{ui, ops, state, {}, mask, {}};
  if (mode > 0) {
    p.layout.columns = 2;
    p.layout.columnWidth = std::max(1, ui.layout.width / 2);
    p.layout.preview = true;
  }
  p.Relist();
  for (;;) {
    // The brackets are erased before the key is acted on, while column and row still say where
    // they were drawn.
    p.DrawBrackets(MenuColor::text);
    const unsigned char key = CallRequired(ops.readKey);
    p.DrawBrackets(MenuColor::menuBack);
    if (key == keys::kExtendedPrefix) {
      if (p.Move(ops.readKey())) p.Draw();
      continue;
    }
    // Only the choice is dropped: the list mode in `state` and a directory already entered stay
    // changed.
    if (key == keys::kEsc) return {};
    if (key == keys::kTab) {
      state.dirMode = 1 - state.dirMode;
      p.Relist();
      continue;
    }
    if (key != keys::kEnter) continue;
    // Row 2, column 3 of 8 columns is entry 1 * 8 + 3 = 11, counted from 1.
    const int k = (p.row - 1) * p.layout.columns + p.column;
    if (k < 1 || k > int(p.listing.entries.size())) {
      // Enter on an empty place among the files ends the picker with nothing chosen.
      if (state.dirMode == 0) return {};
      continue;  // an empty place in the directory list: nothing to enter
    }
    const PickEntry& entry = p.listing.entries[std::size_t(k - 1)];
    if (state.dirMode == 1) {
      // `entry` refers into the listing that Relist replaces, so it must not be used after that
      // call.
      p.Enter(entry.path);
      p.Relist();
      continue;
    }
    std::error_code error;
    // Made absolute so that the path still holds if the current directory changes later; the shown
    // name alone, cut and upper-cased, could not open the file.
    return {entry.shown, fs::absolute(entry.path, error)};
  }
}

}  // namespace loghouse
