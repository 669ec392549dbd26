// One depth-tested horizontal span of a filled face, as the renderer takes it
// one at a time (SpanXY) or in batches.
#pragma once

namespace loghouse {

// A span on row y from (x1, depth1) to (x2, depth2), viewport-relative. A plain
// aggregate, so that a buffer of spans costs nothing until it is filled.
struct DepthSpan {
  int x1, y, depth1, x2, depth2;
};

}  // namespace loghouse
