// The cursor input loop, the step dialog and the work plane keys.
#include "ui/cursor_input.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numbers>
#include <string>

#include "base/cp866.h"
#include "base/language.h"
#include "base/number_text.h"
#include "ui/cursor_draw.h"
#include "ui/menu.h"
#include "ui/menu_screen.h"
#include "ui/redraw.h"
#include "ui/view_keys.h"
#include "ui/number_ranges.h"

namespace loghouse {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Pixels of the drawing viewport and client pixels.
Pixel ToClient(const ViewState& v, const Pixel& p) {
  return {p.x + v.winLeft + v.winMargin, p.y + v.winTop + v.winMargin};
}
Pixel ToWindow(const ViewState& v, int x, int y) {
  const auto relative = [](int at, int left, int margin) {
    return int(std::clamp<long long>(static_cast<long long>(at) - left - margin, INT_MIN, INT_MAX));
  };
  return {relative(x, v.winLeft, v.winMargin), relative(y, v.winTop, v.winMargin)};
}

// The display keys the cursor hands to the menus' global key table while it
// waits; they come as their canonical code. "/" itself switches the mouse.
bool IsCursorDisplayKey(unsigned char canonical) {
  switch (canonical) {
    case keys::kCtrlB: case keys::kTab: case keys::kCtrlK: case keys::kCtrlN:
    case keys::kCtrlQ: case keys::kCtrlR: case keys::kCtrlV: case '!': case '$': case '/': case '@':
    case 'B': case 'R': case 'V': case 'Z':
      return true;
    default: return false;
  }
}

bool IsXKey(Key key) { return GlobalKeyCanonical((unsigned char)(key)) == 'X' && key < 256; }

// One input: the local position and what is on the screen.
struct CursorRun {
  Graphics& g;
  Vec3 c;
  Pixel pointer{-1, -1};  // the client pixel the pointer was last put at or seen at

  Pixel WindowPixel() const { return PlaneToPixel(g.view, c); }
  bool Visible() const { return PixelInWindow(g.view, WindowPixel()); }
  void Draw() { DrawCursorShape(g, c); }
  // The pointer follows the cursor; the panel shows where it is.
  void Show() {
    if (Visible()) {
      pointer = ToClient(g.view, WindowPixel());
      g.surface.MovePointer(pointer.x, pointer.y);
    }
    ShowCursorCoordinates(g, c);
    g.surface.UpdateScreen();
  }
  // Follows the mouse until a key waits; false when no input can come.
  void FollowMouse() {
    for (;;) {
      if (g.cursor.mouseFollow == 1) {
        int x = 0, y = 0, buttons = 0;
        g.surface.GetMouseState(x, y, buttons);
        if (x != pointer.x || y != pointer.y) {
          pointer = {x, y};
          const Pixel p = ToWindow(g.view, x, y);
          Draw();  // erases it
          float h = c.z;
          c = PixelToPlane(g.view, std::clamp(p.x, 1, std::max(1, g.view.winW)),
                           std::clamp(p.y, 1, std::max(1, g.view.winH)), h);
          Draw();
          ShowCursorCoordinates(g, c);
          g.surface.UpdateScreen();
          continue;
        }
      }
      if (g.surface.KeyPressed() || g.surface.SizeChangeWaiting()) return;
      if (g.cursor.mouseFollow != 1) return;  // the key read waits
      if (!g.surface.WaitForInput()) return;
    }
  }
  // Takes a new local position when it is seen in the window.
  void MoveTo(const Vec3& to) {
    if (!PixelInWindow(g.view, PlaneToPixel(g.view, to))) return;
    Draw();
    c = to;
    Draw();
  }
  void ScaleSteps(float k) {
    CursorState& s = g.cursor;
    s.cursorStep *= k, s.stepX *= k, s.stepY *= k, s.stepZ *= k;
  }
  void Redraw() {
    RedrawAll(g);
    RememberView(g.view, 1, 0);
  }
};

}  // namespace

