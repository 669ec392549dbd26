// Start-up, main loop and shutdown.
#include "program/run_program.h"

#include <string>

#include "document_menus/document_menus.h"
#include "editor/edit_path.h"
#include "editor/house_editor.h"
#include "program/help_pages.h"
#include "program/house_file_menu.h"
#include "program/house_picture.h"
#include "program/main_menu.h"
#include "program/run_recovery.h"
#include "program/startup.h"
#include "program/title_screen.h"
#include "platform/printer.h"
#include "ui/print_dialog.h"
#include "ui/menu.h"
#include "ui/menu_screen.h"
#include "ui/output_menu.h"
#include "ui/redraw.h"
#include "documents/pack_blanks.h"
#include "drawings/drawing.h"

namespace loghouse {

void RunProgram(ProgramState& state, const CommandLine& line, Surface& surface) {
  // The graphics state over the window the platform opened, its menus in Russian.
  Graphics g(surface);
  g.ui.uiLanguage = 0;
  OpenGraphics(g);
  // The command line was read before the window opened (`line`).
  InitDisplay(g);
  const std::function<void(int)> delay = [&surface](int ms) { surface.Delay(ms); };
  g.menuOps.delay = delay;
  // The information menu of the "?" key: the about page shows the
  // introduction again, the user manual lies beside the program.
  HelpHost help;
  help.pathOnly = HeadlessDesktop(line.headless);
  help.aboutPage = [&g] { ShowAboutPage(g); };
  g.slots.infoMenu = [&help](Graphics& gr) { InfoMenu(gr, help); };

  ShowPicture(g, {[&delay](Graphics& gr, DrawingSink&) { ShowTitleScreen(gr, delay); }, {}});
  ShowTitleScreen(g, delay);
  ShowIntroPage(g);

  Drawing drawing;
  // The house picture takes the title screen's place, at the bottom of the
  // pictures for the whole run.
  InstallHousePicture(g, drawing, state.house, state.view, state.logs);
  StartNewHouse(state);
  SetHouseCursorSteps(g.cursor, state.house);

  SetHouseViewOptions(g);

  // The start-up project: the one the command line names, or ZZZDOM.DOM in
  // the directory of TEK.DAT. A failure leaves the new house and is shown
  // until the user has read it.
  const StartupLoad load = RunStartupLoading(state, line);
  if (load.loaded) SetHouseCursorSteps(g.cursor, state.house);  // the project's course height upward
  if (load.applyStandardView) ShowStandardHouseView(g);
  if (load.failed && load.message) {
    RedrawAll(g);
    ShowPrompt(g, 0, FormatFileMessage(*load.message, g.ui.uiLanguage), false);
    ShowPrompt(g, 1, kPressAnyKeyLine);
    ReadAnyKey(g.menuOps);
  }
  RedrawAll(g);

  // Every change of the house goes through the edit path; Ctrl-D and Ctrl-Y
  // step through its history from any menu, and the recovery file follows
  // every change.
  EditPath edits{g, state.house, state.logs, state.view, {}, {}};
  g.slots.deleteLastObject = [&edits](Graphics&) { StepHistory(edits, HistoryStep::undo); };
  g.slots.redoLastChange = [&edits](Graphics&) { StepHistory(edits, HistoryStep::redo); };
  RunRecovery recovery;
  OpenRunRecovery(recovery, g, state.house);
  edits.changed = [&recovery, &g](const House& house) { WriteRunRecovery(recovery, g, house); };
  // What a run that was killed or crashed left unsaved, before the main menu.
  OfferLeftRecoveries(recovery, edits);

  MainMenuHost host;
  host.logCount = [&state] { return state.logs.count(); };
  // The plan shown, once made for the logs of today; the written one otherwise.
  host.rawBlankCount = [&state] {
    DocumentState& d = state.documents;
    if (d.settings.planner == CuttingPlanner::optimised && PlanIsOfLogs(d.optimisedCutting, state.logs))
      return d.optimisedCutting.stats.blankCount;
    return CurrentBlankCount(d.cutting, state.logs, PackingInputOf(d.settings));
  };
  // A command an undo interrupts leaves the screen to the main menu's house picture.
  const auto command = [&edits](auto run) {
    return [&edits, run](unsigned char& key) { RunCommand(edits, key, run); };
  };
  DocumentContext documents{g, drawing, state.house, state.logs, state.documents, {}};
  const auto document = [&edits, &documents](void (*run)(DocumentContext&, unsigned char&)) {
    return [&edits, &documents, run](unsigned char& key) {
      RunCommand(edits, key, [&documents, run](unsigned char& k) { run(documents, k); },
                 [&documents] { LeaveDocument(documents); });
    };
  };
  host.commands[std::size_t(MainCommand::logTables)] = document(LogTableDocument);
  host.commands[std::size_t(MainCommand::wallDevelopments)] = document(WallDevelopmentDocument);
  host.commands[std::size_t(MainCommand::cuttingPlan)] = document(CuttingPlanDocument);
  // The house editors of items 1, 2, 3, 5 and 6; their picks measure outlines in their own drawing.
  Drawing pickScratch;
  HouseEditor editor = MakeHouseEditor(edits, pickScratch);
  host.commands[std::size_t(MainCommand::axes)] = command([&editor](unsigned char& key) { AxesEditor(editor, key); });
  host.commands[std::size_t(MainCommand::walls)] = command([&editor](unsigned char& key) { WallsEditor(editor, key); });
  host.commands[std::size_t(MainCommand::openings)] =
      command([&editor](unsigned char& key) { OpeningsEditor(editor, key); });
  // The wall developments measure distances between points picked with the cursor.
  documents.pickPoint = [&editor](std::string_view prompt) {
    Vec3 point;
    PickPoint(editor, prompt, point);
    return point;
  };
  host.commands[std::size_t(MainCommand::viewSettings)] =
      command([&editor](unsigned char& key) { ViewSettings(editor, key); });
  host.commands[std::size_t(MainCommand::dataSheet)] = command([&editor](unsigned char& key) { DataSheet(editor, key); });
  // The main menu always shows the wire frame; a shaded picture is drawn again.
  host.wireFrame = [&g] {
    if (g.view.shadedView == 0) return;
    g.view.shadedView = 0;
    RedrawAll(g);
  };
  // The house view as it is seen goes to the printer and the exchange files.
  host.commands[std::size_t(MainCommand::output)] =
      command([&g, &state](unsigned char& key) { HouseOutputMenu(g, key, state.house, state.logs); });
  // Item 4 and Ctrl-Z: the house file menu, whose exit question ends the run.
  PickerState picker;
  HouseFileContext files{edits, picker, SystemSaveOperations(),
                         [&recovery] { RemoveRunRecovery(recovery); }};
  host.houseFileMenu = [&files, &edits](unsigned char& key) {
    bool exit = false;
    RunCommand(edits, key, [&](unsigned char& k) { exit = HouseFileMenu(files, kHouseFileTitle, k); });
    return exit;
  };
  // The default printer through CUPS, and the print dialogs' PDF files.
  g.slots.printer = CupsPrinterOps();
  g.slots.printPicture = [](Graphics& gr, unsigned char& key) { PrintPicture(gr, key); };
  RunMainLoop(g.ui, g.menuOps, host);
  // Only the exit question ends the loop: the user chose to end, saved or not.
  RemoveRunRecovery(recovery);
  // Shutdown: the graphics state and the drawing store go with this scope;
  // the caller closes the window.
}

}  // namespace loghouse
