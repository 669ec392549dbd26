// The graphics state one run (or one test) holds: the surface drawn on, the
// font and text sink, colours, the view and layout, the text metrics, the
// prompt lines and the application's callback slots. Operations take it by
// reference.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "graphics/colors.h"
#include "graphics/stroke_font.h"
#include "graphics/surface.h"
#include "graphics/view.h"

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
  std::function<void(Graphics&)> drawPicture;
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
  // The information menu of the "?" key; the menu that waits is drawn again after it.
  std::function<void(Graphics&)> infoMenu;
};

struct Graphics {
  explicit Graphics(Surface& s) : surface(s) {}
  Surface& surface;
  const Font* font = &BuiltinFont();
  int textMode = kTextNormal;
  TextSink textSink;  // empty: ScreenSink
  int language = 0;   // interface language: 0 Russian, 1 English, 2 Polish
  ColorSettings colors;
  ViewState view;
  TextMetrics metrics;
  GraphicsSlots slots;
  std::array<std::string, 4> promptText;  // the texts last shown on the prompt lines
  std::array<bool, 4> promptIsTriString{};  // whether each was shown as a language variant
};

// --- Text on the screen ---------------------------------------------------

// The sink at start: 2-D lines to the nearest pixels of (x, y).
TextSink ScreenSink(Graphics& g);
// Depth-tested view lines of world points.
TextSink ViewSink(Graphics& g);
// Draws through g.textSink, or ScreenSink when it is empty.
void DrawStrokeText(Graphics& g, std::string_view text, const Vec3& p1, const Vec3& p2,
                    const Vec3& p3, int set);
void DrawScreenText(Graphics& g, std::string_view text, float x1, float y1, float x2, float y2,
                    float x3, float y3, int set);
void DrawTextAt(Graphics& g, std::string_view text, int x, int y, int h, int w);
void DrawTextFit(Graphics& g, std::string_view text, int x, int y, int h, int w, int maxWidth);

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
