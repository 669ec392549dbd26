// The printer backend: CUPS for the destination and the jobs, cairo for the PDF.
#include "platform/printer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <cups/cups.h>

#include <cstring>
#include <memory>

#include "base/file_io.h"

namespace loghouse {

namespace {

// Draws sheets of pen steps as a vector PDF in memory, then sends it to CUPS as a job or saves it
// to a file. The page filled in by the query carries the media size, margins and resolution that
// the drawing relies on, so it has to be filled before anything is drawn. Both outputs go through
// RenderSheetsPdf, where an empty string means failure. Steps are in printer pixels, margins in
// millimetres and the PDF in points of 1/72 inch, so 210 mm is about 595.3 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

struct DestDeleter {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using DestPtr = std::unique_ptr<cups_dest_t, DestDeleter>;

// A null name asks CUPS for the default destination; the pointer is empty when there is none.
DestPtr DefaultDest() { return DestPtr(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr)); }

// Cairo delivers the PDF in pieces and in order. The closure is the string in RenderSheetsPdf,
// which must outlive the surface.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void DrawSheet(cairo_t* cr, const PrinterPage& page, const PrintedSheet& sheet) {
  // Saving and restoring keeps this sheet's origin, scale and clip from adding to those of the
  // next sheet on the same context.
  cairo_save(cr);
  // The margin is in points, so it must be applied before the scale. At 600 dpi the scale is 0.12,
  // and pixel 600 lands 72 points, one inch, from the corner.
  cairo_translate(cr, page.leftMm * kPointsPerMm, page.topMm * kPointsPerMm);
  cairo_scale(cr, 72.0 / page.dpiX, 72.0 / page.dpiY);
  cairo_rectangle(cr, 0, 0, sheet.clipW, sheet.clipH);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 1);  // one printer pixel
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  bool started = false;
  int segments = 0;
  for (const SheetStep& step : sheet.steps) {
    // The first step always moves, even when it is not marked so, because a line needs a point to
    // start from.
    if (step.move || !started) {
      // Long paths are stroked in parts; the pen stays where it was.
      if (segments > 20000) {
        // Stroking empties the path, which is harmless only here, where a move follows. Splitting
        // in the middle of a line would lose a join, so a run without moves stays whole however
        // long it is.
        cairo_stroke(cr);
        segments = 0;
      }
      cairo_move_to(cr, step.x, step.y);
      started = true;
    } else {
      cairo_line_to(cr, step.x, step.y);
      ++segments;
    }
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

PrinterPage QueryCupsPrinter() {
  PrinterPage page;
  const DestPtr dest = DefaultDest();
  if (!dest) {
    page.found = false;
    page.problem = cupsLastErrorString();
    return page;
  }
  page.found = true;
  page.name = dest->name;
  // These values stand when CUPS cannot describe the destination or names no usable default.
  page.dpiX = page.dpiY = 600;
  page.mediaWidthMm = 210, page.mediaLengthMm = 297;
  page.leftMm = page.topMm = 0;
  float rightMm = 0, bottomMm = 0;
  if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get())) {
    cups_size_t size;
    // The size has no initial values, so its fields are read only after the call succeeds. CUPS
    // gives hundredths of a millimetre: 21000 is 210 mm.
    if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest.get(), info, 0, &size) && size.width > 0 &&
        size.length > 0) {
      page.mediaWidthMm = float(size.width) / 100, page.mediaLengthMm = float(size.length) / 100;
      page.leftMm = float(size.left) / 100, page.topMm = float(size.top) / 100;
      rightMm = float(size.right) / 100, bottomMm = float(size.bottom) / 100;
    }
    if (ipp_attribute_t* attr = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest.get(), info, "printer-resolution")) {
      int yres = 0;
      ipp_res_t units = IPP_RES_PER_INCH;
      const int xres = ippGetResolution(attr, 0, &yres, &units);
      // A resolution per centimetre is turned into one per inch: 236 becomes about 599.4.
      const float perInch = units == IPP_RES_PER_CM ? 2.54f : 1.0f;
      // Both must be positive, since DrawSheet divides by them; otherwise 600 stays.
      if (xres > 0 && yres > 0) page.dpiX = float(xres) * perInch, page.dpiY = float(yres) * perInch;
    }
    // The attribute found above belongs to this info, so it is freed only after its last use.
    cupsFreeDestInfo(info);
  }
  // With 210 mm media, 5 mm margins on both sides and 600 dpi this is 200 / 25.4 * 600, about 4724
  // pixels.
  page.pagePxW = (page.mediaWidthMm - page.leftMm - rightMm) / 25.4f * page.dpiX;
  page.pagePxH = (page.mediaLengthMm - page.topMm - bottomMm) / 25.4f * page.dpiY;
  return page;
}

