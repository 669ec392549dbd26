// The introduction page shown after the title screen and by the about entry
// of the information menu, in the interface language (IntroPageLines in
// program/help_texts.h).
#pragma once

#include <array>
#include <string_view>

namespace loghouse {

extern const std::array<std::string_view, 20> kIntroPageLines;  // code page 866, in Russian
inline constexpr std::string_view kTitleText = "Система проектирования деревянных домов";  // UTF-8
inline constexpr float kProgramVersion = 2.1f;
inline constexpr int kProgramYear = 2004;

}  // namespace loghouse
