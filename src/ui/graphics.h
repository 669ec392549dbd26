// The graphics state one run (or one test) holds: the canvas (surface, font,
// colours, view), the menu strip's state and operations, and the
// application's callback slots. Operations take it by reference.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/view.h"
#include "drawings/drawing_sink.h"
#include "ui/menu_ops.h"
#include "ui/menu_state.h"
#include "ui/work_plane.h"
#include "output/canvas.h"
#include "output/pen_plot.h"
#include "output/sheet_plan.h"
#include "base/printing.h"

namespace loghouse {

struct Graphics;

// A picture the screen shows: the house view, a document, the title screen.
// `draw` draws it into the sink it is given (the screen painter, the extents
// pass, the picker or a file writer); `extents` gives its box. An empty one
// is said to be missing when it is needed.
struct Picture {
  std::function<void(Graphics&, DrawingSink&)> draw;
  std::function<Box2(Graphics&)> extents;
};

// Callbacks through which the generic graphics calls the application. An
// empty slot runs its default.
struct GraphicsSlots {
  // Ctrl-D and Ctrl-Y: undo the last change of the house, redo the one undone last.
  std::function<void(Graphics&)> deleteLastObject;
  std::function<void(Graphics&)> redoLastChange;
  std::function<void(Graphics&, float, float, float)> drawCursorShape;
  // The application's marks, drawn over every picture after the grid.
  std::function<void(Graphics&)> drawOverlay;
  // Reads a point with the 3-D cursor after showing `prompt`; gives the point
  // and the key that ended the input. Used by the zoom window.
  std::function<Vec3(Graphics&, std::string_view prompt, int& key)> readCursorPoint;
  // The information menu of the "?" key; the menu that waits is drawn again after it.
  std::function<void(Graphics&)> infoMenu;
  // Prints the current picture (item 1 and Ctrl-P of the output menu); `key`
  // comes in as the key that chose it and goes out as the key that ended it.
  std::function<void(Graphics&, unsigned char& key)> printPicture;
  // What the screen shows while it is not the picture and the menu strip (the
  // introduction page, a help page), drawn again when the window changes size
  // while it waits; empty for the picture. Set for its wait by ScreenShown.
  std::function<void(Graphics&)> drawScreen;
  // The default printer and the PDF file of the print dialogs; empty: no printer.
  PrinterOps printer;
};

// The one state of the user interface: the canvas, the menu strip with its
// layout, prompt lines and language, the menu operations over this state, and
// the application's slots. It is not copied: the operations refer to it.
struct Graphics : Canvas {
  explicit Graphics(Surface& s);
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;
  MenuUi ui;
  MenuOps menuOps;
  GraphicsSlots slots;
  // The pictures shown, the last on the screen: a command that shows a
  // picture of its own keeps the one below (PictureKept), which comes back
  // when the command ends, however it ends.
  std::vector<Picture> pictures;
  CursorState cursor;  // the 3-D cursor, its steps and the grid
  PenSettings pen;  // line thicknesses and dashes of the plots, for the whole run
  SheetPlan printPlan;  // the printer dialog's sheets, scale and shifts, kept between prints
  std::vector<Pixel> gridMarks;  // the grid's pixels, kept between redraws so that a redraw allocates nothing
};

// The picture on the screen: the last one shown; an empty one when there is none.
const Picture& CurrentPicture(const Graphics& g);
// Makes `picture` the one on the screen in place of the current one (the
// first one shown when there is none).
void ShowPicture(Graphics& g, Picture picture);
// The picture on the screen, to be filled or changed in place (made, empty,
// when there is none).
Picture& ShownPicture(Graphics& g);
// Draws the picture on the screen into `sink`; false when there is none.
bool DrawCurrentPicture(Graphics& g, DrawingSink& sink);

// Keeps the picture on the screen for the life of this guard: the pictures a
// command shows in its place go with it, and the one kept comes back, also
// when an undo interrupts the command. GiveBack() gives it back earlier.
class PictureKept {
 public:
  explicit PictureKept(Graphics& g);
  ~PictureKept() { GiveBack(); }
  PictureKept(const PictureKept&) = delete;
  PictureKept& operator=(const PictureKept&) = delete;
  void GiveBack();

 private:
  Graphics& g_;
  std::size_t depth_;  // the number of pictures below the command's own
  bool given_ = false;
};

// Makes `draw` what the screen shows (slots.drawScreen) for the life of this
// guard; the screen shown before comes back with it.
class ScreenShown {
 public:
  ScreenShown(Graphics& g, std::function<void(Graphics&)> draw) : g_(g), saved_(std::move(g.slots.drawScreen)) {
    g_.slots.drawScreen = std::move(draw);
  }
  ~ScreenShown() { g_.slots.drawScreen = std::move(saved_); }
  ScreenShown(const ScreenShown&) = delete;
  ScreenShown& operator=(const ScreenShown&) = delete;

 private:
  Graphics& g_;
  std::function<void(Graphics&)> saved_;
};

// --- Menu area (the prompt lines used by the view and the colour menus) --

void ClearMenuArea(Canvas& c);
// Shows the language variant of `text` on prompt line 0..3 and stores it,
// as the menus' ShowPrompt does over g.ui and g.menuOps.
void ShowPrompt(Graphics& g, int line, std::string_view text, bool triString = true);
// Draws the drawing-area viewport of the current window again.
void RestoreDrawingViewport(Canvas& c);
// Reads one whole key: an extended key as Extended(code).
int ReadWholeKey(Canvas& c);

}  // namespace loghouse
