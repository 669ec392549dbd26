// Key codes of the key stream: typed characters as their code, navigation keys
// as 0 followed by an extended code. Code that handles a whole key holds an
// extended key as kExtended + code.
#pragma once

namespace loghouse {

inline constexpr int kExtended = 256;
inline constexpr bool IsExtendedKey(int key) { return key >= kExtended; }
inline constexpr int ExtendedCode(int key) { return key - kExtended; }
inline constexpr int Extended(int code) { return kExtended + code; }

inline constexpr int kKeyCtrlB = 2, kKeyCtrlD = 4, kKeyTab = 9, kKeyEnter = 13, kKeyCtrlN = 14,
                     kKeyCtrlQ = 17, kKeyCtrlR = 18, kKeyCtrlV = 22, kKeyEsc = 27;

// Extended codes.
inline constexpr int kKeyLeft = 75, kKeyRight = 77, kKeyUp = 72, kKeyDown = 80;
inline constexpr int kKeyCtrlLeft = 115, kKeyCtrlRight = 116, kKeyCtrlUp = 141, kKeyCtrlDown = 145;
inline constexpr int kKeyShiftLeft = 155, kKeyShiftRight = 157, kKeyShiftUp = 152,
                     kKeyShiftDown = 160;
inline constexpr int kKeyPgUp = 73, kKeyPgDn = 81, kKeyWheelForward = 173, kKeyWheelBack = 181;
inline constexpr int kKeyHome = 71, kKeyEnd = 79;

}  // namespace loghouse