Vec3 CursorInput(Graphics& g, Key& key) {
  CursorState& s = g.cursor;
  ViewState& v = g.view;
  s.cursorActive = 1;
  if (s.cursorStep == 0) SetCursorSteps(s, 10);
  CursorRun run{g, WorldToPlane(v.plane, s.pos)};
  if (!run.Visible()) {
    float h = run.c.z;
    run.c = PixelToPlane(v, v.winW / 2, v.winH / 2, h);
    run.c.z = h;
  }
  g.surface.HidePointer();
  RestoreDrawingViewport(g);
  enum class Next { draw, show };
  Next next = Next::draw;
  for (;;) {
    if (next == Next::draw) run.Draw();
    run.Show();
    run.FollowMouse();
    // A window made another size is laid out at once: the picture, the
    // prompt lines and the cursor where it was in the plane.
    if (g.surface.WaitForKeyOrSizeChange()) {
      RedrawScreen(g);
      RememberView(v, 1, 0);
      RestoreDrawingViewport(g);
      next = Next::draw;
      continue;
    }
    key = ReadWholeKey(g);
    next = Next::show;
    if (IsExtendedKey(key)) {
      const int code = ExtendedCode(key);
      Vec3 to = run.c;
      bool step = true;
      switch (code) {
        case keys::kUp: to.y = StepToMultiple(to.y, s.stepY); break;
        case keys::kDown: to.y = StepToMultiple(to.y, -s.stepY); break;
        case keys::kRight: to.x = StepToMultiple(to.x, s.stepX); break;
        case keys::kLeft: to.x = StepToMultiple(to.x, -s.stepX); break;
        case keys::kShiftUp: to.z = StepToMultiple(to.z, s.stepZ); break;
        case keys::kShiftDown: to.z = StepToMultiple(to.z, -s.stepZ); break;
        case keys::kEnd: to.z = 0; break;
        default: step = false;
      }
      if (step) {
        run.MoveTo(to);
        continue;
      }
      // The view keys: the cursor stays where it is in the plane.
      const Pixel at = run.WindowPixel();
      switch (code) {
        case keys::kPgUp:
          if (v.scaleX > kMinScale) ZoomStep(v, true);
          break;
        case keys::kPgDn: ZoomStep(v, false); break;
        case keys::kWheelForward:
          if (v.scaleX > kMinScale) ZoomAboutPixel(v, at.x, at.y, 1.5f, true);
          break;
        case keys::kWheelBack: ZoomAboutPixel(v, at.x, at.y, 1.5f, false); break;
        case keys::kCtrlLeft: case keys::kCtrlRight: case keys::kCtrlUp: case keys::kCtrlDown: {
          // Ctrl-arrows shift the picture, whatever the arrows do in menus.
          const int rotate = v.arrowsRotate;
          v.arrowsRotate = 1;
          TurnOrShiftKey(g, code);
          v.arrowsRotate = rotate;
          break;
        }
        default: break;
      }
      run.Redraw();
      next = Next::draw;
      continue;
    }
    const unsigned char plain = (unsigned char)(key);
    if (plain == ',' || plain == '.' || plain == '<' || plain == '>') {
      run.Draw();
      s.crossAngle += float((plain == ',' ? 15 : plain == '.' ? -15 : plain == '<' ? 1 : -1) * kDegree);
      run.Draw();
      continue;
    }
    if (plain == '+' || plain == '=') {
      run.ScaleSteps(4);
      continue;
    }
    if (plain == '-' || plain == '_') {
      run.ScaleSteps(0.25f);
      continue;
    }
    if (plain == '/') {
      s.mouseFollow = 1 - s.mouseFollow;
      continue;
    }
    if (IsXKey(key)) {
      const float before = s.cursorStep;
      if (StepDialog(g, "Шаг курсора;Cursor step;Skok kursora"_cp866, s.cursorStep) == '0') s.cursorStep = before;
      SetCursorSteps(s, s.cursorStep);
      RestoreDrawingViewport(g);
      continue;
    }
    if (plain == '(' || plain == ')') {
      const Pixel at = run.WindowPixel();
      ZoomAboutPixel(v, at.x, at.y, 1.5f, plain == ')');
      break;
    }
    if (plain == keys::kCtrlE) {
      run.Draw();
      s.pos = PlaneToWorld(v.plane, run.c);
      PlaneParallelKey(g);
      run.c = WorldToPlane(v.plane, s.pos);
      next = Next::draw;
      continue;
    }
    const unsigned char canonical = GlobalKeyCanonical(plain);
    if (canonical != 0 && IsCursorDisplayKey(canonical)) {
      run.Draw();
      s.pos = PlaneToWorld(v.plane, run.c);
      DoGlobalKey(g.ui, g.menuOps, plain);
      // A key that changed the plane or the view leaves the cursor where it
      // was in the world.
      run.c = WorldToPlane(v.plane, s.pos);
      RestoreDrawingViewport(g);
      next = Next::draw;
      continue;
    }
    break;  // every other key ends the input
  }
  run.Draw();  // erases it
  s.pos = PlaneToWorld(v.plane, run.c);
  s.uv = ProjectPoint(v, s.pos.x, s.pos.y, s.pos.z);
  g.surface.SetXorMode(0);
  g.surface.SetLineStyle(0, 0, 0);
  g.surface.ShowPointer();
  RestoreView(v, 1, 0);
  g.surface.UpdateScreen();
  s.cursorActive = 0;
  // Undo and redo change the house under whatever asked for the point: they
  // end the input, and act once the cursor is off the screen.
  if (IsHistoryKey(key)) DoGlobalKey(g.ui, g.menuOps, (unsigned char)(key));
  return s.pos;
}

