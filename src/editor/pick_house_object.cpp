// The pick: the hint, the cursor, the key substitution, typed coordinates,
// the scan, the flash and the snap point.
#include "editor/pick_house_object.h"

#include "base/cp866.h"
#include "ui/cursor_input.h"
#include "ui/menu.h"
#include "output/nearest_object.h"
#include "output/screen_painter.h"
#include "ui/number_ranges.h"

namespace loghouse {
namespace {

// The index is int(PickKind), so the entries must stay in the order of that enum; entry 0, for
// any, lists all the letters.
constexpr std::string_view kHints[8] = {
    " J-узел, W-стена, I-ось стены, Q-проем, H-бревно, N-нагель, L-балка;"
    " J-node, W-wall, I-wall axis, Q-opening, H-log, N-dowel, L-beam;"
    " J-w~eg~l, W-~sciana, I-o~s ~sciany, Q-otwor, H-bale, N-tybel, L-belka"_cp866,
    " J-узел; J-node; J-w~eg~ly na przeci~eciu osi ~scian"_cp866,
    " I-ось стены; I-wall axis; I-o~s ~sciany"_cp866,
    " W-стена; W-wall; W-~sciana"_cp866,
    " Q-проем; Q-opening; Q-otwor"_cp866,
    " H-бревно; H-log; H-bale"_cp866,
    " N-нагель; N-dowel; N-tybel"_cp866,
    " L-балка; L-beam; L-belka"_cp866,
};

// Draws the outline in colour 0, pauses, then draws it again in 15, which reads as a blink. Each
// paint rebuilds `d`, so on return it still holds the picked object's outline; PickHouseObject
// measures the snap point on it.
void Flash(Canvas& c, Drawing& d, const House& house, const LogTable& logs, PickKind kind, int index) {
  RestoreDrawingViewport(c);
  const auto paint = [&](int colour) {
    BuildPickOutline(d, house, logs, c.view, kind, index, colour);
    SetDrawColor(c.colors, c.surface, colour);
    PaintDrawing(c, d);
    c.surface.UpdateScreen();
  };
  paint(0);
  c.surface.Delay(200);
  paint(15);
  if (kind == PickKind::log) {
    c.surface.Delay(200);
    paint(9);  // the picked log stays marked until the next redraw
  }
  c.surface.SetColor(15);
}

}  // namespace

std::string_view PickHint(PickKind kind) {
  // A value outside 0-7 falls back to the hint for any kind, so the table is never read past its
  // end.
  const int k = int(kind);
  return kHints[k >= 0 && k <= 7 ? k : 0];
}

PickResult PickHouseObject(Graphics& g, const House& house, const LogTable& logs, int shownWall, Drawing& scratch,
                           PickKind kind, Vec3& point, Key& key) {
  ShowPrompt(g, 1, PickHint(kind));
  point = CursorInput(g, key);
  // This comes before the tests below: a caller that asked for a beam gets 'L' here and goes on to
  // the scan, while with any the Space stays and ends as a free point.
  if (key == keys::kSpace && kind != PickKind::any) key = PickLetter(kind);
  if (key == keys::kEsc || key == '[' || IsHistoryKey(key)) return kPickRefused;
  if (key == keys::kSpace) return kPickFreePoint;
  if (key == 'G' || key == 'g' || key == 'K' || key == 'k') {
    InputNumber(g.ui, g.menuOps, "X = ", point.x, kCoordinateRange);
    InputNumber(g.ui, g.menuOps, "Y = ", point.y, kCoordinateRange);
    InputNumber(g.ui, g.menuOps, "Z = ", point.z, kCoordinateRange);
    return kPickFreePoint;
  }
  // The key decides what is scanned, not `kind`: H pressed during a wall pick returns a log's
  // index. The result alone doesn't say which kind it counts, so a caller that cares has to look
  // at `key`. Extended keys are kept away from the letter comparison.
  const PickKind letter = IsExtendedKey(key) ? PickKind::any : PickKindOfKey(key);
  if (letter == PickKind::any) return kPickNothing;

  // Nearness is judged in the screen plane, after projection, so depth along the line of sight
  // plays no part.
  const Vec2 s = ProjectPoint(g.view, point.x, point.y, point.z);
  const PickScan scan = ScanNearestObject(scratch, house, logs, shownWall, g.view, letter, s.u, s.v);
  if (scan.index <= 0) return kPickNothing;
  Flash(g, scratch, house, logs, letter, scan.index);
  // For an axis or a wall the point stays where the cursor was. Object 0 is a text, which has no
  // polyline end to snap to.
  if (letter != PickKind::axis && letter != PickKind::wall && scan.object > 0) {
    // The flash left the winner's outline in the scratch drawing.
    point = NearestObjectEnd(g.view, scratch, s.u, s.v, scan.object).point;
    if (letter == PickKind::log) {
      const Log& log = logs.logs[std::size_t(scan.index - 1)];
      // A log with z 110 and height 20 gives 100; x and y stay those of the outline's end.
      point.z = log.z - log.height / 2;
    }
    g.cursor.pos = point;
  }
  return scan.index;
}

}  // namespace loghouse
