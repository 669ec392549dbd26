// Texts and drawing of the sheets' title block.
#include "documents/title_block.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/cp866.h"
#include "base/language.h"

namespace loghouse {

namespace {

// Builds the texts of a sheet's title block and draws them in a ruled frame of three equal rows.
// The block's fields are first turned into finished strings in the sheet's language, with the
// scale and sheet number worded by helpers. The drawing step then places each string in its cell,
// measuring from the right and top edges it is given, and hands the whole block to the sink as one
// piece.
constexpr float kTextHeight = 3;     // 2.5 mm and more on any paper the sheet is fitted to
constexpr float kCharLength = 2;     // as the table's headings are written
constexpr float kRow = kTitleBlockHeight / 3;

std::string Variant(std::string_view triString, int language) {
  return std::string(LanguageVariant(triString, language));
}

// A text in a cell from x1 to x2 on the row whose bottom is y: shortened
// along its box when it is longer than the cell.
void CellText(Drawing& d, const std::string& text, float x1, float x2, float y) {
  // Leaves a margin of 1 at each side. In a cell 45 wide the room is 43, so 21 characters keep
  // their full width of 42 and 22 are squeezed.
  const float room = x2 - x1 - 2;
  const float length = std::min(kCharLength * float(text.size()), room);
  SheetText(d, text, x1 + 1, y + (kRow - kTextHeight) / 2, length, kTextHeight);
}

}  // namespace

// Gives the day in UTC, so the local time zone does not change it. The epoch text replaces `now`
// only if it is wholly a non-negative decimal number: "86400" gives 1970-01-02, while "12x" or an
// empty text falls back to `now`.
std::string DocumentDate(const char* sourceDateEpoch, std::time_t now) {
  std::time_t when = now;
  if (sourceDateEpoch && *sourceDateEpoch) {
    char* end = nullptr;
    // strtoll reports overflow through errno but does not clear it on success, so an older error
    // would otherwise reject a good number.
    errno = 0;
    const long long seconds = std::strtoll(sourceDateEpoch, &end, 10);
    if (errno == 0 && end && *end == '\0' && seconds >= 0) when = std::time_t(seconds);
  }
  std::tm day{};
  if (!gmtime_r(&when, &day)) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
  return text;
}

// One centimetre is 10 mm, so 0.2 mm of paper per cm gives 1:50.
std::string ScaleRatioText(float paperMmPerCm) {
  if (paperMmPerCm > 0 && std::isfinite(paperMmPerCm)) {
    const double ratio = 10.0 / double(paperMmPerCm);
    // A ratio below 0.5 would round to 1:0; such scales, and those too large or not finite, are
    // written as the plain number with three decimals.
    if (ratio >= 0.5 && ratio < 1e7) return "1:" + std::to_string(std::lround(ratio));
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", double(paperMmPerCm));
  return text;
}

std::string SheetOfText(int sheet, int count, int language) {
  const std::string n = std::to_string(sheet), m = std::to_string(count);
  switch (language) {
    case kEnglish: return "Sheet " + n + " of " + m;
    case kPolish: return "Arkusz " + n + " z " + m;
    default: return std::string("Лист "_cp866) + n + std::string(" из "_cp866) + m;
  }
}

TitleBlockTexts TitleBlockTextsOf(const TitleBlock& block, int language) {
  TitleBlockTexts t;
  t.project = Variant("Проект: ;Project: ;Projekt: "_cp866, language) + block.projectTitle;
  t.file = Variant("Файл: ;File: ;Plik: "_cp866, language) + block.fileName;
  t.document = block.documentName;
  t.sheet = SheetOfText(block.sheet, block.sheetCount, language);
  t.scale = Variant("Масштаб ;Scale ;Skala "_cp866, language) + ScaleRatioText(block.paperMmPerCm);
  t.unit = Variant("Единицы: см;Unit: cm;Jednostka: cm"_cp866, language);
  t.date = block.date;
  return t;
}

void DrawTitleBlock(Drawing& d, const TitleBlock& block, float right, float top, int language, DrawingSink& sink) {
  const TitleBlockTexts t = TitleBlockTextsOf(block, language);
  const float left = right - kTitleBlockWidth, bottom = top - kTitleBlockHeight;
  // The upper two rows split at 70 into two cells; the bottom row has three, split at 45 and 85.
  const float middle = left + 70, third = left + 45, fourth = left + 85;
  ClearDrawing(d, 15);
  SheetRectangle(d, left, bottom, right, top);
  SheetLine(d, left, top - kRow, right, top - kRow);
  SheetLine(d, left, bottom + kRow, right, bottom + kRow);
  SheetLine(d, middle, top - kRow, middle, top);
  SheetLine(d, middle, bottom + kRow, middle, top - kRow);
  SheetLine(d, third, bottom, third, bottom + kRow);
  SheetLine(d, fourth, bottom, fourth, bottom + kRow);
  CellText(d, t.project, left, middle, top - kRow);
  CellText(d, t.file, middle, right, top - kRow);
  CellText(d, t.document, left, middle, bottom + kRow);
  CellText(d, t.sheet, middle, right, bottom + kRow);
  CellText(d, t.scale, left, third, bottom);
  CellText(d, t.unit, third, fourth, bottom);
  CellText(d, t.date, fourth, right, bottom);
  // The layer must be set before the piece is emitted, and is put back afterwards so that later
  // pieces are not filed under the title block.
  sink.SetLayer(DrawingLayer::titleBlock);
  Emit(sink, d);
  sink.SetLayer(DrawingLayer::unknown);
}

}  // namespace loghouse
