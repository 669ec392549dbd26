// The redraw pipeline, the screen layout with its windows and frames, the
// axes mark, fitting the picture, and the defaults of the application slots.
#pragma once

#include "ui/graphics.h"

namespace loghouse {

// Once per run: layout, views reset (window 7 gets standard view 4), shift steps, clear screen.
void OpenGraphics(Graphics& g);
// Text metrics, the one-window layout, scales 1, pan 0.
void InitDisplay(Graphics& g);
// Recomputes the layout from the client size, clears the current window
// (colour and depth), and draws its frame and the active-window mark. The
// other windows keep their pictures.
void InitScreenLayout(Graphics& g);
// The buffers, the menu strip's layout and the windows at the client size,
// without drawing anything; for screens other than the picture.
void LayOutClientArea(Graphics& g);
// Makes `window` (1..7) current; windows 2..7 load their own view.
void SelectWindow(Graphics& g, int window);
void SetDrawingViewport(Canvas& c);
void ClearClientArea(Canvas& c);

// Clears the current window and paints the picture in it.
void RedrawAll(Graphics& g);
void RedrawAllWindows(Graphics& g);
void FitAll(Graphics& g);
void FitAllWindows(Graphics& g);
// The box of the picture, measured by running it through the extents pass.
// With `paper`, the picture as it leaves the program (the extents a file is written with).
Box2 DrawingExtents(Graphics& g, bool paper = false);
// The application's picture box, or the default's message and (0, 0, 1, 1).
Box2 PictureExtents(Graphics& g);

// The message of a slot the application left at its default, then a key.
void ShowUndefinedSlot(Graphics& g, std::string_view slotName);

void DrawWindowFrame(Canvas& c);
void DrawActiveWindowMark(Graphics& g);
// Three lines from pixel (x, y) of the current viewport along the projections of
// the world axes under `matrix`, `length` pixels of world length each, labelled.
void DrawAxesMark(Canvas& c, int x, int y, int length, const Matrix3& matrix, bool labels);
// The overlay over every picture: the axes mark, the work-plane grid and
// origin mark, and the application's overlay.
void DrawOverlay(Graphics& g);

}  // namespace loghouse
