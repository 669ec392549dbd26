// What the documents keep between visits during a run: their settings (the
// scales, blank length, gap and course range), the section and sheet of the
// log table, the development order and the wall shown, the last packing of
// the cutting plan (each log's blank and the statistics). None of it is in
// the project file, so none of it is in the house description.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace loghouse {

// A raw log length the sawmill sells, with its price (per raw log) when one
// is given and the number to be had (0: as many as needed).
struct StockLength {
  float length = 600;
  float price = 0;
  bool priced = false;
  int32_t available = 0;
};

// Which plan the pages, the printing and the files show.
enum class CuttingPlanner { written, optimised };

// Settings of the documents; a new house sets them again (ResetDocumentSettings).
struct DocumentSettings {
  float logTableScale = 0.2f;
  float wallDevelopmentScale = 0.4f;
  float cuttingPlanScale = 0.2f;
  float documentScale = 0.2f;  // the scale of the document being shown
  float blankLength = 600;
  float blankGap = 1;
  int32_t cuttingFirstCourse = 0;  // course range of the cutting plan, 0..0 = all
  int32_t cuttingLastCourse = 0;
  // The optimising planner: the raw log lengths on sale, the saw kerf between
  // pieces, the trim cut off each end of a raw log, and the plan shown.
  std::vector<StockLength> stockLengths{StockLength{}};
  float stockKerf = 0.5f;
  float stockTrim = 0;
  CuttingPlanner planner = CuttingPlanner::written;
  // The project whose side file the settings above were last read from or
  // written to: another project's settings are not carried over.
  std::string cuttingSettingsProject{};
};

// The scales, blank length and gap a new house starts its documents with.
// The course range is left as the user chose it: a new house has never
// cleared it.
void ResetDocumentSettings(DocumentSettings& settings);

// The statistics of one packing of the logs into raw blanks.
struct CuttingStats {
  int32_t blankCount = 0;     // blanks used
  int32_t longLogCount = 0;   // logs longer than a blank
  float maxLogLength = 0;     // the longest log of the house
  float sumLogLength = 0;     // of the logs taking part
  float maxBlankUse = 0;      // the largest length of logs and gaps between them in one blank
  bool stopped = false;       // Esc stopped the packing
};

// One piece of a log longer than every raw log the optimising planner may
// use: the log is cut from `parts` pieces and joined; this is piece `part`
// (from 0, in the order they lie along the log), cut from blank `blank`.
struct JoinPiece {
  int32_t log = 0;  // index in the log table
  int32_t part = 0, parts = 1;
  float length = 0;
  int32_t blank = 0;
};

// One packing of the logs into raw blanks. It is the documents' own result,
// kept apart from the log table, which belongs to the house and is rebuilt
// by every edit; `generation` says which table it was packed from.
struct CuttingPlan {
  // One per log in table order: -1 outside the course range, 0 not placed,
  // else the number of its blank.
  std::vector<int32_t> blankOfLog;
  std::uint64_t generation = 0;  // LogTable.generation of the logs packed
  CuttingStats stats;
  // A plan of the optimising planner (optimised): the raw log length of blank
  // b at [b - 1], the trim at both ends of every raw log and the kerf between
  // neighbouring pieces. The written plan leaves them empty: its blanks are
  // all of the blank length, with the gap between pieces and no trim.
  bool optimised = false;
  std::vector<float> stockOfBlank{};
  float trim = 0;
  float kerf = 0;
  double price = 0;       // what the raw logs cost: their prices, or their length when a price is missing
  double lowerBound = 0;  // the linear-programming bound of that cost; 0 when the search was stopped
  bool greedyKept = false;   // no better plan was found than the greedy packing
  bool enoughStock = true;   // false: the numbers available cannot hold every log (the plan ignores them)
  // An optimised plan's joined logs (blankOfLog 0), log by log in table
  // order, each log's pieces in order; the written plan lists its long logs
  // apart instead.
  std::vector<JoinPiece> joinPieces{};
  int32_t joinedLogCount = 0;
};

enum class LogTableSections { byWalls, byAxes };

// The document on the screen, whose sheets the document output menu prints.
enum class DocumentKind { none, logTable, wallDevelopments, cuttingPlan };

struct DocumentState {
  DocumentSettings settings;
  // Shared by the log table and the wall development: the section or wall drawn.
  int32_t documentWall = 1;
  DocumentKind shown = DocumentKind::none;
  // Log table.
  int32_t sheetCount = 1;    // sheets the last drawing of the table used
  int32_t currentSheet = 1;  // the sheet the view is fitted to
  int32_t marksSwitch = 0;   // shown in the menu; nothing reads it
  LogTableSections sections = LogTableSections::byWalls;
  // Wall development.
  std::vector<int> developmentOrder;  // wall numbers in paging order
  int32_t developmentNumber = 1;      // position in that order of the wall shown
  // Cutting plan.
  CuttingPlan cutting;
  CuttingPlan optimisedCutting;  // the optimising planner's, beside the written one
};

}  // namespace loghouse
