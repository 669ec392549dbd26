// Key scripts: a UTF-8 text whose characters and <named> tokens are played as
// the user's input, one token each time the program waits for input.
//
// Every character is the key that types it (line breaks are not keys). Named
// keys: <Enter> <Esc> <Tab> <BS> <Space> <Left> <Right> <Up> <Down>, the Ctrl-
// and Shift- arrows, <PgUp> <PgDn> <Home> <End> <Ctrl-Home> <Ctrl-End>
// <WheelUp> <WheelDown> <Ctrl-A> .. <Ctrl-Z>, and <lt> for "<". Mouse:
// <Move X Y>, <Click X Y>, <RClick X Y>, <MClick X Y> in client pixels.
// <Shot FILE.png> writes what the screen shows; <Size W H> makes the client
// area W x H pixels (1..16384), as a resize of the window; <# text> is a comment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/key_queue.h"

namespace loghouse {

struct ScriptToken {
  enum class Kind { Keys, Move, Click, Shot, Size };
  Kind kind = Kind::Keys;
  std::string keys;                         // Keys: the bytes queued
  int x = 0, y = 0;                         // Move, Click: client pixel; Size: width, height
  MouseButton button = MouseButton::Left;   // Click
  std::string file;                         // Shot: the PNG to write
  int line = 0, column = 0;                 // where the token starts (from 1)
};

// A script checked whole and then read a token at a time as the keys are
// taken: it costs its text and no more, however many tokens it holds.
struct KeyScript {
  std::string text;         // UTF-8
  std::size_t at = 0;       // where the next token starts
  std::size_t lineEnd = 0;  // the end of the line `at` is on
  int line = 1, column = 1;
};

struct KeyScriptResult {
  bool ok = true;
  std::string message;  // "LINE:COLUMN: what is wrong", when not ok
  KeyScript script;
};

// Checks every token of the script, so that a mistake anywhere is said before
// the first key is played; the script is then read from its start.
KeyScriptResult ParseKeyScript(std::string utf8);

// The next token of a checked script, or false at its end.
bool NextScriptToken(KeyScript& script, ScriptToken& token);

// Every token from where the script is to its end (for tests and tools).
std::vector<ScriptToken> RemainingTokens(KeyScript script);

// Reads and parses a script file; the message names the file.
KeyScriptResult ReadKeyScript(const std::string& path);

}  // namespace loghouse
