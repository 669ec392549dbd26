// The house picture at start-up and the view key loop.
#include "frame/house_picture.h"

#include "graphics/keys.h"
#include "graphics/redraw.h"
#include "graphics/view_keys.h"
#include "model/house_view.h"

namespace loghouse {

// Connects the house drawing to the graphics, sets the starting view and performs view keys until
// Esc. The two slots share one Drawing and hold references to it, the house and the logs. These
// objects must therefore outlive the installed slots.
void InstallHousePicture(Graphics& g, Drawing& d, const House& house, const LogTable& logs) {
  g.slots.drawPicture = [&d, &house, &logs](Graphics& gr) { DrawHouse(gr, d, house, logs); };
  g.slots.pictureExtents = [&d](Graphics& gr) { return DrawingExtents(gr, d); };
}

void StartHouseView(Graphics& g) {
  g.view.arrowsRotate = 1;
  g.view.turnAxis = 3;
  FitBox(g.view, -1000, -1000, 7000, 7000);
  g.view.viewMatrix = LoadStandardView(8);
  ApplyViewMatrix(g.view);
  FitAll(g);
  FitAll(g);
}

void RunViewKeyLoop(Graphics& g) {
  while (true) {
    const int key = ReadWholeKey(g);
    if (key == kKeyEsc) return;
    PerformViewKey(g, key);
  }
}

}  // namespace loghouse
