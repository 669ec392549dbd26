// The side view of one log: ends, flat face of a half log, the upper and lower
// profiles with notches and opening cuts, end types and dowel holes.
#include <array>
#include <cmath>
#include <vector>

#include "drawings/house_view.h"

namespace loghouse {

namespace {

// Takes positions along the log and heights from its axis, and scales both into `d`. The mirroring
// by sign applies to Line and Polyline only; Segments keeps the heights it is given.
struct SideView {
  Drawing& d;
  float scale;
  float sign = 1;  // -1 mirrors the profile to the lower face

  void Line(float a1, float b1, float a2, float b2) { Polyline({{a1, b1}, {a2, b2}}); }
  void Polyline(std::initializer_list<std::array<float, 2>> points) {
    BeginPolyline(d);
    for (const auto& p : points) AddPoint(d, p[0] * scale, sign * p[1] * scale, 0);
    EndObject(d);
  }
  // Broken segments along a = const.
  void Segments(float a, std::initializer_list<std::array<float, 2>> spans) {
    BeginSegments(d);
    for (const auto& s : spans) {
      AddPoint(d, a * scale, s[0] * scale, 0);
      AddPoint(d, a * scale, s[1] * scale, 0);
    }
    EndObject(d);
  }
};

// One profile (upper, or lower mirrored) walked along its cuts.
void DrawProfile(SideView& view, const std::vector<LogCut>& cuts, float h, float length) {
  const float L = length;
  // s is where the previous cut ended, floor the height of the latest cut's bottom. The walk
  // relies on cuts ordered by position.
  float s = 0, floor = h;
  if (cuts.empty()) view.Line(0, 0, 0, h);
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    const LogCut& cut = cuts[i];
    const float c = cut.position, w = std::fabs(cut.width) / 2, f = h - cut.depth;
    const bool opening = cut.kind == kOpeningCut;
    floor = f;
    // The edge at the log's start is full height when the first cut begins further in, reaches
    // only the cut's bottom when it begins right there, and is left out when the cut overhangs the
    // start.
    if (i == 0) {
      if (c - w > 0)
        view.Line(0, 0, 0, h);
      else if (c - w == 0)
        view.Line(0, 0, 0, f);
    }
    // A left half that would begin before s is skipped. With cuts of width 20 at 50 and 60, the
    // first ends at 60 and the second would begin at 50, so only its right half is drawn.
    if (c - w >= s) {
      if (c - w > s) {
        view.Line(s, h, c - w, h);
        if (opening) view.Line(c - w, h, c - w, f);
      }
      // A notch flank is a curve in four chords: h = 10 and depth 4 give the heights 10, 8.4, 7.2,
      // 6.4 and 6.
      if (opening)
        view.Line(c - w, f, c, f);
      else
        view.Polyline({{c - w, h},
                       {c - 0.9f * w, f + 0.6f * (h - f)},
                       {c - 0.7f * w, f + 0.3f * (h - f)},
                       {c - 0.4f * w, f + 0.1f * (h - f)},
                       {c, f}});
    }
    s = c + w;
    if (s <= L) {
      if (opening) {
        view.Line(c, f, c + w, f);
        if (s < L) view.Line(c + w, f, c + w, h);
      } else {
        view.Polyline({{c, f},
                       {c + 0.4f * w, f + 0.1f * (h - f)},
                       {c + 0.7f * w, f + 0.3f * (h - f)},
                       {c + 0.9f * w, f + 0.6f * (h - f)},
                       {c + w, h}});
      }
    }
  }
  if (s < L) {
    view.Line(s, h, L, h);
    view.Line(L, h, L, 0);
  } else if (s == L) {
    view.Line(L, floor, L, 0);
  }
}

}  // namespace

void DrawLogSideView(Drawing& d, const Log& log, float scale, int colour) {
  ClearDrawing(d, colour);
  const float h = log.height / 2, L = log.length;
  SideView view{d, scale};
  view.Line(0, -h / 2, 0, h / 2);
  view.Line(L, -h / 2, L, h / 2);
  if (log.half != 0) view.Line(0, 0, L, 0);
  if (log.half >= 0) DrawProfile(view, log.upperCuts, h, L);
  if (log.half <= 0) {
    view.sign = -1;
    DrawProfile(view, log.lowerCuts, h, L);
    // Line still applies sign, so leaving it at -1 would swap end types 1 and 2 below.
    view.sign = 1;
  }
  switch (log.beginEnd) {
    case 1: view.Line(0, 0, h, h); break;
    case 2: view.Line(0, 0, h, -h); break;
    case 3: view.Segments(h / 2, {{h, h / 2}, {h / 4, -h / 4}, {-h / 2, -h}}); break;
    default: break;
  }
  switch (log.endEnd) {
    case 1: view.Line(L, 0, L - h, h); break;
    case 2: view.Line(L, 0, L - h, -h); break;
    case 3: view.Segments(L - h / 2, {{h, h / 2}, {h / 4, -h / 4}, {-h / 2, -h}}); break;
    default: break;
  }
  // A half log has no body on one side of its axis, so t or b is 0 there and the hole's edges stop
  // at the flat face.
  const float t = log.half >= 0 ? h : 0, b = log.half <= 0 ? h : 0;
  for (float p : log.holes) {
    view.Segments(p, {{1.1f * h, 0.2f * h}, {0.1f * h, -0.1f * h}, {-0.2f * h, -1.1f * h}});
    for (float edge : {p + 1, p - 1}) view.Segments(edge, {{t, t / 2}, {t / 4, -b / 4}, {-b / 2, -b}});
  }
}

void OutlineLog(Drawing& d, const Log& log, int colour) {
  DrawLogSideView(d, log, 1, colour);
  // Moves the side view into the house in place: a runs along the log's direction and b becomes
  // height. Points count from 1.
  for (int i = 1; i <= d.pointCount; ++i) {
    const Vec3 p = d.points[i];
    SetPoint(d, i, log.x + p.x * log.dirX, log.y + p.x * log.dirY, log.z + p.y);
  }
}

void DrawLogLabel(Drawing& d, const Log& log) {
  const std::string text = LogLabel(log);
  const float c = 0.45f * log.height, t = float(text.size()) * c;
  // Centres the label: height 20 and 4 characters give c = 9 and t = 36, so a length of 100 gives
  // a0 = 32. A label longer than the log makes a0 negative and overhangs both ends equally.
  const float a0 = (log.length - t) / 2;
  const Vec3 c1{log.x + a0 * log.dirX, log.y + a0 * log.dirY, log.z};
  const Vec3 c2{log.x + (a0 + t) * log.dirX, log.y + (a0 + t) * log.dirY, log.z};
  const Vec3 c3{c1.x, c1.y, log.z + c};
  AddText(d, text, c1, c2, c3, 3);
}

}  // namespace loghouse
