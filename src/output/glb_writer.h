// The house as a binary glTF 2.0 model (.glb), for the 3-D viewers of a web
// page, a phone or Blender: the shaded logs with the very faces the shaded
// view draws, in metres with the house's Z up turned into glTF's Y up. Each
// set of identical logs is one mesh placed by one node per log, named by the
// log's mark; every shading colour of the logs is one material.
#pragma once

#include <string>

#include "model/house.h"

namespace loghouse {

// Units of the house (centimetres) in a metre. Dividing by it keeps whole
// centimetres short in the file (0.7, not 0.7000000000000001).
inline constexpr double kGlbUnitsPerMetre = 100;

// The point (x, y, z) of the house in the model's coordinates: metres, Y up.
struct GlbPoint {
  double x = 0, y = 0, z = 0;
};
inline GlbPoint GlbFromHouse(double x, double y, double z) {
  return {x / kGlbUnitsPerMetre, z / kGlbUnitsPerMetre, -y / kGlbUnitsPerMetre};
}

// The whole .glb file of the logs of `house`. The same house and logs give the
// same bytes.
std::string HouseGlb(const House& house, const LogTable& logs);

}  // namespace loghouse
