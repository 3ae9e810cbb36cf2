/*
 * Takes numbers or pairs from the host's scan operations and hands each to a callback. ScanList
 * drives the lists that are scanned item by item: it demands a first item, then alternates between
 * one character of standard input and the next item. ScanLineOfNumbers cuts a single text into
 * words instead. When an item fails, those before it have already been handed over.
 */
#include <climits>
#include <cstdio>
#include <string>

#include <ombrel/failure.h>
#include <ombrel/files/typed_lists.h>
#include <platform/core/numbers.h>

namespace ombrel {
namespace {

/// `scanItem` returns whether it got an answer.
void ScanList(const std::function<bool()>& scanItem) {
  Require(scanItem(), kUnexpectedCommand);
  // After the 3 of "3,5" the comma is taken here, then 5 is scanned, and the line feed ends the
  // loop.
  for (int next = std::getchar(); next != '\n' && next != EOF; next = std::getchar()) {
    if (scanItem()) continue;
    // Blanks may have stood between the last item and the end of the input.
    Require(std::feof(stdin) != 0, kUnexpectedCommand);
    return;
  }
}

class TextScanner {
 public:
  explicit TextScanner(kernel& host) : host_(host) {}

  /// Empty without an answer. Valid until the next call.
  std::string_view Next() {
    // Emptied first, so that a scan that stores nothing does not return the previous answer again.
    buffer_[0] = '\0';
    host_.scantext(buffer_.data());
    return buffer_.c_str();
  }

 private:
  kernel& host_;
  std::string buffer_ = std::string(kernel::kScanCapacity, '\0');
};

int Number(std::string_view text) {
  const std::optional<int> number = platform::LeadingInt(text);
  if (!number) Fail(kUnexpectedCommand);
  return *number;
}

}  // namespace

void ScanNumbers(kernel& host, const std::function<void(int)>& take) {
  ScanList([&] {
    constexpr int kNoAnswer = INT_MIN;
    int number = kNoAnswer;
    host.scanint(&number);
    if (number == kNoAnswer) return false;
    take(number);
    return true;
  });
}

void ScanLineOfNumbers(kernel& host, const std::function<void(int)>& take) {
  TextScanner scanner(host);
  std::string_view line = scanner.Next();
  // The body runs before the test, so that an empty line reaches Number and fails.
  do {
    take(Number(platform::TakeWord(line)));
  } while (!platform::SkipSpace(line).empty());
}

void ScanPairs(kernel& host, std::string_view link, const std::function<void(int, int)>& take) {
  TextScanner scanner(host);
  ScanList([&] {
    const std::string_view item = scanner.Next();
    if (item.empty()) return false;
    const std::size_t at = item.find(link);
    Require(at != std::string_view::npos, kUnexpectedCommand);
    // For "3:7" with the link ":", `at` is 1 and the second number is read from position 2.
    take(Number(item), Number(item.substr(at + link.size())));
    return true;
  });
}

}  // namespace ombrel
