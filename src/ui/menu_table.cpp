// The end keys of a table menu and the listing of the tables as JSON.
#include "ui/menu_table.h"

#include <cstdio>

#include "base/cp866.h"
#include "base/keys.h"
#include "base/language.h"

namespace loghouse {

bool IsBackKey(unsigned char key) {
  return key == keys::kEnter || key == keys::kEsc || key == '[' || key == ']';
}

// RunMenu asks this only after no row took the key, so a row that lists Enter or Esc wins over its
// back meaning.
MenuResult UnclaimedKey(unsigned char key) { return {IsBackKey(key) ? MenuEnd::back : MenuEnd::leave, key}; }

namespace {

// A JSON string of UTF-8 text: quotes, backslashes and control keys escaped.
std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    // Plain char may be signed, and then a UTF-8 byte such as 0xD0 would be negative and be
    // escaped as a control key.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(byte));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Conversion comes first, since JsonString passes bytes from 0x20 up through unchanged.
std::string JsonText(std::string_view cp866) { return JsonString(Cp866ToUtf8(cp866)); }

const char* ValueName(RowValue value) {
  switch (value) {
    case RowValue::shown: return "shown";
    case RowValue::typed: return "typed";
    case RowValue::none: break;
  }
  return "none";
}

}  // namespace

std::string MenuListingJson(const std::vector<ListedMenu>& menus) {
  std::string out = "[\n";
  for (std::size_t m = 0; m < menus.size(); ++m) {
    const ListedMenu& menu = menus[m];
    out += "  {\"menu\": " + JsonString(menu.name) + ", \"rows\": [\n";
    for (std::size_t r = 0; r < menu.rows.size(); ++r) {
      const ListedRow& row = menu.rows[r];
      // Code page 866 has one byte per character, so the first byte is a whole key: "3Qq" gives
      // "3". A title row without keys gives an empty string.
      out += "    {\"key\": " + JsonText(row.keys.substr(0, 1)) + ", \"keys\": " + JsonText(row.keys) +
             ", \"item\": " + std::to_string(row.item) + ", \"ru\": " + JsonText(LanguageVariant(row.label, 0)) +
             ", \"en\": " + JsonText(LanguageVariant(row.label, 1)) +
             ", \"value\": \"" + ValueName(row.value) + "\", \"opens\": " + JsonString(row.opens) + "}";
      // JSON allows no comma after the last element; comparing r + 1 also avoids subtracting from
      // an unsigned size.
      out += r + 1 < menu.rows.size() ? ",\n" : "\n";
    }
    out += m + 1 < menus.size() ? "  ]},\n" : "  ]}\n";
  }
  return out + "]\n";
}

}  // namespace loghouse
