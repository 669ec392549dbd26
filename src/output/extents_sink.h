// The sink that measures a picture: the box of every point and text corner
// of its drawings in screen-plane coordinates. It touches no pixel and is
// never cut short by a waiting key, so a fit always covers the whole picture.
#pragma once

#include "base/view.h"
#include "drawings/drawing_sink.h"

namespace loghouse {

class ExtentsSink : public DrawingSink {
 public:
  explicit ExtentsSink(const ViewState& view) : view_(view) {}
  void Draw(const Drawing& d) override;

  Box2 box;
  bool boxNotStarted = true;  // no drawing with a point or a text has come yet

 private:
  const ViewState& view_;
};

}  // namespace loghouse