bool IsHistoryKey(Key key) {
  if (IsExtendedKey(key)) return false;
  const unsigned char canonical = GlobalKeyCanonical((unsigned char)(key));
  return canonical == keys::kCtrlD || canonical == keys::kCtrlY;
}

Vec3 ReadCursorPoint(Graphics& g, std::string_view prompt, Key& key) {
  ShowPrompt(g, 0, prompt);
  return CursorInput(g, key);
}

Key StepDialog(Graphics& g, std::string_view title, float& step) {
  const auto savedText = g.ui.promptText;
  const auto savedTri = g.ui.promptIsTriString;
  const std::string shownTitle = LabelVariant(title, g.ui.uiLanguage);
  // The steps are centimetres, as every length of the house is.
  static constexpr std::string_view kStepLines[4] = {
      "     X - Ввести число;     X - Type a number;     X - Wpisz liczb~e"_cp866,
      " 1     1 см            4     4 см            7    10 см;"
      " 1     1 cm            4     4 cm            7    10 cm;"
      " 1     1 cm            4     4 cm            7    10 cm"_cp866,
      " 2     2 см            5     5 см            8   100 см;"
      " 2     2 cm            5     5 cm            8   100 cm;"
      " 2     2 cm            5     5 cm            8   100 cm"_cp866,
      " 3   0,1 см            6   0,5 см            9 Ввести число;"
      " 3   0.1 cm            6   0.5 cm            9 Type a number;"
      " 3   0,1 cm            6   0,5 cm            9 Wpisz liczb~e"_cp866,
  };
  const int language = g.ui.uiLanguage;
  ShowPrompt(g, 0, std::string(12, ' ') + shownTitle + "  " + FormatNumber(step, 6, 3) +
                       LabelVariant(kStepLines[0], language),
             false);
  for (int line = 1; line < 4; ++line)
    ShowPrompt(g, line, LabelVariant(kStepLines[line], language), false);
  g.surface.UpdateScreen();
  const Key key = ReadWholeKey(g);
  static constexpr float kSteps[10] = {0, 1, 2, 0.1f, 4, 5, 0.5f, 10, 100, 0};
  if (key >= '0' && key <= '8') {
    step = kSteps[key - '0'];
  } else if (key == '9' || IsXKey(key)) {
    InputNumber(g.ui, g.menuOps, title, step, kLengthRange);
  } else if (key < 256 && std::string_view("YyНн"_cp866).find(char(key)) != std::string_view::npos) {
    InputInteger(g.ui, g.menuOps, "Цвет сетки;Grid colour;Kolor siatki"_cp866, g.cursor.gridColor, kColourRange);
  }
  for (int line = 0; line < 4; ++line)
    ShowPrompt(g, line, savedText[std::size_t(line)], savedTri[std::size_t(line)]);
  return key;
}

void GridStepKey(Graphics& g) {
  float step = g.cursor.gridStep;
  const int colour = g.cursor.gridColor;
  StepDialog(g, "Шаг сетки;Grid step;Skok siatki"_cp866, step);
  // The grid on the screen is erased in the colour it was drawn in.
  DrawGrid(g, colour);
  SetGridStep(g.cursor, step);
  DrawGrid(g, g.cursor.gridColor);
  g.surface.UpdateScreen();
}

void PlaneParallelKey(Graphics& g) {
  MakePlaneParallelToScreen(g.view, g.cursor);
  RedrawAll(g);
}

void PlaneDepthKey(Graphics& g) {
  float depth = g.view.plane.depth;
  if (InputNumber(g.ui, g.menuOps, "Глубина =;Depth =;G~l~eboko~s~c ="_cp866, depth, kCoordinateRange) < 0) return;
  DrawGrid(g, g.cursor.gridColor);
  SetPlaneDepth(g.view, g.cursor, depth);
  DrawGrid(g, g.cursor.gridColor);
  g.surface.UpdateScreen();
}

}  // namespace loghouse
