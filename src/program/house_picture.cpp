// The house picture at start-up.
#include "program/house_picture.h"

#include <memory>

#include "ui/redraw.h"
#include "drawings/house_view.h"

namespace loghouse {

// Registers callbacks that draw the house and report its extents, and sets the view's options,
// cursor steps and fit around them.
void InstallHousePicture(Graphics& g, Drawing& d, const House& house, const HouseViewSettings& view,
                         const LogTable& logs) {
  // The logs' picture is kept between redraws, until the logs or the view settings change.
  auto cache = std::make_shared<HousePictureCache>();
  // The lambda keeps references, so the drawing, house, settings and logs must outlive the
  // installed picture. Copies of it share one cache through the shared_ptr.
  ShowPicture(g, {[&d, &house, &view, &logs, cache](Graphics& gr, DrawingSink& sink) {
                    DrawHouse(sink, d, *cache, house, view, logs, gr.view);
                  },
                  [](Graphics& gr) { return DrawingExtents(gr); }});
}

void SetHouseViewOptions(Graphics& g) {
  g.view.arrowsRotate = 1;
  g.view.turnAxis = 3;
  g.cursor.gridDensity = 16;
  FitBox(g.view, -1000, -1000, 7000, 7000);
}

// The course height goes in last, overriding the general step; at zero or below, stepZ stays as
// SetCursorSteps left it.
void SetHouseCursorSteps(CursorState& cursor, const House& house) {
  SetCursorSteps(cursor, kHouseCursorStep);
  if (house.courseHeight > 0) cursor.stepZ = house.courseHeight;
}

void ShowStandardHouseView(Graphics& g) {
  g.view.viewMatrix = LoadStandardView(8);
  ApplyViewMatrix(g.view);
  FitAll(g);
  FitAll(g);
}

void StartHouseView(Graphics& g) {
  SetHouseViewOptions(g);
  ShowStandardHouseView(g);
}

}  // namespace loghouse
