// Keys. The key stream carries one byte per typed character and two for a
// navigation key: 0, then its extended code. Code that handles whole keys
// holds a navigation key as Extended(code), above every byte. The constants
// name the control characters and the extended codes the program knows.
#pragma once

namespace loghouse {

// A whole key: a byte 0..255, or Extended(code) for a navigation key.
using Key = int;

inline constexpr Key kExtendedBase = 256;
inline constexpr bool IsExtendedKey(Key key) { return key >= kExtendedBase; }
inline constexpr int ExtendedCode(Key key) { return key - kExtendedBase; }
inline constexpr Key Extended(int code) { return kExtendedBase + code; }

namespace keys {
// The byte that announces an extended code in the key stream.
inline constexpr Key kExtendedPrefix = 0;
// Control characters and Space.
inline constexpr Key kCtrlA = 1, kCtrlB = 2, kCtrlD = 4, kCtrlE = 5, kCtrlG = 7, kBackspace = 8,
                     kTab = 9, kCtrlK = 11, kCtrlL = 12, kEnter = 13, kCtrlN = 14, kCtrlQ = 17,
                     kCtrlR = 18, kCtrlV = 22, kCtrlY = 25, kCtrlZ = 26, kEsc = 27, kSpace = 32;
// Extended codes, as they follow the prefix.
inline constexpr Key kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79,
                     kDown = 80, kPgDn = 81, kZoomIn = 41, kZoomOut = 40;
inline constexpr Key kCtrlLeft = 115, kCtrlRight = 116, kCtrlHome = 119, kCtrlUp = 141,
                     kCtrlDown = 145;
inline constexpr Key kShiftUp = 152, kShiftLeft = 155, kShiftRight = 157, kShiftDown = 160;
inline constexpr Key kWheelForward = 173, kWheelBack = 181;
}  // namespace keys

}  // namespace loghouse
