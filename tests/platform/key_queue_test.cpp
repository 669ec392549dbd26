// The key stream: KeyDownTable, Ctrl letters, typed text in code page 866,
// mouse buttons and wheel, and the queue's overflow.
#include "platform/key_queue.h"

#include <gtest/gtest.h>

#include <string>

namespace loghouse {
namespace {

std::string Queued(const InputState& input) { return std::string(input.keyQueue.begin(), input.keyQueue.end()); }

std::string Extended(int code) { return std::string(1, '\0') + char(code); }

struct NavCase {
  NavKey key;
  bool ctrl, shift;
  int code;  // -1: nothing is queued
};

class NavKeyTest : public testing::TestWithParam<NavCase> {};

// "CtrlShiftPageUp".
std::string NavCaseName(const testing::TestParamInfo<NavCase>& info) {
  static const char* const kNames[] = {"Left", "Right", "Up", "Down", "PageUp", "PageDown", "Key11", "Clear",
                                       "Home", "End"};
  const NavCase& c = info.param;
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

INSTANTIATE_TEST_SUITE_P(
    NoMatch, NavKeyTest,
    testing::Values(NavCase{NavKey::Left, true, true, -1}, NavCase{NavKey::Up, true, true, -1},
                    NavCase{NavKey::PageUp, true, false, -1}, NavCase{NavKey::PageDown, false, true, -1},
                    NavCase{NavKey::Home, false, true, -1}, NavCase{NavKey::End, true, true, -1},
                    NavCase{NavKey::Clear, true, false, -1}),
    NavCaseName);

TEST(KeyDownTable, HasTwentyDistinctRows) {
  EXPECT_EQ(KeyDownTable.size(), 20u);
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
  QueueTypedText(input, "Aя Ёё№");
  EXPECT_EQ(Queued(input), "A\xEF \xF0\xF1\xFC");
}

TEST(TypedText, CharactersTheCodePageLacksAndControlsAreDropped) {
  InputState input;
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
  WheelTurned(input, -3);
  WheelTurned(input, 0);
  EXPECT_EQ(Queued(input), Extended(173) + Extended(181));
}

TEST(KeyQueue, AFullQueueDropsItsOldestKey) {
  InputState input;
  for (std::size_t i = 0; i < kKeyQueueCapacity; ++i) QueueKey(input, static_cast<unsigned char>(i % 251));
  ASSERT_EQ(input.keyQueue.size(), 1024u);
  QueueKey(input, 'z');
  EXPECT_EQ(input.keyQueue.size(), 1024u);
  EXPECT_EQ(TakeKey(input), 1);  // the second key typed
  EXPECT_EQ(input.keyQueue.back(), 'z');
  InputState empty;
  EXPECT_EQ(TakeKey(empty), std::nullopt);
}

}  // namespace
}  // namespace loghouse
