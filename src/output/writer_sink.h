// What every file writer's sink shares: the file pen (the colour the picture
// selected last), the picture callback the writer runs once, the screen
// mirror that shows the drawing while it is written, and the fixed-point
// number and line formats of the exchange files.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "drawings/drawing_sink.h"

namespace loghouse {

// Draws the current picture into the sink it is given (the picture on the screen).
using PictureFn = std::function<void(DrawingSink&)>;

inline constexpr std::string_view kCrLf = "\r\n";

// The value in fixed point with `decimals` decimals, right-aligned in at
// least `width` characters; a value that rounds to zero has no minus sign.
std::string FixedNumber(double value, int width, int decimals);
// The same appended to `out`: the writers' pen lines, without a string per number.
void AppendFixedNumber(std::string& out, double value, int width, int decimals);

class WriterSink : public DrawingSink {
 public:
  explicit WriterSink(DrawingSink* mirror) : mirror_(mirror) {}
  void SetColor(int colour) override;
  void SetColorClass(int colorClass) override;
  // Shows the drawing on the mirror, then hands its elements to this sink.
  void Draw(const Drawing& d) override;
  // Every writer's picture goes to a file, a plotter or the printer.
  bool LeavesProgram() const override { return true; }

  // The file pen: the colour the picture selected last (15 before it selects one).
  int FilePen() const { return filePen_; }
  // After the pass: the file pen and the screen colour back to 15.
  void EndPass();

 protected:
  DrawingSink* mirror_;
  int filePen_ = 15;
};

}  // namespace loghouse
