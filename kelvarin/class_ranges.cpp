/*
 * Turns the text typed in grid cells into the interval of a class, and words the message for the
 * user if it is not acceptable.
 */
#include <kelvarin/class_ranges.h>
#include <platform/core/numbers.h>

std::optional<int> CellInteger(std::string_view cell) {
  // TakeInt removes the number from the front of `cell`, so the next line sees only what follows:
  // "12 " gives 12, "12a" nothing.
  const std::optional<int> number = platform::TakeInt(cell);
  return platform::SkipSpace(cell).empty() ? number : std::nullopt;
}

std::optional<WString> ReadClassRange(TClassRange& range, int classIndex, std::string_view begin,
                                      std::string_view count) {
  // Unreadable text leaves the field as it was. A negative number is stored, but still reported as
  // wrong.
  const auto store = [](int& field, std::string_view cell) {
    const std::optional<int> number = CellInteger(cell);
    field = number.value_or(field);
    return number.has_value() && *number >= 0;
  };
  const WString name = "Class " + std::to_string(classIndex + 1);
  if (!store(range.rangeFirst, begin)) return "Wrong 'Begin' value for " + name;
  if (!store(range.rangeCount, count)) return "Wrong 'Count' value for " + name;
  if (!ombrel::LiesInClass(range)) return "Interval outside margins of " + name;
  return std::nullopt;
}
