// The key queue and the translation of input events into key codes.
#include "platform/key_queue.h"

#include <cassert>

#include "base/cp866.h"

namespace loghouse {

// Turns key presses, typed text, clicks and wheel turns into one bounded queue of bytes, which
// TakeKey empties from the front. Everything enters through QueueKey or QueueExtendedKey, and
// these two alone enforce the capacity. This table gives the extended codes of navigation keys;
// both modifiers must match, so Ctrl and Shift held together find no row. Mouse position and
// buttons are kept beside the queue, not in it.
const std::array<KeyDownRow, 20> KeyDownTable = {{
    {NavKey::Left, false, false, 75},    {NavKey::Right, false, false, 77},  {NavKey::Up, false, false, 72},
    {NavKey::Down, false, false, 80},    {NavKey::Left, true, false, 115},   {NavKey::Right, true, false, 116},
    {NavKey::Up, true, false, 141},      {NavKey::Down, true, false, 145},   {NavKey::Left, false, true, 155},
    {NavKey::Right, false, true, 157},   {NavKey::Up, false, true, 152},     {NavKey::Down, false, true, 160},
    {NavKey::PageUp, false, false, 73},  {NavKey::PageDown, false, false, 81}, {NavKey::Key11, false, false, 173},
    {NavKey::Clear, false, false, 181},  {NavKey::Home, false, false, 71},   {NavKey::End, false, false, 79},
    {NavKey::Home, true, false, 119},    {NavKey::End, true, false, 117},
}};

void QueueKey(InputState& input, unsigned char key) {
  assert(key != 0 && "a 0 starts a two-byte key: QueueExtendedKey");
  if (input.keyQueue.size() + 1 > kKeyQueueCapacity) return;
  input.keyQueue.push_back(key);
}

void QueueExtendedKey(InputState& input, unsigned char code) {
  // Room for both bytes is checked before either is added: with 1023 bytes queued, a one-byte key
  // still fits but this one is dropped whole.
  if (input.keyQueue.size() + 2 > kKeyQueueCapacity) return;
  input.keyQueue.push_back(0);
  input.keyQueue.push_back(code);
}

void QueueKeyStream(InputState& input, std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte != 0) {
      QueueKey(input, byte);
    } else if (at + 1 < bytes.size()) {
      // Steps over the code as well, so that the loop does not take it for a key of its own.
      QueueExtendedKey(input, static_cast<unsigned char>(bytes[++at]));
    }
  }
}

// Hands out bytes, not keys: after a 0 the caller must take once more to get the code. An empty
// queue gives nullopt, which is distinct from that 0.
std::optional<unsigned char> TakeKey(InputState& input) {
  if (input.keyQueue.empty()) return std::nullopt;
  const unsigned char key = input.keyQueue.front();
  input.keyQueue.pop_front();
  return key;
}

std::optional<unsigned char> LookUpKeyDown(NavKey key, bool ctrl, bool shift) {
  for (const KeyDownRow& row : KeyDownTable)
    if (row.key == key && row.ctrl == ctrl && row.shift == shift) return row.code;
  return std::nullopt;
}

void QueueNavKey(InputState& input, NavKey key, bool ctrl, bool shift) {
  const auto code = LookUpKeyDown(key, ctrl, shift);
  if (code) QueueExtendedKey(input, *code);
}

void QueueCtrlLetter(InputState& input, char letter) {
  assert(letter >= 'A' && letter <= 'Z');
  // 'C' gives 67 - 65 + 1 = 3; a lower-case letter would fall outside 1..26.
  QueueKey(input, static_cast<unsigned char>(letter - 'A' + 1));
}

void QueueTypedText(InputState& input, std::string_view utf8) {
  std::size_t at = 0;
  while (at < utf8.size()) {
    // DecodeUtf8 has to move `at` forward even when it fails, or the `continue` below would repeat
    // forever.
    const auto codePoint = DecodeUtf8(utf8, at);
    if (!codePoint || *codePoint < 32 || *codePoint == 127) continue;
    if (const auto byte = Cp866FromCodePoint(*codePoint)) QueueKey(input, *byte);
  }
}

void MouseMoved(InputState& input, int x, int y) {
  input.mouseX = x;
  input.mouseY = y;
  // The button state of a press lasts until the next move clears it.
  input.mouseButtons = 0;
}

void MouseButtonPressed(InputState& input, MouseButton button, int x, int y, bool alone) {
  switch (button) {
    case MouseButton::Left:
      // Position and button are set even when the queue is full and the key itself is dropped.
      input.mouseX = x, input.mouseY = y, input.mouseButtons = 1;
      QueueKey(input, keys::kSpace);
      break;
    case MouseButton::Right:
      input.mouseX = x, input.mouseY = y, input.mouseButtons = 2;
      QueueKey(input, keys::kEnter);
      break;
    case MouseButton::Middle:
      // Leaves mouse position and button state untouched.
      if (alone) QueueKey(input, 'B');
      break;
  }
}

void WheelTurned(InputState& input, int direction) {
  if (direction == 0) return;
  // Only the sign matters: a direction of 3 still queues one key.
  QueueExtendedKey(input, direction > 0 ? keys::kWheelForward : keys::kWheelBack);
}

}  // namespace loghouse
