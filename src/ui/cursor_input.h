// The input of one point with the 3-D cursor: the arrow keys step it in the
// work plane, Shift-Up and Shift-Down lift it off the plane, the mouse moves
// it (the input waits on the event queue meanwhile), and the zoom, shift and
// display keys work while it waits. Also the step dialog and the three work
// plane keys of every menu: X (grid step), E (plane parallel to the screen)
// and G (plane depth).
#pragma once

#include <string_view>

#include "ui/graphics.h"

namespace loghouse {

// Reads one point: returns the cursor's world position and gives the key that
// ended the input in `key` (an extended key as Extended(code)): Space or the
// left button take the point, Enter or the right button complete; letters,
// digits, Esc, "[" and "]" end it too, and "(" and ")" after zooming. Ctrl-D
// and Ctrl-Y end it and then undo or redo (which may end the command too).
Vec3 CursorInput(Graphics& g, Key& key);
// Ctrl-D or Ctrl-Y: the keys of the house's history.
bool IsHistoryKey(Key key);
// Shows `prompt` on prompt line 0, then CursorInput.
Vec3 ReadCursorPoint(Graphics& g, std::string_view prompt, Key& key);

// The step choice on the prompt lines: a digit picks a step ("0" gives 0), X
// or 9 asks for a number, Y for the grid colour; any other key leaves the
// step. The prompt lines are restored; the key read is returned.
Key StepDialog(Graphics& g, std::string_view title, float& step);

void GridStepKey(Graphics& g);         // X in a menu
void PlaneParallelKey(Graphics& g);    // E in a menu, Ctrl-E in the cursor
void PlaneDepthKey(Graphics& g);       // G in a menu

}  // namespace loghouse
