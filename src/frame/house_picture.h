// Start-up of the house picture: installs DrawHouse as the picture with the
// drawing store's extents, sets the view's start values and shows standard
// view 8 fitted to the window; and the plain key loop that performs the view
// keys until Esc (the main menu replaces it).
#pragma once

#include "graphics/graphics.h"
#include "model/house.h"
#include "output/drawing.h"

namespace loghouse {

// Installs DrawHouse and DrawingExtents in the picture slots.
void InstallHousePicture(Graphics& g, Drawing& d, const House& house, const LogTable& logs);
// The view options of the house program and the first picture: ArrowsRotate 1,
// TurnAxis 3, FitBox(-1000, -1000, 7000, 7000), standard view 8, fitted twice.
void StartHouseView(Graphics& g);
// Reads keys and performs the view keys until Esc.
void RunViewKeyLoop(Graphics& g);

}  // namespace loghouse
