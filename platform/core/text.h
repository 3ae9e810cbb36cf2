#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

/// Text, always in UTF-8.
using WString = std::string;

namespace platform {

/// The characters that separate words, in every locale.
constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// Like sprintf, but numbers look the same in every locale.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

std::string_view SkipSpace(std::string_view text);

/// Removes the first word from `text` and returns it; empty if there is none.
std::string_view TakeWord(std::string_view& text);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// `text` with blanks for its line ends, fit for one line of a file.
std::string OneLine(std::string_view text);

/// Whether `c` is a byte of a character other than its first.
constexpr bool ContinuesCharacter(char c) { return (c & 0xC0) == 0x80; }

/// The longest start of `text` that has at most `bytes` bytes and splits no character.
constexpr std::string_view Truncate(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  constexpr std::size_t kLongestTail = 3;
  const auto continues = [&](std::size_t at) { return ContinuesCharacter(text[at]); };
  std::size_t end = bytes;
  while (end > 0 && bytes - end < kLongestTail && continues(end)) --end;
  return text.substr(0, continues(end) ? bytes : end);
}

/// What `text` says of each item, with `separator` in between.
template <class Items, class Text>
std::string Joined(const Items& items, std::string_view separator, Text text) {
  std::string joined;
  std::string_view before;
  for (const auto& item : items) {
    joined.append(before).append(text(item));
    before = separator;
  }
  return joined;
}

/// Integers, with `separator` in between.
template <class Numbers>
std::string Joined(const Numbers& numbers, std::string_view separator) {
  return Joined(numbers, separator, [](auto number) { return std::to_string(number); });
}

/// Stores as much of `text` in a character array as it holds.
template <std::size_t N>
void SetText(char (&field)[N], std::string_view text) {
  const std::string_view kept = Truncate(text, N - 1);
  std::char_traits<char>::move(field, kept.data(), kept.size());
  field[kept.size()] = '\0';
}

}  // namespace platform
