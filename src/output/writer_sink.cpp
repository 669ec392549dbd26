// The file pen, the screen mirror and number formats of the file writers.
#include "output/writer_sink.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace loghouse {

void AppendFixedNumber(std::string& out, double value, int width, int decimals) {
  const double scale = std::pow(10.0, decimals);
  if (std::round(std::fabs(value) * scale) == 0) value = 0;  // no "-0.00"
  // Infinities and NaN are written as zero, which keeps words such as inf or nan out of the number
  // columns.
  if (!std::isfinite(value)) value = 0;
  char text[512];
  const int length = std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
  // snprintf returns the length it wanted, or a negative value on failure; the clamp keeps the
  // append within the buffer.
  out.append(text, std::size_t(std::clamp(length, 0, int(sizeof text) - 1)));
}

std::string FixedNumber(double value, int width, int decimals) {
  std::string text;
  AppendFixedNumber(text, value, width, decimals);
  return text;
}

void WriterSink::SetColor(int colour) {
  filePen_ = colour;
  if (mirror_) mirror_->SetColor(colour);
}

// The file pen stays as it is: only SetColor and EndPass change it.
void WriterSink::SetColorClass(int colorClass) {
  if (mirror_) mirror_->SetColorClass(colorClass);
}

void WriterSink::Draw(const Drawing& d) {
  if (mirror_) mirror_->Draw(d);
  DrawingSink::Draw(d);
}

void WriterSink::EndPass() {
  // Set directly, not through the virtual SetColor, so an override in a derived sink is not run.
  filePen_ = 15;
  if (mirror_) mirror_->SetColor(15);
}

}  // namespace loghouse
