// The optimising planner's settings as text: the stock list as the user types
// it ("600,450:1.5,650:2:10": length, price, number to be had), and the side
// file beside a project that keeps the settings for that project, so that
// the project file itself keeps its layout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "documents/document_state.h"

namespace loghouse {

// Lengths joined by commas, each LENGTH[:PRICE[:COUNT]]; false (the list
// emptied) when a part is not a number, or a count not a whole number from 1.
bool ParseStockList(std::string_view text, std::vector<StockLength>& stocks);
// The list as ParseStockList reads it, numbers without needless decimals.
std::string StockListText(const std::vector<StockLength>& stocks);

// The side file: a first line naming it, then "stock", "kerf", "trim" and "plan" lines.
std::string CuttingSettingsText(const DocumentSettings& settings);
// Takes the file's settings into `settings`; false, changing nothing, when the
// text is not such a file or its values are not a usable input.
bool ReadCuttingSettingsText(std::string_view text, DocumentSettings& settings);

// The side file's name for a project of this name (code page 866 as the house keeps it).
std::string CuttingSettingsFileName(std::string_view projectName);

}  // namespace loghouse
