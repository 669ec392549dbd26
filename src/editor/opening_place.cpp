// The wall's plane of the openings commands and the outlines drawn at the
// cursor while an opening is placed.
#include "editor/opening_place.h"

#include "base/cp866.h"
#include "ui/cursor_draw.h"
#include "ui/redraw.h"
#include "model/house_model.h"

namespace loghouse {

const std::string_view kTooManyOpenings =
    " Слишком много проемов в стене (не больше 200); Too many openings in the wall (200 at most);"
    " Za du~zo otwor~ow w ~scianie (najwy~zej 200)"_cp866;

PlacingWall::PlacingWall(HouseEditor& e, int wall) : e_(e) {
  if (!EnterWallPlane(e.edits.g, e.house, wall, save_)) return;
  e.edits.view.currentWall = wall;
  RedrawAll(e.edits.g);
}

// Nothing here draws: it also runs while an undo unwinds the command.
void PlacingWall::Restore() {
  if (!save_.saved) return;
  ClearCursorPreview(e_.edits.g);
  e_.edits.view.currentWall = 0;
  LeaveWallPlane(e_.edits.g, save_);
}

PlacingWall::~PlacingWall() { Restore(); }

void PlacingWall::Leave() {
  const bool wasIn = entered();
  Restore();
  if (wasIn) RedrawAll(e_.edits.g);
}

float DistanceAlongWall(const House& house, int wall, const Vec3& p) {
  const WallGeometry w = GetWallGeometry(house, wall);
  return (p.y - w.yb) * w.uy + (p.x - w.xb) * w.ux;
}

OpeningSize EffectiveOpeningSize(const House& house, const Opening& opening) {
  if (opening.type >= 1) {
    if (opening.type > house.openingTypeCount()) return {};
    const OpeningType& row = house.openingTypes[std::size_t(opening.type - 1)];
    return {row.width, row.height};
  }
  return {opening.width, opening.height};
}

namespace {

// The rectangle between two local points of the work plane, in exclusive-or
// over the cursor cross, so that drawing it again erases it. Each corner is
// the end of one line only: the lines leave out their first point.
void XorRectangle(Canvas& c, const Vec3& a, const Vec3& b) {
  Surface& s = c.surface;
  const Pixel p[4] = {PlaneToPixel(c.view, {a.x, a.y, a.z}), PlaneToPixel(c.view, {b.x, a.y, a.z}),
                      PlaneToPixel(c.view, {b.x, b.y, a.z}), PlaneToPixel(c.view, {a.x, b.y, a.z})};
  s.SetColor(c.colors.cursorColor);
  s.SetXorMode(1);
  s.SetLineStyle(0, 0, 0);
  for (int k = 0; k < 4; ++k) {
    s.MoveTo3D(p[k].x, p[k].y, 0);
    s.LineTo3D(p[(k + 1) % 4].x, p[(k + 1) % 4].y, 0);
  }
  s.SetXorMode(0);
  s.SetColor(15);
}

}  // namespace

void ShowOpeningAtCursor(Graphics& g, float width, float height, const int& mode) {
  g.slots.drawCursorShape = [width, height, &mode](Graphics& gr, float x, float y, float z) {
    DrawStandardCursor(gr, {x, y, z});
    const float start = x - float(1 - mode) * width / 2;
    XorRectangle(gr, {start, y, z}, {start + width, y + height, z});
  };
}

void ShowRectangleToCursor(Graphics& g, const Vec3& corner) {
  g.slots.drawCursorShape = [corner](Graphics& gr, float x, float y, float z) {
    DrawStandardCursor(gr, {x, y, z});
    const Vec3 c = WorldToPlane(gr.view.plane, corner);
    XorRectangle(gr, {c.x, c.y, z}, {x, y, z});
  };
}

void ClearCursorPreview(Graphics& g) { g.slots.drawCursorShape = nullptr; }

}  // namespace loghouse
