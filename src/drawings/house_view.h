// The 3-D view of the house (plan grid, walls, openings, dowels, beams, logs),
// the side view of a single log that the documents reuse, the shaded log, and
// the texts that name walls and logs. Every element is built as a drawing of
// the entity store and handed to a sink, so the same outlines are painted,
// measured for fitting, picked and written to files.
#pragma once

#include <string>
#include <vector>

#include "model/house.h"
#include "drawings/drawing.h"
#include "drawings/drawing_record.h"

namespace loghouse {

// The picture of the house program: every element built in `d` and handed to
// `sink`, showing what `view` asks for. The projection gives the axis labels their size and says whether logs are
// drawn shaded.
void DrawHouse(DrawingSink& sink, Drawing& d, const House& house, const HouseViewSettings& view,
               const LogTable& logs, const ViewState& projection);

// The logs' part of the house picture, recorded once for a generation of the
// log table and the settings it depends on (the wall shown, shaded or not),
// and replayed by every redraw until one of them changes.
struct HousePictureCache {
  std::vector<DrawingRecord> outlines;  // recorded again by every redraw (the axis labels follow the view)
  std::size_t outlinePieces = 0;        // how many of them the picture has
  std::vector<DrawingRecord> logs;  // ranges of logs in table order, one record each
  std::size_t logPieces = 0;        // how many of them the picture has
  const LogTable* table = nullptr;
  std::uint64_t generation = 0;
  int currentWall = 0, shadedView = 0;
  bool valid = false;
};
// DrawHouse with the logs replayed from `cache` (recorded first when stale),
// the outlines recorded and replayed in one piece too: the sink receives the
// same calls, and the screen takes each record whole.
void DrawHouse(DrawingSink& sink, Drawing& d, HousePictureCache& cache, const House& house,
               const HouseViewSettings& view, const LogTable& logs, const ViewState& projection);

// Outline operations: each clears `d` and builds one element (colour as given).
void OutlineNode(Drawing& d, const House& house, int node, int colour);
void OutlineAxis(Drawing& d, const House& house, int combinedAxis, int colour);
// `scale` is the view's world units per pixel (the circle is 10 pixels in radius).
void OutlineAxisLabel(Drawing& d, const House& house, int combinedAxis, const Matrix3& view,
                      float scale, int colour);
void OutlineWall(Drawing& d, const House& house, int wall, int colour);
void OutlineOpening(Drawing& d, const House& house, int openingIndex, int colour);
void OutlineDowel(Drawing& d, const House& house, int dowelIndex, int colour);
void OutlineBeam(Drawing& d, const House& house, int beam, int colour);
void OutlineLog(Drawing& d, const Log& log, int colour);
// The log label as a text box on the log's axis (the drawing is not cleared).
void DrawLogLabel(Drawing& d, const Log& log);
// The log as a hexagonal prism of quadrilateral faces; gives its shading class
// (0 for a log that is not drawn).
int DrawShadedLog(Drawing& d, const Log& log, int colour);
// The side view in (a along the log, b up from its axis, 0), times `scale`.
void DrawLogSideView(Drawing& d, const Log& log, float scale, int colour);

struct WallMarkTexts {
  std::string designation;
  std::string axisDescription;
};
WallMarkTexts WallMarks(const House& house, int wall);
std::string LogMark(const House& house, const Log& log);
std::string LogLabel(const Log& log);

}  // namespace loghouse
