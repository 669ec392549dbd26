// Fuzz target of the key-script parser: no input may crash it, and what it
// gives back holds together: a refused script has no tokens and a message
// that starts with its line and column; an accepted one has tokens in the
// order of the text, each of the kind its fields say.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/key_script.h"

namespace {

using namespace loghouse;

void Require(bool condition) {
  if (!condition) std::abort();
}

bool StartsWithPlace(const std::string& message) {
  // "LINE:COLUMN: ", both from 1.
  std::size_t at = 0;
  for (int part = 0; part < 2; ++part) {
    const std::size_t digits = at;
    while (at < message.size() && message[at] >= '0' && message[at] <= '9') ++at;
    if (at == digits || message[digits] == '0' || at >= message.size() || message[at] != ':') return false;
    ++at;
  }
  return at < message.size() && message[at] == ' ';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const KeyScriptResult result = ParseKeyScript(std::string(text));
  if (!result.ok) {
    Require(RemainingTokens(result.script).empty());
    Require(StartsWithPlace(result.message));
    return 0;
  }
  int line = 1, column = 0;
  const std::vector<ScriptToken> tokens = RemainingTokens(result.script);
  for (const ScriptToken& token : tokens) {
    Require(token.line > line || (token.line == line && token.column > column));
    Require(token.line >= 1 && token.column >= 1);
    line = token.line, column = token.column;
    switch (token.kind) {
      case ScriptToken::Kind::Keys:
        Require(!token.keys.empty() && token.keys.size() <= 2);
        break;
      case ScriptToken::Kind::Move:
      case ScriptToken::Kind::Click:
        Require(token.x >= 0 && token.y >= 0);
        break;
      case ScriptToken::Kind::Shot:
        Require(!token.file.empty() && token.file.front() != ' ' && token.file.back() != ' ');
        break;
      case ScriptToken::Kind::Size:
        Require(token.x >= 1 && token.y >= 1 && token.x <= 16384 && token.y <= 16384);
        break;
    }
  }
  // A line break between two scripts only starts a new line.
  const std::string twice = std::string(text) + "\n" + std::string(text);
  const KeyScriptResult again = ParseKeyScript(twice);
  Require(again.ok && RemainingTokens(again.script).size() == 2 * tokens.size());
  return 0;
}
