// The sink that measures a picture: the box of every point and text corner
// of its drawings in screen-plane coordinates. It touches no pixel and is
// never cut short by a waiting key, so a fit always covers the whole picture.
#pragma once

#include "base/view.h"
#include "drawings/drawing_sink.h"

namespace loghouse {

class ExtentsSink : public DrawingSink {
 public:
  // `paper`: the box of the picture as it leaves the program (a file's
  // extents), with what only paper carries.
  explicit ExtentsSink(const ViewState& view, bool paper = false) : view_(view), paper_(paper) {}
  void Draw(const Drawing& d) override;
  bool LeavesProgram() const override { return paper_; }

  Box2 box;
  bool boxNotStarted = true;  // no drawing with a point or a text has come yet

 private:
  const ViewState& view_;
  bool paper_;
};

}  // namespace loghouse
