// The graphics state one run (or one test) holds: the surface drawn on, the
// font and text sink, colours, the view and layout, the text metrics, the
// prompt lines and the application's callback slots. Operations take it by
// reference.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "base/view.h"
#include "drawings/drawing_sink.h"
#include "output/canvas.h"

namespace loghouse {

struct Graphics;

// Text sizes of the menu area, from the client size.
struct TextMetrics {
  int textHeight = 7, linePitch = 13, menuAreaHeight = 56, menuColumnWidth = 194, charWidth = 7;
};
TextMetrics ComputeTextMetrics(int width, int height);

// Callbacks through which the generic graphics calls the application. An
// empty slot runs its default.
struct GraphicsSlots {
  // Draws the picture into the sink it is given: the screen painter, the
  // extents pass, the picker or a file writer.
  std::function<void(Graphics&, DrawingSink&)> drawPicture;
  std::function<Box2(Graphics&)> pictureExtents;
  std::function<void(Graphics&)> deleteLastObject;
  std::function<void(Graphics&, float, float, float)> drawCursorShape;
  // The work-plane grid and origin mark drawn over every picture.
  std::function<void(Graphics&)> drawOverlay;
  // Reads a point with the 3-D cursor after showing `prompt`; gives the point
  // and the key that ended the input. Used by the zoom window.
  std::function<Vec3(Graphics&, std::string_view prompt, int& key)> readCursorPoint;
  // Draws the menu again after a full redraw ("/" and "%").
  std::function<void(Graphics&)> drawMenu;
};

struct Graphics : Canvas {
  explicit Graphics(Surface& s) : Canvas(s) {}
  int language = 0;   // interface language: 0 Russian, 1 English, 2 Polish
  TextMetrics metrics;
  GraphicsSlots slots;
  std::array<std::string, 4> promptText;  // the texts last shown on the prompt lines
  std::array<bool, 4> promptIsTriString{};  // whether each was shown as a language variant
};

// --- Menu area (the prompt lines used by the view and the colour menus) --

void ClearMenuArea(Graphics& g);
// Shows the language variant of `text` on prompt line 0..3 and stores it.
// A text that is the same in every language (and may hold ";") passes
// triString = false.
void ShowPrompt(Graphics& g, int line, std::string_view text, bool triString = true);
// Draws the drawing-area viewport of the current window again.
void RestoreDrawingViewport(Graphics& g);
// Reads one whole key: an extended key as Extended(code).
int ReadWholeKey(Graphics& g);

}  // namespace loghouse
