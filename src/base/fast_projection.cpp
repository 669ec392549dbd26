// The inverses of the view's scales, where they can stand for a division.
#include "base/fast_projection.h"

#include <limits>

namespace loghouse {

namespace {

// 1 / scale when multiplying by it is within a few units in the last place
// of dividing (a normal, finite scale with a normal, finite inverse); else
// not a number, so that every quotient is divided.
double InverseOf(double scale) {
  const double inverse = 1.0 / scale;
  return std::isnormal(scale) && std::isnormal(inverse) ? inverse : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

FastProjection::FastProjection(const ViewState& view)
    : m_(view.projCoef),
      panX_(view.panX),
      panY_(view.panY),
      panZ_(view.panZ),
      scaleX_(view.scaleX),
      scaleY_(view.scaleY),
      scaleZ_(view.scaleZ),
      inverseX_(InverseOf(view.scaleX)),
      inverseY_(InverseOf(view.scaleY)),
      inverseZ_(InverseOf(view.scaleZ)),
      centreX_(view.centreX),
      centreY_(view.centreY) {}

}  // namespace loghouse
