// The key stream: KeyDownTable, Ctrl letters, typed text in code page 866,
// mouse buttons and wheel, and a full queue, which drops whole keys.
#include "platform/key_queue.h"

#include <gtest/gtest.h>

#include <string>

namespace loghouse {
namespace {

// Feeds keys, typed text and mouse events into a new InputState and compares the bytes that end up
// in its keyQueue. A plain key is one byte and an extended key is a 0 followed by its code, so the
// stream can be read only while those two bytes stay together. The later tests fill the queue up
// to kKeyQueueCapacity and check that no pair is split there, reading it back with TakeKey where
// the order matters.
std::string Queued(const InputState& input) { return std::string(input.keyQueue.begin(), input.keyQueue.end()); }

// The 0 is made by count, because a "\0" literal would convert to an empty string.
std::string Extended(int code) { return std::string(1, '\0') + char(code); }

struct NavCase {
  NavKey key;
  bool ctrl, shift;
  int code;  // -1: nothing is queued
};

class NavKeyTest : public testing::TestWithParam<NavCase> {};

// "CtrlShiftPageUp".
std::string NavCaseName(const testing::TestParamInfo<NavCase>& info) {
  // Indexed by the value of the NavKey, so the order here must follow the enum.
  static const char* const kNames[] = {"Left", "Right", "Up", "Down", "PageUp", "PageDown", "Key11", "Clear",
                                       "Home", "End"};
  const NavCase& c = info.param;
  // GoogleTest needs a different name for each case of a suite. The prefixes keep Left, CtrlLeft
  // and ShiftLeft apart.
  return std::string(c.ctrl ? "Ctrl" : "") + (c.shift ? "Shift" : "") + kNames[int(c.key)];
}

TEST_P(NavKeyTest, QueuesZeroAndTheExtendedCodeOnlyForAnExactMatch) {
  const NavCase& c = GetParam();
  InputState input;
  QueueNavKey(input, c.key, c.ctrl, c.shift);
  EXPECT_EQ(Queued(input), c.code < 0 ? std::string() : Extended(c.code));
}

INSTANTIATE_TEST_SUITE_P(
    KeyDownTableRows, NavKeyTest,
    testing::Values(NavCase{NavKey::Left, false, false, 75}, NavCase{NavKey::Right, false, false, 77},
                    NavCase{NavKey::Up, false, false, 72}, NavCase{NavKey::Down, false, false, 80},
                    NavCase{NavKey::Left, true, false, 115}, NavCase{NavKey::Right, true, false, 116},
                    NavCase{NavKey::Up, true, false, 141}, NavCase{NavKey::Down, true, false, 145},
                    NavCase{NavKey::Left, false, true, 155}, NavCase{NavKey::Right, false, true, 157},
                    NavCase{NavKey::Up, false, true, 152}, NavCase{NavKey::Down, false, true, 160},
                    NavCase{NavKey::PageUp, false, false, 73}, NavCase{NavKey::PageDown, false, false, 81},
                    NavCase{NavKey::Key11, false, false, 173}, NavCase{NavKey::Clear, false, false, 181},
                    NavCase{NavKey::Home, false, false, 71}, NavCase{NavKey::End, false, false, 79},
                    NavCase{NavKey::Home, true, false, 119}, NavCase{NavKey::End, true, false, 117}),
    NavCaseName);

// A modifier without a row of its own is not ignored: Ctrl with PageUp queues nothing, not the
// plain 73. Left has a row for Ctrl and one for Shift, but none for both together.
INSTANTIATE_TEST_SUITE_P(
    NoMatch, NavKeyTest,
    testing::Values(NavCase{NavKey::Left, true, true, -1}, NavCase{NavKey::Up, true, true, -1},
                    NavCase{NavKey::PageUp, true, false, -1}, NavCase{NavKey::PageDown, false, true, -1},
                    NavCase{NavKey::Home, false, true, -1}, NavCase{NavKey::End, true, true, -1},
                    NavCase{NavKey::Clear, true, false, -1}),
    NavCaseName);

TEST(KeyDownTable, HasTwentyDistinctRows) {
  EXPECT_EQ(KeyDownTable.size(), 20u);
  // j starts after i, so each pair is compared once, 190 pairs for 20 rows. Two equal rows would
  // give one key press two codes.
  for (std::size_t i = 0; i < KeyDownTable.size(); ++i)
    for (std::size_t j = i + 1; j < KeyDownTable.size(); ++j) {
      const KeyDownRow &a = KeyDownTable[i], &b = KeyDownTable[j];
      EXPECT_FALSE(a.key == b.key && a.ctrl == b.ctrl && a.shift == b.shift) << i << " " << j;
    }
}

TEST(CtrlLetters, AreOneToTwentySix) {
  InputState input;
  for (char letter = 'A'; letter <= 'Z'; ++letter) QueueCtrlLetter(input, letter);
  ASSERT_EQ(input.keyQueue.size(), 26u);
  for (int i = 0; i < 26; ++i) EXPECT_EQ(input.keyQueue[std::size_t(i)], i + 1);
}

TEST(TypedText, BecomesCodePage866) {
  InputState input;
  // Six characters become six bytes, though all but the A and the space take several bytes in
  // UTF-8.
  QueueTypedText(input, "Aя Ёё№");
  EXPECT_EQ(Queued(input), "A\xEF \xF0\xF1\xFC");
}

TEST(TypedText, CharactersTheCodePageLacksAndControlsAreDropped) {
  InputState input;
  // The literal is split after \x7F because a following b would be read as one more hex digit of
  // the escape.
  QueueTypedText(input, "€a\x01\x7F" "b\xFF" "ü");
  EXPECT_EQ(Queued(input), "ab");
}

TEST(Mouse, ButtonsQueueSpaceEnterAndBAndKeepThePosition) {
  InputState input;
  MouseButtonPressed(input, MouseButton::Left, 10, 20);
  EXPECT_EQ(input.mouseButtons, 1);
  MouseButtonPressed(input, MouseButton::Left, 11, 21);  // the double click queues a second Space
  MouseButtonPressed(input, MouseButton::Right, 30, 40);
  EXPECT_EQ(input.mouseButtons, 2);
  EXPECT_EQ(input.mouseX, 30);
  EXPECT_EQ(input.mouseY, 40);
  MouseButtonPressed(input, MouseButton::Middle, 50, 60);
  // With alone false the press queues nothing, so two middle presses leave a single B.
  MouseButtonPressed(input, MouseButton::Middle, 50, 60, /*alone=*/false);
  EXPECT_EQ(input.mouseX, 30);  // the middle button does not move the stored position
  EXPECT_EQ(Queued(input), "  \rB");
  MouseMoved(input, 5, 6);
  EXPECT_EQ(input.mouseButtons, 0);
  EXPECT_EQ(input.mouseX, 5);
}

TEST(Mouse, WheelForwardAndBack) {
  InputState input;
  WheelTurned(input, 1);
  // Only the sign counts: a turn of -3 queues one 181, not three.
  WheelTurned(input, -3);
  WheelTurned(input, 0);
  EXPECT_EQ(Queued(input), Extended(173) + Extended(181));
}

// Reads the queue key by key; every 0 must be followed by its code.
struct WholeKeys {
  int single = 0, extended = 0;
  bool whole = true;
  std::string codes;  // the extended codes in order
};

WholeKeys ReadWholeKeys(InputState& input) {
  WholeKeys keys;
  // The loop tests whether a byte is there, not its value, so the 0 that begins an extended key
  // does not end it. The queue is empty afterwards.
  while (const auto key = TakeKey(input)) {
    if (*key != 0) {
      ++keys.single;
      continue;
    }
    const auto code = TakeKey(input);
    if (!code) {
      keys.whole = false;
      break;
    }
    ++keys.extended;
    keys.codes += char(*code);
  }
  return keys;
}

TEST(KeyQueue, AFloodOfTwoByteKeysKeepsTheOldestWholeKeys) {
  InputState input;
  // 2000 keys of two bytes are 4000 bytes, far more than fits. The 512 pairs read back below fill
  // 1024 bytes.
  for (std::size_t i = 0; i < 2000; ++i) {
    const KeyDownRow& row = KeyDownTable[i % KeyDownTable.size()];
    QueueNavKey(input, row.key, row.ctrl, row.shift);
  }
  // The queue is already full of whole pairs, so this byte is dropped and no single key is read
  // back.
  QueueKey(input, 'a');  // one byte more: an odd stream
  EXPECT_EQ(input.keyQueue.size(), kKeyQueueCapacity);
  const WholeKeys keys = ReadWholeKeys(input);
  EXPECT_TRUE(keys.whole);
  EXPECT_EQ(keys.single, 0);
  ASSERT_EQ(keys.extended, 512);
  // Key i must still be the i-th one queued: key 511 comes from row 11 of the 20. Had the queue
  // dropped old keys to make space, the rows would be shifted.
  for (std::size_t i = 0; i < 512; ++i)
    ASSERT_EQ(static_cast<unsigned char>(keys.codes[i]), KeyDownTable[i % KeyDownTable.size()].code) << i;
}

TEST(KeyQueue, ATwoByteKeyThatDoesNotFitIsDroppedWholeAndAOneByteKeyStillFits) {
  InputState input;
  // Stops one byte short of the capacity, which leaves space for a plain key but not for a pair.
  for (std::size_t i = 0; i + 1 < kKeyQueueCapacity; ++i) QueueKey(input, static_cast<unsigned char>('a' + i % 26));
  // The wheel and the key stream are two ways to queue a pair, and both must leave the size as it
  // was.
  WheelTurned(input, 1);
  QueueKeyStream(input, std::string("\0K", 2));
  EXPECT_EQ(input.keyQueue.size(), kKeyQueueCapacity - 1);
  QueueKey(input, 'z');
  QueueKey(input, 'y');  // full: the newest key is the one dropped
  EXPECT_EQ(input.keyQueue.size(), kKeyQueueCapacity);
  EXPECT_EQ(input.keyQueue.front(), 'a');
  EXPECT_EQ(input.keyQueue.back(), 'z');
  InputState empty;
  EXPECT_EQ(TakeKey(empty), std::nullopt);
}

TEST(KeyQueue, AKeyStreamIsQueuedKeyByKey) {
  InputState input;
  // The length is given because the text holds zeros, and a plain literal would end at the first
  // one. The five bytes are a, the pair 0 M, b, and a 0 alone.
  QueueKeyStream(input, std::string("a\0M" "b\0", 5));  // a trailing 0 has no code: no key
  EXPECT_EQ(Queued(input), std::string("a\0M" "b", 4));
  // Space for one byte only: the two-byte key is dropped, not its 0 kept.
  InputState nearlyFull;
  for (std::size_t i = 0; i + 1 < kKeyQueueCapacity; ++i) QueueKey(nearlyFull, 'q');
  // Dropping the pair does not end the stream: the c after it still takes the last free byte.
  QueueKeyStream(nearlyFull, std::string("\0K" "c", 3));
  EXPECT_EQ(nearlyFull.keyQueue.size(), kKeyQueueCapacity);
  EXPECT_EQ(nearlyFull.keyQueue.back(), 'c');
  const WholeKeys keys = ReadWholeKeys(nearlyFull);
  EXPECT_TRUE(keys.whole);
  EXPECT_EQ(keys.extended, 0);
}

}  // namespace
}  // namespace loghouse
