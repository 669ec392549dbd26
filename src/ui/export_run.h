// Running a row of the export registry on the screen: the questions the row
// asks before it writes, the pass painted on the screen while its bytes are
// made, and the row's notice.
#pragma once

#include "ui/graphics.h"
#include "output/exporters.h"

namespace loghouse {

// Asks what the row asks (line thicknesses, then the header line), measures
// the picture when the row needs its extents, and makes the file's bytes from
// `sources` (the logs and the house, as the row reads them) with the view, the
// pen settings and the picture of `g`. A row shown on the screen is painted
// there as it is written; a notice stays on the prompt line for a moment.
ExportResult RunExporter(Graphics& g, const Exporter& row, ExportSources sources = {});

}  // namespace loghouse
