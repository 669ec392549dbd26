// The keyboard as a stream of bytes: the key queue, the mouse state, and the
// translation of key presses, typed text, clicks and the wheel into key codes.
//
// Typed characters arrive as their code page 866 code; navigation keys and the
// wheel as the byte 0 followed by an extended code; Ctrl-A .. Ctrl-Z as 1 .. 26;
// Backspace, Tab, Enter and Esc as 8, 9, 13 and 27. The left button queues
// Space, the right button Enter, the middle button "B".
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>

#include "base/keys.h"

namespace loghouse {

inline constexpr std::size_t kKeyQueueCapacity = 1024;


struct InputState {
  std::deque<unsigned char> keyQueue;  // KeyQueue, oldest first; its size is KeyCount
  int mouseX = 0, mouseY = 0;          // MouseX, MouseY: last position in client pixels
  int mouseButtons = 0;                // MouseButtons: 0 after a move, 1 left press, 2 right press
  bool sizeChanged = false;            // the client area changed size; not yet told to the program
};

// The keys that produce an extended code when pressed.
enum class NavKey { Left, Right, Up, Down, PageUp, PageDown, Key11, Clear, Home, End };

struct KeyDownRow {
  NavKey key;
  bool ctrl, shift;  // the Ctrl and Shift keys must be held exactly so
  unsigned char code;
};

extern const std::array<KeyDownRow, 20> KeyDownTable;

enum class MouseButton { Left, Right, Middle };

// Keys are queued whole: a key that does not fit in the queue is dropped (the
// newest, as a keyboard buffer drops it), so that a two-byte key never loses
// its 0 and turns into a letter.

// Appends a one-byte key (1..255).
void QueueKey(InputState& input, unsigned char key);
// Appends the two-byte key 0, `code`.
void QueueExtendedKey(InputState& input, unsigned char code);
// Appends a run of the key stream key by key; a 0 and the byte after it are
// one key, and a 0 at the end without its code is no key.
void QueueKeyStream(InputState& input, std::string_view bytes);
// Removes and returns the oldest byte, if any.
std::optional<unsigned char> TakeKey(InputState& input);

// The extended code of a key press, when a row of KeyDownTable matches.
std::optional<unsigned char> LookUpKeyDown(NavKey key, bool ctrl, bool shift);
// Queues 0 and the extended code when a row of KeyDownTable matches.
void QueueNavKey(InputState& input, NavKey key, bool ctrl, bool shift);
// Queues Ctrl and a letter 'A'..'Z' as 1..26.
void QueueCtrlLetter(InputState& input, char letter);
// Queues typed text given in UTF-8 as code page 866 codes; characters the code
// page lacks and control characters are dropped.
void QueueTypedText(InputState& input, std::string_view utf8);

void MouseMoved(InputState& input, int x, int y);
// A press of a button at (x, y); `alone` says that no other button, Shift or
// Ctrl is held (the middle button counts only then).
void MouseButtonPressed(InputState& input, MouseButton button, int x, int y, bool alone = true);
// The wheel: forward (direction > 0) queues 0, 173; back (< 0) queues 0, 181.
void WheelTurned(InputState& input, int direction);

}  // namespace loghouse
