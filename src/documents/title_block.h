// The title block each document sheet carries when it leaves the program:
// the project's title and file, the document's name, "sheet N of M", the
// scale on paper, the unit and the date, in a box of 120 x 15 mm.
#pragma once

#include <ctime>
#include <string>

#include "documents/sheet_drawing.h"

namespace loghouse {

inline constexpr float kTitleBlockWidth = 120, kTitleBlockHeight = 15;

struct TitleBlock {
  std::string projectTitle;  // code page 866
  std::string fileName;      // the project file, "NAME.DOM"
  std::string documentName;  // in the interface language
  int sheet = 1, sheetCount = 1;
  float paperMmPerCm = 0.2f;  // millimetres of paper per model centimetre
  std::string date;           // YYYY-MM-DD
};

// The date the sheets carry: the day of SOURCE_DATE_EPOCH (seconds since
// 1970, UTC; the reproducible-builds convention) when it is given and
// valid, so that a test or a build prints the same sheets every day; else
// the day of `now` in UTC.
std::string DocumentDate(const char* sourceDateEpoch, std::time_t now);

// "1:50" for 0.2 mm of paper per centimetre; a scale too small or too large
// to write ("1:0" or no number) is written with three decimals of mm per cm.
std::string ScaleRatioText(float paperMmPerCm);

// The block's texts, in the order they are drawn: the project, the file, the
// document, "Лист N из M", "Масштаб 1:50", "Единицы: см", the date.
struct TitleBlockTexts {
  std::string project, file, document, sheet, scale, unit, date;
};
TitleBlockTexts TitleBlockTextsOf(const TitleBlock& block, int language);

// The progress line of a long job: "Лист 12 из 81" in the interface language.
std::string SheetOfText(int sheet, int count, int language);

// What a document drawing draws of its sheets: all of them (the screen, a
// file) or one (a printed page), and the title block each sheet carries
// when the sink takes the picture out of the program (null: none).
struct SheetOutput {
  int onlySheet = 0;  // 0: every sheet
  const TitleBlock* titleBlock = nullptr;
  int language = 0;  // of the block's texts
  bool Draws(int sheet) const { return onlySheet == 0 || onlySheet == sheet; }
  // The block of sheet n of m, when it is drawn into this sink.
  bool CarriesTitle(const DrawingSink& sink) const { return titleBlock && sink.LeavesProgram(); }
};

// Draws the block with its top-right corner at (right, top), in colour 15.
void DrawTitleBlock(Drawing& d, const TitleBlock& block, float right, float top, int language, DrawingSink& sink);

}  // namespace loghouse
