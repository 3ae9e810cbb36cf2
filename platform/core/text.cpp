/*
 * Formats text in the "C" locale and scans it through views that point into the caller's
 * characters. TakeWord shortens the caller's view, so repeated calls walk through a line.
 */
#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

#include <platform/core/c_locale.h>
#include <platform/core/text.h>

namespace platform {

std::string Format(const char* format, ...) {
  const ScopedCLocale locale;
  std::array<char, 256> usual;
  va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(usual.data(), usual.size(), format, arguments);
  va_end(arguments);
  if (length < 0) return {};
  // The length excludes the NUL, so a result of exactly 256 characters needs the second pass.
  if (static_cast<std::size_t>(length) < usual.size()) return std::string(usual.data(), length);

  std::string text(length, '\0');
  // The first vsnprintf used the list up, so it is started again.
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  va_end(arguments);
  return text;
}

std::string_view SkipSpace(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view TakeWord(std::string_view& text) {
  text = SkipSpace(text);
  const std::string_view word(text.begin(), std::ranges::find_if(text, IsSpace));
  text.remove_prefix(word.size());
  return word;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Changes only A to Z, so the bytes of non-ASCII letters must match exactly.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

std::string OneLine(std::string_view text) {
  std::string line(text);
  // CR LF becomes two blanks, so the length stays the same.
  std::ranges::replace(line, '\n', ' ');
  std::ranges::replace(line, '\r', ' ');
  return line;
}

}  // namespace platform
