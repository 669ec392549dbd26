// The view and display keys that every waiting menu performs itself: turning,
// shifting and zooming, fit all, zoom window, saved views, the window layouts,
// shading, redraws and the background menu. Each is an operation the menu key
// reader calls.
#pragma once

#include "ui/graphics.h"

namespace loghouse {

// Performs `key` when it is a view or display key and returns true; returns
// false for every other key. Extended keys come as Extended(code), global
// keys as their canonical code; the zoom keys "+", "_", "-" and "=" act only
// with the mouse in the drawing area.
bool PerformViewKey(Graphics& g, int key);

// The single operations behind the keys.
void TurnOrShiftKey(Canvas& c, int extendedCode);  // arrows with and without Ctrl and Shift
void ZoomAtMouse(Canvas& c, float k, bool in);
void ZoomWindow(Graphics& g);                        // Z
void RememberViewKey(Graphics& g);                   // Ctrl-V
void RecallViewKey(Graphics& g);                     // V
void DrawViewMarks(Canvas& c, bool standard);
void ShowOneWindow(Graphics& g);                     // "!"
void ShowTwoWindows(Graphics& g);                    // "@"
void ShowFourWindows(Graphics& g);                   // "$"
void NextWindow(Graphics& g);                        // Tab
void ToggleShading(Graphics& g);                     // Ctrl-Q

// After a view change: remember it in slot 0 and the window's slot, redraw.
void ViewChanged(Graphics& g);

}  // namespace loghouse
