// The wall developments' menu (main menu item 7): the wall by its place in
// the paging order, the scale, output, next and previous wall, and the
// distance measurement.
#include <algorithm>
#include <cmath>
#include <memory>

#include "document_menus/document_menus.h"
#include "documents/wall_development_drawing.h"
#include "documents/wall_development_layout.h"
#include "base/cp866.h"
#include "base/language.h"
#include "ui/menu.h"
#include "ui/menu_table.h"
#include "base/number_text.h"
#include "ui/redraw.h"
#include "model/house_model.h"
#include "drawings/house_view.h"

namespace loghouse {

namespace {

int OrderCount(const DocumentContext& c) { return int(c.state.developmentOrder.size()); }

// The wall at position k of the order (0 when the order is empty).
void TakeWall(DocumentContext& c) {
  // The position counts from 1, while the order holds wall numbers. With the order 3, 1, 2,
  // position 2 gives wall 1, and position 9 is pulled back to 3 and gives wall 2. The empty order
  // must be dealt with first, since clamping between 1 and 0 is undefined.
  const int count = OrderCount(c);
  if (count == 0) {
    c.state.documentWall = 0;
    return;
  }
  c.state.developmentNumber = std::clamp(c.state.developmentNumber, 1, count);
  c.state.documentWall = c.state.developmentOrder[std::size_t(c.state.developmentNumber - 1)];
}

void ScaleToWall(DocumentContext& c, float width, float height) {
  const int wall = c.state.documentWall;
  if (wall < 1 || wall > c.house.wallCount() || !WallAxesValid(c.house, c.house.wall(wall))) return;
  auto& doc = c.state.settings;
  doc.wallDevelopmentScale =
      AutomaticScale(WallDevelopmentExtents(c.house, c.logs, wall), width, height, doc.wallDevelopmentScale);
  doc.documentScale = doc.wallDevelopmentScale;
}

std::string TitleText(const DocumentContext& c) {
  // The designation goes into all three language parts, the description of the axes only into the
  // first. Without a usable wall number a plain title is returned, because WallMarks needs an
  // existing wall.
  const int wall = c.state.documentWall;
  if (wall < 1 || wall > c.house.wallCount()) return std::string("Развертка стены;Wall;Rozwini~ecia ~scian"_cp866);
  const auto marks = WallMarks(c.house, wall);
  std::string text("Развертка стены "_cp866);
  text.append(marks.designation).append("  ").append(marks.axisDescription);
  text.append(";Wall ").append(marks.designation).append(";Rozwini~ecia ~scian ").append(marks.designation);
  return text;
}

// Two points read with the 3-D cursor; their distance in model centimetres
// on prompt line 0 until a key is pressed. Without a cursor nothing happens.
void MeasureDistance(DocumentContext& c) {
  if (!c.pickPoint) return;
  const Vec3 a = c.pickPoint(" Расстояние. Укажите точку начала; Distance. Point to the start;"
                             " Odleg~lo~s~c. Wska~z pocz~atek"_cp866);
  const Vec3 b = c.pickPoint(" Расстояние. Укажите точку конца; Distance. Point to the end;"
                             " Odleg~lo~s~c. Wska~z koniec"_cp866);
  ShowPrompt(c.g.ui, c.g.menuOps, 0, DistanceReading(a, b, c.state.settings.wallDevelopmentScale), false);
  ReadAnyKey(c.g.menuOps);
}

// Items 4 and 5: the next or the preceding wall of the paging order.
template <int (*step)(int, int)>
RowNext PageTo(DocumentContext& c, const RowChoice&) {
  const int count = OrderCount(c);
  if (count == 0) return ShowAgain();
  c.state.developmentNumber = step(c.state.developmentNumber, count);
  TakeWall(c);
  ScaleToWall(c, 210, 120);
  RedrawAll(c.g);
  return ShowAgain();
}

RowNext TypedWall(DocumentContext& c, const RowChoice& choice) {
  const int count = OrderCount(c);
  const int k = RoundToInt(choice.typed);
  if (count == 0) return ShowAgain();
  if (k < 1 || k > count) {
    ShowDocumentMessage(c, "Нет такой стены;No such wall;Nie ma takiej ~sciany"_cp866);
    return ShowAgain();
  }
  c.state.developmentNumber = k;
  TakeWall(c);
  ScaleToWall(c, 230, 140);
  RedrawAll(c.g);
  return ShowAgain();
}

constexpr std::string_view kDevelopmentName = "Развертка стены;Wall development;Rozwini~ecie ~sciany"_cp866;

// Wall `wall` at `scale` as sheet k of m; on paper with its title block.
// A stretch of a long wall (part) is named with its place among the wall's.
struct DevelopmentSheet {
  int wall = 0;
  DevelopmentPart part;
  int partNumber = 1, parts = 1;
};

void DrawDevelopment(DocumentContext& c, DrawingSink& sink, int k, int m, const DevelopmentSheet& sheet, float scale,
                     float paperScale) {
  std::string name(LanguageVariant(kDevelopmentName, c.g.ui.uiLanguage));
  const int wall = sheet.wall;
  if (wall >= 1 && wall <= c.house.wallCount()) name += " " + WallMarks(c.house, wall).designation;
  if (sheet.parts > 1) name += " (" + std::to_string(sheet.partNumber) + "/" + std::to_string(sheet.parts) + ")";
  TitleBlock block = DocumentTitleBlock(c, name, scale * paperScale);
  block.sheet = k, block.sheetCount = std::max(1, m);
  DrawWallDevelopment(c.drawing, c.house, c.logs, wall, scale, c.g.ui.uiLanguage, sink,
                      SheetOutput{0, &block, c.g.ui.uiLanguage}, sheet.parts > 1 ? &sheet.part : nullptr);
}

using DocumentRow = MenuRow<DocumentContext>;

constexpr DocumentRow kDevelopmentRows[] = {
    DocumentRow::Title("Развертка стены;Wall;Rozwini~ecia ~scian"_cp866)
        .LabelFrom(&TitleText)
        .Shows(3, 0, [](const DocumentContext& c) { return float(c.state.developmentNumber); }),
    DocumentRow::Item(1, "1", "Стена;Wall;~Sciana"_cp866)
        .Typed(4, 0, [](const DocumentContext& c) { return float(c.state.developmentNumber); })
        .Runs(&TypedWall),
    DocumentRow::Item(2, "2", "Масштаб;Scale;Skala"_cp866)
        .Typed(4, 3, [](const DocumentContext& c) { return c.state.settings.wallDevelopmentScale; })
        .Runs([](DocumentContext& c, const RowChoice& choice) {
          if (!AcceptPositive(c, choice.typed)) return ShowAgain();
          c.state.settings.wallDevelopmentScale = choice.typed;
          c.state.settings.documentScale = choice.typed;
          RedrawAll(c.g);
          return ShowAgain();
        }),
    DocumentRow::Item(3, "3", kPrintItem).Runs([](DocumentContext& c, const RowChoice&) {
      DocumentOutputMenu(c, TitleText(c));
      return ShowAgain();
    }).Opens("document output"),
    DocumentRow::Item(4, "4", "Следующая стена;Next wall;Nast~epna ~sciana"_cp866).Runs(&PageTo<&NextDevelopment>),
    DocumentRow::Item(5, "5", "Предыдущая стена;Preceding wall;Poprzednia ~sciana"_cp866)
        .Runs(&PageTo<&PreviousDevelopment>),
    DocumentRow::Item(6, "6", "Расстояние;Distance;Расстояние"_cp866).Runs(&RowCommand<&MeasureDistance>),
};
// The wall is taken from the paging order before the title is made.
constexpr MenuTable<DocumentContext> kDevelopmentMenu{"wall developments", kDevelopmentRows, nullptr, &TakeWall};

}  // namespace

ListedMenu WallDevelopmentMenuListing() { return ListMenu(kDevelopmentMenu); }

// Every wall of the paging order on a sheet of its own, each at the scale
// it gets on entry; a wall whose labels would be too small to read there
// goes on over further sheets, cut at its axes.
SheetSet WallDevelopmentSheets(DocumentContext& c) {
  auto sheets = std::make_shared<std::vector<DevelopmentSheet>>();
  for (int wall : c.state.developmentOrder) {
    if (!WallAxesValid(c.house, c.house.wall(wall))) {
      sheets->push_back({wall, {}, 1, 1});
      continue;
    }
    const auto parts = DevelopmentParts(c.house, c.logs, wall, c.state.settings.wallDevelopmentScale);
    for (std::size_t p = 0; p < parts.size(); ++p)
      sheets->push_back({wall, parts[p], int(p) + 1, int(parts.size())});
  }
  SheetSet set;
  set.count = int(sheets->size());
  set.box = [](Graphics& g, int) {
    Box2 box;
    BoxStart(g.view, 0, 0, 0, box);
    BoxAdd(g.view, kDevelopmentSheetWidth, kDevelopmentSheetHeight, 0, box);
    return box;
  };
  set.draw = [&c, sheets](Graphics&, int k, float paperScale, DrawingSink& sink) {
    const DevelopmentSheet& sheet = (*sheets)[std::size_t(k - 1)];
    const float scale = sheet.parts > 1 || WallAxesValid(c.house, c.house.wall(sheet.wall))
                            ? sheet.part.scale
                            : c.state.settings.wallDevelopmentScale;
    DrawDevelopment(c, sink, k, int(sheets->size()), sheet, scale, paperScale);
  };
  return set;
}

void WallDevelopmentDocument(DocumentContext& c, unsigned char& key) {
  PictureKept housePicture(c.g);
  c.state.developmentOrder = DevelopmentOrder(c.house);
  c.g.view.arrowsRotate = 0;
  c.state.shown = DocumentKind::wallDevelopments;
  InstallDocumentPicture(c, [&c](DrawingSink& sink) {
    DrawDevelopment(c, sink, c.state.developmentNumber, OrderCount(c), DevelopmentSheet{c.state.documentWall, {}, 1, 1},
                    c.state.settings.documentScale, 1);
  });
  c.state.developmentNumber = 1;
  TakeWall(c);
  ScaleToWall(c, 210, 120);
  c.state.settings.documentScale = c.state.settings.wallDevelopmentScale;
  ShowDocumentView(c);
  if (OrderCount(c) == 0) ShowDocumentMessage(c, "В доме нет стен;The house has no walls;Dom nie ma ~scian"_cp866);
  key = RunMenu(c.g.ui, c.g.menuOps, kDevelopmentMenu, c).key;
  c.state.shown = DocumentKind::none;
  housePicture.GiveBack();
  LeaveDocument(c);
}

}  // namespace loghouse
