// What the openings and dowels commands share: the wall's plane for the length of a
// command, the distance along a wall, the effective size of an opening, the
// outlines drawn at the cursor while an opening is placed, and the one
// refusal of a full wall.
#pragma once

#include <string_view>

#include "editor/house_editor.h"
#include "editor/wall_plane.h"

namespace loghouse {

extern const std::string_view kTooManyOpenings;

// Wall `wall`'s plane for the length of a command, only its logs drawn. The
// house's cursor steps, every wall drawn, the saved plane and view come back
// when it ends, however it ends (an undo may end the command at any prompt).
class PlacingWall {
 public:
  // Enters the plane and redraws, unless the wall has no plane (entered() false).
  PlacingWall(HouseEditor& e, int wall);
  ~PlacingWall();
  PlacingWall(const PlacingWall&) = delete;
  PlacingWall& operator=(const PlacingWall&) = delete;
  bool entered() const { return save_.saved; }
  // Leaves the plane and redraws.
  void Leave();

 private:
  void Restore();
  HouseEditor& e_;
  WallPlaneSave save_;
};

// The distance along wall `wall` of world point p from the wall's begin point.
float DistanceAlongWall(const House& house, int wall, const Vec3& p);

// The width and height an opening cuts: its type row's, or its own.
struct OpeningSize {
  float width = 0, height = 0;
};
OpeningSize EffectiveOpeningSize(const House& house, const Opening& opening);

// The preview of the cursor: a rectangle `width` x `height` in the work plane
// whose lower edge starts `(1 - mode) * width / 2` before the cursor (mode +1:
// the cursor marks the start edge, 0 the middle, -1 the end edge). `mode` is
// read at every drawing, so it may change between cursor inputs.
void ShowOpeningAtCursor(Graphics& g, float width, float height, const int& mode);
// The preview of the second corner: the rectangle from world point `corner`
// to the cursor.
void ShowRectangleToCursor(Graphics& g, const Vec3& corner);
// The standard cursor again.
void ClearCursorPreview(Graphics& g);
// Clears the preview when it goes out of scope, however the placing ends:
// the preview refers to the placing command's own anchoring mode.
struct CursorPreviewScope {
  Graphics& g;
  explicit CursorPreviewScope(Graphics& graphics) : g(graphics) {}
  CursorPreviewScope(const CursorPreviewScope&) = delete;
  CursorPreviewScope& operator=(const CursorPreviewScope&) = delete;
  ~CursorPreviewScope() { ClearCursorPreview(g); }
};

}  // namespace loghouse
