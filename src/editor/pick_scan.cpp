// The scan orders and the distances of the pick over the house.
#include "editor/pick_scan.h"

#include "drawings/house_view.h"
#include "output/nearest_object.h"

namespace loghouse {

char PickLetter(PickKind kind) {
  // PickKindOfKey searches these letters for its answer, so they must differ from one another and
  // be upper case.
  switch (kind) {
    case PickKind::node: return 'J';
    case PickKind::axis: return 'I';
    case PickKind::wall: return 'W';
    case PickKind::opening: return 'Q';
    case PickKind::log: return 'H';
    case PickKind::dowel: return 'N';
    case PickKind::beam: return 'L';
    case PickKind::any: break;
  }
  return 0;
}

PickKind PickKindOfKey(int key) {
  // The distance between the cases is 32: 'j' (106) becomes 'J' (74).
  if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
  // Starts at 1 because any has no letter; the upper bound has to follow the last kind of the
  // enum.
  for (int k = 1; k <= 7; ++k)
    if (key == PickLetter(PickKind(k))) return PickKind(k);
  return PickKind::any;
}

void BuildPickOutline(Drawing& d, const House& house, const LogTable& logs, const ViewState& view,
                      PickKind kind, int index, int colour) {
  switch (kind) {
    case PickKind::node: OutlineNode(d, house, index, colour); break;
    case PickKind::axis: OutlineAxisLabel(d, house, index, view.projCoef, view.scaleX, colour); break;
    case PickKind::wall: OutlineWall(d, house, index, colour); break;
    case PickKind::opening: OutlineOpening(d, house, index, colour); break;
    case PickKind::dowel: OutlineDowel(d, house, index, colour); break;
    case PickKind::beam: OutlineBeam(d, house, index, colour); break;
    // Object numbers start at 1 and the vector at 0. A number outside the table throws
    // std::out_of_range from at().
    case PickKind::log: OutlineLog(d, logs.logs.at(std::size_t(index - 1)), colour); break;
    case PickKind::any: ClearDrawing(d, colour); break;
  }
}

PickScan ScanNearestObject(Drawing& d, const House& house, const LogTable& logs, int shownWall, const ViewState& view,
                           PickKind kind, float sx, float sy) {
  PickScan scan;
  const float width = ViewWidth(view);
  // The search starts with the square of the view's width as its limit, so an object farther than
  // that from the point is not picked, and the scan can end with kPickNothing.
  scan.best = width * width;
  const auto measure = [&](int index) {
    BuildPickOutline(d, house, logs, view, kind, index, 15);
    // The result is filled only by a candidate at least as near as the best so far.
    NearestResult result;
    // The index goes in as the tag, so finding it in `result` means this very candidate filled it.
    // The outline in `d` is overwritten by each candidate: after the scan it belongs to the last
    // one measured, not to the winner, and must be built again before use.
    FindNearestObject(view, d, sx, sy, index, result, scan.best);
    if (result.tag == index) {
      scan.index = index;
      scan.object = result.object;
    }
  };
  const int nx = house.xAxisCount(), ny = house.yAxisCount();
  switch (kind) {
    case PickKind::node:
      for (int x = 1; x <= nx; ++x)
        for (int y = 1; y <= ny; ++y) measure((x - 1) * ny + y);
      break;
    case PickKind::axis:
      for (int a = 1; a <= ny + nx; ++a) measure(a);
      break;
    case PickKind::wall:
      for (int w = 1; w <= house.wallCount(); ++w) measure(w);
      break;
    case PickKind::opening:
      for (int w = 1; w <= house.wallCount(); ++w)
        for (int k = 1; k <= int(house.wall(w).openings.size()); ++k) measure((w - 1) * kMaxOpenings + k);
      break;
    case PickKind::dowel:
      for (int w = 1; w <= house.wallCount(); ++w)
        for (int k = 1; k <= int(house.wall(w).dowels.size()); ++k) measure((w - 1) * kMaxDowels + k);
      break;
    case PickKind::beam:
      for (int b = 1; b <= house.beamCount(); ++b) measure(b);
      break;
    case PickKind::log:
      for (int l = 1; l <= logs.count(); ++l)
        if (shownWall == 0 || logs.logs[std::size_t(l - 1)].wall == shownWall) measure(l);
      break;
    case PickKind::any: break;
  }
  return scan;
}

}  // namespace loghouse
