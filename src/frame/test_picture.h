// A small picture drawn through the platform operations, shown until the house
// view exists so that the window and the headless runs can be seen working.
#pragma once

namespace loghouse {

struct PlatformOps;

// Draws the test picture on the whole client area.
void DrawTestPicture(PlatformOps& ops);

// Draws the picture and waits for a key; with `untilEsc` keeps reading keys
// (the platform logs each) until Esc.
void RunTestPicture(PlatformOps& ops, bool untilEsc);

}  // namespace loghouse
