// Start-up of the house picture: installs DrawHouse as the picture with the
// drawing store's extents, sets the view's start values and shows standard
// view 8 fitted to the window.
#pragma once

#include "ui/graphics.h"
#include "model/house.h"
#include "drawings/drawing.h"

namespace loghouse {

// Installs DrawHouse and DrawingExtents in the picture slots.
void InstallHousePicture(Graphics& g, Drawing& d, const House& house, const HouseViewSettings& view,
                         const LogTable& logs);
// The view options of the house program: ArrowsRotate 1, TurnAxis 3, grid
// density 16, FitBox(-1000, -1000, 7000, 7000).
void SetHouseViewOptions(Graphics& g);
// The cursor steps of the house: its default step, and its course height upward.
void SetHouseCursorSteps(CursorState& cursor, const House& house);
// Standard view 8 fitted to the picture, twice (the axis circles depend on the scale).
void ShowStandardHouseView(Graphics& g);
// Both, as a run without a start-up project begins.
void StartHouseView(Graphics& g);

}  // namespace loghouse
