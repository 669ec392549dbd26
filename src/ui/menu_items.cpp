// The menu geometry and the menu item table.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "base/language.h"
#include "ui/menu_state.h"
#include "base/number_text.h"

namespace loghouse {

MenuLayout ComputeMenuLayout(int width, int height) {
  MenuLayout m;
  m.width = width;
  m.height = height;
  m.textHeight = std::max(height / 50 - 2, 7);
  m.linePitch = 2 * m.textHeight - 1;
  m.menuAreaHeight = 8 * m.textHeight;
  m.menuColumnWidth = (width - m.menuAreaHeight) / 3;
  m.charWidth = width > 1500 ? 16 : width > 1200 ? 14 : width > 1000 ? 12 : width > 800 ? 10 : 7;
  m.drawBottom = height - m.menuAreaHeight;
  m.drawRight = width;
  return m;
}

static MenuItem& Item(MenuUi& ui, int index) {
  assert(index >= 0 && index <= 9);
  return ui.items[std::size_t(index)];
}

void SetMenuItem(MenuUi& ui, int index, std::string_view triString) {
  MenuItem& item = Item(ui, index);
  item.source = std::string(triString);
  item.label = LabelVariant(triString, ui.uiLanguage);
  item.valueText.clear();
  item.kind = kMenuItemKindPlain;
  item.width = 0;
}

// The value text after the label: filler spaces and the formatted number.
static void SetValueText(const MenuUi& ui, int index, MenuItem& item) {
  item.valueText.clear();
  if (item.width <= 0) return;
  const std::string formatted = FormatNumber(item.shownValue, item.width, item.decimals).substr(0, 16);
  // The filler pushes the number towards the right edge of the item's column;
  // the title keeps its number next to the label.
  const int filler = index == 0 ? 1
                                : ui.layout.menuColumnWidth / ui.layout.charWidth -
                                      int(item.label.size()) - int(formatted.size()) - 3;
  item.valueText = std::string(std::size_t(std::max(filler, 0)), ' ') + formatted;
  if (item.valueText.size() > 80) item.valueText.resize(80);
}

void SetMenuValueItem(MenuUi& ui, int index, std::string_view triString, float value, int width,
                      int decimals) {
  SetMenuItem(ui, index, triString);
  MenuItem& item = Item(ui, index);
  item.shownValue = value;
  item.width = width;
  item.decimals = decimals;
  SetValueText(ui, index, item);
}

void RelabelMenuItems(MenuUi& ui) {
  for (int index = 0; index <= 9; ++index) {
    MenuItem& item = Item(ui, index);
    item.label = LabelVariant(item.source, ui.uiLanguage);
    SetValueText(ui, index, item);
  }
}

void SetMenuNumberItem(MenuUi& ui, int index, std::string_view triString, float value, int width,
                       int decimals, std::optional<NumberRange> range) {
  SetMenuValueItem(ui, index, triString, value, width, decimals);
  MenuItem& item = Item(ui, index);
  item.number = value;
  item.kind = kMenuItemKindNumber;
  item.range = range;
}

NumberRange MenuItemRange(const MenuUi& ui, int index) {
  const MenuItem& item = ui.items[std::size_t(index)];
  if (item.range) return *item.range;
  // The value text is at most 16 characters and keeps a space before it. A
  // window smaller than 640 x 480 cuts every cell; its numbers are still
  // those of that size, so that a small window refuses nothing a usual one takes.
  const auto room = [&](const MenuLayout& layout) {
    const int cellChars = (index == 0 ? 2 : 1) * layout.menuColumnWidth / std::max(layout.charWidth, 1);
    return cellChars - int(item.label.size()) - 3 - 1;
  };
  const int usual = std::max(room(ui.layout), room(ComputeMenuLayout(640, 480)));
  const int chars = std::clamp(usual, std::max(item.width, 1), 16);
  const int decimals = std::max(item.decimals, 0);
  const int point = decimals > 0 ? 1 : 0;
  const int digits = std::max(chars - decimals - point, 1);  // before the point
  const double step = std::pow(10.0, -decimals);
  const double max = std::pow(10.0, digits) - step;
  const double min = digits > 1 ? -(std::pow(10.0, digits - 1) - step) : 0.0;  // the sign takes a place
  // The nearest floats inside the ends: a float above 16.7 million may round up past them.
  auto inside = [](double end) {
    float f = float(end);
    if (std::fabs(double(f)) > std::fabs(end)) f = std::nextafter(f, 0.0f);
    return f;
  };
  return {inside(min), inside(max)};
}

float GetMenuNumber(const MenuUi& ui, int index) {
  assert(index >= 0 && index <= 9);
  return ui.items[std::size_t(index)].number;
}

int GetMenuInteger(const MenuUi& ui, int index) {
  return RoundToInt(GetMenuNumber(ui, index));
}

}  // namespace loghouse
