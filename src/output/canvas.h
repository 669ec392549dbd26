// What the screen painter draws with: the surface, the view that projects
// world points onto it, the colours and the stroke font with its text sink.
// The interface's Graphics state is a Canvas with the menus' state added.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/colors.h"
#include "base/render_batch.h"
#include "base/stroke_font.h"
#include "base/surface.h"
#include "base/view.h"

namespace loghouse {

struct Canvas {
  explicit Canvas(Surface& s) : surface(s) {}
  Surface& surface;
  const Font* font = &BuiltinFont();
  int textMode = kTextNormal;
  TextSink textSink;  // empty: ScreenSink
  // Told each text as it is drawn, when set: what reads the screen's texts
  // (the checks that an interface language shows no other language's words).
  std::function<void(std::string_view)> textDrawn;
  ColorSettings colors;
  ViewState view;
  // The screen painter's batch, kept between redraws so that a redraw
  // allocates nothing; taken by one painter at a time.
  RenderBatch paintBatch;
  std::vector<RenderBatch> paintParts;  // parts of a record built at once
  bool paintBatchTaken = false;
};

// The sink at start: 2-D lines to the nearest pixels of (x, y).
TextSink ScreenSink(Canvas& c);
// Depth-tested view lines of world points.
TextSink ViewSink(Canvas& c);
// Draws through c.textSink, or ScreenSink when it is empty.
void DrawStrokeText(Canvas& c, std::string_view text, const Vec3& p1, const Vec3& p2,
                    const Vec3& p3, int set);
void DrawScreenText(Canvas& c, std::string_view text, float x1, float y1, float x2, float y2,
                    float x3, float y3, int set);
void DrawTextAt(Canvas& c, std::string_view text, int x, int y, int h, int w);
void DrawTextFit(Canvas& c, std::string_view text, int x, int y, int h, int w, int maxWidth);

}  // namespace loghouse
