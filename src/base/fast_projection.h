// World points to pixels as WorldToPixel and WorldToPixelDepth give them, for
// the many points of one redraw: a pixel is a quotient rounded half away from
// zero, and the division is replaced by a multiplication by the inverse,
// which is off by a few units in the last place. That only matters where
// the quotient lies within such an error of a half (or of the clamp at
// 1e9); there the division is made as written. So every pixel is the one the
// division gives, and most cost a multiplication. Always inline: a call for
// every point of a redraw cost as much as the projection.
#pragma once

#include <cmath>

#include "base/view.h"

namespace loghouse {

class FastProjection {
 public:
  explicit FastProjection(const ViewState& view);

  [[gnu::always_inline]] Pixel WorldToPixel(float x, float y, float z) const {
    const double u = float(Row(0, x, y, z)), v = float(Row(1, x, y, z));
    return {Nearest(u - panX_, scaleX_, inverseX_) + centreX_, centreY_ - Nearest(v - panY_, scaleY_, inverseY_)};
  }
  [[gnu::always_inline]] PixelDepth WorldToPixelDepth(float x, float y, float z) const {
    const Pixel p = WorldToPixel(x, y, z);
    return {p.x, p.y, Nearest(Row(2, x, y, z) - panZ_, scaleZ_, inverseZ_)};
  }

 private:
  double Row(int row, float x, float y, float z) const {
    return m_[row][0] * x + m_[row][1] * y + m_[row][2] * z;
  }
  // RoundHalfAway(clamp(value / scale, -1e9, 1e9)), with `inverse` 1 / scale
  // (not a number when it is not to be used).
  [[gnu::always_inline]] static int Nearest(double value, double scale, double inverse) {
    const double q = value * inverse;
    const double a = std::fabs(q);
    if (a < 5e8) {  // well inside the clamp, and far below 2^52 (false for not a number)
      const double whole = double(long(a));
      const double part = a - whole;  // exact
      // The error of q is below 4 units in the last place of a, far less than this margin.
      if (std::fabs(part - 0.5) > a * 1e-12 + 1e-300) {
        const int n = int(whole) + (part > 0.5 ? 1 : 0);
        return q < 0 ? -n : n;
      }
    }
    const double exact = value / scale;
    return int(RoundHalfAway(exact < -1e9 ? -1e9 : exact > 1e9 ? 1e9 : exact));
  }
  Matrix3 m_;
  double panX_, panY_, panZ_, scaleX_, scaleY_, scaleZ_;
  double inverseX_, inverseY_, inverseZ_;
  int centreX_, centreY_;
};

}  // namespace loghouse
