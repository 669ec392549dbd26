// The ranges that typed numbers of the same kind share. Lengths are
// centimetres: a house and the ground about it lie well inside a kilometre
// either way, and a log's section or an opening's size within ten metres.
#pragma once

#include "ui/menu_state.h"

namespace loghouse {

inline constexpr NumberRange kCoordinateRange{-100000, 100000};  // a position or a point
inline constexpr NumberRange kLengthRange{0, 100000};            // a length or a step
inline constexpr NumberRange kSectionRange{0, 1000};             // a log's section, an opening's size
// A course number: the project file takes no course beyond its ±1000.
inline constexpr NumberRange kCourseRange{-1000, 1000};
inline constexpr NumberRange kColourRange{0, 528};  // the standard colours and the shading ramps
inline constexpr NumberRange kPenRange{0, 1000};    // a plot's line thickness and its pass offset

}  // namespace loghouse
