// The pen stream of a drawing: every object and text turned into calls
// (x, y, pen) of a pen routine in view-plane coordinates, with dashed lines
// for the colours 0..7, thick lines as extra parallel passes, diamonds for
// point objects and texts broken into strokes by the stroke font. The UGF
// and HPGL writers and the printer are pen routines.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "base/view.h"
#include "drawings/drawing_sink.h"
#include "output/writer_sink.h"

namespace loghouse {

// pen > 0: lift the pen, move to (x, y) and go on with colour pen; 0: draw
// a line to (x, y); < 0: ignored by every routine.
using PenRoutine = std::function<void(float x, float y, int32_t pen)>;

// The most passes a line gets on each side, whatever was typed in the
// chooser: a plot stays a plot rather than a file of millions of lines.
inline constexpr int kMaxThickPasses = 50;

// A dashed polyline is drawn solid when its length in pattern periods, times
// the strokes each dash takes (the dash and its thick passes on both sides),
// is above this: a handful of long thin lines cannot make a plot of millions
// of lines. With the standard pattern (4, 2) a line without passes stays
// dashed up to 60,000 units, far beyond any house.
inline constexpr double kMaxDashStrokePeriods = 1e4;

// The line styles of the pen stream; they live for the whole run.
struct PenSettings {
  // Extra passes on each side of a line of each colour 0..15.
  std::array<int32_t, 16> lineThickness{0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 1, 1, 0, 0, 1, 3};
  float thickStep = 0.25f;  // sheet units per pass (divided by plotScale)
  float plotScale = 1.0f;
  float markerSize = 1.0f;  // half-diagonal of a point object's diamond
  std::vector<float> dashPattern{4.0f, 2.0f};  // dash, gap, dash, gap... for colours 0..7
  int32_t plotColour = 15;  // the colour every object and text is plotted in
};

// The polyline moved sideways by d along each segment's left-hand normal,
// mitred at the inner vertices; a closed polyline (first and last point
// within 0.0001) is mitred at its first point too. Empty when no segment has
// a length.
std::vector<Vec2> OffsetPolyline(std::span<const Vec2> points, double d);

// Plots one stroke-able polyline (view-plane points) in colour c: dashed for
// c <= 7, then the thick passes of c.
void PlotPolyline(const PenSettings& settings, const PenRoutine& pen, std::span<const Vec2> points, int c);

// The sink of a pen-plot pass: each drawing handed to it is plotted through
// the pen routine in the plot colour of the settings. A UGF plot and the
// printer follow the colours the picture selects, so that each line keeps its
// dashes and thickness; an HPGL plot keeps the colour it set (solid lines)
// and names the picture's colour as the plotter pen instead.
// A mirror sink (the screen painter) is shown every drawing as well.
enum class PlotColour {
  followsPicture,  // each drawing is plotted in the colour the picture selected last
  asSettingsHold,  // the settings' plot colour, whatever the picture selects
};

class PenPlotSink : public WriterSink {
 public:
  PenPlotSink(const ViewState& view, PenSettings& settings, PenRoutine pen,
              PlotColour plotColour = PlotColour::followsPicture, DrawingSink* mirror = nullptr);
  void Draw(const Drawing& d) override;
  void Point(const Vec3& p) override;
  void Polyline(std::span<const Vec3> points) override;
  void Segments(std::span<const Vec3> points) override;
  void Face(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4) override;
  void Text(const DrawingText& text) override;

 private:
  void PlotProjected(std::span<const Vec3> points);
  const ViewState& view_;
  PenSettings& settings_;
  PenRoutine pen_;
  PlotColour plotColour_;
  std::vector<Vec2> work_;
};

}  // namespace loghouse
