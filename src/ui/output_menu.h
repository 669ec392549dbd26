// The output menu: the picture on the screen printed or written to a file of
// each row the export registry offers here (UGF, GEO, DXF, SGA, TRE, PLT, and
// over the house view the 3-D model GLB), each file asked by name, an existing
// file written over only when the user says so, and the result reported.
#pragma once

#include <string_view>

#include "base/file_io.h"
#include "ui/graphics.h"
#include "ui/menu_table.h"
#include "output/exporters.h"

namespace loghouse {

// Runs the menu over the current picture (the picture on the screen, CurrentPicture). `key` comes
// in as the key that brought it here (Ctrl-P prints at once) and goes out as
// the key that ended the menu.
void OutputMenu(Graphics& g, unsigned char& key, const SaveOperations& operations = SystemSaveOperations());
// The same over the house view, which also offers the rows that read the
// house itself (the 3-D model).
void HouseOutputMenu(Graphics& g, unsigned char& key, const House& house, const LogTable& logs,
                     const SaveOperations& operations = SystemSaveOperations());

inline constexpr unsigned char kCtrlP = 16;

// The menu's table, for the listing of every menu.
ListedMenu OutputMenuListing();

// Prints the current picture through the print slot (or says that it is not
// there); `key` goes out as the key that ended the printing.
void PrintCurrentPicture(Graphics& g, unsigned char& key);

// A file item: asks the name (an existing file is written over only after Y)
// and writes the row's file. False when nothing was written.
bool OutputToFile(Graphics& g, const Exporter& row, const SaveOperations& operations = SystemSaveOperations());
// The same for a row that reads more than the picture, given what it reads.
// A write that gives no bytes saves nothing and says `failure` (three languages).
bool OutputToFile(Graphics& g, const Exporter& row, ExportSources sources, std::string_view failure,
                  const SaveOperations& operations = SystemSaveOperations());
// The same for the file item `item` (2..7) of the menu.
bool OutputToFile(Graphics& g, int item, const SaveOperations& operations = SystemSaveOperations());

}  // namespace loghouse
