#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text, the same in every locale.

namespace platform {

/// Reads a number from the start of `text` as "%lf" does (white space first, a leading plus, hex,
/// inf and nan included) and removes it from `text`.
std::optional<double> TakeDouble(std::string_view& text);

/// The same for "%d". A number that an int cannot hold is not read.
std::optional<int> TakeInt(std::string_view& text);

/// The number that `text` starts with, whatever follows it.
inline std::optional<double> LeadingDouble(std::string_view text) { return TakeDouble(text); }
inline std::optional<int> LeadingInt(std::string_view text) { return TakeInt(text); }

/// Reads the integer that the next word starts with and removes the whole word from `text`.
std::optional<int> TakeIntWord(std::string_view& text);

/// Appends what "%.*g" prints. Several times as fast as Format, for writers of many values.
void AppendGeneral(std::string& text, double value, int digits = 6);

/// Appends what "%lf" prints.
void AppendFixed(std::string& text, double value);

}  // namespace platform
