// Parsing of key scripts into the tokens the platform plays.
#include "platform/key_script.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "base/cp866.h"

namespace loghouse {

namespace {

// Turns the text of a key script into a list of tokens, each holding key bytes, a mouse action, a
// size or a shot. ReadKeyScript loads the file and hands its text to ParseKeyScript, which walks
// it character by character and passes what stands between "<" and ">" to ParseBracketed. The
// first error ends the parse, empties the token list and reports line and column. Tokens own
// copies of their strings, so the text may be freed afterwards.
struct NamedKey {
  std::string_view name;
  // Two-byte keys begin with a 0, so their literals need the sv suffix; without it the view would
  // end at that 0 and be empty.
  std::string_view keys;
};

using namespace std::string_view_literals;

// Named keys and the bytes they queue.
constexpr std::array<NamedKey, 26> kNamedKeys = {{
    {"Enter", "\r"},
    {"Esc", "\x1b"},
    {"Tab", "\t"},
    {"BS", "\b"},
    {"Space", " "},
    {"lt", "<"},
    {"Left", "\0\x4b"sv},
    {"Right", "\0\x4d"sv},
    {"Up", "\0\x48"sv},
    {"Down", "\0\x50"sv},
    {"Ctrl-Left", "\0\x73"sv},
    {"Ctrl-Right", "\0\x74"sv},
    {"Ctrl-Up", "\0\x8d"sv},
    {"Ctrl-Down", "\0\x91"sv},
    {"Shift-Left", "\0\x9b"sv},
    {"Shift-Right", "\0\x9d"sv},
    {"Shift-Up", "\0\x98"sv},
    {"Shift-Down", "\0\xa0"sv},
    {"PgUp", "\0\x49"sv},
    {"PgDn", "\0\x51"sv},
    {"Home", "\0\x47"sv},
    {"End", "\0\x4f"sv},
    {"Ctrl-Home", "\0\x77"sv},
    {"Ctrl-End", "\0\x75"sv},
    {"WheelUp", "\0\xad"sv},
    {"WheelDown", "\0\xb5"sv},
}};

std::optional<std::string> NamedKeyBytes(std::string_view name) {
  for (const NamedKey& key : kNamedKeys)
    if (key.name == name) return std::string(key.keys);
  // The length test keeps longer names such as Ctrl-Home out. Ctrl-Z gives 26, and Ctrl-M gives
  // 13, the same byte as Enter.
  if (name.size() == 6 && name.substr(0, 5) == "Ctrl-" && name[5] >= 'A' && name[5] <= 'Z')
    return std::string(1, char(name[5] - 'A' + 1));
  return std::nullopt;
}

// Accepts a whole non-negative decimal number and nothing else: "12a", "+5", "-3", an empty text
// and a value too large for int all give nullopt.
std::optional<int> ParseCoordinate(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// Only spaces separate words, and runs of them yield no empty words: " 10  20 " gives "10" and
// "20". The views point into `text`, which must outlive them.
std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at] == ' ') ++at;
    const std::size_t start = at;
    while (at < text.size() && text[at] != ' ') ++at;
    if (at > start) words.push_back(text.substr(start, at - start));
  }
  return words;
}

// The token written inside "<" and ">"; false when it is unknown.
bool ParseBracketed(std::string_view body, ScriptToken& token) {
  // The token stays at its defaults here, so the caller has to test for "#" itself before storing
  // it.
  if (!body.empty() && body[0] == '#') return true;  // comment; the caller drops it
  // The whole body must match a name exactly, including case, so "Enter" followed by a space is
  // unknown.
  if (const auto keys = NamedKeyBytes(body)) {
    token.kind = ScriptToken::Kind::Keys;
    token.keys = *keys;
    return true;
  }
  const std::vector<std::string_view> words = SplitWords(body);
  if (words.empty()) return false;
  if (words[0] == "Shot" && body.size() > 5 && body[4] == ' ') {
    token.kind = ScriptToken::Kind::Shot;
    // Cut from the body rather than from the words, so that spaces inside a name survive: "Shot my
    // file.png" gives "my file.png".
    std::string_view name = body.substr(5);  // spaces around the name are not part of it
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    // Reached when only spaces follow, as in "Shot" with two spaces after it.
    if (name.empty()) return false;  // a shot needs a file to write
    token.file = std::string(name);
    return true;
  }
  struct MouseWord {
    std::string_view word;
    ScriptToken::Kind kind;
    MouseButton button;
  };
  constexpr MouseWord kMouseWords[] = {{"Move", ScriptToken::Kind::Move, MouseButton::Left},
                                       {"Click", ScriptToken::Kind::Click, MouseButton::Left},
                                       {"RClick", ScriptToken::Kind::Click, MouseButton::Right},
                                       {"MClick", ScriptToken::Kind::Click, MouseButton::Middle}};
  if (words[0] == "Size") {
    if (words.size() != 3) return false;
    const auto width = ParseCoordinate(words[1]), height = ParseCoordinate(words[2]);
    constexpr int kLargest = 16384;  // as --size allows
    // ParseCoordinate lets 0 through, so the lower bound is tested here. The empty results come
    // first because the other tests dereference them.
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargest || *height > kLargest) return false;
    token.kind = ScriptToken::Kind::Size;
    token.x = *width;
    token.y = *height;
    return true;
  }
  for (const MouseWord& mouse : kMouseWords) {
    if (words[0] != mouse.word) continue;
    // Exactly a word and two coordinates; a missing or extra word makes the token unknown.
    if (words.size() != 3) return false;
    const auto x = ParseCoordinate(words[1]), y = ParseCoordinate(words[2]);
    if (!x || !y) return false;
    token.kind = mouse.kind;
    token.button = mouse.button;
    token.x = *x;
    token.y = *y;
    return true;
  }
  return false;
}

