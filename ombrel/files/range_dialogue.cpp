/*
 * Asks at the console which patterns of each class to use, and stores the choice in the class
 * ranges of the record. One letter selects the whole or a half of every class, or leads to two
 * questions per class. GetDataRanges then prints the ranges, calls LocateClasses, and replaces the
 * numbers in pocprv by the chosen counts.
 */
#include <climits>
#include <string>
#include <string_view>

#include <ombrel/kernel.h>
#include <ombrel/protocol.h>

using namespace ombrel;

namespace {

/// Repeats a question until `ask` is content. A console whose input has ended, or that has none,
/// would be asked for ever, so patience has a limit.
template <class Ask>
void Insist(Ask ask) {
  constexpr int kMostAttempts = 100;
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    if (ask()) return;
  }
  Fail(kUnexpectedCommand);
}

char AskForPart(const Protocol& console) {
  // Zero-filled, so that a scan that stores nothing leaves a null character, which is none of the
  // four letters.
  std::string answer(kernel::kScanCapacity, '\0');
  Insist([&] {
    console.Print("Use: e)ntire data, f)irst half, s)econd half, i)nterval (e/f/s/i): ");
    console.Host().scantext(answer.data());
    return std::string_view("efsi").find(answer[0]) != std::string_view::npos;
  });
  return answer[0];
}

int AskForNumber(const Protocol& console, const char* what, int classNumber, int low, int high) {
  // INT_MIN is below both lower limits in use, 0 and 1, so a scan that stores nothing does not
  // pass for an answer.
  int answer = INT_MIN;
  Insist([&] {
    console.Print(what, classNumber, platform::Format("] (%d,", low), high, "): ");
    console.Host().scanint(&answer);
    return answer >= low && answer <= high;
  });
  return answer;
}

void AskForIntervals(const Protocol& console, TFileInfo& info) {
  console.Print("\nWarning: Apriori class probabilities may be affected.\n\n");
  int number = 0;
  for (TClassRange& range : ClassRanges(info)) {
    ++number;
    // An empty class would ask for a start from 0 to -1, which no answer can meet.
    Require(range.size > 0, kBadData);
    range.rangeFirst =
        AskForNumber(console, "Starting pattern in class[", number, 0, range.size - 1);
    // In a class of 50 patterns with start 40, the count may be 1 to 10, so the range ends at
    // pattern 49 at the latest.
    range.rangeCount = AskForNumber(console, "Number of patterns in class[", number, 1,
                                    range.size - range.rangeFirst);
  }
}

void AskForRanges(const Protocol& console, TFileInfo& info) {
  switch (AskForPart(console)) {
    case 'e':
      return SelectRanges(info, ClassPart::kWhole);
    case 'f':
      return SelectRanges(info, ClassPart::kFirstHalf);
    case 's':
      return SelectRanges(info, ClassPart::kSecondHalf);
    default:
      return AskForIntervals(console, info);
  }
}

}  // namespace

int kernel::GetDataRanges(TFileInfo* info, int mode) {
  return Guarded([&] {
    const Protocol console(*this, kEchoProgress | kConsoleOutput);
    AskForRanges(console, *info);

    console.Print("Data ranges to be used:\n");
    int number = 0;
    for (const TClassRange& range : ClassRanges(*info)) {
      console.Print("Range[", ++number, "]: start:", range.rangeFirst, ", count:", range.rangeCount,
                    "\n");
    }
    console.Print("\n");

    Check(LocateClasses(info, &dataStructure, mode, console.Flags()));
    console.Print("\n");
    // PriorsFromClassSizes divides these numbers by their sum, so priors taken from this record
    // follow the selection.
    for (int c = 0; c < info->classes; ++c) info->pocprv[c] = info->dstart[c].rangeCount;
  });
}
