/*
 * Reads numbers along a fast and a slow path. Each value is first parsed straight from the file's
 * buffer; if that fails, nothing has been consumed, and the same word is fetched and judged by
 * itself.
 */
#include <charconv>

#include <platform/core/numbers.h>
#include <platform/core/text.h>
#include <platform/core/value_reader.h>

namespace platform {
namespace {

/// The usual case: a plain number that lies wholly within the buffer.
bool ReadInPlace(InputFile& file, double& value) {
  const std::string_view bytes = file.Buffered();
  const char* start = bytes.data();
  while (IsSpace(*start)) ++start;
  const auto [end, error] = std::from_chars(start, bytes.end(), value);
  if (error != std::errc() || !IsSpace(*end)) return false;
  // Leading blanks count too: "  2.5 7" consumes five characters, and the next value starts at the
  // blank.
  file.Consume(end - bytes.data());
  return true;
}

}  // namespace

ValuesRead ReadValues(InputFile& file, std::span<double> values) {
  for (double& value : values) {
    if (ReadInPlace(file, value)) continue;

    std::string_view word = file.ReadWord();
    if (file.Failed()) return ValuesRead::kMalformed;
    if (word.empty()) return ValuesRead::kTooFew;
    const std::optional<double> number = TakeDouble(word);
    if (!number || !word.empty()) return ValuesRead::kMalformed;
    value = *number;
  }
  return ValuesRead::kAll;
}

}  // namespace platform
