// The pixel drawing of lines and spans over the renderer's buffers, limited
// to a range of rows: the single-threaded renderer draws with every row, the
// banded renderer gives each band its own rows and its own copy of the pen.
// One code path for both, so that a band writes exactly the pixels of its rows
// that the whole drawing writes.
#pragma once

#include <cstdint>

#include "renderer/renderer.h"

namespace loghouse {

struct Raster {
  std::uint32_t* frame = nullptr;
  std::int32_t* depth = nullptr;
  std::uint32_t* window = nullptr;
  int bufW = 1, bufH = 1;
  PixelRect viewport, windowClip;
  int directDraw = 1, xorMode = 0, lineStyle = kLineSolid;
  int requestedColor = 15, curColor = 15;
  std::uint32_t curPixel = 0xFFFFFF, curPenColor = 0xFFFFFF;
  int rowTop = 0, rowBottom = 0;  // absolute rows this raster may write
  bool windowChanged = false;
};

// A raster over all of the state's rows, with its pen.
Raster MakeRaster(RenderState& state);
// The pen a SetColor(index) gives under the state's background scheme.
void SetRasterColor(Raster& r, int backgroundScheme, int index);

// Coordinates relative to the viewport origin, as LineTo3D, LineXY and SpanXY take them.
void RasterLine3D(Raster& r, int x1, int y1, int depth1, int x2, int y2, int depth2);
void RasterLine2D(Raster& r, int x1, int y1, int x2, int y2);
void RasterSpan(Raster& r, int x1, int y, int depth1, int x2, int depth2);

}  // namespace loghouse
