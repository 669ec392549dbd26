// Start-up, main loop and shutdown.
#include "frame/run_program.h"

#include <string>

#include "frame/house_picture.h"
#include "frame/main_menu.h"
#include "frame/startup.h"
#include "frame/title_screen.h"
#include "platform/platform_surface.h"
#include "graphics/menu.h"
#include "graphics/menu_screen.h"
#include "graphics/redraw.h"
#include "drawings/drawing.h"

namespace loghouse {

void RunProgram(ProgramState& state, const CommandLine& line, PlatformOps& platform) {
  MenuUi ui;
  ui.uiLanguage = 0;  // Russian

  // The graphics state over the window the platform opened.
  PlatformSurface surface(platform);
  Graphics g(surface);
  g.language = ui.uiLanguage;
  OpenGraphics(g);
  const std::string helpFileName(kHelpFileName);  // for the information menu's user's guide
  // The command line was read before the window opened (`line`).
  InitDisplay(g);
  const std::function<void(int)> delay = [&platform](int ms) { platform.Delay(ms); };
  MenuOps ops = MakeMenuOps(g, ui, delay);

  g.slots.drawPicture = [&delay](Graphics& gr, DrawingSink&) { ShowTitleScreen(gr, delay); };
  ShowTitleScreen(g, delay);
  ShowIntroPage(g, ui, ops);

  Drawing drawing;
  InstallHousePicture(g, drawing, state.house, state.logs);
  StartNewHouse(state);

  SetHouseViewOptions(g);

  // The start-up project: the one the command line names, or ZZZDOM.DOM in
  // the directory of TEK.DAT. A failure leaves the new house and is shown
  // until the user has read it.
  const StartupLoad load = RunStartupLoading(state, line);
  if (load.applyStandardView) ShowStandardHouseView(g);
  if (load.failed && load.message) {
    RedrawAll(g);
    ShowPrompt(ui, ops, 0, FormatFileMessage(*load.message, ui.uiLanguage), false);
    ShowPrompt(ui, ops, 1, kPressAnyKey);
    ReadAnyKey(ops);
  }
  RedrawAll(g);

  MainMenuHost host;
  host.logCount = [&state] { return state.logs.count(); };
  host.rawBlankCount = [] { return 0; };
  host.wireFrame = [&g] { g.view.shadedView = 0; };
  RunMainLoop(ui, ops, host);
  // Shutdown: the graphics state and the drawing store go with this scope;
  // the caller closes the window.
}

}  // namespace loghouse
