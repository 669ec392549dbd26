// The three documents as menus of the main menu: the log table (item 8), the
// wall developments (item 7) and the cutting plan (item 9). Each installs its
// picture, runs its menu until a key outside its items, and gives the house
// picture back.
#pragma once

#include <functional>
#include <string_view>

#include "documents/document_state.h"
#include "documents/sheet_drawing.h"
#include "documents/title_block.h"
#include "base/cp866.h"
#include "ui/graphics.h"
#include "ui/menu_table.h"
#include "ui/print_dialog.h"
#include "model/house.h"

namespace loghouse {

struct DocumentContext {
  Graphics& g;  // the menus and prompts are its ui and menuOps
  Drawing& drawing;  // the store the pictures are built in
  House& house;
  LogTable& logs;
  DocumentState& state;
  // A point picked with the cursor after showing the prompt (any kind; a
  // refused pick gives the cursor's position). Empty: no measurement.
  std::function<Vec3(std::string_view prompt)> pickPoint;
};

void LogTableDocument(DocumentContext& c, unsigned char& key);
void WallDevelopmentDocument(DocumentContext& c, unsigned char& key);
void CuttingPlanDocument(DocumentContext& c, unsigned char& key);

// The tables of the three documents' menus, for the listing of every menu.
ListedMenu LogTableMenuListing();
ListedMenu WallDevelopmentMenuListing();
ListedMenu CuttingPlanMenuListing();

// The document output menu under `title`: printing, file output through the
// output menu and the document's scale (state.settings.documentScale).
MenuResult DocumentOutputMenu(DocumentContext& c, std::string_view title);
ListedMenu DocumentOutputMenuListing();
// The cutting plan's sub-menus, for the listing of every menu: its output
// menu (the document output menu with the plan's CSV) and the optimiser's menu.
ListedMenu CuttingPlanOutputMenuListing();
ListedMenu CuttingOptimumMenuListing();

// The whole document on the screen (state.shown) sheet by sheet: every sheet
// of the log table, every wall's development, every page of the cutting plan.
SheetSet LogTableSheets(DocumentContext& c);
SheetSet WallDevelopmentSheets(DocumentContext& c);
SheetSet CuttingPlanSheets(DocumentContext& c);
SheetSet ShownDocumentSheets(DocumentContext& c);

// The menu that prints or writes a range of the shown document's sheets
// (item 4 of the document output menu).
MenuResult DocumentSheetsMenu(DocumentContext& c);
ListedMenu DocumentSheetsMenuListing();

// The title block the sheets of a document carry: the project, its file,
// the document's name (a "Русский;English;Polski" text), the date, and the
// scale of paper per model centimetre. The sheet numbers are the drawing's.
TitleBlock DocumentTitleBlock(const DocumentContext& c, std::string_view documentName, float paperMmPerCm);

// --- Shared by the document menus --------------------------------------------

// The document's picture, in place of the one on the screen (each document
// keeps the house picture below its own while it runs: PictureKept): `draw`
// hands every piece to the sink that runs; the extents are the drawing's own
// unless `extents` gives them.
void InstallDocumentPicture(DocumentContext& c, std::function<void(DrawingSink&)> draw,
                            std::function<Box2(Graphics&)> extents = {});
// Standard view 1 (looking down on the sheets) fitted to the picture.
void ShowDocumentView(DocumentContext& c);
// Standard view 8 fitted to the house picture (given back first, or by an
// interrupted command's end); the arrows turn the view again.
void LeaveDocument(DocumentContext& c);
// A message on the prompt line, read until a key is pressed.
void ShowDocumentMessage(DocumentContext& c, std::string_view triString);
// A typed scale or length must be a positive number: false (after the message) when not.
bool AcceptPositive(DocumentContext& c, float value);

inline constexpr std::string_view kPrintItem = "Вывод на принтер;Print/file;Zapisz"_cp866;

}  // namespace loghouse
