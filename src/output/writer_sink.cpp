// The file pen, the screen mirror and number formats of the file writers.
#include "output/writer_sink.h"

#include <cmath>
#include <cstdio>

namespace loghouse {

std::string FixedNumber(double value, int width, int decimals) {
  const double scale = std::pow(10.0, decimals);
  if (std::round(std::fabs(value) * scale) == 0) value = 0;  // no "-0.00"
  if (!std::isfinite(value)) value = 0;
  char text[512];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
  return text;
}

void WriterSink::SetColor(int colour) {
  filePen_ = colour;
  if (mirror_) mirror_->SetColor(colour);
}

void WriterSink::SetColorClass(int colorClass) {
  if (mirror_) mirror_->SetColorClass(colorClass);
}

void WriterSink::Draw(const Drawing& d) {
  if (mirror_) mirror_->Draw(d);
  DrawingSink::Draw(d);
}

void WriterSink::EndPass() {
  filePen_ = 15;
  if (mirror_) mirror_->SetColor(15);
}

}  // namespace loghouse
