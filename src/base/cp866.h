// Texts inside the program are bytes of the DOS Cyrillic code page 866.
// Sources are UTF-8; the _cp866 literal converts them while compiling, and the
// run-time converters translate texts that come from outside (files, the keyboard).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace loghouse {

// Unicode code point of every byte 128..255 of code page 866.
inline constexpr std::array<char32_t, 128> kCp866High = {
    U'А', U'Б', U'В', U'Г', U'Д', U'Е', U'Ж', U'З', U'И', U'Й', U'К', U'Л', U'М', U'Н', U'О', U'П',
    U'Р', U'С', U'Т', U'У', U'Ф', U'Х', U'Ц', U'Ч', U'Ш', U'Щ', U'Ъ', U'Ы', U'Ь', U'Э', U'Ю', U'Я',
    U'а', U'б', U'в', U'г', U'д', U'е', U'ж', U'з', U'и', U'й', U'к', U'л', U'м', U'н', U'о', U'п',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'р', U'с', U'т', U'у', U'ф', U'х', U'ц', U'ч', U'ш', U'щ', U'ъ', U'ы', U'ь', U'э', U'ю', U'я',
    U'Ё', U'ё', U'Є', U'є', U'Ї', U'ї', U'Ў', U'ў', U'°', U'∙', U'·', U'√', U'№', U'¤', U'■', U'\u00A0',
};

// The code page 866 byte of a code point, or nothing when the code page lacks it.
constexpr std::optional<unsigned char> Cp866FromCodePoint(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<unsigned char>(codePoint);
  for (std::size_t i = 0; i < kCp866High.size(); ++i)
    if (kCp866High[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

constexpr char32_t CodePointFromCp866(unsigned char byte) {
  return byte < 0x80 ? char32_t(byte) : kCp866High[byte - 0x80];
}

// Decodes one UTF-8 sequence at text[at]; returns the code point and advances
// `at`, or nothing (advancing by one byte) when the bytes are not valid UTF-8.
constexpr std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t extra = 0;
  char32_t codePoint = 0;
  if (lead < 0x80) {
    ++at;
    return char32_t(lead);
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, codePoint = lead & 0x07;
  } else {
    ++at;
    return std::nullopt;
  }
  if (text.size() - at <= extra) {
    ++at;
    return std::nullopt;
  }
  for (std::size_t i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) {
      ++at;
      return std::nullopt;
    }
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  at += extra + 1;
  return codePoint;
}

// A UTF-8 string literal held as code page 866 bytes, built at compile time.
template <std::size_t N>
struct Cp866Literal {
  std::array<char, N + 1> bytes{};
  std::size_t size = 0;
  constexpr std::string_view view() const { return {bytes.data(), size}; }
};

template <std::size_t N>
consteval Cp866Literal<N> ConvertLiteral(const std::array<char, N>& utf8) {
  Cp866Literal<N> literal;
  const std::string_view text(utf8.data(), N);
  std::size_t at = 0;
  while (at < text.size()) {
    const auto codePoint = DecodeUtf8(text, at);
    if (!codePoint) throw "invalid UTF-8 in a text literal";
    const auto byte = Cp866FromCodePoint(*codePoint);
    if (!byte) throw "a character of a text literal is missing from code page 866";
    literal.bytes[literal.size++] = static_cast<char>(*byte);
  }
  return literal;
}

// One converted copy of each distinct literal for the whole program.
template <char... utf8>
struct Cp866Storage {
  static constexpr Cp866Literal<sizeof...(utf8)> value = ConvertLiteral<sizeof...(utf8)>({utf8...});
};

// The literal takes its characters as a template pack (a GNU extension that
// g++ and clang both support) rather than as a class-type template argument,
// which clang 14 crashes on when a std::string is built from the result.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#endif
template <typename Char, Char... utf8>
constexpr std::string_view operator""_cp866() {
  return Cp866Storage<utf8...>::value.view();
}
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// Converts UTF-8 text to code page 866; characters the code page lacks are
// dropped, and so are bytes that are not valid UTF-8.
std::string Utf8ToCp866(std::string_view utf8);

// Converts code page 866 bytes to UTF-8 (for the terminal, file names, window titles).
std::string Cp866ToUtf8(std::string_view cp866);

// True when the bytes are valid UTF-8 and contain at least one multi-byte
// sequence: such text came from an editor that saved it as UTF-8.
bool LooksLikeUtf8(std::string_view bytes);

}  // namespace loghouse
