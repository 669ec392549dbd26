// Reading and writing the stock list and the cutting settings' side file.
#include "documents/cutting_settings_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "base/cp866.h"
#include "documents/optimal_cutting.h"

namespace loghouse {

namespace {

// Turns the stock list and the optimising planner's settings into text and back. The writer puts
// this line first, and the reader accepts nothing that starts otherwise. Both directions share the
// list and number helpers, so a change to the written form needs the matching change in the
// parser. The readers collect values in locals and hand them over only once everything has parsed.
constexpr std::string_view kFirstLine = "loghouse cutting settings 1";

bool ParseReal(std::string_view text, float& value) {
  if (text.empty()) return false;
  // from_chars stops at the first character it can't use, so the end check refuses "600cm";
  // isfinite refuses "inf" and "nan", which it does parse.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

bool ParseCount(std::string_view text, int32_t& value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Zero is refused because an available count of 0 already means as many as needed.
  return error == std::errc() && end == text.data() + text.size() && value >= 1;
}

std::string Number(float value) {
  char text[32];
  // Six significant digits without trailing zeros: 600 gives "600", 0.5 gives "0.5".
  std::snprintf(text, sizeof text, "%g", double(value));
  return text;
}

}  // namespace

bool ParseStockList(std::string_view text, std::vector<StockLength>& stocks) {
  stocks.clear();
  std::vector<StockLength> read;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view entry = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    // A trailing comma would otherwise just end the loop; a leading or doubled one leaves an empty
    // entry, which ParseReal refuses.
    if (comma != std::string_view::npos && text.empty()) return false;
    StockLength stock;
    const std::size_t colon = entry.find(':');
    if (!ParseReal(entry.substr(0, colon), stock.length)) return false;
    if (colon != std::string_view::npos) {
      // For "450:1.5:10" the rest is "1.5:10", giving price 1.5 and count 10.
      const std::string_view rest = entry.substr(colon + 1);
      const std::size_t second = rest.find(':');
      if (!ParseReal(rest.substr(0, second), stock.price)) return false;
      stock.priced = true;
      if (second != std::string_view::npos && !ParseCount(rest.substr(second + 1), stock.available)) return false;
    }
    read.push_back(stock);
  }
  stocks = std::move(read);
  return true;
}

std::string StockListText(const std::vector<StockLength>& stocks) {
  std::string text;
  for (const StockLength& s : stocks) {
    if (!text.empty()) text += ',';
    text += Number(s.length);
    // The count is the third field, so it can't be written without a price.
    if (!s.priced) continue;
    text += ':' + Number(s.price);
    if (s.available > 0) text += ':' + std::to_string(s.available);
  }
  return text;
}

std::string CuttingSettingsText(const DocumentSettings& s) {
  std::string text(kFirstLine);
  text += "\nstock " + StockListText(s.stockLengths);
  text += "\nkerf " + Number(s.stockKerf);
  text += "\ntrim " + Number(s.stockTrim);
  text += std::string("\nplan ") + (s.planner == CuttingPlanner::optimised ? "optimised" : "written") + "\n";
  return text;
}

bool ReadCuttingSettingsText(std::string_view text, DocumentSettings& settings) {
  std::istringstream in{std::string(text)};
  std::string line;
  if (!std::getline(in, line)) return false;
  // getline removes only the LF, so a CR LF file leaves a CR that would spoil the comparison.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line != kFirstLine) return false;
  OptimalCuttingInput input;
  CuttingPlanner planner = CuttingPlanner::written;
  bool stock = false, kerf = false, trim = false, plan = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const std::size_t space = line.find(' ');
    const std::string key = line.substr(0, space);
    const std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
    // For a repeated key the last line decides, and a bad repeat clears the flag again.
    if (key == "stock") stock = ParseStockList(value, input.stocks);
    else if (key == "kerf") kerf = ParseReal(value, input.kerf);
    else if (key == "trim") trim = ParseReal(value, input.trim);
    else if (key == "plan") {
      plan = value == "optimised" || value == "written";
      planner = value == "optimised" ? CuttingPlanner::optimised : CuttingPlanner::written;
    }
    // Lines of later versions are passed over.
  }
  // All four keys must have parsed, in whatever order, before the values are checked together; the
  // settings are untouched until then.
  if (!stock || !kerf || !trim || !plan || CheckCuttingInput(input) != CuttingInputProblem::none) return false;
  settings.stockLengths = input.stocks;
  settings.stockKerf = input.kerf;
  settings.stockTrim = input.trim;
  settings.planner = planner;
  return true;
}

std::string CuttingSettingsFileName(std::string_view projectName) { return std::string(projectName) + ".cutting"; }

}  // namespace loghouse