// Gives a prefix such as "3:7: ", to which the caller appends the reason.
std::string Where(int line, int column) { return std::to_string(line) + ":" + std::to_string(column) + ": "; }

enum class Scan { token, end, error };

// The end of the line that starts at `from`. It is found once per line:
// looking for it from every "<" would make a long line cost its length squared.
std::size_t LineEnd(std::string_view text, std::size_t from) {
  const std::size_t end = text.find('\n', from);
  return end == std::string_view::npos ? text.size() : end;
}

// The script at its first token.
void Rewind(KeyScript& s) {
  s.at = 0, s.line = 1, s.column = 1;
  s.lineEnd = LineEnd(s.text, 0);
}

// Reads the token at the script's place and moves past it; comments and line
// breaks are skipped. On a mistake `error` says what, at the place it starts.
Scan ScanToken(KeyScript& s, ScriptToken& token, std::string& error) {
  const std::string_view utf8 = s.text;
  while (s.at < utf8.size()) {
    const char c = utf8[s.at];
    if (c == '\n') {
      ++s.at, ++s.line, s.column = 1;
      s.lineEnd = LineEnd(utf8, s.at);
      continue;
    }
    if (c == '\r') {
      ++s.at;
      continue;
    }
    token = ScriptToken{};
    token.line = s.line;
    token.column = s.column;
    if (c == '<') {
      const std::size_t inLine = utf8.substr(s.at + 1, s.lineEnd - s.at - 1).find('>');
      if (inLine == std::string_view::npos) {
        error = Where(s.line, s.column) + "unclosed token \"<\" (write <lt> for a \"<\" key)";
        return Scan::error;
      }
      const std::size_t close = s.at + 1 + inLine;
      const std::string_view body = utf8.substr(s.at + 1, close - s.at - 1);
      if (!ParseBracketed(body, token)) {
        error = Where(s.line, s.column) + "unknown token <" + std::string(body) + ">";
        return Scan::error;
      }
      std::size_t count = 0;  // columns count characters, not bytes
      for (std::size_t i = s.at; i <= close;) DecodeUtf8(utf8, i), ++count;
      s.column += int(count);
      s.at = close + 1;
      if (!body.empty() && body[0] == '#') continue;
      return Scan::token;
    }
    const auto codePoint = DecodeUtf8(utf8, s.at);
    if (!codePoint) {
      error = Where(s.line, s.column) + "bytes that are not UTF-8";
      return Scan::error;
    }
    const auto byte = Cp866FromCodePoint(*codePoint);
    if (!byte) {
      error = Where(s.line, s.column) + "a character that no key types in code page 866";
      return Scan::error;
    }
    token.keys = std::string(1, char(*byte));
    ++s.column;
    return Scan::token;
  }
  return Scan::end;
}

}  // namespace

KeyScriptResult ParseKeyScript(std::string utf8) {
  KeyScriptResult result;
  result.script.text = std::move(utf8);
  // One pass over the whole script that keeps nothing but the first mistake.
  KeyScript& s = result.script;
  Rewind(s);
  ScriptToken token;
  std::string error;
  for (;;) {
    const Scan scan = ScanToken(s, token, error);
    if (scan == Scan::end) break;
    if (scan == Scan::error) {
      result.ok = false;
      result.message = std::move(error);
      s = KeyScript{};
      return result;
    }
  }
  // Played from the start again.
  Rewind(s);
  return result;
}

bool NextScriptToken(KeyScript& script, ScriptToken& token) {
  std::string error;
  return ScanToken(script, token, error) == Scan::token;
}

std::vector<ScriptToken> RemainingTokens(KeyScript script) {
  std::vector<ScriptToken> tokens;
  ScriptToken token;
  while (NextScriptToken(script, token)) tokens.push_back(token);
  return tokens;
}

KeyScriptResult ReadKeyScript(const std::string& path) {
  // A directory opens as a stream on Linux and reads as nothing: refuse it
  // like a file that does not open, rather than play an empty script.
  std::error_code error;
  std::ifstream file(path, std::ios::binary);
  std::string text;
  if (file && !std::filesystem::is_directory(path, error))
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  if (!file.is_open() || std::filesystem::is_directory(path, error) || file.bad()) {
    KeyScriptResult result;
    result.ok = false;
    result.message = path + ": cannot read the key script";
    return result;
  }
  KeyScriptResult result = ParseKeyScript(std::move(text));
  if (!result.ok) result.message = path + ":" + result.message;
  return result;
}

}  // namespace loghouse