std::string RenderSheetsPdf(const PrinterPage& page, const std::vector<PrintedSheet>& sheets) {
  std::string bytes;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
      AppendBytes, &bytes, page.mediaWidthMm * kPointsPerMm, page.mediaLengthMm * kPointsPerMm);
  cairo_t* cr = cairo_create(surface);
  for (const PrintedSheet& sheet : sheets) {
    DrawSheet(cr, page, sheet);
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  // Finishing writes the rest of the PDF into the string, so the status and the bytes count only
  // after it.
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok ? bytes : std::string();
}

PrintOutcome PrintSheetWithCups(const PrinterPage& page, const PrintedSheet& sheet, const std::string& jobName) {
  PrintOutcome outcome;
  // Drawn before CUPS is asked for anything, so a failed drawing leaves no job behind.
  const std::string pdf = RenderSheetsPdf(page, {sheet});
  if (pdf.empty()) {
    outcome.reason = "the sheet could not be drawn";
    return outcome;
  }
  const DestPtr dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, page.name.c_str(), nullptr));
  if (!dest) {
    outcome.reason = cupsLastErrorString();
    return outcome;
  }
  const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, dest->name, jobName.c_str(), dest->num_options, dest->options);
  if (job <= 0) {
    outcome.reason = cupsLastErrorString();
    return outcome;
  }
  // Each step runs only if the one before succeeded. The 1 marks this as the job's last document.
  if (cupsStartDocument(CUPS_HTTP_DEFAULT, dest->name, job, jobName.c_str(), CUPS_FORMAT_PDF, 1) !=
          HTTP_STATUS_CONTINUE ||
      cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) != HTTP_STATUS_CONTINUE ||
      cupsFinishDocument(CUPS_HTTP_DEFAULT, dest->name) != IPP_STATUS_OK) {
    outcome.reason = cupsLastErrorString();
    return outcome;
  }
  outcome.ok = true;
  return outcome;
}

PrintOutcome WriteSheetsPdf(const std::filesystem::path& path, const PrinterPage& page,
                            const std::vector<PrintedSheet>& sheets) {
  PrintOutcome outcome;
  const std::string pdf = RenderSheetsPdf(page, sheets);
  if (pdf.empty()) {
    outcome.reason = "the sheets could not be drawn";
    return outcome;
  }
  // A failed drawing has already returned, so an existing file is not touched for it.
  const SaveResult saved = SaveFileReplacing(path, pdf);
  if (!saved.ok) {
    outcome.reason = std::strerror(saved.error);
    outcome.notCreated = saved.failedAt == SaveStage::create;
    outcome.hadOldFile = saved.hadOldFile;
    return outcome;
  }
  outcome.ok = true;
  return outcome;
}

PrinterOps CupsPrinterOps() {
  PrinterOps ops;
  ops.query = QueryCupsPrinter;
  ops.printSheet = PrintSheetWithCups;
  ops.writePdf = WriteSheetsPdf;
  return ops;
}

}  // namespace loghouse
