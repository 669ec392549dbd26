// Sheet planning for the printer.
#include "output/sheet_plan.h"

#include <algorithm>
#include <cmath>

namespace loghouse {

namespace {

// Splits a picture over printer sheets and converts between picture coordinates and sheet pixels.
// The printer's page gives the resolution, FitToSheet may choose a quarter turn and a scale, and
// PlanSheets then fixes the box, the sheet counts and the first sheet. PrinterPoint works on the
// sheet whose offsets the plan holds, so NextSheet must be called between sheets. SheetFrame goes
// the other way, from a sheet's corners back to the picture.
int NearestInt(double value) { return int(std::lround(value)); }

}  // namespace

PrinterPage MissingPrinterPage() {
  PrinterPage page;
  page.found = false;
  page.dpiX = page.dpiY = kDefaultDpi;
  // Pixels are derived from millimetres, so MaxSheetWidth and MaxSheetLength give the default
  // sheet size back.
  page.pagePxW = kDefaultSheetWidth / (25.4f / kDefaultDpi);
  page.pagePxH = kDefaultSheetLength / (25.4f / kDefaultDpi);
  page.mediaWidthMm = 210, page.mediaLengthMm = 297;
  page.leftMm = (210 - kDefaultSheetWidth) / 2;
  page.topMm = (297 - kDefaultSheetLength) / 2;
  return page;
}

void TakePrinterPage(SheetPlan& plan, const PrinterPage& page) {
  // At least 1 dpi keeps the divisions below finite, even when the printer reports zero.
  plan.dpiX = std::max(1.0f, page.dpiX);
  plan.dpiY = std::max(1.0f, page.dpiY);
  plan.mmPerPxX = 25.4f / plan.dpiX;
  plan.mmPerPxY = 25.4f / plan.dpiY;
  plan.pagePxW = page.pagePxW;
  plan.pagePxH = page.pagePxH;
}

float MaxSheetWidth(const SheetPlan& plan) { return plan.pagePxW * plan.mmPerPxX; }
float MaxSheetLength(const SheetPlan& plan) { return plan.pagePxH * plan.mmPerPxY; }

// rotateX must be set before this call, as the box is turned here just as PrinterPoint turns
// points. Turning negates one axis, so the sides are put in order afterwards.
void PlanSheets(SheetPlan& plan, Box2 box, float scale, float shiftX, float shiftY) {
  plan.pictureBox = box;
  if (plan.rotateX == 1) box = {-box.v1, box.u1, -box.v2, box.u2};
  if (box.u1 > box.u2) std::swap(box.u1, box.u2);
  if (box.v1 > box.v2) std::swap(box.v1, box.v2);
  const auto count = [](double size, double sheet) {
    if (!(sheet > 0) || !std::isfinite(size / sheet)) return 1;
    // Adding 0.49 before rounding forgives an overhang of about a hundredth of a sheet: 2.005
    // sheets become 2, 2.02 become 3. An empty picture still gets one.
    const double n = size / sheet + 0.49;
    // Far more sheets than anyone prints stay countable.
    return n > 1e6 ? 1000000 : std::max(1, NearestInt(n));
  };
  plan.sheetsX = count(double(box.u2 - box.u1) * scale, plan.sheetW);
  plan.sheetsY = count(double(box.v2 - box.v1) * scale, plan.sheetL);
  // Each count can reach a million, so their product needs 64 bits before it is capped.
  plan.sheetCount = int(std::min<long long>(1000000, (long long)plan.sheetsX * plan.sheetsY));
  plan.box = box;
  plan.scale = scale;
  plan.shiftX = shiftX;
  plan.shiftY = shiftY;
  plan.i = plan.j = 1;
  plan.offX = plan.offY = 0;
}

// A box wider than high is turned. For 400 by 200 on a sheet of 200 by 280, the width gets 280 and
// the height 200, so the scale is min(0.7, 1) = 0.7.
void FitToSheet(SheetPlan& plan, const Box2& box) {
  const float w = std::fabs(box.u2 - box.u1), h = std::fabs(box.v2 - box.v1);
  float availableW = plan.sheetW, availableL = plan.sheetL;
  if (w > h) {
    plan.rotateX = 1;
    std::swap(availableW, availableL);
  } else {
    plan.rotateX = 0;
  }
  // A side without length sets no limit of its own: a flat box takes the scale of its width, an
  // upright line at most 1.
  const float sx = w == 0 ? 1 : availableW / w;
  const float sy = h == 0 ? sx : availableL / h;
  plan.scale = std::min(sx, sy);
}

SheetStep PrinterPoint(const SheetPlan& plan, float x, float y) {
  if (plan.rotateX == 1) {
    const float t = x;
    x = -y;
    y = t;
  }
  SheetStep step;
  step.x = float(std::round(((x - plan.box.u1) * plan.scale + plan.shiftX - plan.offX) / plan.mmPerPxX));
  // Measured down from the box's top edge v2, since pixel rows grow downwards while v grows
  // upwards.
  step.y = float(std::round(((plan.box.v2 - y) * plan.scale + plan.shiftY - plan.offY) / plan.mmPerPxY));
  return step;
}

// Goes along a row first: with two sheets across, (1,1), (2,1), (1,2). It does not stop after the
// last sheet, so the caller must count.
void NextSheet(SheetPlan& plan) {
  ++plan.i;
  if (plan.i > plan.sheetsX) {
    plan.i = 1;
    ++plan.j;
  }
  plan.offX = plan.sheetW * float(plan.i - 1);
  plan.offY = plan.sheetL * float(plan.j - 1);
}

std::vector<Vec2> SheetFrame(const SheetPlan& plan, int i, int j) {
  // The inverse of PrinterPoint for the sheet's corners in mm.
  const float offX = plan.sheetW * float(i - 1), offY = plan.sheetL * float(j - 1);
  const float scale = plan.scale == 0 ? 1 : plan.scale;
  std::vector<Vec2> corners;
  for (const auto& [sx, sy] : {std::pair{0.0f, 0.0f}, {plan.sheetW, 0.0f}, {plan.sheetW, plan.sheetL}, {0.0f, plan.sheetL}}) {
    const float x = (sx + offX - plan.shiftX) / scale + plan.box.u1;
    const float y = plan.box.v2 - (sy + offY - plan.shiftY) / scale;
    // Back from the rotated frame: (x, y) was (-y0, x0).
    corners.push_back(plan.rotateX == 1 ? Vec2{y, -x} : Vec2{x, y});
  }
  return corners;
}

std::vector<SheetStep> CornerMarks(const SheetPlan& plan) {
  // The arms are about 5 mm long, 50 pixels at 254 dpi; the 0.001 keeps the divisor above zero.
  const float n = float(NearestInt(5 / (plan.mmPerPxX + 0.001)));
  const float w = float(NearestInt(plan.pagePxW)), h = float(NearestInt(plan.pagePxH));
  // Three points for each corner, one pixel inside the page, with true on the point that begins a
  // new mark.
  return {
      {1, n + 1, true},         {1, 1, false},         {n + 1, 1, false},
      {w - 1 - n, 1, true},     {w - 1, 1, false},     {w - 1, n + 1, false},
      {w - 1, h - 1 - n, true}, {w - 1, h - 1, false}, {w - 1 - n, h - 1, false},
      {1, h - 1 - n, true},     {1, h - 1, false},     {n + 1, h - 1, false},
  };
}

}  // namespace loghouse
