// The UGF plot file: a header line, then one line per call of the pen
// stream (x, y, pen number), then the end line (0, 0, -1).
#pragma once

#include <string>
#include <string_view>

#include "base/view.h"
#include "output/pen_plot.h"
#include "output/writer_sink.h"

namespace loghouse {

inline constexpr std::string_view kUgfHeader = "     X     Y  PenNo";

// One pen line with its CR LF: x and y in 2 decimals right-aligned in 5 (or
// more) characters, the pen number as it is.
std::string UgfPenLine(float x, float y, int pen);
void AppendUgfPenLine(std::string& file, float x, float y, int pen);

// The end line of the plot of every log the house file menu writes; the
// output menu's plots end with the pen line of (0, 0) and pen -1.
inline constexpr std::string_view kLogPlotEndLine = "  0  0  -1\r\n";

// The whole file of the picture's pen stream: `header` (code page 866) as
// line 1, the pen lines, the end line (`endLine`, or the pen line of (0, 0)
// and pen -1 when it is empty). The plot colour follows the colours the
// picture selects.
std::string WriteUgf(std::string_view header, const ViewState& view, PenSettings& settings,
                     const PictureFn& picture, DrawingSink* mirror = nullptr, std::string_view endLine = {});

}  // namespace loghouse
