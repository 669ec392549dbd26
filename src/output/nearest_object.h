// Picking in drawings: the object or text of a drawing nearest to a point of
// the screen plane, and the sink that runs that search over every drawing a
// picture emits, each tagged by the picture code.
#pragma once

#include <cstdint>

#include "base/view.h"
#include "drawings/drawing_sink.h"

namespace loghouse {

struct NearestResult {
  int32_t tag = 0;
  int object = 0;  // 0 for a text
  int point = 0;   // the nearest point, or the text's index
};
// Tests every object and text against screen-plane point (px, py); a candidate
// at a squared distance <= best replaces the result (ties go to the later one).
void FindNearestObject(const ViewState& view, const Drawing& d, float px, float py, int32_t tag,
                       NearestResult& result, float& best);
struct ObjectEnd {
  Vec3 point;
  int which = 1;  // 1 first, 2 last
};
ObjectEnd NearestObjectEnd(const ViewState& view, const Drawing& d, float px, float py, int j);

class NearestObjectSink : public DrawingSink {
 public:
  // `best` starts as the largest squared distance that still counts.
  NearestObjectSink(const ViewState& view, float px, float py, float best)
      : best(best), view_(view), px_(px), py_(py) {}
  void Draw(const Drawing& d) override { FindNearestObject(view_, d, px_, py_, tag, result, best); }

  int32_t tag = 0;  // set by the caller before each drawing it wants told apart
  NearestResult result;
  float best;

 private:
  const ViewState& view_;
  float px_, py_;
};

}  // namespace loghouse
