// The steps the house editors share.
#include "editor/house_editor.h"

#include <string>

#include "base/cp866.h"
#include "base/keys.h"
#include "editor/pick_house_object.h"
#include "editor/pick_scan.h"
#include "ui/menu.h"
#include "ui/redraw.h"
#include "ui/work_plane.h"
#include "model/log_generation.h"
#include "model/project_file.h"
#include "ui/number_ranges.h"

namespace loghouse {

// The returned pick function holds edits and scratch by reference, so both must outlive the editor
// and each copy of it.
HouseEditor MakeHouseEditor(EditPath& edits, Drawing& scratch) {
  HouseEditor e{edits.house, edits.logs, edits, {}};
  e.pick = [&edits, &scratch](int kind, Vec3& point, unsigned char& key) {
    Key whole = 0;
    const PickResult result = PickHouseObject(edits.g, edits.house, edits.logs, edits.view.currentWall, scratch,
                                              PickKind(kind), point, whole);
    // An extended key is reported as 0, because cut to one byte it could pass for an ordinary
    // character.
    key = IsExtendedKey(whole) ? 0 : static_cast<unsigned char>(whole);
    // The letter typed decides what is picked; an editor that asked for one
    // kind takes the index as one of that kind, so an object of another kind
    // (a log's number read as an axis's) is nothing picked.
    if (result > 0 && kind != kPickAny && PickKindOfKey(whole) != PickKind(kind)) return int(kPickNothing);
    // A free point (0) and the negative results pass through unchanged, whatever kind was asked
    // for.
    return int(result);
  };
  return e;
}

EditResult Change(HouseEditor& e, std::string_view name, const HouseChange& change) {
  return ApplyChange(e.edits, name, change);
}

EditResult Change(HouseEditor& e, const NamedHouseChange& change) { return ApplyChange(e.edits, change); }

void ShowRefusal(HouseEditor& e, const EditResult& result) {
  if (result.done || result.message.empty()) return;
  ShowPrompt(e.edits.g, 0, result.message);
  ReadAnyKey(e.edits.g.menuOps);
}

bool AskYes(HouseEditor& e, std::string_view triString) {
  ShowPrompt(e.edits.g, 0, triString);
  const unsigned char answer = ReadAnyKey(e.edits.g.menuOps);
  return answer == 'Y' || answer == 'y';
}

// Only -2 counts as refused: a pick that found nothing (-1) still returns true, so a caller that
// needs a real point must look at `result`.
bool PickPoint(HouseEditor& e, std::string_view prompt, Vec3& point, int* result) {
  ShowPrompt(e.edits.g, 0, prompt);
  unsigned char key = 0;
  const int picked = e.pick(kPickAny, point, key);
  if (result) *result = picked;
  return picked != -2;
}

bool PlaceAtPoint(HouseEditor& e, std::string_view prompt, Vec3& point) {
  int picked = 0;
  return PickPoint(e, prompt, point, &picked) && picked >= 0;
}

void AskCursorStep(HouseEditor& e, const Vec3& base) {
  float step = e.edits.g.cursor.cursorStep;
  // A typed zero or negative step, or an input that does not return 1, keeps the present steps;
  // the two assignments below happen regardless.
  if (InputNumber(e.edits.g.ui, e.edits.g.menuOps, "Шаг курсора;Cursor step;Skok kursora"_cp866, step, kLengthRange) == 1 && step > 0)
    SetCursorSteps(e.edits.g.cursor, step);
  // Set after SetCursorSteps so that the course height is what stays as the vertical step.
  e.edits.g.cursor.stepZ = e.house.courseHeight;
  e.edits.g.view.plane.origin = base;
}

// A "Русский;English;Polski" text with `suffix` after each variant.
std::string EachVariantWith(std::string_view triString, const std::string& suffix) {
  // With the suffix " 5", "a;b;c" becomes "a 5;b 5;c 5". For the last variant `end` is npos, and
  // substr cuts the oversized count at the end of the text; an empty text gives the suffix alone.
  std::string out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = triString.find(';', start);
    out += std::string(triString.substr(start, end - start)) + suffix;
    if (end == std::string_view::npos) return out;
    out += ';';
    start = end + 1;
  }
}

bool CourseNumberAccepted(HouseEditor& e, int course) {
  if (course >= -kMaxCourseNumber && course <= kMaxCourseNumber) return true;
  // The limits are written out in this text, so a change of kMaxCourseNumber must be repeated here
  // in all three languages.
  ShowRefusal(e, {false, " Номер венца - от -1000 до 1000; Course numbers are -1000 to 1000;"
                         " Numer wie~nca od -1000 do 1000"_cp866});
  return false;
}

}  // namespace loghouse
